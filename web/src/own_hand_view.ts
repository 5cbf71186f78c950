// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Con mis cartas" view: my four cards, my seat, the score, the position and the partner's
// signs, and the own-hand analysis of them, worked out off the page's thread. Every figure and
// word comes from the module.

import type { Mus39 } from 'mus39-module';

import { type Figure, type OpeningKey, type Read, type StageText, isRefused, parseAnswer } from './answers';
import { element, make } from './dom';
import { openingCards, placeChart, stageTable } from './figures';
import type { Words } from './messages';
import { OwnHandClient } from './own_hand_client';
import { type FormConfig, PARTNER_SIGNS, RIVAL1_SIGNS, RIVAL2_SIGNS, RequestForm } from './request_form';
import { RequestView } from './request_view';

const OWN_HAND_FORM: FormConfig = {
  view: 'ownHand',
  prefix: 'oh-',
  parts: ['mine', 'seat', 'score', 'position', 'message', 'to-two-hands'],
  slotId: (_player, card) => `oh-card${card}`,
  slotLabel: (_player, card) => ['ohCardSlot', String(card)],
  signs: [PARTNER_SIGNS, RIVAL1_SIGNS, RIVAL2_SIGNS],
};

interface OwnHandText {
  title: string;
  headline: string;
  plans: string[] | null;
  rivalSigns: string | null;
  opening: Record<OpeningKey, Partial<Figure> & { name: string; badge: string | null }>;
  openingMargin: string | null;
  offerNote: string | null;
  worth: { points: string; sentence: string; esperar: string | null } | null;
  request: { cards: string; seat: string; position: string; signsLine: string; partnerHands: string };
  pares: Array<StageText & { empty: string | null }>;
  juego: Array<{ caption: string; empty: string | null; tables: StageText[] }>;
}

interface OwnHandAnswer {
  offered: OpeningKey[];
  best: OpeningKey[];
  pares: { offered: boolean };
  juego: { offered: boolean };
  address: string;
  text: OwnHandText;
}

export class OwnHandView extends RequestView {
  private readonly exactBox = element<HTMLInputElement>('oh-exact');
  private readonly client = new OwnHandClient((working) => {
    element('oh-working').hidden = !working;
  });
  private shown: OwnHandAnswer | null = null;
  private chartSvg: string | null = null;

  constructor(mus39: Mus39, language: Words) {
    super(
      mus39,
      language,
      new RequestForm(element<HTMLFormElement>('oh-request'), OWN_HAND_FORM),
      element('oh-results'),
      element<HTMLAnchorElement>('to-own-hand').getAttribute('href')!,
    );
    this.exactBox.addEventListener('change', () => this.shown && this.render(this.shown));
  }

  protected forget(): void {
    this.client.cancel();
    this.shown = null;
  }

  // The view was left: an answer still to come is not wanted.
  leave(): void {
    this.client.cancel();
  }

  // Asks the worker for the analysis, then for its chart, which walks the forty scores.
  protected ask(read: Read): void {
    this.results.classList.add('stale');
    const { address } = read;
    const language = this.language;
    this.client.ask([{ call: 'answer', args: [address, language] }], ([text]) => {
      const answer = parseAnswer<OwnHandAnswer>(text);
      if (isRefused(answer)) {
        this.refuse(answer.error);
        return;
      }
      this.shown = answer;
      this.chartSvg = null;
      this.render(answer);
      this.results.hidden = false;
      this.results.classList.remove('stale');
      document.title = answer.text.title;
      this.client.ask([{ call: 'chart', args: [address, language] }], ([chart]) => {
        const drawn = parseAnswer<{ svg: string }>(chart);
        if (isRefused(drawn) || this.shown !== answer) return;
        this.chartSvg = drawn.svg;
        placeChart(element('oh-chart'), drawn.svg);
        performance.mark('mus39-own-hand-complete');
      });
    });
  }

  private render(a: OwnHandAnswer): void {
    const text = a.text;
    const exact = this.exactBox.checked;
    element('oh-headline').textContent = text.headline;
    element('oh-plans').replaceChildren(...(text.plans ?? []).map((plan) => make('li', '', plan)));
    const note = element('oh-offer-note');
    note.hidden = text.offerNote === null;
    note.textContent = text.offerNote ?? '';
    element('oh-request-lines').replaceChildren(
      ...[text.request.signsLine, text.rivalSigns, text.request.partnerHands]
        .filter((line): line is string => line !== null)
        .map((line) => make('li', '', line)),
    );
    openingCards(element('oh-opening'), a.offered, text.opening, text.openingMargin, exact);

    element('oh-worth-stage').hidden = text.worth === null;
    element('oh-worth').textContent = text.worth?.sentence ?? '';
    element('oh-worth-esperar').textContent = text.worth?.esperar ?? '';

    element('oh-pares-stage').hidden = !a.pares.offered;
    element('oh-juego-stage').hidden = !a.juego.offered;
    element('oh-pares').replaceChildren(
      ...text.pares.map((table, partner) => {
        const box = make('div', 'by-partner');
        box.dataset.partner = String(partner);
        if (table.empty !== null) {
          box.append(make('h3', '', table.caption), make('p', 'help', table.empty));
          return box;
        }
        box.append(stageTable({ stage: 'pares', first: 0, exact, idPrefix: `oh${partner}-`, ...table }));
        return box;
      }),
    );
    element('oh-juego').replaceChildren(
      ...text.juego.map((block, partner) => {
        const d = make('details', 'juego-table by-partner');
        d.dataset.partner = String(partner);
        d.open = block.empty === null;
        d.append(make('summary', '', block.caption));
        if (block.empty !== null) {
          d.append(make('p', 'help', block.empty));
          return d;
        }
        block.tables.forEach((table, p) => {
          d.append(
            make('h4', '', table.caption),
            stageTable({ stage: 'juego', first: 4 * p, exact, idPrefix: `oh${partner}-`, ...table }),
          );
        });
        return d;
      }),
    );
    if (this.chartSvg) placeChart(element('oh-chart'), this.chartSvg);
  }
}
