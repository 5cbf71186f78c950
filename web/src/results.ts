// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The results of either analysis, laid out once for both views from the one shape of the module's
// answer (report/page/page_text.h): the answer as table talk, the opening, Pares and Juego by what
// the team knows of the partner (both hands: one table each; my own hand: by what the partner
// declares), what seeing the partner's hand would be worth (my own hand), the holdings that beat
// each bet (both hands) and the chart by score. Every figure and word is the module's; this file
// only places them, under the view's prefix.

import { type Analysis, type Holdings, type HoldingsText, type JuegoBlock, type ParesText } from './answers';
import { element, instantiate, make } from './dom';
import { openingCards, placeChart, stageTable } from './figures';
import { applyMessages, say, t } from './messages';
import { shareAddress } from './share';

// The heaviest holdings that beat a bet, with their share of the deals it is played in.
function holdingsList(h: Holdings): HTMLElement {
  if (h.shown.length === 0) return make('p', 'help', t('tipNoneBeats'));
  const list = make('ol', 'groups');
  // Each share says of what: of every deal, where the answer's line weighs the deals lost.
  for (const g of h.shown) list.append(make('li', '', say('pageGroupShare', g.name, g.share)));
  if (h.others !== null) list.append(make('li', 'others', say('pageOthers', h.others)));
  return list;
}

export class Results {
  private current: Analysis | null = null;
  private holdings: HoldingsText | null = null;
  private chart: string | null = null;
  // The Juego tables whose stage is not played on the best plan stay closed, kept open or closed
  // by the reader while the request stays the same.
  private openJuego = new Map<string, boolean>();
  private openJuegoFor = '';
  private readonly exactBox: HTMLInputElement;
  private readonly shareStatus: HTMLElement;
  private readonly answer: HTMLElement | null;

  constructor(
    readonly root: HTMLElement,
    private readonly prefix: string,
    answerBox: HTMLElement,
  ) {
    const parts = instantiate('results-template', prefix);
    applyMessages(parts); // the template's words are the markup's, not yet the page's
    // The answer stands first in the view, above the form; the rest follows the form.
    const answer = parts.querySelector<HTMLElement>('section.answer');
    if (answer) {
      answer.hidden = true;
      answerBox.append(answer);
    }
    this.answer = answer;
    root.append(parts);
    this.exactBox = this.part<HTMLInputElement>('exact');
    this.shareStatus = this.part('share-status');
    this.exactBox.addEventListener('change', () => this.current && this.render());
    this.part('share').addEventListener('click', () => void shareAddress(this.shareStatus));
  }

  private part<T extends HTMLElement>(id: string): T {
    return element<T>(this.prefix + id);
  }

  // An analysis's figures and words; the holdings and the chart come after, when asked for.
  show(a: Analysis, holdingsToCome: boolean): void {
    this.current = a;
    this.holdings = null;
    this.chart = null;
    this.shareStatus.textContent = '';
    if (this.openJuegoFor !== a.address) {
      this.openJuego = new Map();
      this.openJuegoFor = a.address;
    }
    this.part('why-stage').hidden = !holdingsToCome;
    this.render();
    this.root.hidden = false;
    if (this.answer) this.answer.hidden = false;
    this.root.classList.remove('stale');
    this.answer?.classList.remove('stale');
  }

  // The score box holds no score: the last results stay, dimmed.
  dim(): void {
    this.root.classList.add('stale');
    this.answer?.classList.add('stale');
  }

  // No figures that belong to another request.
  hide(): void {
    this.root.hidden = true;
    if (this.answer) this.answer.hidden = true;
    this.root.classList.remove('stale');
    this.answer?.classList.remove('stale');
    this.forget();
  }

  setHoldings(holdings: HoldingsText): void {
    this.holdings = holdings;
    if (this.current) {
      this.renderAnswer(this.current);
      this.renderWhy(this.current);
    }
  }

  setChart(svg: string): void {
    this.chart = svg;
    placeChart(this.part('chart'), svg);
  }

  get shown(): Analysis | null {
    return this.current;
  }

  forget(): void {
    this.current = null;
    this.holdings = null;
    this.chart = null;
  }

  private render(): void {
    const a = this.current!;
    const exact = this.exactBox.checked;
    this.renderAnswer(a);
    this.part('opening-title').textContent = a.text.openingTitle;
    openingCards(this.part('opening'), a.offered, a.text.opening, a.text.openingMargin, exact);
    const worth = a.text.worth;
    this.part('worth-stage').hidden = worth === null;
    this.part('worth').textContent = worth?.sentence ?? '';
    this.part('worth-esperar').textContent = worth?.esperar ?? '';
    this.part('pares-stage').hidden = !a.pares.offered;
    this.part('juego-stage').hidden = !a.juego.offered;
    const several = a.text.pares.length > 1;
    this.part('pares').replaceChildren(
      ...a.text.pares.map((table, k) => this.paresBox(table, k, several, exact)),
    );
    const blocks = a.text.juego.map((block, k) => this.juegoBox(block, k, several, exact));
    const unreached = a.text.juegoUnreached;
    if (unreached === null) {
      this.part('juego').replaceChildren(...blocks);
    } else {
      // Juego is never reached on the best plan: said once, its values a tap away.
      const folded = make('details', 'juego-values');
      folded.append(make('summary', '', unreached.values), ...blocks);
      this.part('juego').replaceChildren(make('p', 'note', unreached.said), folded);
    }
    this.renderWhy(a);
    if (this.chart) placeChart(this.part('chart'), this.chart);
    else this.part('chart').replaceChildren();
  }

