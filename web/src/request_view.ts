// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// What both analyses do with their form and their results, once: show an address the module read
// (its request in the form, or the refusal with what the address held and the field at fault),
// read the form through the module at every change, keep the last results dimmed while the score
// box holds no score, and keep the address bar on the request shown. Each view asks for its own
// answer and lays it out.

import type { Mus39 } from 'mus39-module';

import { type Read, type Reading, type RequestError, isRefused, parseAnswer } from './answers';
import { type Words, t } from './messages';
import type { RequestForm, SignsAnswer } from './request_form';

export function readingOf(text: string): Reading {
  return parseAnswer<Read>(text);
}

export abstract class RequestView {
  // The request shown last, as the module wrote its address.
  address: string;

  constructor(
    protected readonly mus39: Mus39,
    protected language: Words,
    readonly form: RequestForm,
    protected readonly results: HTMLElement,
    address: string,
  ) {
    this.address = address;
    form.onChange = () => this.formChanged();
    this.buildSigns();
  }

  // The sign groups' choices, in the page's words.
  private buildSigns(): void {
    const answer = parseAnswer<SignsAnswer>(this.mus39.signs(this.language));
    if (!isRefused(answer)) this.form.setSigns(answer);
  }

  setLanguage(language: Words): void {
    this.language = language;
    this.buildSigns();
  }

  // An address of this view, as the module read it: shown as it was written, refused or not.
  show(reading: Reading): void {
    this.form.showScoreError(null);
    this.form.setNames(reading);
    if (isRefused(reading)) {
      this.form.fill(reading.read ?? {});
      this.refuse(reading.error);
      return;
    }
    this.form.fill(reading.request);
    this.take(reading);
  }

  // A refused form keeps what the reader typed and says why; a score box that holds no score is
  // its own error, and the last results stay, dimmed.
  private formChanged(): void {
    const reading = readingOf(this.mus39.readForm(this.form.fields(), this.language));
    this.form.setNames(reading);
    if (isRefused(reading) && reading.error.kind === 'score') {
      this.form.showScoreError(reading.error.message);
      this.results.classList.add('stale');
      return;
    }
    this.form.showScoreError(null);
    if (isRefused(reading)) {
      this.refuse(reading.error);
      return;
    }
    this.take(reading);
  }

  private take(read: Read): void {
    this.form.showMessage(null);
    this.form.mark(null);
    this.address = read.address;
    if (location.hash !== read.address) history.replaceState(null, '', read.address);
    this.ask(read);
  }

  // A refusal or a fault: the message, and no figures that belong to another request.
  protected refuse(error: RequestError): void {
    document.title = t('pageDocTitle');
    this.form.showMessage(error.message);
    this.form.mark(error);
    this.results.hidden = true;
    this.results.classList.remove('stale');
    this.forget();
  }

  // Asks the module for the request's answer and lays it out.
  protected abstract ask(read: Read): void;
  // Drops what was shown, and any answer still to come.
  protected abstract forget(): void;
}
