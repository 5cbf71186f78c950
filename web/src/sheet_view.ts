// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Chuleta" view: the sheet of a position and a seat, the 330 hands against the rivals' score
// 0-39, each cell coloured by the best opening and shaded by its margin, as the printed sheet draws
// it. The module reads the sheet's data file and answers every label, class and word of the sheet
// (report/page/sheet_page.h); this view fetches the file when it first opens (the one-file page
// carries its compact form, web/vite.config.ts) and lays the answer out. A cell opens its own-hand
// analysis.

import type { Mus39 } from 'mus39-module';

import { type Reading, type Refused, isRefused, parseAnswer } from './answers';
import { element, make } from './dom';
import { type Language, t } from './messages';
import { readingOf } from './request_view';

interface Legend {
  margin: string;
  shades: string[];
  openings: Array<{ key: string; name: string; class: string }>;
  tie: string;
  none: string;
}

interface SheetRow {
  row: number;
  label: string;
  hand: number[];
  classes: string[];
  best: number[]; // by score: bit i for the legend's opening i
  margins: Array<number | null>;
}

interface Sheet {
  situation: string;
  legend: Legend;
  scores: number;
  groups: Array<{ title: string; rows: SheetRow[] }>;
}

// The data file's bytes: the build's atlas.bin beside the page, or the one-file page's compact
// form, base64 text of its gzip in the markup.
async function sheetFile(): Promise<Uint8Array> {
  if (import.meta.env.MODE === 'single') {
    const text = document.getElementById('mus39-atlas')?.textContent?.trim() ?? '';
    const packed = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  const response = await fetch('./atlas.bin');
  if (!response.ok) throw new Error(String(response.status));
  return new Uint8Array(await response.arrayBuffer());
}

export class SheetView {
  private loaded: Promise<boolean> | null = null;
  private drawn = '';
  private address = '';

  constructor(
    private readonly mus39: Mus39,
    private language: Language,
  ) {
    element('atlas-form').addEventListener('change', () => {
      const checked = (name: string) =>
        document.querySelector<HTMLInputElement>(`input[name="${name}"]:checked`)?.value ?? '';
      const position = checked('atlas-position');
      const seat = checked('atlas-seat');
      if (position === '' || seat === '') return; // after a refused address: the other choice to come
      const reading = readingOf(this.mus39.readForm({ view: 'sheet', position, seat }, this.language));
      if (isRefused(reading)) this.showMessage(reading.error.message);
      else location.hash = reading.address;
    });
  }

  setLanguage(language: Language): void {
    this.language = language;
  }

  // The module keeps the file once it has it; a failed fetch is tried again when the view opens
  // again.
  private load(): Promise<boolean> {
    this.loaded ??= sheetFile()
      .then((bytes) => !isRefused(parseAnswer<object>(this.mus39.sheetLoad(bytes, this.language))))
      .catch(() => false)
      .then((ok) => {
        if (!ok) this.loaded = null;
        return ok;
      });
    return this.loaded;
  }

  private showMessage(text: string | null): void {
    const message = element('atlas-message');
    message.hidden = text === null;
    message.textContent = text ?? '';
  }

  private tell(text: string): void {
    const status = element('atlas-status');
    status.textContent = text;
    status.hidden = text === '';
  }

  // Shows the sheet of the address's position and seat, or why the address names none.
  show(reading: Reading): void {
    document.title = t('atlasSheetTitle');
    const read = isRefused(reading) ? (reading.read ?? {}) : reading.request;
    for (const name of ['position', 'seat'] as const) {
      const value = read[name] === null || read[name] === undefined ? null : String(read[name]);
      for (const r of document.querySelectorAll<HTMLInputElement>(`input[name="atlas-${name}"]`)) {
        r.checked = r.value === value;
      }
    }
    this.showMessage(isRefused(reading) ? reading.error.message : null);
    if (isRefused(reading)) {
      this.address = '';
      this.drawn = '';
      this.tell('');
      element('atlas-situation').textContent = '';
      element('atlas-legend').replaceChildren();
      element('atlas-sheet').replaceChildren();
      return;
    }
    const address = reading.address;
    const wanted = `${address} ${this.language}`;
    this.address = address;
    if (this.drawn === wanted) return;
    // The legend at once: the module has its words before it has the data.
    const first = parseAnswer<Sheet>(this.mus39.sheet(address, this.language)) as
      Sheet | (Refused & { legend?: Legend });
    if (!isRefused(first)) {
      this.draw(first);
      this.drawn = wanted;
      return;
    }
    if (first.legend) this.legend(first.legend);
    element('atlas-situation').textContent = '';
    element('atlas-sheet').replaceChildren();
    this.tell(t('atlasLoading'));
    void this.load().then((ok) => {
      if (`${this.address} ${this.language}` !== wanted) return; // another sheet was asked meanwhile
      const sheet = ok ? parseAnswer<Sheet>(this.mus39.sheet(address, this.language)) : null;
      if (!sheet || isRefused(sheet)) {
        this.tell(sheet ? sheet.error.message : t('atlasLoadFailed'));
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
    this.legend(sheet.legend);
    element('atlas-situation').textContent = sheet.situation;
    const grid = make('table', 'atlas-grid');
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-label', sheet.situation);
    const head = make('tr');
    head.append(make('th', 'corner', ''));
    for (let score = 0; score < sheet.scores; ++score) {
      const th = make('th', 'col-score', String(score));
      th.scope = 'col';
      head.append(th);
    }
    const thead = make('thead');
    thead.append(head);
    grid.append(thead);
    const body = make('tbody');
    const openings = sheet.legend.openings.map((o) => o.key);
    for (const group of sheet.groups) {
      const heading = make('tr', 'group');
      const th = make('th', '', group.title);
      th.colSpan = sheet.scores + 1;
      heading.append(th);
      body.append(heading);
      for (const row of group.rows) {
        const tr = make('tr');
        tr.dataset.row = String(row.row);
        const label = make('th', 'hand', row.label);
        label.scope = 'row';
        label.dataset.hand = row.hand.join(',');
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
  }

  // A cell as the module words it: its label and its own-hand analysis's address.
  private cell(cell: HTMLTableCellElement): { label: string; address: string } | null {
    const row = Number(cell.parentElement?.dataset.row);
    const answer = parseAnswer<{ label: string; address: string }>(
      this.mus39.sheetCell(this.address, row, Number(cell.dataset.score), this.language),
    );
    return isRefused(answer) ? null : answer;
  }

  // A tap, a click or Enter on a cell opens its analysis; the arrow keys move between cells, one
  // of which is in the tab order. A cell names itself when it gets the focus or the pointer.
  private wire(grid: HTMLTableElement, scores: number): void {
    const cellOf = (target: EventTarget | null) =>
      target instanceof HTMLElement ? target.closest<HTMLTableCellElement>('td.cell') : null;
    const open = (cell: HTMLTableCellElement) => {
      const answer = this.cell(cell);
      if (answer) location.hash = answer.address;
    };
    const name = (cell: HTMLTableCellElement) => {
      if (cell.getAttribute('aria-label')) return;
      const label = this.cell(cell)?.label ?? '';
      cell.setAttribute('aria-label', label);
      cell.title = label;
    };
    grid.addEventListener('click', (event) => {
      const cell = cellOf(event.target);
      if (cell) open(cell);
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
