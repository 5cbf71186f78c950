// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Con mis cartas" view: my four cards, my seat, the score, the position and the partner's
// signs, and the own-hand analysis of them (web/page_api.h ownHand), worked out off the page's
// thread. Every figure and word comes from the module; this file reads the form and places the
// answers.

import type { Mus39 } from 'mus39-module';

import {
  type Figure,
  type OpeningKey,
  type RequestError,
  type StageText,
  isRefused,
  parseAnswer,
} from './analysis';
import { element, make } from './dom';
import { CARD_VALUES, stageTable, valueCell } from './figures';
import { type Language, say, t } from './messages';
import { OwnHandClient } from './own_hand_client';

export const OWN_HAND = /^#mis-cartas\/(.*)$/;

interface SignTest {
  sign: string;
  required: boolean;
  words: string;
}

interface ReadOwnHand {
  cards: number[];
  seat: number;
  score: number;
  position: 'mano' | 'postre';
  signs: SignTest[];
  address: string;
}

type OwnHandError = RequestError;

interface PartnerSigns {
  signs: Array<{ sign: string; kind: string; count: number | null; meaning: string; words: string }>;
  states: { unknown: string; yes: string; no: string };
}

interface OwnHandText {
  headline: string;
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

// A refused address, read as far as it goes, to show it as it was written: the cards, the seat,
// the score, the position and the signs in their places, whatever the module made of them.
function looseRead(address: string) {
  const parts = address.replace(OWN_HAND, '$1').split('-');
  const number = (text: string | undefined) =>
    text !== undefined && /^\d+$/.test(text) ? Number(text) : null;
  const signs = parts.slice(4).join('-');
  return {
    cards: (parts[0] ?? '').split(',').map(number),
    seat: number(parts[1]),
    score: number(parts[2]),
    position: parts[3] === 'mano' || parts[3] === 'postre' ? parts[3] : null,
    signs: signs ? signs.split(',').map((s) => s.toLowerCase()) : [],
  };
}

export class OwnHandView {
  private readonly form = element<HTMLFormElement>('oh-request');
  private readonly slots: HTMLSelectElement[] = [];
  private readonly scoreInput = element<HTMLInputElement>('oh-score');
  private readonly results = element<HTMLElement>('oh-results');
  private readonly exactBox = element<HTMLInputElement>('oh-exact');
  private signSelects = new Map<string, HTMLSelectElement>();
  private readonly client = new OwnHandClient((working) => {
    element('oh-working').hidden = !working;
  });
  private shown: OwnHandAnswer | null = null;
  private chartSvg: string | null = null;
  address = '#mis-cartas/1,1,12,12-1-20-mano';

  constructor(
    private readonly mus39: Mus39,
    private language: Language,
  ) {
    const container = element<HTMLDivElement>('oh-slots');
    for (let card = 1; card <= 4; ++card) {
      const id = `oh-card${card}`;
      const label = make('label', 'visually-hidden');
      label.htmlFor = id;
      label.dataset.msg = 'ohCardSlot';
      label.dataset.msgArgs = String(card);
      label.textContent = say('ohCardSlot', String(card));
      const select = make('select', 'card');
      select.id = id;
      const unread = make('option', '', t('pageCardUnread'));
      unread.value = '';
      unread.hidden = true;
      unread.dataset.msg = 'pageCardUnread';
      select.append(unread);
      for (const value of CARD_VALUES) {
        const option = make('option', '', t(`pageCard${value}`));
        option.value = String(value);
        option.dataset.msg = `pageCard${value}`;
        select.append(option);
      }
      container.append(label, select);
      this.slots.push(select);
    }
    this.buildSigns();
    this.form.addEventListener('input', () => this.show(null, true));
    this.form.addEventListener('submit', (event) => event.preventDefault());
    this.exactBox.addEventListener('change', () => this.shown && this.render(this.shown));
  }

