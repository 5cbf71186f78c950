// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The cells, tables and charts of figures, as both analysis views show them: every figure, best
// mark, margin and reason is the module's text; these functions only place them.

import { type Figure, type OpeningKey, type StageText } from './answers';
import { make } from './dom';
import { t } from './messages';

// The values a card slot offers, as the addresses write them (1 as or dos, 12 rey or tres).
export const CARD_VALUES = [1, 4, 5, 6, 7, 10, 11, 12];

export interface Cell {
  figure: Partial<Figure> | null;
  badge: string | null;
  margin: string | null;
  reason: string | null;
  where: Record<string, string>;
  exact: boolean; // the figure written exactly, else as a percentage
}

// One value cell: the figure (or why there is none), whether it is best, and its margin when it
// is. `where` names the value as the command's JSON does (stage, decision, situation), for anyone
// reading the page.
export function valueCell(c: Cell): HTMLElement {
  const cell = make('span', 'value');
  Object.assign(cell.dataset, c.where);
  if (c.reason !== null) {
    cell.classList.add('unavailable');
    cell.append(make('span', 'figure reason', c.reason));
    return cell;
  }
  if (!c.figure?.percent || !c.figure.exact) {
    cell.append(make('span', 'figure none', t('noValue')), make('span', 'why-none', t('pageNoDeal')));
    return cell;
  }
  cell.append(make('span', 'figure', c.exact ? c.figure.exact : c.figure.percent));
  if (c.badge !== null) {
    cell.classList.add('best');
    cell.append(make('span', 'badge', c.badge));
    if (c.margin !== null) cell.append(make('span', 'margin', c.margin));
  }
  return cell;
}

export interface StageTable extends StageText {
  stage: 'pares' | 'juego';
  first: number; // the situation index of the first row, as the JSON counts them
  exact: boolean;
  idPrefix?: string; // for a page that shows several tables of one stage
}

// One table of four situations, a row each: the situation and how likely it is, betting,
// waiting. The situation's code is a button that shows what it means, for a finger or a keyboard
// as much as a mouse.
export function stageTable(s: StageTable): HTMLElement {
  const table = make('table', 'situations');
  if (s.exact) table.classList.add('exact');
  table.append(make('caption', s.stage === 'juego' ? 'visually-hidden' : '', s.caption));
  const head = make('tr');
  const first = make('th');
  first.scope = 'col';
  first.append(make('span', 'line', t('pageSituation')), make('span', 'line sub', t('pageLikelihood')));
  head.append(first);
  for (const name of [s.betRow, t('esperar')]) {
    const th = make('th', '', name);
    th.scope = 'col';
    head.append(th);
  }
  table.append(make('thead'));
  table.tHead!.append(head);
  const body = make('tbody');
  s.columns.forEach((column, i) => {
    const situation = s.first + i;
    const row = make('tr');
    const th = make('th');
    th.scope = 'row';
    const code = make('button', 'code');
    code.type = 'button';
    const meaningId = `${s.idPrefix ?? ''}meaning-${s.stage}-${situation}`;
    code.setAttribute('aria-expanded', 'false');
    code.setAttribute('aria-controls', meaningId);
    // Within its Pares situation for a Juego row, as the stage's help says.
    const likely = s.stage === 'juego' ? column.withinPares : column.likelihood;
    code.append(make('span', 'line', column.code), make('span', 'likelihood', likely ?? t('noValue')));
    th.append(code);
    row.append(th);
    for (const choice of ['bet', 'wait'] as const) {
      const td = make('td');
      const isBet = choice === 'bet';
      td.append(
        valueCell({
          figure: isBet ? column.bet : column.wait,
          badge: isBet ? column.betBadge : column.waitBadge,
          margin: column.margin,
          reason: isBet ? column.reason : null,
          where: { stage: s.stage, decision: choice, situation: String(situation) },
          exact: s.exact,
        }),
      );
      row.append(td);
    }
    const meaningRow = make('tr', 'meaning');
    meaningRow.id = meaningId;
    meaningRow.hidden = true;
    const meaning = make('td', '', column.title);
    meaning.colSpan = 3;
    meaningRow.append(meaning);
    code.addEventListener('click', () => {
      meaningRow.hidden = !meaningRow.hidden;
      code.setAttribute('aria-expanded', String(!meaningRow.hidden));
    });
    body.append(row, meaningRow);
  });
  table.append(body);
  const wrap = make('div', 'table-wrap');
  wrap.append(table);
  return wrap;
}

// The opening's choices, a card each: the figure, whether it is best, and its margin.
export function openingCards(
  box: HTMLElement,
  offered: OpeningKey[],
  opening: Record<OpeningKey, Partial<Figure> & { name: string; badge: string | null }>,
  margin: string | null,
  exact: boolean,
): void {
  box.replaceChildren();
  box.classList.toggle('exact', exact);
  for (const key of offered) {
    const shown = opening[key];
    const card = make('div', 'decision');
    card.append(
      make('h3', '', shown.name),
      valueCell({
        figure: shown,
        badge: shown.badge,
        margin,
        reason: null,
        where: { stage: 'opening', decision: key },
        exact,
      }),
    );
    if (shown.badge !== null) card.classList.add('best');
    box.append(card);
  }
}

// The chart of the opening by score, as the module draws it: numbers and fixed words only.
export function placeChart(figure: HTMLElement, svg: string): void {
  figure.innerHTML = svg;
  const drawing = figure.querySelector('svg');
  if (drawing) {
    drawing.setAttribute('role', 'img');
    drawing.setAttribute('aria-label', t('chartLabel'));
    drawing.removeAttribute('width');
    drawing.removeAttribute('height');
  }
}
