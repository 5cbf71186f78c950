// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The analysis of both hands: the answer first, the opening, Pares and Juego by situation, the
// holdings that beat each bet and the chart by score, all as the module writes them; the share
// button; and the link to the own-hand analysis of player 1's cards.

import type { Mus39 } from 'mus39-module';

import {
  type Analysis,
  type Holdings,
  type HoldingsText,
  type Read,
  type Refused,
  isRefused,
  parseAnswer,
} from './answers';
import { element, make } from './dom';
import { openingCards, placeChart, stageTable } from './figures';
import { type Words, say, t } from './messages';
import { type FormConfig, RIVAL1_SIGNS, RIVAL2_SIGNS, RequestForm } from './request_form';
import { RequestView, readingOf } from './request_view';

export const ANALYSIS_FORM: FormConfig = {
  view: 'analysis',
  prefix: '',
  parts: ['player1', 'player2', 'score', 'position', 'message', 'to-own-hand'],
  slotId: (player, card) => `p${player}c${card}`,
  slotLabel: (player, card) => ['pageCardSlot', String(player), String(card)],
  signs: [RIVAL1_SIGNS, RIVAL2_SIGNS],
};

// The heaviest holdings that beat a bet, with their share of the deals it is played in.
function holdingsList(h: Holdings): HTMLElement {
  if (h.shown.length === 0) return make('p', 'help', t('tipNoneBeats'));
  const list = make('ol', 'groups');
  for (const g of h.shown) list.append(make('li', '', say('tipGroup', g.name, g.share)));
  if (h.others !== null) list.append(make('li', 'others', say('pageOthers', h.others)));
  return list;
}

export class AnalysisView extends RequestView {
  private readonly exactBox = element<HTMLInputElement>('exact');
  private readonly shareStatus = element<HTMLParagraphElement>('share-status');
  private current: Analysis | null = null;
  private holdings: HoldingsText | null = null;
  // The Juego tables whose stage is not played on the best plan stay closed, kept open or closed
  // by the reader while the request stays the same.
  private openJuego = new Map<number, boolean>();
  private openJuegoFor = '';

  constructor(mus39: Mus39, language: Words, form: RequestForm) {
    super(
      mus39,
      language,
      form,
      element('results'),
      element<HTMLAnchorElement>('to-analysis').getAttribute('href')!,
    );
    this.exactBox.addEventListener('change', () => this.current && this.render(this.current));
    element('share').addEventListener('click', () => void this.share());
  }

  protected forget(): void {
    this.current = null;
    this.holdings = null;
  }

  protected ask(read: Read): void {
    const answer = parseAnswer<Analysis>(this.mus39.answer(read.address, this.language));
    if (isRefused(answer)) {
      this.refuse(answer.error);
      return;
    }
    this.shareStatus.textContent = '';
    // Every value first; the link to the own-hand view, the holdings that beat each bet and the
    // chart, which walk the deals again, right after.
    this.current = answer;
    this.holdings = null;
    this.render(answer);
    this.results.hidden = false;
    this.results.classList.remove('stale');
    const { address } = read;
    const language = this.language;
    setTimeout(() => {
      if (this.current !== answer || this.language !== language) return; // another request came meanwhile
      this.pointOwnHandLink(read);
      const beaten = parseAnswer<{ text: HoldingsText }>(this.mus39.beatenBy(address, language));
      const chart = parseAnswer<{ svg: string }>(this.mus39.chart(address, language));
      if (isRefused(beaten) || isRefused(chart)) {
        this.refuse((isRefused(beaten) ? beaten : (chart as Refused)).error);
        return;
      }
      this.holdings = beaten.text;
      this.renderAnswer(answer);
      this.renderWhy(answer);
      placeChart(element('chart'), chart.svg);
      performance.mark('mus39-complete');
    }, 0);
  }

  // The own-hand view of player 1's cards in seat 1, at the same score and position, with the
  // rivals' signs of this request: its address as the module writes that view's form.
  private pointOwnHandLink(read: Read): void {
    const r = read.request;
    const own = readingOf(
      this.mus39.readForm(
        {
          view: 'ownHand',
          player1: (r.player1 ?? []).map(String),
          seat: '1',
          score: String(r.score),
          position: r.position ?? '',
          rival1: (r.rival1 ?? []).map((test) => ({ sign: test.of, required: test.required })),
          rival2: (r.rival2 ?? []).map((test) => ({ sign: test.of, required: test.required })),
        },
        this.language,
      ),
    );
    if (!isRefused(own) && this.form.link) this.form.link.href = own.address;
  }

