/// <reference types="vite/client" />
// The page: the form, the results of the module's analysis, the share address. Every figure, every
// best choice, every word about them and every refusal comes from the module (the same C++ as the
// desktop and the command line); this file only reads the form and places what it is given.

import createMus39, { type Mus39 } from 'mus39-module';

import {
  type Analysis,
  type Figure,
  type Holdings,
  type HoldingsText,
  type ReadAddress,
  type RequestError,
  type StageText,
  isRefused,
  parseAnswer,
} from './analysis';
import { element, make } from './dom';
import { type Messages, say, setMessages, t } from './messages';
import { Trainer } from './trainer';

const CARDS: ReadonlyArray<[number, string]> = [
  [1, 'as/dos'],
  [4, '4'],
  [5, '5'],
  [6, '6'],
  [7, '7'],
  [10, 'sota'],
  [11, 'caballo'],
  [12, 'rey/tres'],
];
const DEFAULT_ADDRESS = '#1,1,12,12-4,7,10,10-20-mano';
const language = 'es';

const form = element<HTMLFormElement>('request');
const scoreInput = element<HTMLInputElement>('score');
const message = element<HTMLParagraphElement>('message');
const results = element<HTMLElement>('results');
const exactBox = element<HTMLInputElement>('exact');
const slots: HTMLSelectElement[] = [];

// Eight card slots, four a player, each a list of the eight values.
for (const container of form.querySelectorAll<HTMLDivElement>('.slots')) {
  const player = Number(container.dataset.player);
  for (let card = 1; card <= 4; ++card) {
    const id = `p${player}c${card}`;
    const label = make('label', 'visually-hidden', `Jugador ${player}, carta ${card}`);
    label.htmlFor = id;
    const select = make('select', 'card');
    select.id = id;
    for (const [value, name] of CARDS) {
      const option = make('option', '', name);
      option.value = String(value);
      select.append(option);
    }
    container.append(label, select);
    slots.push(select);
  }
}

let mus39: Mus39 | null = null;
let current: Analysis | null = null;
let holdings: HoldingsText | null = null;

function position(): string {
  const checked = form.querySelector<HTMLInputElement>('input[name="position"]:checked');
  return checked ? checked.value : 'mano';
}

// The request in the form, as a share address; the module reads and checks it.
function formAddress(): string {
  const hand = (from: number) =>
    slots
      .slice(from, from + 4)
      .map((s) => s.value)
      .join(',');
  return `#${hand(0)}-${hand(4)}-${scoreInput.value.trim()}-${position()}`;
}

function fillForm(r: ReadAddress): void {
  [...r.player1, ...r.player2].forEach((value, i) => {
    slots[i].value = String(value);
  });
  scoreInput.value = String(r.score);
  const radio = form.querySelector<HTMLInputElement>(`input[name="position"][value="${r.position}"]`);
  if (radio) radio.checked = true;
}

function showMessage(text: string | null): void {
  message.hidden = text === null;
  message.textContent = text ?? '';
}

// Marks what a refusal names: the slots holding a value the deck cannot supply, or the score.
function markInvalid(error: RequestError | null): void {
  for (const s of slots) s.removeAttribute('aria-invalid');
  scoreInput.removeAttribute('aria-invalid');
  if (!error) return;
  if (error.kind === 'tooManyOfValue') {
    for (const s of slots) {
      if (Number(s.value) === error.value) s.setAttribute('aria-invalid', 'true');
    }
  } else if (error.kind === 'scoreOutOfRange' || error.kind === 'notAnInteger') {
    scoreInput.setAttribute('aria-invalid', 'true');
  } else if (error.kind === 'illegalValue' && error.player && error.card) {
    slots[(error.player - 1) * 4 + error.card - 1]?.setAttribute('aria-invalid', 'true');
  }
}

// A refusal or a fault: the message, and no figures that belong to another request.
function refuse(error: RequestError): void {
  showMessage(error.message);
  markInvalid(error);
  results.hidden = true;
  current = null;
  holdings = null;
}

interface Cell {
  figure: Partial<Figure> | null;
  badge: string | null;
  margin: string | null;
  reason: string | null;
  where: Record<string, string>;
}

// One value cell: the figure (or why there is none), whether it is best, and its margin when it
// is. `where` names the value as the command's JSON does (stage, decision, situation), for anyone
// reading the page.
function valueCell(c: Cell): HTMLElement {
  const cell = make('span', 'value');
  Object.assign(cell.dataset, c.where);
  if (c.reason !== null) {
    cell.classList.add('unavailable');
    cell.append(make('span', 'figure reason', c.reason));
    return cell;
  }
  if (!c.figure?.percent || !c.figure.exact) {
    cell.append(make('span', 'figure none', t('noValue')), make('span', 'why-none', t('pageNoDeal')));
    cell.title = t('tipNoDeal');
    return cell;
  }
  cell.append(make('span', 'figure', exactBox.checked ? c.figure.exact : c.figure.percent));
  cell.title = c.figure.exact;
  if (c.badge !== null) {
    cell.classList.add('best');
    cell.append(make('span', 'badge', c.badge));
    if (c.margin !== null) cell.append(make('span', 'margin', c.margin));
  }
  return cell;
}

