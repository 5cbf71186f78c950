// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The request form of both analyses: the card slots, the seat, the score, the position and the
// groups of signs, built from the markup's one template with the parts a view reads. It reads
// itself into the module's form (readForm writes and checks its address), fills itself from a
// request or from what a refused address held, and marks the field a refusal names. It knows no
// address and no rule of the game.

import type { AddressForm } from 'mus39-module';

import type { FormRead, Names, ReadRules, RequestError, SignTest } from './answers';
import { make } from './dom';
import { CARD_VALUES } from './figures';
import { applyMessages } from './messages';
import type { CardChoice, Rules } from './rules';

// The 8-reyes deck's slots, as the markup is built before the module says any deck's.
const MARKUP_CARDS: CardChoice[] = CARD_VALUES.map((value) => ({ value, msg: `pageCard${value}` }));

// A card slot's values: what a refused link left unread, then the deck's cards, each named by the
// catalogue; the value chosen stays where the deck has it.
export function fillCardSlot(select: HTMLSelectElement, cards: CardChoice[]): void {
  const kept = select.value;
  const unread = make('option');
  unread.value = '';
  unread.hidden = true;
  unread.dataset.msg = 'pageCardUnread';
  const options = cards.map(({ value, msg }) => {
    const option = make('option');
    option.value = String(value);
    option.dataset.msg = msg;
    return option;
  });
  select.replaceChildren(unread, ...options);
  applyMessages(select);
  select.value = kept;
  if (select.selectedIndex < 0) select.value = '';
}

// A group of signs: whose they are, the refusal's field for them, the words of its heading (until
// the module names the rival), the start of its ids, and which of the module's rivalNames it is.
export interface SignGroup {
  key: 'partner' | 'rival1' | 'rival2';
  field: RequestError['field'];
  legend: [string, ...string[]]; // the message's key and its arguments
  id: string;
  rival?: 0 | 1;
}

export const PARTNER_SIGNS: SignGroup = {
  key: 'partner',
  field: 'signs',
  legend: ['ohSignsLegend'],
  id: 'sign',
};
// The signs caught from each rival, named by where the rival sits (the module's rivalNames).
export const RIVAL1_SIGNS: SignGroup = {
  key: 'rival1',
  field: 'rival1',
  legend: ['trRival', '1'],
  id: 'r1-sign',
  rival: 0,
};
export const RIVAL2_SIGNS: SignGroup = {
  key: 'rival2',
  field: 'rival2',
  legend: ['trRival', '2'],
  id: 'r2-sign',
  rival: 1,
};

export interface FormConfig {
  view: 'analysis' | 'ownHand';
  prefix: string; // of every id and name in the form, so that two forms can share the page
  // The template's parts, in order: "player1", "player2" or "mine" (a player's slots each), "seat",
  // "score", "position", "message", and a link to the other view.
  parts: string[];
  slotId: (player: number, card: number) => string;
  slotLabel: (player: number, card: number) => [string, ...string[]];
  signs: SignGroup[]; // placed before the message
}

// The module's signs, for the choices of a group (web/page_api.h signs).
export interface SignsAnswer {
  signs: Array<{ sign: string; words: string }>;
  states: { unknown: string; yes: string; no: string };
}

// A group's choices are built when it is first opened or given a sign, so that a form whose groups
// stay closed builds none of them (three groups of eighteen signs are most of a form).
interface Group {
  config: SignGroup;
  details: HTMLDetailsElement;
  summary: HTMLElement;
  list: HTMLDivElement;
  selects: Map<string, HTMLSelectElement>;
  built: boolean;
}

// The seat choices under root ([data-seat-name]), named as the module names them for the
// position: by where each seat sits at the table.
export function nameSeats(root: ParentNode, names: Names): void {
  root.querySelectorAll<HTMLElement>('[data-seat-name]').forEach((label) => {
    const name = names.seatNames?.[Number(label.dataset.seatName) - 1];
    if (name === undefined) return;
    delete label.dataset.msg; // the module's name, not the markup's
    label.textContent = name;
  });
}

export class RequestForm {
  private readonly players: HTMLSelectElement[][] = [];
  private readonly score: HTMLInputElement | null;
  private readonly scoreError: HTMLElement | null;
  private readonly message: HTMLElement | null;
  private readonly groups: Group[] = [];
  private signs: SignsAnswer | null = null;
  private rules: Rules = { reyes: '', to: '' };
  // Told of every change a reader makes: a card, the seat, the score, the position, a sign.
  onChange: () => void = () => undefined;