  private renderAnswer(a: Analysis): void {
    this.part('answer-line').textContent = this.holdings?.answer ?? a.text.answer;
    // Every opening best first, with what it loses against the best.
    this.part('options').replaceChildren(
      ...a.text.options.map((o) => {
        const item = make('li', o.best ? 'best' : '');
        item.dataset.decision = o.key;
        item.append(make('span', 'name', o.name), ' ', make('span', 'figure', o.percent));
        if (o.gap !== null) item.append(' ', make('span', 'gap', o.gap));
        return item;
      }),
    );
    // What the bet in question wins and loses, once the holdings have come.
    const bet = this.part('answer-bet');
    bet.hidden = !this.holdings?.bet;
    bet.textContent = this.holdings?.bet ?? '';
    const signs = this.part('rival-signs-line');
    signs.hidden = a.text.rivalSigns === null;
    signs.textContent = a.text.rivalSigns ?? '';
    this.part('plans').replaceChildren(...(a.text.plans ?? []).map((plan) => make('li', '', plan)));
    const note = this.part('offer-note');
    note.hidden = a.text.offerNote === null;
    note.textContent = a.text.offerNote ?? '';
    const request = a.text.request;
    const lines = this.part('request-lines');
    lines.hidden = request === null;
    lines.replaceChildren(
      ...[request?.signsLine ?? null, request ? a.text.rivalSigns : null, request?.partnerHands ?? null]
        .filter((line): line is string => line !== null)
        .map((line) => make('li', '', line)),
    );
    // With my own hand the rivals' signs are said among the request's lines.
    if (request) signs.hidden = true;
  }

  // One Pares table for a thing the team may know of the partner, or why no deal reaches it.
  private paresBox(table: ParesText, k: number, several: boolean, exact: boolean): HTMLElement {
    const box = make('div', 'by-partner');
    box.dataset.partner = String(k);
    if (table.empty !== null) {
      box.append(make('h3', '', table.caption), make('p', 'help', table.empty));
      return box;
    }
    const idPrefix = several ? `${this.prefix}${k}-` : this.prefix;
    box.append(stageTable({ stage: 'pares', first: 0, exact, idPrefix, ...table }));
    return box;
  }

  // The Juego tables for a thing the team may know of the partner, each by the rivals' Pares
  // situation, open where Juego is played on the best plan unless the reader chose.
  private juegoBox(block: JuegoBlock, k: number, several: boolean, exact: boolean): HTMLElement {
    const box = make('div', 'by-partner');
    box.dataset.partner = String(k);
    if (block.caption !== null) box.append(make('h3', '', block.caption));
    if (block.empty !== null) {
      box.append(make('p', 'help', block.empty));
      return box;
    }
    const idPrefix = several ? `${this.prefix}${k}-` : this.prefix;
    block.tables.forEach((table) => {
      const p = table.pares;
      const key = `${k}-${p}`;
      const d = make('details', 'juego-table');
      d.open = this.openJuego.get(key) ?? table.open;
      d.dataset.pares = String(p);
      d.append(make('summary', '', table.caption));
      // A closed table is built when it is first opened: most of my own hand's sixteen are closed.
      let built = false;
      const build = () => {
        if (built) return;
        built = true;
        d.append(stageTable({ stage: 'juego', first: 4 * p, exact, idPrefix, ...table }));
      };
      if (d.open) build();
      d.addEventListener('toggle', () => {
        this.openJuego.set(key, d.open);
        if (d.open) build();
      });
      box.append(d);
    });
    return box;
  }

  // With both hands, the holdings that beat each bet the team can make where some deal reaches.
  private renderWhy(a: Analysis): void {
    const why = this.part('why');
    why.replaceChildren();
    if (this.part('why-stage').hidden) return;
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
    if (!a.pares.offered || !a.tallies || !a.explain) return;
    const paresWeight = a.tallies.paresCaseWeight as number[];
    const juegoWeight = a.tallies.juegoCaseWeight as number[];
    a.explain.pares.forEach((situation, p) => {
      const h = holdings.pares[p]; // none where no holding can beat the bet
      if (paresWeight[p] > 0 && a.pares.available?.[p] && h) {
        block(say('pageBlockPares', situation.situation), holdingsList(h), false);
      }
    });
    a.explain.juego.forEach((situation, c) => {
      if (juegoWeight[c] > 0 && a.juego.available?.[c]) {
        block(say('pageBlockJuego', situation.situation), holdingsList(holdings.juego[c]), false);
      }
    });
  }
}
