// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The analysis of both hands: its form (the eight cards, the score, the position, the rivals'
// signs) and its link to the own-hand analysis of player 1's cards; the results are both views'
// (web/src/results.ts), with the holdings that beat each bet.

import { type Analysis, type HoldingsText, isRefused } from './answers';
import type { Words } from './messages';
import { type FormConfig, RIVAL1_SIGNS, RIVAL2_SIGNS, RequestForm } from './request_form';
import { RequestView } from './request_view';
import type { Session } from './session';
import { element } from './dom';

export const ANALYSIS_FORM: FormConfig = {
  view: 'analysis',
  prefix: '',
  parts: ['player1', 'player2', 'score', 'position', 'message', 'to-own-hand'],
  slotId: (player, card) => `p${player}c${card}`,
  slotLabel: (player, card) => ['pageCardSlot', String(player), String(card)],
  signs: [RIVAL1_SIGNS, RIVAL2_SIGNS],
};

export class AnalysisView extends RequestView {
  protected readonly hasHoldings = true;

  constructor(session: Session, language: Words, form: RequestForm) {
    super(
      session,
      language,
      form,
      'results',
      '',
      element<HTMLAnchorElement>('to-analysis').getAttribute('href')!,
    );
  }

  protected shown(answer: Analysis): void {
    if (answer.ownHand && this.form.link) this.form.link.href = answer.ownHand;
  }

  // The holdings walk the deals again, and the chart the forty scores: both from the analysis
  // already made.
  protected later(answer: Analysis): void {
    const holdings = this.session.holdings<{ text: HoldingsText }>(this.language);
    const chart = this.session.chart(this.language);
    if (isRefused(holdings) || isRefused(chart)) {
      this.refuse((isRefused(holdings) ? holdings : (chart as { error: never })).error);
      return;
    }
    if (this.results.shown !== answer) return;
    this.results.setHoldings(holdings.text);
    this.results.setChart(chart.svg);
    performance.mark('mus39-complete');
  }
}
