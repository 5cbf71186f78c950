// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Both analyses' views, once: the form and the results (web/src/results.ts). An address the
// session read shows its request in the form and its answer, or the refusal with what the address
// held and the field at fault; a change in the form is one question to the session, which reads
// it and answers it; the last results stay, dimmed, while the score box holds no score; and the
// address bar stays on the request shown. The two views differ in their form and their header.

import {
  type Analysis,
  type Read,
  type ReadRules,
  type Reading,
  type RequestError,
  isRefused,
  parseAnswer,
} from './answers';
import { element } from './dom';
import { type Words, t } from './messages';
import type { RequestForm, SignsAnswer } from './request_form';
import { cardChoices } from './rules';
import { Results } from './results';
import type { Session } from './session';

export abstract class RequestView {
  // The request shown last, as the module wrote its address.
  address: string;
  protected readonly results: Results;

  private readonly answerBox: HTMLElement;
  private readonly fold: HTMLDetailsElement;
  private rules = '';

  constructor(
    protected readonly session: Session,
    protected language: Words,
    readonly form: RequestForm,
    resultsId: string,
    prefix: string,
    address: string,
  ) {
    this.address = address;
    // The answer, the refusal or the loading note first, where the eye is; the form after it,
    // folded on a phone to the line that names the request, open on a wide screen.
    this.answerBox = element(`${prefix}answer-box`);
    this.fold = element<HTMLDetailsElement>(`${prefix}request-fold`);
    this.fold.open = window.matchMedia('(min-width: 760px)').matches;
    if (form.messageBox) this.answerBox.prepend(form.messageBox);
    this.results = new Results(element(resultsId), prefix, this.answerBox);
    form.onChange = () => this.formChanged();
    this.buildSigns();
  }

  // The sign groups' choices, in the page's words.
  private buildSigns(): void {
    const answer = parseAnswer<SignsAnswer>(this.session.mus39.signs(this.language));
    if (!isRefused(answer)) this.form.setSigns(answer);
  }

  setLanguage(language: Words): void {
    this.language = language;
    this.buildSigns();
  }

  // An address of this view, as the session read it: shown as it was written, refused or not.
  show(reading: Reading): void {
    if (reading.rules) this.setRules(reading.rules);
    this.form.showScoreError(null);
    this.form.setNames(reading);
    if (isRefused(reading)) {
      this.form.fill(reading.read ?? {});
      this.refuse(reading.error);
      this.keepInSight();
      return;
    }
    this.form.fill(reading.request);
    this.take(reading);
  }

  // The rules the form is read under, and the cards its slots offer with them.
  private setRules(rules: ReadRules): void {
    const key = `${rules.reyes} ${rules.to}`;
    if (key === this.rules) return;
    this.rules = key;
    this.form.setRules(rules, cardChoices(this.session.mus39, rules.reyes));
  }

  // After a change in the form, the answer or the refusal is brought back on screen if the reader
  // had scrolled it away.
  private keepInSight(): void {
    const box = this.answerBox.getBoundingClientRect();
    // To the whole pixel at or above its top, so that none of it is left above the screen.
    if (box.top < 0 || box.top > window.innerHeight - 48)
      window.scrollTo({ top: Math.floor(window.scrollY + box.top) });
  }

  // A refused form keeps what the reader typed and says why; a score box that holds no score is
  // its own error, and the last results stay, dimmed.
  private formChanged(): void {
    const reading = this.session.readForm(this.form.fields(), this.language);
    this.form.setNames(reading);
    if (isRefused(reading) && reading.error.kind === 'score') {
      this.form.showScoreError(reading.error.message);
      this.results.dim();
      return;
    }
    this.form.showScoreError(null);
    if (isRefused(reading)) this.refuse(reading.error);
    else this.take(reading);
    this.keepInSight();
  }

  private take(read: Read): void {
    this.form.showMessage(null);
    this.form.mark(null);
    this.address = read.address;
    if (location.hash !== read.address) history.replaceState(null, '', read.address);
    const answer = read.answer ?? { error: { kind: 'internal', message: t('pageLoadFailed') } };
    if (isRefused(answer)) {
      this.refuse(answer.error);
      return;
    }
    document.title = answer.text.title;
    element(`${this.prefixOf}request-asked`).textContent = answer.text.asked;
    this.results.show(answer, this.hasHoldings);
    this.shown(answer);
    // What walks the deals again or the forty scores, right after the first figures.
    const turn = this.session.turn;
    const language = this.language;
    setTimeout(() => {
      if (this.session.turn !== turn || this.language !== language) return; // another request came
      this.later(answer);
    }, 0);
  }

  // A refusal or a fault: the message, and no figures that belong to another request.
  protected refuse(error: RequestError): void {
    document.title = t('pageDocTitle');
    this.form.showMessage(error.message);
    this.form.mark(error);
    element(`${this.prefixOf}request-asked`).textContent = '';
    // The field at fault in sight under the refusal.
    this.fold.open = true;
    this.results.hide();
  }

  private get prefixOf(): string {
    return this.form.prefix;
  }

  // The results answer the holdings that beat each bet (with both hands).
  protected abstract readonly hasHoldings: boolean;
  // The view's own part of a new answer: its links.
  protected abstract shown(answer: Analysis): void;
  // What comes after the first figures: the holdings and the chart.
  protected abstract later(answer: Analysis): void;
}
