// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
/// <reference types="vite/client" />
// The page's start and its routes: the module loaded, the page's language chosen by the module,
// and each address, read once by the page's session with the module, shown in the view it is for.
// Every figure, word, address and refusal comes from the module (the same C++ as the desktop and
// the command line); the views only lay them out.

import createMus39, { type Mus39 } from 'mus39-module';

import { ANALYSIS_FORM, AnalysisView } from './analysis_view';
import { timingHooks } from './timing_hooks';
import { type Reading, type ViewKey, isRefused, parseAnswer } from './answers';
import { element } from './dom';
import {
  type LanceNames,
  type Language,
  type Messages,
  type Words,
  applyMessages,
  builtInMessages,
  say,
  setMessages,
  wordsOf,
} from './messages';
import { OwnHandView } from './own_hand_view';
import { RequestForm } from './request_form';
import { type Rules, STANDARD_RULES, keepRules, keptRules, sameRules, underRules } from './rules';
import { Session } from './session';
import { SheetView } from './sheet_view';
import { TrainerView } from './trainer_view';
import { watchForUpdates } from './updates';

const LANGUAGE_STORE = 'mus39-idioma';
const NAMES_STORE = 'mus39-lances';

// The analysis's form is there from the start, in the markup's words until the module comes.
const analysisForm = new RequestForm(element<HTMLFormElement>('request'), ANALYSIS_FORM);

let mus39: Mus39 | null = null;
let session: Session | null = null;
let language: Language = 'es';
let names: LanceNames = keptNames();
// What the module words everything in: the language, and the lances' names.
let words: Words = wordsOf(language, names);
// The words the markup is in: the build writes it in Spanish with Mayor and Pequeña.
let markupWords: Words = 'es';
let analysis: AnalysisView | null = null;
let ownHand: OwnHandView | null = null;
let sheet: SheetView | null = null;
let trainer: TrainerView | null = null;
let shownView = 'analysis-view';
// The rules of the address shown, as the banner's setting shows them (web/src/rules.ts).
let rules: Rules = STANDARD_RULES;

// The element each view is shown in.
const VIEWS: Record<ViewKey, string> = {
  analysis: 'analysis-view',
  ownHand: 'own-hand-view',
  trainer: 'trainer',
  trainerTable: 'trainer',
  sheet: 'atlas-view',
};
const LINKS: Array<[string, string]> = [
  ['to-analysis', 'analysis-view'],
  ['to-own-hand', 'own-hand-view'],
  ['to-trainer', 'trainer'],
  ['to-atlas', 'atlas-view'],
];
// The trainer's and the Chuleta's section links as the markup gives them, before any rules.
const TRAINER_LINK = element<HTMLAnchorElement>('to-trainer').getAttribute('href') ?? '#entrenador';
const ATLAS_LINK = element<HTMLAnchorElement>('to-atlas').getAttribute('href') ?? '#chuleta';
const OWN_HAND_LINK = element<HTMLAnchorElement>('to-own-hand').getAttribute('href') ?? '#mis-cartas';

// A seed for a new round from the browser's random source; the round itself is dealt by the
// module's documented generator, so the seed in the address replays it.
function randomSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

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
  for (const view of new Set(Object.values(VIEWS))) {
    const e = document.getElementById(view);
    if (e) e.hidden = view !== id;
  }
  for (const [link, view] of LINKS) {
    if (view === id) element(link).setAttribute('aria-current', 'page');
    else element(link).removeAttribute('aria-current');
  }
}

// The address as the browser decodes it (the module reads decoded text); as it stands where an
// escape decodes to no text at all, such as half of a surrogate pair.
function fragment(): string {
  const hash = location.hash;
  try {
    return decodeURIComponent(hash);
  } catch {
    return hash;
  }
}

// While the module loads, the loading note quotes the address as it was written, in the
// script's own catalogue: which request is coming, read by no one until the module comes.
function showAsked(): void {
  const asked = element('loading-asked');
  const address = fragment();
  asked.hidden = address === '';
  asked.textContent = address === '' ? '' : say('pageLoadingAsked', address);
}

// The address, as the module reads it, says which view: an empty one is the last analysis shown.
function route(): void {
  if (!session || !analysis || !mus39) {
    showAsked();
    return;
  }
  const given = fragment();
  // A page opened with no address opens the last analysis under the rules kept.
  const reading: Reading = session.read(given || underRules(mus39, analysis.address, rules), words);
  // The address's rules are the page's; an address that names rules of its own keeps them.
  if (reading.rules) {
    rules = { reyes: reading.rules.reyes, to: reading.rules.to };
    if (given !== '' && !sameRules(rules, STANDARD_RULES)) keepRules(rules);
    showRules();
  }
  const view: ViewKey = reading.view ?? 'analysis';
  // Another view starts at its top, where its answer is.
  if (VIEWS[view] !== shownView) window.scrollTo(0, 0);
  shownView = VIEWS[view];
  showView(VIEWS[view]);
  switch (view) {
    case 'ownHand':
      ownHand ??= new OwnHandView(session, words);
      ownHand.show(reading);
      break;
    case 'sheet':
      sheet ??= new SheetView(session, words);
      sheet.show(reading);
      break;
    case 'trainer':
    case 'trainerTable':
      trainer ??= new TrainerView(session, words, randomSeed);
      trainer.show(reading);
      break;
    default:
      analysis.show(reading);
      break;
  }
  // The section links and the own-hand view's way back lead to the last request of each view,
  // under the rules shown.
  const module = mus39;
  const link = (id: string, address: string) => {
    element<HTMLAnchorElement>(id).href = underRules(module, address, rules);
  };
  link('to-analysis', analysis.address);
  link('to-trainer', TRAINER_LINK);
  link('to-atlas', ATLAS_LINK);
  link('to-own-hand', ownHand?.address ?? OWN_HAND_LINK);
  if (ownHand?.form.link) ownHand.form.link.href = underRules(module, analysis.address, rules);
}