  constructor(
    private readonly form: HTMLFormElement,
    private readonly config: FormConfig,
  ) {
    const template = document.getElementById('request-form-template');
    if (!(template instanceof HTMLTemplateElement)) throw new Error('missing #request-form-template');
    const prefix = config.prefix;
    for (const name of config.parts) {
      const part = template.content.querySelector(`[data-part="${name}"]`)?.cloneNode(true);
      if (!(part instanceof HTMLElement)) throw new Error(`the request form has no part ${name}`);
      if (name === 'message') this.signGroups(form, config.signs);
      form.append(part);
    }
    for (const e of form.querySelectorAll<HTMLElement>('[data-id]')) e.id = prefix + (e.dataset.id ?? '');
    for (const e of form.querySelectorAll<HTMLInputElement>('input[data-name]')) {
      e.name = prefix + (e.dataset.name ?? '');
    }
    for (const e of form.querySelectorAll<HTMLLabelElement>('label[data-for]')) {
      e.htmlFor = prefix + (e.dataset.for ?? '');
    }
    this.score = form.querySelector<HTMLInputElement>('[data-id="score"]');
    this.scoreError = form.querySelector<HTMLElement>('[data-id="score-error"]');
    this.message = form.querySelector<HTMLElement>('[data-id="message"]');
    this.score?.setAttribute('aria-describedby', `${prefix}score-help ${prefix}score-error`);
    form.querySelectorAll<HTMLDivElement>('.slots').forEach((slots, p) => {
      this.players.push([1, 2, 3, 4].map((card) => this.slot(slots, p + 1, card)));
    });
    form.addEventListener('input', () => this.onChange());
    form.addEventListener('submit', (event) => event.preventDefault());
    applyMessages(form);
  }

  // One card slot: a list of the eight values, and a mark for a card a refused link left unread.
  private slot(slots: HTMLDivElement, player: number, card: number): HTMLSelectElement {
    const id = this.config.slotId(player, card);
    const label = make('label', 'visually-hidden');
    label.htmlFor = id;
    const [key, ...args] = this.config.slotLabel(player, card);
    label.dataset.msg = key;
    label.dataset.msgArgs = args.join(',');
    const select = make('select', 'card');
    select.id = id;
    fillCardSlot(select, MARKUP_CARDS);
    slots.append(label, select);
    return select;
  }

  // The rules the form is read under: the cards its slots offer with them, and the scores.
  setRules(rules: ReadRules, cards: CardChoice[]): void {
    this.rules = { reyes: rules.reyes, to: rules.to };
    for (const slot of this.players.flat()) fillCardSlot(slot, cards);
    this.score?.setAttribute('max', String(rules.scoreMax));
    const help = this.form.querySelector<HTMLElement>('[data-id="score-help"]');
    if (help) {
      help.dataset.msgArgs = String(rules.scoreMax);
      if (help.parentElement) applyMessages(help.parentElement);
    }
  }

  // The partner's group on its own; the rivals' together under one heading that says what their
  // signs do.
  private signGroups(form: HTMLFormElement, groups: SignGroup[]): void {
    let rivals: HTMLElement | null = null;
    for (const config of groups) {
      const details = this.signGroup(config);
      if (config.rival === undefined) {
        form.append(details);
        continue;
      }
      if (!rivals) {
        rivals = make('section', 'rival-signs');
        rivals.id = `${this.config.prefix}rival-signs`;
        const heading = make('h3');
        heading.dataset.msg = 'pageRivalSigns';
        const help = make('p', 'help');
        help.dataset.msg = 'pageRivalSignsHelp';
        rivals.append(heading, help);
        form.append(rivals);
      }
      rivals.append(details);
    }
  }

  private signGroup(config: SignGroup): HTMLDetailsElement {
    const details = make('details', 'signs');
    details.id = `${this.config.prefix}${config.id}s`;
    const summary = make('summary');
    const [key, ...args] = config.legend;
    summary.dataset.msg = key;
    summary.dataset.msgArgs = args.join(',');
    const list = make('div', 'sign-list');
    details.append(summary, list);
    const group: Group = { config, details, summary, list, selects: new Map(), built: false };
    this.groups.push(group);
    details.addEventListener('toggle', () => {
      if (details.open) this.build(group);
    });
    return details;
  }

  // What the module calls the rivals and my seat for this position and seat: the rivals' groups
  // and the seat's choices are named by where each sits at the table.
  setNames(names: Names): void {
    for (const group of this.groups) {
      const name = group.config.rival === undefined ? undefined : names.rivalNames?.[group.config.rival];
      if (name === undefined) continue;
      delete group.summary.dataset.msg; // the module's name, not the markup's
      group.summary.textContent = name;
    }
    nameSeats(this.form, names);
  }

  // Each group's choices, a three-way one a sign (don't know, yes, no), in the page's language;
  // what was chosen stays chosen.
  setSigns(answer: SignsAnswer): void {
    this.signs = answer;
    for (const group of this.groups) {
      if (group.built) this.build(group, true);
    }
  }

  private build(group: Group, again = false): void {
    if (!this.signs || (group.built && !again)) return;
    const answer = this.signs;
    group.built = true;
    const kept = new Map([...group.selects].map(([sign, select]) => [sign, select.value]));
    group.list.replaceChildren();
    group.selects = new Map();
    for (const sign of answer.signs) {
      const row = make('div', 'sign');
      const id = `${this.config.prefix}${group.config.id}-${sign.sign.replace('=', '')}`;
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
      group.list.append(row);
      group.selects.set(sign.sign, select);
    }
  }

  private radio(name: string): string {
    return this.form.querySelector<HTMLInputElement>(`input[data-name="${name}"]:checked`)?.value ?? '';
  }

