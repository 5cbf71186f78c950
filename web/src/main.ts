/// <reference types="vite/client" />
// The page: the form, the results of the module's analysis, the share address. Every figure, every
// best choice and every refusal comes from the module (the same C++ as the desktop and the
// command line); this file only reads the form and writes what it is given.

import createMus39, { type Mus39 } from 'mus39-module';

import {
  type Analysis,
  type BeatenBy,
  type ChoiceKey,
  type Group,
  type OpeningKey,
  type ReadAddress,
  type RequestError,
  type SituationWhy,
  type Value,
  isRefused,
} from './analysis';
import { element, make } from './dom';
import { exact, holders, percent, points } from './format';
import { Trainer } from './trainer';
import { watchForUpdates } from './updates';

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
const OPENING_NAMES: Record<OpeningKey, string> = {
  mayor: 'Mayor',
  esperar: 'Esperar',
  pequena: 'Pequeña',
};
const SITUATIONS = ['NONO', 'NOSI', 'SINO', 'SISI'];
const GROUPS_SHOWN = 5;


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

function valueText(v: Value): string {
  if (v === null) return '—';
  return exactBox.checked ? exact(v) : percent(v);
}

// One value cell: the figure, whether it is best, and its margin when it is. `where` names the
// value as the command's JSON does (stage, decision, situation), for anyone reading the page.
function valueCell(
  v: Value,
  best: boolean,
  margin: number | null,
  tie: boolean,
  where: Record<string, string>,
): HTMLElement {
  const cell = make('span', 'value');
  Object.assign(cell.dataset, where);
  if (v === null) {
    cell.append(make('span', 'figure none', '—'), make('span', 'why-none', 'ningún reparto'));
    cell.title = 'Ningún reparto de los rivales llega a esta situación';
    return cell;
  }
  cell.append(make('span', 'figure', valueText(v)));
  cell.title = exact(v);
  if (best) {
    cell.classList.add('best');
    cell.append(make('span', 'badge', tie ? '★ empate' : '★ mejor'));
    if (margin !== null && !tie) cell.append(make('span', 'margin', points(margin)));
  }
  return cell;
}

function renderOpening(a: Analysis): void {
  const box = element<HTMLDivElement>('opening');
  box.replaceChildren();
  const why = a.explain?.opening;
  const tie = a.best.length > 1;
  for (const key of a.offered) {
    const card = make('div', 'decision');
    card.append(make('h3', '', OPENING_NAMES[key]));
    const best = a.best.includes(key);
    card.append(
      valueCell(a.opening[key], best, why?.margin ?? null, tie, { stage: 'opening', decision: key }),
    );
    if (best) card.classList.add('best');
    box.append(card);
  }
  const note = element<HTMLParagraphElement>('offer-note');
  const missing = (['mayor', 'esperar', 'pequena'] as OpeningKey[]).filter(
    (k) => !a.offered.includes(k),
  );
  note.hidden = missing.length === 0;
  note.textContent =
    missing.length === 0
      ? ''
      : `A estos tantos solo se ofrece ${a.offered.map((k) => OPENING_NAMES[k]).join(' y ')}: ` +
        `no se juega ${missing.map((k) => OPENING_NAMES[k]).join(' ni ')}` +
        (a.pares.offered ? '.' : ', ni por tanto los pares ni el juego.');
}