  private render(a: Analysis): void {
    document.title = a.text.title;
    this.renderAnswer(a);
    element('opening-title').textContent = a.text.openingTitle;
    openingCards(element('opening'), a.offered, a.text.opening, a.text.openingMargin, this.exactBox.checked);
    this.renderStages(a);
    this.renderWhy(a);
  }

  private renderAnswer(a: Analysis): void {
    element('answer-line').textContent = this.holdings?.answer ?? a.text.answer;
    // What the bet in question wins and loses, once the holdings have come.
    const bet = element('answer-bet');
    bet.hidden = !this.holdings?.bet;
    bet.textContent = this.holdings?.bet ?? '';
    const signs = element('rival-signs-line');
    signs.hidden = a.text.rivalSigns === null;
    signs.textContent = a.text.rivalSigns ?? '';
    element<HTMLUListElement>('plans').replaceChildren(
      ...(a.text.plans ?? []).map((plan) => make('li', '', plan)),
    );
    const note = element<HTMLParagraphElement>('offer-note');
    note.hidden = a.text.offerNote === null;
    note.textContent = a.text.offerNote ?? '';
  }

  private renderStages(a: Analysis): void {
    const exact = this.exactBox.checked;
    element('pares-stage').hidden = !a.pares.offered;
    element('juego-stage').hidden = !a.juego.offered;
    element<HTMLDivElement>('pares').replaceChildren(
      stageTable({ stage: 'pares', first: 0, exact, ...a.text.pares }),
    );
    if (this.openJuegoFor !== this.address) {
      this.openJuego = new Map();
      this.openJuegoFor = this.address;
    }
    element<HTMLDivElement>('juego').replaceChildren(
      ...a.text.juego.map((table, p) => {
        const d = make('details', 'juego-table');
        d.open = this.openJuego.get(p) ?? table.open ?? true;
        d.dataset.pares = String(p);
        d.addEventListener('toggle', () => this.openJuego.set(p, d.open));
        d.append(
          make('summary', '', table.caption),
          stageTable({ stage: 'juego', first: 4 * p, exact, ...table }),
        );
        return d;
      }),
    );
  }

  private renderWhy(a: Analysis): void {
    const why = element<HTMLDivElement>('why');
    why.replaceChildren();
    const holdings = this.holdings;
    if (!holdings) {
      why.append(make('p', 'help', t('pageCalculating')));
      return;
    }
    const block = (title: string, content: HTMLElement, open = true) => {
      const d = make('details');
      d.open = open;
      d.append(make('summary', '', title), content);
      why.append(d);
    };
    block(t('mayor'), holdingsList(holdings.mayor));
    if (a.offered.includes('pequena')) block(t('pequena'), holdingsList(holdings.pequena));
    if (!a.pares.offered) return;
    const paresWeight = a.tallies.paresCaseWeight as number[];
    const juegoWeight = a.tallies.juegoCaseWeight as number[];
    a.explain.pares.forEach((situation, p) => {
      const h = holdings.pares[p]; // none where no holding can beat the bet
      if (paresWeight[p] > 0 && a.pares.available[p] && h) {
        block(say('pageBlockPares', situation.situation), holdingsList(h), false);
      }
    });
    a.explain.juego.forEach((situation, c) => {
      if (juegoWeight[c] > 0 && a.juego.available[c]) {
        block(say('pageBlockJuego', situation.situation), holdingsList(holdings.juego[c]), false);
      }
    });
  }

  // Shares the analysis: the system's share sheet where there is one, else the clipboard, saying
  // so; else the link to copy by hand.
  private async share(): Promise<void> {
    const url = location.href;
    if (typeof navigator.share === 'function') {
      try {
        await navigator.share({ title: document.title, url });
        return;
      } catch (error) {
        if ((error as DOMException).name === 'AbortError') return; // the reader changed their mind
      }
    }
    try {
      await navigator.clipboard.writeText(url);
      this.shareStatus.textContent = t('pageShared');
    } catch {
      this.shareStatus.textContent = say('pageCopyThis', url);
    }
  }
}
