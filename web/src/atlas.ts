// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Chuleta" view: the atlas's sheet for a position and a seat, the 330 hands against the
// rivals' score 0-39, each cell coloured by the best opening and shaded by its margin, as the
// printed sheet draws it (report/svg/atlas_sheet.cpp). Its data is the build's atlas.bin (docs/
// atlas.md), fetched only when the view first opens (the one-file page carries a compact form of
// it, web/src/atlas_data.ts); a cell opens its own-hand analysis.

import type { Mus39 } from 'mus39-module';

import { isRefused, parseAnswer } from './analysis';
import { type Atlas, NO_MARGIN, SCORES, readAtlas, readCompactAtlas } from './atlas_data';
import { element, make } from './dom';
import { say, t } from './messages';

export const ATLAS = /^#chuleta(?:\/(mano|postre)-([12]))?$/;

const TABLES = ['mano-1', 'mano-2', 'postre-1', 'postre-2'];
const OPENINGS = ['mayor', 'esperar', 'pequena'] as const;
// The letter of each opening in the cells' colour classes (web/src/style.css).
const CLASS = { mayor: 'm', esperar: 'e', pequena: 'q' };
// The letters a hand is written with, one per value from 1 up (atlasCardLetters).
const VALUES = [1, 4, 5, 6, 7, 10, 11, 12];

// The one-file page's compact atlas, base64 text of its gzip, in the markup (web/vite.config.ts).
async function inlineAtlas(): Promise<Atlas | null> {
  const text = document.getElementById('mus39-atlas')?.textContent?.trim();
  if (!text) return null;
  const packed = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return readCompactAtlas(new Uint8Array(await new Response(stream).arrayBuffer()));
}

function handLabel(hand: number[]): string {
  const letters = t('atlasCardLetters');
  return [...hand]
    .reverse()
    .map((v) => letters[VALUES.indexOf(v)] ?? '?')
    .join('');
}

// The cell's colour class: the opening (m, e, q) and its shade (0 to 3), a tie, or no choice.
function cellClass(best: number, shade: number): string {
  const openings = OPENINGS.filter((_, i) => (best >> i) & 1);
  if (openings.length > 1) return 'tie';
  if (openings.length === 0 || shade < 0) return 'none';
  return `${CLASS[openings[0]]}${shade}`;
}

export class AtlasView {
  private atlas: Promise<Atlas | null> | null = null;
  private drawn = '';
  private table = 'mano-1';

  constructor(private readonly mus39: Mus39) {
    element('atlas-form').addEventListener('change', () => {
      const position = document.querySelector<HTMLInputElement>(
        'input[name="atlas-position"]:checked',
      )?.value;
      const seat = document.querySelector<HTMLInputElement>('input[name="atlas-seat"]:checked')?.value;
      location.hash = `#chuleta/${position ?? 'mano'}-${seat ?? '1'}`;
    });
  }