// The banner's setting shows the rules of the address shown.
function showRules(): void {
  element<HTMLSelectElement>('rules-reyes').value = rules.reyes;
  element<HTMLSelectElement>('rules-to').value = rules.to;
}

// The reader's choice of rules is kept, and the request shown is asked again under them.
function rulesChosen(): void {
  if (!mus39 || !analysis) return;
  const chosen: Rules = {
    reyes: element<HTMLSelectElement>('rules-reyes').value,
    to: element<HTMLSelectElement>('rules-to').value,
  };
  keepRules(chosen);
  rules = chosen;
  const address = underRules(mus39, fragment() || analysis.address, chosen);
  if (address === location.hash) route();
  else location.hash = address;
}

for (const id of ['rules-reyes', 'rules-to']) element(id).addEventListener('change', rulesChosen);

// The lances' names the reader chose, kept by the browser: Mayor and Pequeña unless asked.
function keptNames(): LanceNames {
  try {
    return localStorage.getItem(NAMES_STORE) === 'grande' ? 'grande' : 'mayor';
  } catch {
    return 'mayor';
  }
}

// Every word of the page in the language and names: the catalogue (the script's own for a
// language's own lance names), the markup's words unless they are in these words already, then
// what is shown.
function setLanguage(next: Language, nextNames: LanceNames = names): void {
  if (!mus39) return;
  const nextWords = wordsOf(next, nextNames);
  const messages = builtInMessages(nextWords) ?? parseAnswer<Messages>(mus39.messages(nextWords));
  if (isRefused(messages)) return;
  language = next;
  names = nextNames;
  setMessages(messages);
  document.documentElement.lang = next;
  if (nextWords !== markupWords) applyMessages();
  markupWords = nextWords;
  words = nextWords;
  for (const button of document.querySelectorAll<HTMLButtonElement>('button.language')) {
    button.setAttribute('aria-pressed', String(button.dataset.language === next));
  }
  element<HTMLSelectElement>('lance-names').value = names;
  for (const view of [analysis, ownHand, sheet, trainer]) view?.setLanguage(words);
}

// The language the module chooses: the address's ?lang=, else the reader's own choice (the one
// kept here unless given), else the browser's.
function pageLanguage(module: Mus39, choice?: string): Language {
  let chosen = choice ?? '';
  try {
    chosen = choice ?? localStorage.getItem(LANGUAGE_STORE) ?? '';
  } catch {
    // no storage: the browser's language
  }
  const forced = new URLSearchParams(location.search).get('lang') ?? '';
  const browser = navigator.languages?.[0] ?? navigator.language ?? '';
  const answer = parseAnswer<{ language: Language }>(module.pageLanguage(forced, chosen, browser));
  return isRefused(answer) ? 'es' : answer.language;
}

for (const button of document.querySelectorAll<HTMLButtonElement>('button.language')) {
  button.addEventListener('click', () => {
    const chosen = button.dataset.language ?? '';
    try {
      localStorage.setItem(LANGUAGE_STORE, chosen);
    } catch {
      // no storage: the choice lasts for this page
    }
    // The reader's choice now rules over a ?lang= in the address.
    if (location.search) history.replaceState(null, '', location.pathname + location.hash);
    if (mus39) setLanguage(pageLanguage(mus39, chosen));
    route();
  });
}

element<HTMLSelectElement>('lance-names').addEventListener('change', (event) => {
  const chosen: LanceNames = (event.target as HTMLSelectElement).value === 'grande' ? 'grande' : 'mayor';
  try {
    localStorage.setItem(NAMES_STORE, chosen);
  } catch {
    // no storage: the choice lasts for this page
  }
  setLanguage(language, chosen);
  route();
});

window.addEventListener('hashchange', route);

// Without the module there is no catalogue either: the words are the markup's own.
function loadFailed(error: unknown): void {
  element('loading-text').textContent = `${element('load-failed').textContent ?? ''} ${String(error)}`;
}

async function start(): Promise<void> {
  // The markup has already begun compiling the .wasm (web/vite.config.ts); without that, the
  // module finds its .wasm beside itself, where the build keeps it.
  const compiled = (window as unknown as { mus39Compiled?: Promise<WebAssembly.Module> }).mus39Compiled;
  const module = await createMus39(
    compiled
      ? {
          instantiateWasm(imports, receive) {
            compiled.then((m) => WebAssembly.instantiate(m, imports)).then(receive, loadFailed);
            return {};
          },
        }
      : {},
  );
  mus39 = module;
  session = new Session(module);
  rules = keptRules(module);
  // The words first, so that the view builds its sign choices once, in them.
  setLanguage(pageLanguage(module));
  analysis = new AnalysisView(session, words, analysisForm);
  performance.mark('mus39-module-ready');
  element('loading').hidden = true;
  element('request-fold').hidden = false;
  route();
  performance.mark('mus39-first-result');
  if (import.meta.env.MODE === 'bench') timingHooks(module);
}

showAsked();
start().catch(loadFailed);

watchForUpdates();
