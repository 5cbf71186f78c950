// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
/// <reference types="vite/client" />
// The page: the form, the results of the module's analysis, the share address, the language. Every
// figure, every best choice, every word about them and every refusal comes from the module (the
// same C++ as the desktop and the command line); this file only reads the form and places what it
// is given.

import createMus39, { type Mus39 } from 'mus39-module';

import {
  type AddressRead,
  type Analysis,
  type Holdings,
  type HoldingsText,
  type ReadAddress,
  type RefusedAddress,
  type RequestError,
  isRefused,
  parseAnswer,
} from './analysis';
import { element, make } from './dom';
import { CARD_VALUES, stageTable, valueCell } from './figures';
import { type Language, type Messages, applyMessages, say, setMessages, t } from './messages';
import { ATLAS, AtlasView } from './atlas';
import { OWN_HAND, OwnHandView } from './own_hand';
import { Trainer } from './trainer';
import { watchForUpdates } from './updates';

const DEFAULT_ADDRESS = '#1,1,12,12-4,7,10,10-20-mano';
const LANGUAGE_STORE = 'mus39-idioma';

const form = element<HTMLFormElement>('request');
const scoreInput = element<HTMLInputElement>('score');
const scoreError = element<HTMLSpanElement>('score-error');
const message = element<HTMLParagraphElement>('message');
const results = element<HTMLElement>('results');
const exactBox = element<HTMLInputElement>('exact');
const shareStatus = element<HTMLParagraphElement>('share-status');
const slots: HTMLSelectElement[] = [];

// The page's language: ?lang= first, then the reader's own choice, then the browser's (Spanish
// for es*, English for en*, Spanish for any other).
function initialLanguage(): Language {
  const forced = new URLSearchParams(location.search).get('lang');
  if (forced === 'es' || forced === 'en') return forced;
  try {
    const chosen = localStorage.getItem(LANGUAGE_STORE);
    if (chosen === 'es' || chosen === 'en') return chosen;
  } catch {
    // no storage: the browser's language
  }
  const browser = (navigator.languages?.[0] ?? navigator.language ?? '').toLowerCase();
  return browser.startsWith('en') ? 'en' : 'es';
}

let language: Language = initialLanguage();