  private setRadio(name: string, value: string | null): void {
    for (const r of this.form.querySelectorAll<HTMLInputElement>(`input[data-name="${name}"]`)) {
      r.checked = r.value === value;
    }
  }

  // The form as the module reads it: every field as chosen or typed.
  fields(): AddressForm {
    const choices = (key: SignGroup['key']) =>
      [...(this.groups.find((g) => g.config.key === key)?.selects ?? [])]
        .filter(([, select]) => select.value !== '')
        .map(([sign, select]) => ({ sign, required: select.value === 'yes' }));
    return {
      view: this.config.view,
      reyes: this.rules.reyes,
      to: this.rules.to,
      player1: (this.players[0] ?? []).map((s) => s.value),
      player2: (this.players[1] ?? []).map((s) => s.value),
      seat: this.radio('seat'),
      score: this.score?.value ?? '',
      position: this.radio('position'),
      partner: choices('partner'),
      rival1: choices('rival1'),
      rival2: choices('rival2'),
    };
  }

  // Shows a request, or a refused address as far as it could be read: a card, a seat or a score
  // that could not be read stays empty, never another request's.
  fill(read: FormRead): void {
    [read.player1, read.player2].forEach((cards, p) => {
      (this.players[p] ?? []).forEach((slot, i) => {
        const value = cards?.[i];
        slot.value = value === null || value === undefined ? '' : String(value);
        if (slot.selectedIndex < 0) slot.value = ''; // a value no slot offers
      });
    });
    this.setRadio('seat', read.seat === null || read.seat === undefined ? null : String(read.seat));
    if (this.score)
      this.score.value = read.score === null || read.score === undefined ? '' : String(read.score);
    this.setRadio('position', read.position ?? null);
    for (const group of this.groups) {
      for (const select of group.selects.values()) select.value = '';
      const tests: SignTest[] = read[group.config.key] ?? [];
      if (tests.length > 0) this.build(group);
      for (const test of tests) {
        const select = group.selects.get(test.of);
        if (select) select.value = test.required ? 'yes' : 'no';
      }
      if (tests.length > 0) group.details.open = true;
    }
  }

  // Marks the field a refusal names: a slot, a player's slots, every slot of a value the deck
  // cannot supply so many of, the seat, the score, the position, or a group's signs.
  mark(error: RequestError | null): void {
    for (const e of this.form.querySelectorAll('[aria-invalid]')) e.removeAttribute('aria-invalid');
    for (const group of this.groups) group.details.classList.remove('invalid');
    if (!error) return;
    const mark = (e: Element | null | undefined) => e?.setAttribute('aria-invalid', 'true');
    const player = this.players[Math.max(1, error.player ?? 1) - 1] ?? [];
    const group = this.groups.find((g) => g.config.field === error.field);
    switch (error.field) {
      case 'card':
        if (error.card !== undefined && error.card >= 1 && error.card <= 4) mark(player[error.card - 1]);
        else player.forEach(mark);
        break;
      case 'player':
        player.forEach(mark);
        break;
      case 'value':
        this.players
          .flat()
          .filter((s) => Number(s.value) === error.value)
          .forEach(mark);
        break;
      case 'seat':
      case 'position':
        this.form.querySelectorAll(`input[data-name="${error.field}"]`).forEach(mark);
        break;
      case 'score':
        mark(this.score);
        break;
      case 'rivals':
        // No rival deal shows the signs of both rivals together: every sign chosen for either.
        for (const g of this.groups.filter((g) => g.config.rival !== undefined)) {
          this.build(g);
          const chosen = [...g.selects.values()].filter((s) => s.value !== '');
          chosen.forEach(mark);
          g.details.classList.add('invalid');
          if (chosen.length > 0) g.details.open = true;
        }
        break;
      default:
        // A group's sign: its choice, or, for a sign no choice offers, the group itself.
        if (group) {
          this.build(group);
          const named = error.sign === undefined ? undefined : group.selects.get(error.sign);
          if (named) mark(named);
          else [...group.selects.values()].filter((s) => s.value !== '').forEach(mark);
          group.details.classList.add('invalid');
          group.details.open = true;
        }
        break;
    }
  }

  showMessage(text: string | null): void {
    if (!this.message) return;
    this.message.hidden = text === null;
    this.message.textContent = text ?? '';
  }

  // The score box's own error, while it holds no score.
  showScoreError(text: string | null): void {
    if (this.scoreError) {
      this.scoreError.hidden = text === null;
      this.scoreError.textContent = text ?? '';
    }
    if (text === null) this.score?.removeAttribute('aria-invalid');
    else this.score?.setAttribute('aria-invalid', 'true');
  }

  // Where the refusal is said: the view places it above the form, with the answer.
  get messageBox(): HTMLElement | null {
    return this.message;
  }

  get prefix(): string {
    return this.config.prefix;
  }

  // The link to the other view, which the view points at the request it shows.
  get link(): HTMLAnchorElement | null {
    return this.form.querySelector<HTMLAnchorElement>('.switch-view a');
  }
}