  // One three-way choice a sign: don't know, yes, no; in the language of the page.
  private buildSigns(): void {
    const answer = parseAnswer<PartnerSigns>(this.mus39.partnerSigns(this.language));
    if (isRefused(answer)) return;
    const kept = new Map([...this.signSelects].map(([sign, select]) => [sign, select.value]));
    const list = element<HTMLDivElement>('oh-sign-list');
    list.replaceChildren();
    this.signSelects = new Map();
    for (const sign of answer.signs) {
      const row = make('div', 'sign');
      const id = `oh-sign-${sign.sign.replace('=', '')}`;
      const label = make('label', '', sign.words);
      label.htmlFor = id;
      const select = make('select', 'sign-state');
      select.id = id;
      select.dataset.sign = sign.sign;
      for (const [value, words] of [
        ['', answer.states.unknown],
        ['yes', answer.states.yes],
        ['no', answer.states.no],
      ] as const) {
        select.append(new Option(words, value));
      }
      select.value = kept.get(sign.sign) ?? '';
      row.append(label, select);
      list.append(row);
      this.signSelects.set(sign.sign, select);
    }
  }

  setLanguage(language: Language): void {
    this.language = language;
    this.buildSigns();
  }

  private radio(name: string): string {
    return this.form.querySelector<HTMLInputElement>(`input[name="${name}"]:checked`)?.value ?? '';
  }

  private setRadio(name: string, value: string | null): void {
    for (const r of this.form.querySelectorAll<HTMLInputElement>(`input[name="${name}"]`)) {
      r.checked = r.value === value;
    }
  }

  private formAddress(score: number): string {
    const signs = [...this.signSelects]
      .filter(([, select]) => select.value !== '')
      .map(([sign, select]) => (select.value === 'no' ? `no-${sign}` : sign));
    const cards = this.slots.map((s) => s.value).join(',');
    const base = `#mis-cartas/${cards}-${this.radio('oh-seat')}-${score}-${this.radio('oh-position')}`;
    return signs.length ? `${base}-${signs.join(',')}` : base;
  }

  private fillSigns(signs: string[]): void {
    if (signs.length > 0) element<HTMLDetailsElement>('oh-signs').open = true;
    for (const select of this.signSelects.values()) select.value = '';
    for (const sign of signs) {
      const excluded = sign.startsWith('no-');
      const select = this.signSelects.get(excluded ? sign.slice(3) : sign);
      if (select) select.value = excluded ? 'no' : 'yes';
    }
  }

  private fill(r: ReadOwnHand): void {
    r.cards.forEach((value, i) => {
      this.slots[i].value = String(value);
    });
    this.setRadio('oh-seat', String(r.seat));
    this.scoreInput.value = String(r.score);
    this.setRadio('oh-position', r.position);
    this.fillSigns(r.signs.map((s) => s.sign)); // an excluded sign reads no-SIGN
  }

  private fillLoose(address: string): void {
    const read = looseRead(address);
    this.slots.forEach((slot, i) => {
      const value = read.cards[i];
      slot.value = value !== null && value !== undefined && CARD_VALUES.includes(value) ? String(value) : '';
    });
    this.setRadio('oh-seat', read.seat === 1 || read.seat === 2 ? String(read.seat) : null);
    this.scoreInput.value = read.score === null ? '' : String(read.score);
    this.setRadio('oh-position', read.position);
    this.fillSigns(read.signs);
  }

  private showMessage(text: string | null): void {
    const message = element('oh-message');
    message.hidden = text === null;
    message.textContent = text ?? '';
  }

  private showScoreError(text: string | null): void {
    const box = element('oh-score-error');
    box.hidden = text === null;
    box.textContent = text ?? '';
  }