function renderOpening(a: Analysis): void {
  const box = element<HTMLDivElement>('opening');
  box.replaceChildren();
  for (const key of a.offered) {
    const shown = a.text.opening[key];
    const card = make('div', 'decision');
    card.append(make('h3', '', shown.name));
    card.append(
      valueCell({
        figure: shown,
        badge: shown.badge,
        margin: a.text.openingMargin,
        reason: null,
        where: { stage: 'opening', decision: key },
      }),
    );
    if (shown.badge !== null) card.classList.add('best');
    box.append(card);
  }
  const note = element<HTMLParagraphElement>('offer-note');
  note.hidden = a.text.offerNote === null;
  note.textContent = a.text.offerNote ?? '';
}

interface StageTable extends StageText {
  stage: 'pares' | 'juego';
  first: number; // the situation index of the first column, as the JSON counts them
}

// One table of four situation columns: likelihood, betting, waiting.
function stageTable(s: StageTable): HTMLTableElement {
  const table = make('table', 'situations');
  table.append(make('caption', '', s.caption));
  const head = make('tr');
  head.append(make('th', '', ''));
  for (const column of s.columns) {
    const th = make('th', '', column.code);
    th.scope = 'col';
    th.title = column.title;
    head.append(th);
  }
  table.append(make('thead'));
  table.tHead!.append(head);
  const body = make('tbody');
  const likely = make('tr', 'likelihood');
  const likelyHead = make('th', '', t('pageLikelihood'));
  likelyHead.scope = 'row';
  likely.append(likelyHead);
  for (const column of s.columns) likely.append(make('td', '', column.likelihood ?? t('noValue')));
  body.append(likely);
  for (const choice of ['bet', 'wait'] as const) {
    const row = make('tr');
    const th = make('th', '', choice === 'wait' ? t('esperar') : s.betRow);
    th.scope = 'row';
    row.append(th);
    s.columns.forEach((column, i) => {
      const td = make('td');
      const isBet = choice === 'bet';
      td.append(
        valueCell({
          figure: isBet ? column.bet : column.wait,
          badge: isBet ? column.betBadge : column.waitBadge,
          margin: column.margin,
          reason: isBet ? column.reason : null,
          where: { stage: s.stage, decision: choice, situation: String(s.first + i) },
        }),
      );
      row.append(td);
    });
    body.append(row);
  }
  table.append(body);
  return table;
}

function renderStages(a: Analysis): void {
  element('pares-stage').hidden = !a.pares.offered;
  element('juego-stage').hidden = !a.juego.offered;
  element<HTMLDivElement>('pares').replaceChildren(
    stageTable({ stage: 'pares', first: 0, ...a.text.pares }),
  );
  element<HTMLDivElement>('juego').replaceChildren(
    ...a.text.juego.map((table, p) => stageTable({ stage: 'juego', first: 4 * p, ...table })),
  );
}

// The heaviest holdings that beat a bet, with their share of the deals it is played in.
function holdingsList(h: Holdings): HTMLElement {
  if (h.shown.length === 0) return make('p', 'help', t('tipNoneBeats'));
  const list = make('ol', 'groups');
  for (const g of h.shown) list.append(make('li', '', say('tipGroup', g.name, g.share)));
  if (h.others !== null) list.append(make('li', 'others', say('pageOthers', h.others)));
  return list;
}

function renderWhy(a: Analysis): void {
  const why = element<HTMLDivElement>('why');
  why.replaceChildren();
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
  for (let p = 1; p < 4; ++p) {
    const h = holdings.pares[p];
    if (paresWeight[p] > 0 && a.pares.available[p] && h) {
      block(say('pageBlockPares', a.explain.pares[p].situation), holdingsList(h), false);
    }
  }
  for (let c = 0; c < 16; ++c) {
    if (juegoWeight[c] > 0 && a.juego.available[c]) {
      block(say('pageBlockJuego', a.explain.juego[c].situation), holdingsList(holdings.juego[c]), false);
    }
  }
}

function renderChart(svg: string): void {
  const figure = element<HTMLElement>('chart');
  figure.innerHTML = svg; // the module's own drawing: numbers and fixed words only
  const drawing = figure.querySelector('svg');
  if (drawing) {
    drawing.setAttribute('role', 'img');
    drawing.setAttribute('aria-label', t('chartLabel'));
    drawing.removeAttribute('width');
    drawing.removeAttribute('height');
  }
}

function render(a: Analysis): void {
  renderOpening(a);
  renderStages(a);
  renderWhy(a);
}