// Eight card slots, four a player, each a list of the eight values and a mark for a card a
// refused link left unread.
for (const container of form.querySelectorAll<HTMLDivElement>('.slots')) {
  const player = Number(container.dataset.player);
  for (let card = 1; card <= 4; ++card) {
    const id = `p${player}c${card}`;
    const label = make('label', 'visually-hidden');
    label.htmlFor = id;
    label.dataset.msg = 'pageCardSlot';
    label.dataset.msgArgs = `${player},${card}`;
    const select = make('select', 'card');
    select.id = id;
    const unread = make('option');
    unread.value = '';
    unread.hidden = true;
    unread.dataset.msg = 'pageCardUnread';
    select.append(unread);
    for (const value of CARD_VALUES) {
      const option = make('option');
      option.value = String(value);
      option.dataset.msg = `pageCard${value}`;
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
  return checked ? checked.value : '';
}

// The request in the form, as a share address with the score the module read from its box; the
// module reads and checks the rest.
function formAddress(score: number): string {
  const hand = (from: number) =>
    slots
      .slice(from, from + 4)
      .map((s) => s.value)
      .join(',');
  return `#${hand(0)}-${hand(4)}-${score}-${position()}`;
}

function setPosition(value: string | null): void {
  for (const radio of form.querySelectorAll<HTMLInputElement>('input[name="position"]')) {
    radio.checked = radio.value === value;
  }
}

function fillForm(r: ReadAddress): void {
  [...r.player1, ...r.player2].forEach((value, i) => {
    slots[i].value = String(value);
  });
  scoreInput.value = String(r.score);
  setPosition(r.position);
}

// A refused link as it was written, as far as it could be read: an unread card shows as such,
// never as another card, and an unread score stays empty.
function fillFormRead(r: AddressRead | undefined): void {
  const read = r ?? { player1: [], player2: [], score: null, position: null };
  for (const [p, cards] of [read.player1, read.player2].entries()) {
    for (let i = 0; i < 4; ++i) {
      const value = cards[i];
      const slot = slots[p * 4 + i];
      slot.value = value !== null && value !== undefined && CARD_VALUES.includes(value) ? String(value) : '';
    }
  }
  scoreInput.value = read.score === null ? '' : String(read.score);
  setPosition(read.position);
}

function showMessage(text: string | null): void {
  message.hidden = text === null;
  message.textContent = text ?? '';
}

function showScoreError(text: string | null): void {
  scoreError.hidden = text === null;
  scoreError.textContent = text ?? '';
  if (text === null) scoreInput.removeAttribute('aria-invalid');
  else scoreInput.setAttribute('aria-invalid', 'true');
}

// Marks the field a refusal names: a slot, a player's slots, every slot of a value the deck cannot
// supply so many of, the score or the position.
function markInvalid(error: RequestError | null): void {
  for (const s of slots) s.removeAttribute('aria-invalid');
  scoreInput.removeAttribute('aria-invalid');
  for (const radio of form.querySelectorAll<HTMLInputElement>('input[name="position"]')) {
    radio.removeAttribute('aria-invalid');
  }
  if (!error) return;
  const mark = (e: Element | undefined) => e?.setAttribute('aria-invalid', 'true');
  const playerSlots = (player: number | undefined) => slots.slice(((player ?? 1) - 1) * 4, (player ?? 1) * 4);
  switch (error.field) {
    case 'card':
      if (error.card !== undefined && error.card <= 4) mark(playerSlots(error.player)[error.card - 1]);
      else playerSlots(error.player).forEach(mark);
      break;
    case 'player':
      playerSlots(error.player).forEach(mark);
      break;
    case 'value':
      slots.filter((s) => Number(s.value) === error.value).forEach(mark);
      break;
    case 'score':
      mark(scoreInput);
      break;
    case 'position':
      form.querySelectorAll('input[name="position"]').forEach(mark);
      break;
    default:
      break;
  }
}

// A refusal or a fault: the message, and no figures that belong to another request.
function refuse(error: RequestError): void {
  document.title = t('pageDocTitle');
  showMessage(error.message);
  markInvalid(error);
  results.hidden = true;
  results.classList.remove('stale');
  current = null;
  holdings = null;
}

function renderAnswer(a: Analysis): void {
  element('answer-line').textContent = holdings?.answer ?? a.text.answer;
  const plans = element<HTMLUListElement>('plans');
  plans.replaceChildren();
  if (a.text.plans) {
    plans.append(make('li', '', a.text.plans.pares), make('li', '', a.text.plans.juego));
  }
  const note = element<HTMLParagraphElement>('offer-note');
  note.hidden = a.text.offerNote === null;
  note.textContent = a.text.offerNote ?? '';
}

function renderOpening(a: Analysis): void {
  element('opening-title').textContent = a.text.openingTitle;
  const box = element<HTMLDivElement>('opening');
  box.replaceChildren();
  box.classList.toggle('exact', exactBox.checked);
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
        exact: exactBox.checked,
      }),
    );
    if (shown.badge !== null) card.classList.add('best');
    box.append(card);
  }
}

// The Juego tables whose stage is not played on the best plan stay closed, kept open or closed
// by the reader while the request stays the same.
let openJuego = new Map<number, boolean>();
let openJuegoFor = '';

