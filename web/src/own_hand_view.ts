// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Con mis cartas" view: its form (my four cards, my seat, the score, the position, the
// partner's signs and the rivals') and its heading; the results are both views'
// (web/src/results.ts), by what the partner declares.

import type { Analysis } from './answers';
import { element } from './dom';
import type { Words } from './messages';
import { type FormConfig, PARTNER_SIGNS, RIVAL1_SIGNS, RIVAL2_SIGNS, RequestForm } from './request_form';
import { RequestView } from './request_view';
import type { Session } from './session';

const OWN_HAND_FORM: FormConfig = {
  view: 'ownHand',
  prefix: 'oh-',
  parts: ['mine', 'seat', 'score', 'position', 'message', 'to-two-hands'],
  slotId: (_player, card) => `oh-card${card}`,
  slotLabel: (_player, card) => ['ohCardSlot', String(card)],
  signs: [PARTNER_SIGNS, RIVAL1_SIGNS, RIVAL2_SIGNS],
};

export class OwnHandView extends RequestView {
  protected readonly hasHoldings = false;

  constructor(session: Session, language: Words) {
    super(
      session,
      language,
      new RequestForm(element<HTMLFormElement>('oh-request'), OWN_HAND_FORM),
      'oh-results',
      'oh-',
      element<HTMLAnchorElement>('to-own-hand').getAttribute('href')!,
    );
  }

  protected shown(): void {
    // Its link back to the analysis of both hands is the page's last one (web/src/main.ts).
  }

  // The chart of the forty scores, from the analysis already made.
  protected later(answer: Analysis): void {
    const chart = this.session.chart(this.language);
    if ('error' in chart || this.results.shown !== answer) return;
    this.results.setChart(chart.svg);
    performance.mark('mus39-own-hand-complete');
  }
}
