// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's one session with the module (web/page_session.h): the current request, read once
// when the address or the form changes, and what the module worked out for it, which every later
// question asks. Answers come parsed; `turn` counts the requests read, so that a question put off
// until after the first figures can tell that another request came meanwhile.

import type { AddressForm, Mus39, PageSession, TrainerLog } from 'mus39-module';

import { type Reading, type Refused, parseAnswer } from './answers';

export class Session {
  private readonly session: PageSession;
  turn = 0;

  constructor(readonly mus39: Mus39) {
    this.session = new mus39.PageSession();
  }

  read(address: string, words: string): Reading {
    ++this.turn;
    return parseAnswer(this.session.read(address, words)) as Reading;
  }

  readForm(form: AddressForm, words: string): Reading {
    ++this.turn;
    return parseAnswer(this.session.readForm(form, words)) as Reading;
  }

  answer<T extends object>(words: string): T | Refused {
    return parseAnswer<T>(this.session.answer(words));
  }

  holdings<T extends object>(words: string): T | Refused {
    return parseAnswer<T>(this.session.holdings(words));
  }

  chart(words: string): { svg: string } | Refused {
    return parseAnswer<{ svg: string }>(this.session.chart(words));
  }

  sheetLoad(bytes: Uint8Array, words: string): object | Refused {
    return parseAnswer<object>(this.session.sheetLoad(bytes, words));
  }

  sheet<T extends object>(words: string): T | Refused {
    return parseAnswer<T>(this.session.sheet(words));
  }

  sheetCell(row: number, score: number, words: string): { label: string; address: string } | Refused {
    return parseAnswer<{ label: string; address: string }>(this.session.sheetCell(row, score, words));
  }

  sheetRow(row: number, words: string): { cells: Array<{ label: string; address: string }> } | Refused {
    return parseAnswer<{ cells: Array<{ label: string; address: string }> }>(
      this.session.sheetRow(row, words),
    );
  }

  // A pick in the current trainer round: what the log answers, the JSON text to keep.
  trainerPick(log: TrainerLog, stage: string, choice: string): string {
    return this.session.trainerPick(log, stage, choice);
  }

  // The current trainer round shown with no pick made: {"kept", "replay"}.
  trainerShown(log: TrainerLog, words: string): string {
    return this.session.trainerShown(log, words);
  }
}