function renderStages(a: Analysis, address: string): void {
  element('pares-stage').hidden = !a.pares.offered;
  element('juego-stage').hidden = !a.juego.offered;
  element<HTMLDivElement>('pares').replaceChildren(
    stageTable({ stage: 'pares', first: 0, exact: exactBox.checked, ...a.text.pares }),
  );
  if (openJuegoFor !== address) {
    openJuego = new Map();
    openJuegoFor = address;
  }
  element<HTMLDivElement>('juego').replaceChildren(
    ...a.text.juego.map((table, p) => {
      const d = make('details', 'juego-table');
      d.open = openJuego.get(p) ?? table.open ?? true;
      d.dataset.pares = String(p);
      d.addEventListener('toggle', () => openJuego.set(p, d.open));
      d.append(
        make('summary', '', table.caption),
        stageTable({ stage: 'juego', first: 4 * p, exact: exactBox.checked, ...table }),
      );
      return d;
    }),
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

let lastAnalysis = DEFAULT_ADDRESS;

function render(a: Analysis): void {
  document.title = a.text.title;
  renderAnswer(a);
  renderOpening(a);
  renderStages(a, lastAnalysis);
  renderWhy(a);
}

// Reads the address, analyses it, shows it. A refused link is shown as it was written, with the
// field at fault marked; a refused form keeps what the reader typed and says why. While the score
// box holds no valid score, the last results stay, dimmed.
function show(address: string | null, fromForm: boolean): void {
  if (!mus39) return;
  let asked = address ?? lastAnalysis;
  if (fromForm) {
    const score = parseAnswer<{ score: number }>(mus39.readScore(scoreInput.value, language));
    if (isRefused(score)) {
      showScoreError(score.error.message);
      results.classList.add('stale');
      return;
    }
    showScoreError(null);
    asked = formAddress(score.score);
  }
  const read = parseAnswer<ReadAddress>(mus39.readAddress(asked, language));
  if (isRefused(read)) {
    if (!fromForm) fillFormRead((read as RefusedAddress).read);
    showScoreError(null);
    refuse(read.error);
    return;
  }
  if (!fromForm) fillForm(read);
  showScoreError(null);
  const answer = parseAnswer<Analysis>(mus39.overview(read.address, language));
  if (isRefused(answer)) {
    refuse(answer.error);
    return;
  }
  showMessage(null);
  markInvalid(null);
  shareStatus.textContent = '';
  // Every value first; the holdings that beat each bet and the chart, which walk the deals
  // again, right after.
  current = answer;
  holdings = null;
  lastAnalysis = read.address;
  element<HTMLAnchorElement>('to-own-hand-cards').href =
    `#mis-cartas/${read.player1.join(',')}-1-${read.score}-${read.position}`;
  render(answer);
  if (location.hash !== read.address) history.replaceState(null, '', read.address);
  results.hidden = false;
  results.classList.remove('stale');
  const shown = answer;
  const shownIn = language;
  setTimeout(() => {
    if (current !== shown || language !== shownIn || !mus39) return; // another request came meanwhile
    const beaten = parseAnswer<{ text: HoldingsText }>(mus39.beatenBy(read.address, language));
    const chart = parseAnswer<{ svg: string }>(mus39.chart(read.address, language));
    if (isRefused(beaten) || isRefused(chart)) {
      refuse(isRefused(beaten) ? beaten.error : (chart as { error: RequestError }).error);
      return;
    }
    holdings = beaten.text;
    renderAnswer(shown);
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
let ownHand: OwnHandView | null = null;
let atlas: AtlasView | null = null;
const TRAINER = /^#entrenador(?:\/(.*))?$/;
const TABLE_ROUND = /^mesa(?:\/(.*))?$/;

// A view kept in a <template> until it is first shown, so that a visit that never opens it
// carries none of its fields.
function mount(id: string): void {
  const template = document.getElementById(`${id}-template`);
  if (document.getElementById(id) || !(template instanceof HTMLTemplateElement)) return;
  const view = template.content.cloneNode(true) as DocumentFragment;
  applyMessages(view);
  template.replaceWith(view);
}

function showView(id: string): void {
  mount(id);
  for (const view of ['analysis-view', 'own-hand-view', 'atlas-view', 'trainer']) {
    const e = document.getElementById(view);
    if (e) e.hidden = view !== id;
  }
  for (const [link, view] of [
    ['to-analysis', 'analysis-view'],
    ['to-own-hand', 'own-hand-view'],
    ['to-trainer', 'trainer'],
    ['to-atlas', 'atlas-view'],
  ]) {
    if (view === id) element(link).setAttribute('aria-current', 'page');
    else element(link).removeAttribute('aria-current');
  }
  if (id !== 'own-hand-view') ownHand?.leave();
}

// The address says which view: #entrenador[/SEED] the trainer (#entrenador/mesa[/SEED] its table
// mode), #mis-cartas/... the own-hand analysis, #chuleta[/POSITION-SEAT] the cheat sheet, anything
// else an analysis of both hands.
function route(): void {
  if (!mus39) return;
  const hash = decodedHash();
  const inTrainer = TRAINER.exec(hash);
  element<HTMLAnchorElement>('to-analysis').href = lastAnalysis;
  if (ownHand) element<HTMLAnchorElement>('to-own-hand').href = ownHand.address;
  if (OWN_HAND.test(hash)) {
    showView('own-hand-view');
    element<HTMLAnchorElement>('to-two-hands').href = lastAnalysis;
    ownHand ??= new OwnHandView(mus39, language);
    ownHand.show(hash, false);
    element<HTMLAnchorElement>('to-own-hand').href = ownHand.address;
    return;
  }
  const inAtlas = ATLAS.exec(hash);
  if (inAtlas) {
    showView('atlas-view');
    document.title = t('atlasSheetTitle');
    atlas ??= new AtlasView(mus39);
    atlas.show(inAtlas[1], inAtlas[2], language);
    return;
  }
  showView(inTrainer ? 'trainer' : 'analysis-view');
  if (inTrainer) {
    trainer ??= new Trainer(mus39, language, randomSeed);
    document.title = t('pageDocTitle');
    const table = TABLE_ROUND.exec(inTrainer[1] ?? '');
    const seedText = table ? table[1] : inTrainer[1];
    trainer.setTableMode(table !== null);
    if (seedText === undefined || seedText === '') {
      const seed = trainer.nextSeed();
      if (seed !== null) {
        history.replaceState(null, '', table ? `#entrenador/mesa/${seed}` : `#entrenador/${seed}`);
        route();
      }
      return;
    }
    trainer.start(seedText);
    return;
  }
  show(hash || lastAnalysis, false);
}

// Shares the analysis: the system's share sheet where there is one, else the clipboard, saying
// so; else the link to copy by hand.
async function share(): Promise<void> {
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
    shareStatus.textContent = t('pageShared');
  } catch {
    shareStatus.textContent = say('pageCopyThis', url);
  }
}

// Every word of the page in the language: the catalogue, the markup's words, then what is shown.
function setLanguage(next: Language): void {
  if (!mus39) return;
  const messages = parseAnswer<Messages>(mus39.messages(next));
  if (isRefused(messages)) return;
  language = next;
  setMessages(messages);
  document.documentElement.lang = next;
  applyMessages();
  for (const button of document.querySelectorAll<HTMLButtonElement>('button.language')) {
    button.setAttribute('aria-pressed', String(button.dataset.language === next));
  }
  trainer?.setLanguage(next);
  ownHand?.setLanguage(next);
}

for (const button of document.querySelectorAll<HTMLButtonElement>('button.language')) {
  button.addEventListener('click', () => {
    const chosen = button.dataset.language === 'en' ? 'en' : 'es';
    try {
      localStorage.setItem(LANGUAGE_STORE, chosen);
    } catch {
      // no storage: the choice lasts for this page
    }
    // The reader's choice now rules over a ?lang= in the address.
    if (location.search) history.replaceState(null, '', location.pathname + location.hash);
    setLanguage(chosen);
    route();
  });
}

// One listener: a card, the score and the position all announce each change as an input event.
form.addEventListener('input', () => show(null, true));
form.addEventListener('submit', (event) => event.preventDefault());
exactBox.addEventListener('change', () => current && render(current));
element('share').addEventListener('click', () => void share());
window.addEventListener('hashchange', route);

// Without the module there is no catalogue either: the words are the markup's own.
function loadFailed(error: unknown): void {
  const loading = element('loading');
  loading.textContent = `${element('load-failed').textContent ?? ''} ${String(error)}`;
}

async function start(): Promise<void> {
  // The markup has already begun compiling the .wasm (web/vite.config.ts); without that, the
  // module finds its .wasm beside itself, where the build keeps it.
  const compiled = (window as unknown as { mus39Compiled?: Promise<WebAssembly.Module> }).mus39Compiled;
  mus39 = await createMus39(
    compiled
      ? {
          instantiateWasm(imports, receive) {
            compiled.then((m) => WebAssembly.instantiate(m, imports)).then(receive, loadFailed);
            return {};
          },
        }
      : {},
  );
  setLanguage(language);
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
      const address = lastAnalysis;
      for (let i = 0; i < n; ++i) {
        const t0 = performance.now();
        for (let k = 0; k < 10; ++k) module.analyze(address, false);
        timings.push((performance.now() - t0) / 10);
      }
      return timings;
    };
    // The own-hand analysis of the same request's first player, in seat 1, as the page's worker
    // makes it (with its text), one at a time; milliseconds each.
    (window as unknown as { mus39OwnHandTimings: (n: number) => number[] }).mus39OwnHandTimings = (n) => {
      const timings: number[] = [];
      const [cards, , score, position] = lastAnalysis.slice(1).split('-');
      const address = `#mis-cartas/${cards}-1-${score}-${position}`;
      for (let i = 0; i < n; ++i) {
        const t0 = performance.now();
        module.ownHand(address, 'es');
        timings.push(performance.now() - t0);
      }
      return timings;
    };
  }
}

start().catch(loadFailed);

watchForUpdates();
