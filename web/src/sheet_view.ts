// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Chuleta" view: the sheet of a position and a seat, the 330 hands against the rivals' score
// 0-39, each cell coloured by the best opening and shaded by its margin, as the printed sheet draws
// it. The module reads the sheet's data file and answers every label, class, run of scores and
// word of the sheet (report/page/sheet_page.h); this view fetches the file when it first opens
// (the service worker keeps its compact form from the first visit to any view, and the one-file
// page carries it, web/vite.config.ts) and lays the answer out: first one hand looked up, its row
// over every score large enough for a finger; then the whole sheet, open on a wide screen. A cell
// opens its own-hand analysis. The hand looked up is in the address once the reader picks it (or a
// link gave it), kept in step as the analyses keep their form's: replaced, not one more entry of
// the history per pick.

import { type Reading, type Refused, isRefused } from './answers';
import { element, make } from './dom';
import { type Words, say, t } from './messages';
import { fillCardSlot, nameSeats } from './request_form';
import { type CardChoice, type Rules, STANDARD_RULES, cardChoices } from './rules';
import type { Session } from './session';
import { shareAddress } from './share';

interface Legend {
  margin: string;
  shades: string[];
  openings: Array<{ key: string; name: string; class: string }>;
  tie: string;
  none: string;
}

interface Range {
  from: number;
  to: number;
  best: number; // bit i for the legend's opening i
  class: string;
  scores: string; // "de 0 a 12"
  choice: string; // "Esperar"
}

interface SheetRow {
  row: number;
  label: string;
  marks: string; // its pares and juego in the legend's letters, "" for none
  words: string; // the hand as a player says it
  hand: number[];
  ranges: Range[];
  classes: string[];
  best: number[]; // by score: bit i for the legend's opening i
  margins: Array<number | null>;
}

interface Sheet {
  cards: string; // what the labels' letters and marks mean
  situation: string;
  rules: string; // the rules named, "" for the standard game
  legend: Legend;
  scores: number;
  groups: Array<{ title: string; rows: SheetRow[] }>;
}

// Where the hand looked up last is kept, so that the Chuleta opens on it again.
const HAND_STORE = 'mus39-chuleta-mano';

// Why the sheet's data could not be had, as the catalogue says it.
class LoadFailure extends Error {
  constructor(
    readonly key: 'atlasFailNetwork' | 'atlasFailStatus' | 'atlasFailData',
    readonly detail = '',
  ) {
    super(key);
  }
}

async function fetched(file: string): Promise<Uint8Array> {
  let response: Response;
  try {
    response = await fetch(file);
  } catch {
    throw new LoadFailure('atlasFailNetwork');
  }
  if (!response.ok) throw new LoadFailure('atlasFailStatus', String(response.status));
  return new Uint8Array(await response.arrayBuffer());
}