  private markInvalid(error: OwnHandError | null): void {
    for (const e of this.form.querySelectorAll('[aria-invalid]')) e.removeAttribute('aria-invalid');
    if (!error) return;
    const mark = (e: Element | undefined | null) => e?.setAttribute('aria-invalid', 'true');
    switch (error.field) {
      case 'card':
        if (error.card && error.card >= 1 && error.card <= 4) mark(this.slots[error.card - 1]);
        else this.slots.forEach(mark);
        break;
      case 'seat':
        this.form.querySelectorAll('input[name="oh-seat"]').forEach(mark);
        break;
      case 'score':
        mark(this.scoreInput);
        break;
      case 'position':
        this.form.querySelectorAll('input[name="oh-position"]').forEach(mark);
        break;
      case 'signs':
        this.signSelects.forEach((select) => select.value !== '' && mark(select));
        break;
      default:
        break;
    }
  }

  private refuse(error: OwnHandError): void {
    this.client.cancel();
    this.showMessage(error.message);
    this.markInvalid(error);
    this.results.hidden = true;
    this.shown = null;
  }

  // Reads the address (or the form), then asks the worker for its analysis and chart.
  show(address: string | null, fromForm: boolean): void {
    let asked = address ?? this.address;
    if (fromForm) {
      const score = parseAnswer<{ score: number }>(
        this.mus39.readScore(this.scoreInput.value, this.language),
      );
      if (isRefused(score)) {
        this.showScoreError(score.error.message);
        this.scoreInput.setAttribute('aria-invalid', 'true');
        this.results.classList.add('stale');
        return;
      }
      asked = this.formAddress(score.score);
    }
    this.showScoreError(null);
    const read = parseAnswer<ReadOwnHand>(this.mus39.readOwnHandAddress(asked, this.language));
    if (isRefused(read)) {
      if (!fromForm) this.fillLoose(asked);
      this.refuse(read.error as OwnHandError);
      return;
    }
    if (!fromForm) this.fill(read);
    this.showMessage(null);
    this.markInvalid(null);
    this.address = read.address;
    if (location.hash !== read.address) history.replaceState(null, '', read.address);
    this.results.classList.add('stale');
    const language = this.language;
    this.client.ask([{ call: 'ownHand', args: [read.address, language] }], ([text]) => {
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
      document.title = answer.text.headline;
      // The chart walks the forty scores: asked after the figures are shown.
      this.client.ask([{ call: 'ownHandChart', args: [read.address, language] }], ([chart]) => {
        const drawn = parseAnswer<{ svg: string }>(chart);
        if (isRefused(drawn) || this.shown !== answer) return;
        this.chartSvg = drawn.svg;
        this.renderChart(drawn.svg);
        performance.mark('mus39-own-hand-complete');
      });
    });
  }

  leave(): void {
    this.client.cancel();
  }

  private render(a: OwnHandAnswer): void {
    const text = a.text;
    const exact = this.exactBox.checked;
    element('oh-headline').textContent = text.headline;
    const note = element('oh-offer-note');
    note.hidden = text.offerNote === null;
    note.textContent = text.offerNote ?? '';
    element('oh-request-lines').replaceChildren(
      make('li', '', text.request.signsLine),
      make('li', '', text.request.partnerHands),
    );

    const opening = element<HTMLDivElement>('oh-opening');
    opening.replaceChildren();
    opening.classList.toggle('exact', exact);
    for (const key of a.offered) {
      const shown = text.opening[key];
      const card = make('div', 'decision');
      card.append(make('h3', '', shown.name));
      card.append(
        valueCell({
          figure: shown,
          badge: shown.badge,
          margin: text.openingMargin,
          reason: null,
          where: { stage: 'opening', decision: key },
          exact,
        }),
      );
      if (shown.badge !== null) card.classList.add('best');
      opening.append(card);
    }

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
    if (this.chartSvg) this.renderChart(this.chartSvg);
  }

  private renderChart(svg: string): void {
    const figure = element<HTMLElement>('oh-chart');
    figure.innerHTML = svg; // the module's own drawing: numbers and fixed words only
    const drawing = figure.querySelector('svg');
    if (drawing) {
      drawing.setAttribute('role', 'img');
      drawing.setAttribute('aria-label', t('chartLabel'));
      drawing.removeAttribute('width');
      drawing.removeAttribute('height');
    }
  }
}