let lastAnalysis = DEFAULT_ADDRESS;

// Reads the address, analyses it, shows it. A refusal leaves the form as it is and says why.
function show(address: string, fromForm: boolean): void {
  if (!mus39) return;
  const read = parseAnswer<ReadAddress>(mus39.readAddress(address, language));
  if (isRefused(read)) {
    refuse(read.error);
    return;
  }
  if (!fromForm) fillForm(read);
  const answer = parseAnswer<Analysis>(mus39.overview(read.address, language));
  if (isRefused(answer)) {
    refuse(answer.error);
    return;
  }
  showMessage(null);
  markInvalid(null);
  // Every value first; the holdings that beat each bet and the chart, which walk the deals
  // again, right after.
  current = answer;
  holdings = null;
  render(answer);
  element<HTMLAnchorElement>('share').href = read.address;
  lastAnalysis = read.address;
  if (location.hash !== read.address) history.replaceState(null, '', read.address);
  results.hidden = false;
  const shown = answer;
  setTimeout(() => {
    if (current !== shown || !mus39) return; // another request came meanwhile
    const beaten = parseAnswer<{ text: HoldingsText }>(mus39.beatenBy(read.address, language));
    const chart = parseAnswer<{ svg: string }>(mus39.chart(read.address, language));
    if (isRefused(beaten) || isRefused(chart)) {
      refuse(isRefused(beaten) ? beaten.error : (chart as { error: RequestError }).error);
      return;
    }
    holdings = beaten.text;
    renderWhy(shown);
    renderChart(chart.svg);
    performance.mark('mus39-complete');
  }, 0);
}

function decodedHash(): string {
  try {
    return decodeURIComponent(location.hash);
  } catch {
    return location.hash;
  }
}

// A seed for a new round from the browser's random source; the round itself is dealt by the
// module's documented generator, so the seed in the address replays it.
function randomSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

let trainer: Trainer | null = null;
const TRAINER = /^#entrenador(?:\/(.*))?$/;

// The address says which view: #entrenador[/SEED] the trainer, anything else an analysis.
function route(): void {
  if (!mus39) return;
  const hash = decodedHash();
  const inTrainer = TRAINER.exec(hash);
  element('analysis-view').hidden = inTrainer !== null;
  element('trainer').hidden = inTrainer === null;
  element<HTMLAnchorElement>('to-analysis').href = lastAnalysis;
  if (inTrainer) {
    trainer ??= new Trainer(mus39, language, randomSeed);
    if (inTrainer[1] === undefined || inTrainer[1] === '') {
      history.replaceState(null, '', `#entrenador/${randomSeed()}`);
      route();
      return;
    }
    trainer.start(inTrainer[1]);
    return;
  }
  show(hash || lastAnalysis, false);
}

// One listener: a card, the score and the position all announce each change as an input event.
form.addEventListener('input', () => show(formAddress(), true));
form.addEventListener('submit', (event) => event.preventDefault());
exactBox.addEventListener('change', () => current && render(current));
window.addEventListener('hashchange', route);

// Without the module there is no catalogue either: the words are the markup's own.
function loadFailed(error: unknown): void {
  const loading = element('loading');
  loading.textContent = `${loading.dataset.failed ?? ''} ${String(error)}`;
}

async function start(): Promise<void> {
  // The markup has already begun compiling the .wasm (web/vite.config.ts); without that, the
  // module finds its .wasm beside itself, where the build keeps it.
  const compiled = (window as unknown as { mus39Compiled?: Promise<WebAssembly.Module> })
    .mus39Compiled;
  mus39 = await createMus39(
    compiled
      ? {
          instantiateWasm(imports, receive) {
            compiled
              .then((m) => WebAssembly.instantiate(m, imports))
              .then(receive, loadFailed);
            return {};
          },
        }
      : {},
  );
  const messages = parseAnswer<Messages>(mus39.messages(language));
  if (!isRefused(messages)) setMessages(messages);
  performance.mark('mus39-module-ready');
  element('loading').hidden = true;
  route();
  performance.mark('mus39-first-result');
  if (import.meta.env.MODE === 'bench') {
    // For the speed script only (a build of its own): one analysis as the page makes it, timed
    // in batches of ten because the browser's clock is coarse; milliseconds per analysis.
    const module = mus39;
    (window as unknown as { mus39Timings: (n: number) => number[] }).mus39Timings = (n) => {
      const timings: number[] = [];
      const address = formAddress();
      for (let i = 0; i < n; ++i) {
        const t0 = performance.now();
        for (let k = 0; k < 10; ++k) module.analyze(address, false);
        timings.push((performance.now() - t0) / 10);
      }
      return timings;
    };
  }
}

start().catch(loadFailed);

if ('serviceWorker' in navigator && import.meta.env.PROD && import.meta.env.MODE !== 'bench') {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('./sw.js').catch(() => undefined);
  });
}