// One table of four situation columns: likelihood, betting, waiting.
function stageTable(
  stage: 'pares' | 'juego',
  first: number,
  caption: string,
  names: string[],
  titles: string[],
  whys: SituationWhy[],
  bet: Value[],
  wait: Value[],
  best: ChoiceKey[][],
  betName: string,
): HTMLTableElement {
  const table = make('table', 'situations');
  table.append(make('caption', '', caption));
  const head = make('tr');
  head.append(make('th', '', ''));
  names.forEach((n, i) => {
    const th = make('th', '', n);
    th.scope = 'col';
    th.title = titles[i];
    head.append(th);
  });
  table.append(make('thead'));
  table.tHead!.append(head);
  const body = make('tbody');
  const likely = make('tr', 'likelihood');
  const likelyHead = make('th', '', 'Repartos');
  likelyHead.scope = 'row';
  likely.append(likelyHead);
  for (const w of whys) likely.append(make('td', '', percent(w.likelihood)));
  body.append(likely);
  for (const [choice, values, name] of [
    ['bet', bet, betName],
    ['wait', wait, 'Esperar'],
  ] as const) {
    const row = make('tr');
    const th = make('th', '', name);
    th.scope = 'row';
    row.append(th);
    values.forEach((v, i) => {
      const td = make('td');
      const isBest = best[i].includes(choice);
      td.append(
        valueCell(v, isBest, whys[i].margin, best[i].length > 1, {
          stage,
          decision: choice,
          situation: String(first + i),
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
  const whys = a.explain!;
  const pares = element<HTMLDivElement>('pares');
  pares.replaceChildren(
    stageTable(
      'pares',
      0,
      'Pares o esperar, por situación de pares de los rivales',
      SITUATIONS,
      SITUATIONS.map((s, i) => `${s}: ${holders(i, 'pares')}`),
      whys.pares,
      a.pares.bet,
      a.pares.wait,
      a.pares.best,
      'Pares',
    ),
  );
  const juego = element<HTMLDivElement>('juego');
  juego.replaceChildren();
  for (let p = 0; p < 4; ++p) {
    const slice = (xs: Value[]) => xs.slice(4 * p, 4 * p + 4);
    juego.append(
      stageTable(
        'juego',
        4 * p,
        `Si los pares de los rivales son ${SITUATIONS[p]}: juego o esperar`,
        SITUATIONS,
        SITUATIONS.map((s, i) => `${s}: ${holders(i, 'juego')}`),
        whys.juego.slice(4 * p, 4 * p + 4),
        slice(a.juego.bet),
        slice(a.juego.wait),
        a.juego.best.slice(4 * p, 4 * p + 4),
        'Juego',
      ),
    );
  }
}

// The heaviest holdings that beat a bet, with their share of the deals it is played in.
function groupList(groups: Group[], scope: number): HTMLElement {
  if (groups.length === 0) return make('p', 'help', 'Ninguna mano rival gana esta apuesta.');
  const list = make('ol', 'groups');
  for (const g of groups.slice(0, GROUPS_SHOWN)) {
    list.append(make('li', '', `${g.label.es}: ${percent(g.weight / scope)}`));
  }
  const rest = groups.slice(GROUPS_SHOWN).reduce((s, g) => s + g.weight, 0);
  if (rest > 0) list.append(make('li', 'others', `otras: ${percent(rest / scope)}`));
  return list;
}

function renderWhy(a: Analysis, beaten: BeatenBy | null): void {
  const e = a.explain!;
  const why = element<HTMLDivElement>('why');
  why.replaceChildren();
  if (!beaten) {
    why.append(make('p', 'help', 'Calculando qué manos rivales ganan cada apuesta…'));
    return;
  }
  const total = a.tallies.totalWeight as number;
  const block = (title: string, content: HTMLElement, open = true) => {
    const d = make('details');
    d.open = open;
    d.append(make('summary', '', title), content);
    why.append(d);
  };
  block('Mayor', groupList(beaten.mayor, total));
  if (a.offered.includes('pequena')) block('Pequeña', groupList(beaten.pequena, total));
  if (!a.pares.offered) return;
  const paresWeight = a.tallies.paresCaseWeight as number[];
  const juegoWeight = a.tallies.juegoCaseWeight as number[];
  for (let p = 1; p < 4; ++p) {
    if (paresWeight[p] > 0) {
      block(`Pares, ${SITUATIONS[p]}`, groupList(beaten.pares[p], paresWeight[p]), false);
    }
  }
  for (let c = 0; c < 16; ++c) {
    if (juegoWeight[c] > 0) {
      block(`Juego, ${e.juego[c].situation}`, groupList(beaten.juego[c], juegoWeight[c]), false);
    }
  }
}

function renderChart(svg: string): void {
  const figure = element<HTMLElement>('chart');
  figure.innerHTML = svg; // the module's own drawing: numbers and fixed words only
  const drawing = figure.querySelector('svg');
  if (drawing) {
    drawing.setAttribute('role', 'img');
    drawing.setAttribute(
      'aria-label',
      'Gráfico de la probabilidad de ganar con Mayor, Esperar y Pequeña según los tantos del rival',
    );
    drawing.removeAttribute('width');
    drawing.removeAttribute('height');
  }
}

let beaten: BeatenBy | null = null;

function render(a: Analysis): void {
  renderOpening(a);
  renderStages(a);
  renderWhy(a, beaten);
}

// Reads the address, analyses it, shows it. A refusal leaves the form as it is and says why.
function show(address: string, fromForm: boolean): void {
  if (!mus39) return;
  const read = JSON.parse(mus39.readAddress(address)) as ReadAddress | { error: RequestError };
  if (isRefused(read)) {
    showMessage(read.error.message);
    markInvalid(read.error);
    results.hidden = true;
    current = null;
    return;
  }
  if (!fromForm) fillForm(read);
  showMessage(null);
  markInvalid(null);
  const answer = JSON.parse(mus39.overview(read.address)) as Analysis | { error: RequestError };
  if (isRefused(answer)) {
    showMessage(answer.error.message);
    results.hidden = true;
    return;
  }
  // Every value first; the holdings that beat each bet and the chart, which walk the deals
  // again, right after.
  current = answer;
  beaten = null;
  render(answer);
  element<HTMLAnchorElement>('share').href = read.address;
  lastAnalysis = read.address;
  if (location.hash !== read.address) history.replaceState(null, '', read.address);
  results.hidden = false;
  const shown = answer;
  setTimeout(() => {
    if (current !== shown || !mus39) return; // another request came meanwhile
    beaten = (JSON.parse(mus39.beatenBy(read.address)) as { beatenBy: BeatenBy }).beatenBy;
    renderWhy(shown, beaten);
    renderChart(mus39.chart(read.address));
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
let lastAnalysis = DEFAULT_ADDRESS;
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
    trainer ??= new Trainer(mus39, randomSeed);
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

form.addEventListener('input', () => show(formAddress(), true));
form.addEventListener('change', () => show(formAddress(), true));
form.addEventListener('submit', (event) => event.preventDefault());
exactBox.addEventListener('change', () => current && render(current));
window.addEventListener('hashchange', route);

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
              .then(receive, (error: unknown) => {
                element('loading').textContent = `No se pudo cargar el cálculo: ${String(error)}`;
              });
            return {};
          },
        }
      : {},
  );
  performance.mark('mus39-module-ready');
  element('loading').hidden = true;
  route();
  performance.mark('mus39-first-result');
  // For the speed script: one analysis as the page makes it (values and tallies), timed in
  // batches of ten because the browser's clock is coarse; milliseconds per analysis.
  (window as unknown as { mus39Timings: (n: number) => number[] }).mus39Timings = (n) => {
    const timings: number[] = [];
    const address = formAddress();
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      for (let k = 0; k < 10; ++k) mus39!.analyze(address, false);
      timings.push((performance.now() - t0) / 10);
    }
    return timings;
  };
}

start().catch((error: unknown) => {
  element('loading').textContent = `No se pudo cargar el cálculo: ${String(error)}`;
});

watchForUpdates();