// The data file of a deck ("8" or "4" reyes): the build's atlas.bin (atlas-4reyes.bin) beside
// the page, with every margin, or, when it cannot be had (no network, and not yet kept), its
// compact form, which the service worker keeps from the first visit; in the one-file page, the
// compact form, base64 text of its gzip in the markup. One file of a deck serves every match.
async function sheetFile(reyes: string): Promise<Uint8Array> {
  const name = reyes === '4' ? 'atlas-4reyes' : 'atlas';
  if (import.meta.env.MODE === 'single') {
    const text = document.getElementById(`mus39-${name}`)?.textContent?.trim() ?? '';
    const packed = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  try {
    return await fetched(`./${name}.bin`);
  } catch (whole) {
    try {
      return await fetched(`./${name}-compact.bin`);
    } catch {
      throw whole;
    }
  }
}

function sameHand(a: number[], b: number[]): boolean {
  const sorted = (h: number[]) => [...h].sort((x, y) => x - y).join(',');
  return sorted(a) === sorted(b);
}

export class SheetView {
  // By deck: the module keeps a file of each.
  private readonly loaded = new Map<string, Promise<LoadFailure | null>>();
  private rules: Rules = STANDARD_RULES;
  private cards: CardChoice[] = [];
  private drawn = '';
  private address = '';
  // The sheet shown, as the module read it: its position and seat.
  private at = { position: 'mano', seat: '1' };
  // The hand the address carries, when it carries one.
  private addressHand: number[] | null = null;
  // The hand whose row is shown, null for none.
  private shownHand: number[] | null = null;
  // The hand to show once the sheet is drawn: the address's; null, the one kept from last time
  // (else the sheet's first); 'none' after a hand the address could not name.
  private wantedHand: number[] | null | 'none' = null;
  // A link brought a hand not shown yet: once shown, its row is brought into view, since on a
  // phone the sheet's choices above it fill the first screen.
  private handToView = false;
  private sheet: Sheet | null = null;
  private readonly handSlots: HTMLSelectElement[] = [];
  private wholeOpened = false;
  // Sets the whole sheet's shade at its right edge (watchEdge).
  private edge: () => void = () => undefined;

  constructor(
    private readonly session: Session,
    private language: Words,
  ) {
    element('atlas-form').addEventListener('change', () => {
      const checked = (name: string) =>
        document.querySelector<HTMLInputElement>(`input[name="${name}"]:checked`)?.value ?? '';
      const position = checked('atlas-position');
      const seat = checked('atlas-seat');
      if (position === '' || seat === '') return; // after a refused address: the other choice to come
      const { reyes, to } = this.rules;
      // Another sheet of the same hand, when the address names one.
      const player1 = this.addressHand?.map(String) ?? [];
      const reading = this.session.readForm(
        { view: 'sheet', reyes, to, position, seat, player1 },
        this.language,
      );
      if (isRefused(reading)) this.showMessage(reading.error.message);
      else location.hash = reading.address;
    });
    element('atlas-share').addEventListener('click', () => {
      if (this.shownHand) this.keepInAddress(this.shownHand);
      void shareAddress(element('atlas-share-status'));
    });
    element('atlas-retry').addEventListener('click', () => {
      const address = this.address;
      this.drawn = '';
      this.show(this.session.read(address, this.language));
    });
    this.cards = cardChoices(session.mus39, this.rules.reyes);
    this.buildHandSlots();
    this.watchEdge();
    // A printed page shows the whole sheet, open or not.
    window.addEventListener('beforeprint', () => {
      const whole = document.getElementById('atlas-whole');
      if (whole instanceof HTMLDetailsElement) whole.open = true;
    });
  }

  // Where the sheet is wider than its box (a phone), a shade at the right edge says that more
  // columns lie that way, until the last one is in view.
  private watchEdge(): void {
    const box = element('atlas-sheet');
    const edge = () =>
      element('atlas-sheet-frame').classList.toggle(
        'more',
        box.scrollLeft + box.clientWidth < box.scrollWidth - 1,
      );
    box.addEventListener('scroll', edge, { passive: true });
    window.addEventListener('resize', edge);
    element('atlas-whole').addEventListener('toggle', edge);
    this.edge = edge;
  }

  setLanguage(language: Words): void {
    this.language = language;
    this.buildHandSlots();
  }

  // The four card slots of the hand to look up, the deck's cards in the page's words; what was
  // chosen stays where the deck has it.
  private buildHandSlots(): void {
    const box = element('atlas-hand');
    const kept = this.handSlots.map((s) => s.value);
    box.replaceChildren();
    this.handSlots.length = 0;
    for (let card = 1; card <= 4; ++card) {
      const label = make('label', 'visually-hidden', say('ohCardSlot', String(card)));
      const select = make('select', 'card');
      select.id = `atlas-card${card}`;
      label.htmlFor = select.id;
      fillCardSlot(select, this.cards);
      select.value = kept[card - 1] ?? '';
      if (select.selectedIndex < 0) select.value = '';
      select.addEventListener('change', () => this.handChosen());
      box.append(label, select);
      this.handSlots.push(select);
    }
  }

  // The module keeps the deck's file once it has it; a failed load is tried again when asked.
  private load(reyes: string): Promise<LoadFailure | null> {
    let loading = this.loaded.get(reyes);
    if (!loading) {
      loading = sheetFile(reyes)
        .then((bytes) =>
          isRefused(this.session.sheetLoad(bytes, this.language)) ? new LoadFailure('atlasFailData') : null,
        )
        .catch((error: unknown) => (error instanceof LoadFailure ? error : new LoadFailure('atlasFailData')))
        .then((failure) => {
          if (failure) this.loaded.delete(reyes);
          return failure;
        });
      this.loaded.set(reyes, loading);
    }
    return loading;
  }

  private showMessage(text: string | null): void {
    const message = element('atlas-message');
    message.hidden = text === null;
    message.textContent = text ?? '';
  }

  // A word on the data: loading, or why it could not be had with a way to try again.
  private tell(text: string, retry = false): void {
    element('atlas-status').hidden = text === '';
    element('atlas-status-text').textContent = text;
    element('atlas-retry').hidden = !retry;
  }

  // Shows the sheet of the address's position and seat, or why the address names none; with the
  // hand it names looked up. A hand that cannot be read is refused above the sheet it was for.
  show(given: Reading): void {
    let reading = given;
    if (isRefused(given) && given.error.field === 'card' && given.rules && given.read?.position) {
      const { reyes, to } = given.rules;
      const sheetAlone = this.session.readForm(
        { view: 'sheet', reyes, to, position: given.read.position, seat: String(given.read.seat ?? '') },
        this.language,
      );
      if (!isRefused(sheetAlone)) reading = sheetAlone;
    }
    document.title = t('atlasSheetTitle');
    // The address's rules: the deck's hands to look up, and the deck's data.
    if (reading.rules && (reading.rules.reyes !== this.rules.reyes || reading.rules.to !== this.rules.to)) {
      const deck = reading.rules.reyes !== this.rules.reyes;
      this.rules = { reyes: reading.rules.reyes, to: reading.rules.to };
      if (deck) {
        this.cards = cardChoices(this.session.mus39, this.rules.reyes);
        this.buildHandSlots();
      }
    }
    const read = isRefused(reading) ? (reading.read ?? {}) : reading.request;
    for (const name of ['position', 'seat'] as const) {
      const value = read[name] === null || read[name] === undefined ? null : String(read[name]);
      for (const r of document.querySelectorAll<HTMLInputElement>(`input[name="atlas-${name}"]`)) {
        r.checked = r.value === value;
      }
    }
    nameSeats(element('atlas-form'), reading);
    this.showMessage(isRefused(given) ? given.error.message : null);
    element('atlas-share-status').textContent = '';
    if (isRefused(reading)) {
      this.address = '';
      this.addressHand = null;
      this.drawn = '';
      this.sheet = null;
      this.tell('');
      element('atlas-situation').textContent = '';
      element('atlas-rules').hidden = true;
      element('atlas-cards').textContent = '';
      element('atlas-legend').replaceChildren();
      element('atlas-sheet').replaceChildren();
      element('atlas-find').hidden = true;
      element('atlas-whole').hidden = true;
      return;
    }
    this.address = reading.address;
    this.addressHand = reading.request.hand ?? null;
    this.at = { position: String(reading.request.position), seat: String(reading.request.seat) };
    // The sheet itself is drawn again only for another sheet or language; another hand of it is
    // only that hand's row. A refused hand shows none.
    const wanted = `${this.rules.reyes} ${this.rules.to} ${this.at.position} ${this.at.seat} ${this.language}`;
    this.wantedHand = isRefused(given) ? 'none' : this.addressHand;
    this.handToView =
      this.addressHand !== null && (this.shownHand === null || !sameHand(this.shownHand, this.addressHand));
    if (this.drawn === wanted) {
      this.showWanted();
      return;
    }
    // The legend at once: the module has its words before it has the data.
    const first = this.session.sheet<Sheet>(this.language) as Sheet | (Refused & { legend?: Legend });
    if (!isRefused(first)) {
      this.draw(first);
      this.drawn = wanted;
      return;
    }
    if (first.legend) this.legend(first.legend);
    element('atlas-situation').textContent = '';
    element('atlas-sheet').replaceChildren();
    element('atlas-find').hidden = true;
    this.tell(t('atlasLoading'));
    const turn = this.session.turn;
    void this.load(this.rules.reyes).then((failure) => {
      // Another request came meanwhile: its own show draws what it asks.
      if (this.session.turn !== turn) return;
      const sheet = failure ? null : this.session.sheet<Sheet>(this.language);
      if (!sheet || isRefused(sheet)) {
        const why = failure ? say(failure.key, failure.detail) : t('atlasFailData');
        this.tell(say('atlasLoadFailedWhy', why), true);
        return;
      }
      this.draw(sheet);
      this.drawn = wanted;
    });
  }

  private legend(legend: Legend): void {
    const table = make('table', 'legend');
    const head = make('tr');
    head.append(make('th', '', legend.margin));
    for (const label of legend.shades) head.append(make('th', '', label));
    table.append(head);
    for (const opening of legend.openings) {
      const row = make('tr');
      const th = make('th', `name-${opening.class}`, opening.name);
      th.scope = 'row';
      row.append(th);
      legend.shades.forEach((_, s) => row.append(make('td', `swatch ${opening.class}${s}`)));
      table.append(row);
    }
    const others = make('p', 'others');
    others.append(
      make('span', 'swatch tie'),
      ` ${legend.tie}  `,
      make('span', 'swatch none'),
      ` ${legend.none}`,
    );
    element('atlas-legend').replaceChildren(table, others);
  }

  private draw(sheet: Sheet): void {
    this.tell('');
    this.sheet = sheet;
    this.legend(sheet.legend);
    element('atlas-situation').textContent = sheet.situation;
    element('atlas-rules').textContent = sheet.rules;
    element('atlas-rules').hidden = sheet.rules === '';
    element('atlas-cards').textContent = sheet.cards;
    element('atlas-find').hidden = false;
    const whole = element<HTMLDetailsElement>('atlas-whole');
    whole.hidden = false;
    // Open at first on a screen wide enough for forty columns; the reader's choice after that.
    if (!this.wholeOpened) {
      whole.open = window.matchMedia('(min-width: 760px)').matches;
      this.wholeOpened = true;
    }
    this.drawWhole(sheet);
    this.showWanted();
  }

  private showWanted(): void {
    const wanted = this.wantedHand;
    if (wanted === 'none') {
      this.showHand(null);
      return;
    }
    const shown = this.showHand(wanted ?? this.keptHand() ?? this.sheet?.groups[0]?.rows[0]?.hand ?? []);
    if (shown && this.handToView) {
      element('atlas-find').scrollIntoView({ block: 'start' });
      this.handToView = false;
    }
  }

  // The hand looked up, in the address: read by the module with the sheet's position and seat.
  private keepInAddress(hand: number[]): void {
    const { reyes, to } = this.rules;
    const reading = this.session.readForm(
      { view: 'sheet', reyes, to, ...this.at, player1: hand.map(String) },
      this.language,
    );
    if (isRefused(reading)) return;
    this.showMessage(null);
    this.address = reading.address;
    this.addressHand = reading.request.hand ?? null;
    if (location.hash !== reading.address) history.replaceState(null, '', reading.address);
  }

  private keptHand(): number[] | null {
    try {
      const kept = (localStorage.getItem(HAND_STORE) ?? '').split(',').map(Number);
      return kept.length === 4 && kept.every((v) => this.cards.some((c) => c.value === v)) ? kept : null;
    } catch {
      return null;
    }
  }

  private handChosen(): void {
    this.lookedUp(
      this.handSlots.map((s) => Number(s.value)),
      false,
    );
  }

  // A hand the reader looked up: kept for the next visit, and in the address.
  private lookedUp(hand: number[], fill: boolean): void {
    if (!this.showHand(hand, fill)) return; // a card still to pick
    try {
      localStorage.setItem(HAND_STORE, hand.join(','));
    } catch {
      // no storage: the hand is kept for this page only
    }
    this.keepInAddress(hand);
  }

  // The row of a hand, however its cards were picked: its runs of scores in words, and its forty
  // scores a tap each. fill: the slots show the hand, highest card first (not while the reader
  // is picking its cards). With no hand, none is shown and the slots are empty. Whether a row is
  // shown for the hand.
  private showHand(hand: number[] | null, fill = true): boolean {
    if (hand === null) {
      this.shownHand = null;
      for (const slot of this.handSlots) slot.value = '';
      element('atlas-row-title').replaceChildren();
      element('atlas-ranges').replaceChildren();
      element('atlas-row').replaceChildren();
      element('atlas-share').hidden = true;
      element('atlas-find').classList.add('no-hand');
      return false;
    }
    const row = this.sheet?.groups.flatMap((g) => g.rows).find((r) => sameHand(r.hand, hand));
    if (!row) return false;
    this.shownHand = row.hand;
    element('atlas-share').hidden = false;
    element('atlas-find').classList.remove('no-hand');
    if (fill) {
      [...row.hand].reverse().forEach((value, i) => {
        if (this.handSlots[i]) this.handSlots[i].value = String(value);
      });
    }
    element('atlas-row-title').replaceChildren(
      say('atlasRowTitle', row.words),
      ' ',
      make('span', 'row-label', row.label),
      ...(row.marks ? [' ', make('span', 'row-marks', row.marks)] : []),
    );
    element('atlas-ranges').replaceChildren(
      ...row.ranges.map((range) => {
        const item = make('li', `range ${range.class}`);
        item.dataset.from = String(range.from);
        item.dataset.to = String(range.to);
        item.append(make('span', 'scores', range.scores), ' ', make('strong', 'range-choice', range.choice));
        return item;
      }),
    );
    const cells = element('atlas-row');
    cells.dataset.row = String(row.row);
    const answer = this.session.sheetRow(row.row, this.language);
    const named = isRefused(answer) ? [] : answer.cells;
    cells.replaceChildren(
      ...row.classes.map((cellClass, score) => {
        const cell = named[score];
        const link = make('a', `score-cell ${cellClass}`);
        link.append(make('span', '', String(score)));
        link.dataset.score = String(score);
        link.href = cell?.address ?? '#';
        if (cell) link.setAttribute('aria-label', cell.label);
        return link;
      }),
    );
    return true;
  }

  private drawWhole(sheet: Sheet): void {
    const grid = make('table', 'atlas-grid');
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-label', sheet.situation);
    const head = make('tr');
    head.append(make('th', 'corner', ''));
    for (let score = 0; score < sheet.scores; ++score) {
      const th = make('th', `col-score${score % 5 === 0 ? ' tick' : ''}`, String(score));
      th.scope = 'col';
      head.append(th);
    }
    const thead = make('thead');
    thead.append(head);
    grid.append(thead);
    const body = make('tbody');
    const openings = sheet.legend.openings.map((o) => o.key);
    for (const group of sheet.groups) {
      // The group's title stays in view at the left edge, however far the sheet is scrolled.
      const heading = make('tr', 'group');
      const th = make('th');
      th.scope = 'rowgroup';
      // Held in a box of no width of its own, so that the labels' column is as narrow as a hand's
      // label and the title runs on over the row.
      th.append(make('span', 'group-title', group.title));
      const rest = make('td');
      rest.colSpan = sheet.scores;
      heading.append(th, rest);
      body.append(heading);
      for (const row of group.rows) {
        const tr = make('tr');
        tr.dataset.row = String(row.row);
        const label = make('th', 'hand', row.label);
        if (row.marks) label.append(make('span', 'row-marks', row.marks));
        label.scope = 'row';
        label.dataset.hand = row.hand.join(',');
        label.title = row.words;
        tr.append(label);
        row.classes.forEach((cellClass, score) => {
          const td = make('td', `cell ${cellClass}`);
          td.dataset.score = String(score);
          td.dataset.best = openings.filter((_, k) => (row.best[score] >> k) & 1).join(',');
          const margin = row.margins[score];
          if (margin !== null) td.dataset.margin = String(margin);
          td.tabIndex = -1;
          tr.append(td);
        });
        body.append(tr);
      }
    }
    grid.append(body);
    const first = body.querySelector<HTMLTableCellElement>('td.cell');
    if (first) first.tabIndex = 0;
    this.wire(grid, sheet.scores);
    element('atlas-sheet').replaceChildren(grid);
    this.edge();
  }

  // A cell as the module words it: its label and its own-hand analysis's address.
  private cell(row: number, score: number): { label: string; address: string } | null {
    const answer = this.session.sheetCell(row, score, this.language);
    return isRefused(answer) ? null : answer;
  }

  private cellOf(cell: HTMLTableCellElement) {
    return this.cell(Number(cell.parentElement?.dataset.row), Number(cell.dataset.score));
  }

  // A tap, a click or Enter on a cell opens its analysis; the arrow keys move between cells, one
  // of which is in the tab order. A cell names itself when it gets the focus or the pointer.
  private wire(grid: HTMLTableElement, scores: number): void {
    const cellOf = (target: EventTarget | null) =>
      target instanceof HTMLElement ? target.closest<HTMLTableCellElement>('td.cell') : null;
    const open = (cell: HTMLTableCellElement) => {
      const answer = this.cellOf(cell);
      if (answer) location.hash = answer.address;
    };
    const name = (cell: HTMLTableCellElement) => {
      if (cell.getAttribute('aria-label')) return;
      const label = this.cellOf(cell)?.label ?? '';
      cell.setAttribute('aria-label', label);
      cell.title = label;
    };
    grid.addEventListener('click', (event) => {
      const cell = cellOf(event.target);
      if (cell) open(cell);
      // A hand's label looks it up, above, where its row is shown large.
      const label = event.target instanceof HTMLElement ? event.target.closest<HTMLElement>('th.hand') : null;
      if (label?.dataset.hand) {
        this.lookedUp(label.dataset.hand.split(',').map(Number), true);
        element('atlas-find').scrollIntoView({ block: 'nearest' });
      }
    });
    for (const kind of ['focusin', 'pointerover'] as const) {
      grid.addEventListener(kind, (event) => {
        const cell = cellOf(event.target);
        if (cell) name(cell);
      });
    }
    grid.addEventListener('keydown', (event) => {
      const cell = cellOf(event.target);
      if (!cell) return;
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        open(cell);
        return;
      }
      const rows = [...grid.querySelectorAll<HTMLTableRowElement>('tbody tr:not(.group)')];
      const r = rows.indexOf(cell.parentElement as HTMLTableRowElement);
      const c = Number(cell.dataset.score);
      const moves: Record<string, [number, number]> = {
        ArrowUp: [r - 1, c],
        ArrowDown: [r + 1, c],
        ArrowLeft: [r, c - 1],
        ArrowRight: [r, c + 1],
        Home: [r, 0],
        End: [r, scores - 1],
      };
      const to = moves[event.key];
      if (!to) return;
      const target = rows[to[0]]?.querySelectorAll<HTMLTableCellElement>('td.cell')[to[1]];
      if (!target) return;
      event.preventDefault();
      cell.tabIndex = -1;
      target.tabIndex = 0;
      target.focus();
    });
  }
}