  private load(): Promise<Atlas | null> {
    this.atlas ??= (
      import.meta.env.MODE === 'single'
        ? inlineAtlas()
        : fetch('./atlas.bin')
            .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(String(r.status)))))
            .then((buffer) => readAtlas(new Uint8Array(buffer)))
    ).catch(() => {
      this.atlas = null; // tried again when the view opens again
      return null;
    });
    return this.atlas;
  }

  // Shows the sheet of the address's position and seat.
  show(position: string | undefined, seat: string | undefined, language: string): void {
    this.table = `${position ?? 'mano'}-${seat ?? '1'}`;
    const [p, s] = this.table.split('-');
    for (const r of document.querySelectorAll<HTMLInputElement>('input[name="atlas-position"]'))
      r.checked = r.value === p;
    for (const r of document.querySelectorAll<HTMLInputElement>('input[name="atlas-seat"]'))
      r.checked = r.value === s;
    element('atlas-situation').textContent = say('atlasSheetSituation', t(p), s);
    this.legend(language);
    const status = element('atlas-status');
    const tell = (text: string) => {
      status.textContent = text;
      status.hidden = text === '';
    };
    const wanted = `${this.table} ${language}`;
    if (this.drawn === wanted) return;
    tell(t('atlasLoading'));
    void this.load().then((atlas) => {
      if (`${this.table} ${language}` !== wanted) return; // another sheet was asked meanwhile
      if (!atlas) {
        tell(t('atlasLoadFailed'));
        return;
      }
      tell('');
      this.draw(atlas);
      this.drawn = wanted;
    });
  }

  private legend(language: string): void {
    const legend = element('atlas-legend');
    const table = make('table', 'legend');
    const head = make('tr');
    head.append(make('th', '', t('atlasSheetMargin')));
    // The shades' bounds and words are the printed sheet's (report/svg/atlas_sheet.h).
    const answer = parseAnswer<{ shades: string[] }>(this.mus39.atlasLegend(language));
    const shades = isRefused(answer) ? [] : answer.shades;
    for (const label of shades) head.append(make('th', '', label));
    table.append(head);
    for (const opening of OPENINGS) {
      const row = make('tr');
      const th = make('th', `name-${CLASS[opening]}`, t(opening));
      th.scope = 'row';
      row.append(th);
      for (let s = 0; s < 4; ++s) row.append(make('td', `swatch ${CLASS[opening]}${s}`));
      table.append(row);
    }
    const others = make('p', 'others');
    others.append(
      make('span', 'swatch tie'),
      ` ${t('atlasSheetTie')}  `,
      make('span', 'swatch none'),
      ` ${t('atlasSheetNoChoice')}`,
    );
    legend.replaceChildren(table, others);
  }

  private draw(atlas: Atlas): void {
    const tableIndex = TABLES.indexOf(this.table);
    const [position, seat] = this.table.split('-');
    const grid = make('table', 'atlas-grid');
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-label', say('atlasSheetSituation', t(position), seat));
    const head = make('tr');
    head.append(make('th', 'corner', ''));
    for (let score = 0; score < SCORES; ++score) {
      const th = make('th', 'col-score', String(score));
      th.scope = 'col';
      head.append(th);
    }
    const thead = make('thead');
    thead.append(head);
    grid.append(thead);
    const body = make('tbody');
    let row = 0;
    for (const group of atlas.groups) {
      const heading = make('tr', 'group');
      const th = make('th', '', say('atlasSheetGroup', String(group.reyes), String(group.ases)));
      th.colSpan = SCORES + 1;
      heading.append(th);
      body.append(heading);
      for (let i = 0; i < group.hands; ++i, ++row) {
        const hand = atlas.hands[row];
        const tr = make('tr');
        const label = make('th', 'hand', handLabel(hand));
        label.scope = 'row';
        label.dataset.hand = hand.join(',');
        tr.append(label);
        for (let score = 0; score < SCORES; ++score) {
          const index = (tableIndex * atlas.hands.length + row) * SCORES + score;
          const best = atlas.best[index];
          const margin = atlas.margin?.[index] ?? NO_MARGIN;
          const td = make('td', `cell ${cellClass(best, atlas.shade[index])}`);
          td.dataset.score = String(score);
          td.dataset.best = OPENINGS.filter((_, k) => (best >> k) & 1).join(',');
          if (margin !== NO_MARGIN) td.dataset.margin = String(margin);
          td.tabIndex = -1;
          tr.append(td);
        }
        body.append(tr);
      }
    }
    grid.append(body);
    const first = body.querySelector<HTMLTableCellElement>('td.cell');
    if (first) first.tabIndex = 0;
    this.wire(grid, position, seat);
    element('atlas-sheet').replaceChildren(grid);
  }

  // A tap, a click or Enter on a cell opens its analysis; the arrow keys move between cells, one
  // of which is in the tab order. A cell names itself when it gets the focus or the pointer.
  private wire(grid: HTMLTableElement, position: string, seat: string): void {
    const cellOf = (target: EventTarget | null) =>
      target instanceof HTMLElement ? target.closest<HTMLTableCellElement>('td.cell') : null;
    const address = (cell: HTMLTableCellElement) => {
      const hand = cell.parentElement?.querySelector<HTMLElement>('th.hand')?.dataset.hand ?? '';
      return `#mis-cartas/${hand}-${seat}-${cell.dataset.score}-${position}`;
    };
    const name = (cell: HTMLTableCellElement) => {
      if (cell.getAttribute('aria-label')) return;
      const hand = cell.parentElement?.querySelector('th.hand')?.textContent ?? '';
      const best = (cell.dataset.best ?? '')
        .split(',')
        .filter(Boolean)
        .map((k) => t(k));
      const choice =
        best.length > 1
          ? say('pageOr', best.slice(0, -1).join(', '), best[best.length - 1])
          : (best[0] ?? '');
      cell.setAttribute('aria-label', say('atlasCellLabel', hand, cell.dataset.score ?? '', choice));
      cell.title = cell.getAttribute('aria-label') ?? '';
    };
    grid.addEventListener('click', (event) => {
      const cell = cellOf(event.target);
      if (cell) location.hash = address(cell);
    });
    grid.addEventListener('focusin', (event) => {
      const cell = cellOf(event.target);
      if (cell) name(cell);
    });
    grid.addEventListener('pointerover', (event) => {
      const cell = cellOf(event.target);
      if (cell) name(cell);
    });
    grid.addEventListener('keydown', (event) => {
      const cell = cellOf(event.target);
      if (!cell) return;
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        location.hash = address(cell);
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
        End: [r, SCORES - 1],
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
