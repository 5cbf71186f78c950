// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The browser module gives the native build's answers, bit for bit.
//
// Deals requests at random from a real 40-card deck (fixed seed), adds the differential test's
// card sets, and asks both builds for the forty scores of each in both positions: every value
// and every tally, as the page's sweep call writes them. For a share of them it also asks the
// explanation with the holdings that beat each bet, the page's overview in both languages and
// rounds of the trainer, the own-hand analysis, the signs caught from the rivals, and the
// catalogue. The module answers them all from one session, as the page does, the native build
// each from a fresh one: what a session answers after all it answered before is what a fresh one
// answers. The JSON text of both must be equal byte for byte; each double is written in its
// shortest round-trip form, so equal text is equal bits. Then the module's session must analyse
// each request once, whatever it is asked of it; last, a fault driven through the module's
// boundary must come back as JSON, not as an abort.
//
//   node --no-experimental-fetch tests/web/same_bits.mjs MODULE.cjs WEB_REFERENCE [COUNT]

import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const [modulePath, referencePath, countText = '2000'] = process.argv.slice(2);
if (!modulePath || !referencePath) {
  console.error('usage: same_bits.mjs MODULE.cjs WEB_REFERENCE [COUNT]');
  process.exit(2);
}
const count = Number(countText);

// mulberry32: a small, documented generator, the same sequence on every machine.
function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The Spanish deck folded to its eight values: aces and twos are 1, kings and threes 12.
const DECK = [];
for (const value of [1, 1, 4, 5, 6, 7, 10, 11, 12, 12]) {
  for (let suit = 0; suit < 4; ++suit) DECK.push(value);
}

function dealt(random) {
  const cards = DECK.slice();
  for (let i = cards.length - 1; i > 0; --i) {
    const j = Math.floor(random() * (i + 1));
    [cards[i], cards[j]] = [cards[j], cards[i]];
  }
  return [cards.slice(0, 4), cards.slice(4, 8)];
}

// The differential test's card sets, as entered there (some out of order on purpose).
const TABLE = [
  '1,4,5,6-7,10,11,12',
  '1,1,12,12-4,7,10,10',
  '1,1,1,1-1,1,1,1',
  '7,7,7,10-1,4,5,6',
  '10,10,10,10-11,11,11,11',
  '4,5,6,7-4,5,6,7',
  '12,12,12,12-1,4,5,6',
  '5,5,6,6-10,11,12,12',
  '12,1,5,4-10,7,7,7',
  '1,10,10,10-4,4,5,5',
  '5,6,10,10-1,1,4,4',
  '6,6,10,10-7,7,11,11',
  '10,11,12,12-10,11,12,12',
  '7,10,10,10-1,1,1,4',
  '6,7,10,10-5,5,5,5',
  '4,4,4,5-6,6,6,7',
  '1,4,7,12-1,1,12,12',
  '11,12,12,12-4,10,11,12',
  '6,6,7,12-1,1,4,5',
  '1,1,4,5-1,1,4,5',
  '12,12,11,11-12,12,11,11',
  '7,7,7,7-10,10,10,10',
  '4,4,4,4-12,12,12,12',
  '1,5,10,12-4,6,11,12',
  '5,5,10,10-6,6,6,12',
  '7,7,10,4-1,12,12,12',
  '10,7,7,7-5,4,6,1',
  '1,1,1,12-1,12,12,12',
  '4,5,6,7-10,11,12,1',
  '11,11,11,11-12,12,12,1',
  '6,6,6,6-7,7,7,10',
  '5,6,7,10-4,4,10,10',
];

const createMus39 = createRequire(import.meta.url)(resolve(modulePath));
const module = await createMus39();

const random = mulberry32(39);
const addresses = [];
for (let i = 0; i < count; ++i) {
  const [p1, p2] = dealt(random);
  const position = random() < 0.5 ? 'mano' : 'postre';
  const score = Math.floor(random() * 40);
  addresses.push(`#${p1.join(',')}-${p2.join(',')}-${score}-${position}`);
}
for (const cards of TABLE) {
  for (const position of ['mano', 'postre']) addresses.push(`#${cards}-0-${position}`);
}

// The module's session, as the page holds one: it reads each address, then answers the call.
const at = (a, call) => (s) => {
  s.read(a, 'es');
  return call(s);
};

// [call name for the reference, how the module's session answers it]
const requests = addresses.map((a) => [`sweep ${a}`, at(a, (s) => s.sweep())]);
addresses.forEach((a, i) => {
  if (i % 10 === 0) requests.push([`explain ${a}`, at(a, (s) => s.analyze(true))]);
  if (i % 20 === 0) {
    requests.push([`answer-es ${a}`, at(a, (s) => s.answer('es'))]);
    requests.push([`answer-en ${a}`, at(a, (s) => s.answer('en'))]);
  }
});
for (let seed = 0; seed < 60; ++seed) {
  const s = `#entrenador/${seed * 7919}`;
  requests.push([`answer-es ${s}`, at(s, (x) => x.answer('es'))]);
  requests.push([`answer-en ${s}`, at(s, (x) => x.answer('en'))]);
}
requests.push(['messages-es', () => module.messages('es')], ['messages-en', () => module.messages('en')]);

// The own-hand view, a fixed number of requests whatever the count: my cards are the first dealt
// requests' first player's; each address also gets a seat and one of these sets of signs, which
// every hand of four leaves some partner hand for.
const SIGNS = [
  '',
  'reyes=2',
  'no-juego',
  'pares,no-31',
  'ases=1,juego',
  'ciego',
  'medias',
  'duples,no-reyes=0',
  '31',
  'no-pares,reyes=0',
];
const ownAddresses = [];
addresses.slice(0, 24).forEach((a) => {
  const [cards, , score, position] = a.slice(1).split('-');
  const signs = SIGNS[ownAddresses.length % SIGNS.length];
  const seat = 1 + (ownAddresses.length % 2);
  ownAddresses.push(`#mis-cartas/${cards}-${seat}-${score}-${position}${signs ? '-' + signs : ''}`);
});
ownAddresses.forEach((a, i) => {
  requests.push([`answer-es ${a}`, at(a, (s) => s.answer('es'))]);
  requests.push([`answer-en ${a}`, at(a, (s) => s.answer('en'))]);
  if (i % 6 === 0) {
    requests.push([`sweep ${a}`, at(a, (s) => s.sweep())]);
    requests.push([`chart-es ${a}`, at(a, (s) => s.chart('es'))]);
  }
});
for (let seed = 0; seed < 12; ++seed) {
  const s = `#entrenador/mesa/${seed * 104729}`;
  requests.push([`answer-es ${s}`, at(s, (x) => x.answer('es'))]);
  requests.push([`answer-en ${s}`, at(s, (x) => x.answer('en'))]);
}
requests.push(['signs-es', () => module.signs('es')], ['signs-en', () => module.signs('en')]);

// Signs caught from the rivals, which keep only the rival deals that show them: on dealt requests
// of both analyses (signs every deal of eight cards leaves some rival deal for), and the page's
// own examples.
const RIVAL_SIGNS = [
  'r1.reyes=0',
  'r2.no-juego',
  'r1.pares,r2.no-31',
  'r1.juego,r2.ciego',
  'r2.no-reyes=0,r1.no-medias',
  'r1.30',
  'r2.29,r1.no-duples',
];
const rivalAddresses = [
  '#1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego',
  '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares',
];
addresses.slice(24, 38).forEach((a, i) => {
  rivalAddresses.push(`${a}-${RIVAL_SIGNS[i % RIVAL_SIGNS.length]}`);
  const [cards, , score, position] = a.slice(1).split('-');
  if (i % 2 === 0) {
    const signs = [SIGNS[i % SIGNS.length], RIVAL_SIGNS[(i + 3) % RIVAL_SIGNS.length]].filter(Boolean);
    rivalAddresses.push(
      `#mis-cartas/${cards}-${i % 4 === 0 ? 2 : 1}-${score}-${position}-${signs.join(',')}`,
    );
  }
});
rivalAddresses.forEach((a, i) => {
  requests.push([`answer-es ${a}`, at(a, (s) => s.answer('es'))]);
  requests.push([`answer-en ${a}`, at(a, (s) => s.answer('en'))]);
  requests.push([`read-es ${a}`, (s) => s.read(a, 'es')]);
  if (i % 3 === 0) {
    requests.push([`sweep ${a}`, at(a, (s) => s.sweep())]);
    requests.push([`chart-en ${a}`, at(a, (s) => s.chart('en'))]);
  }
  if (!a.startsWith('#mis-cartas/')) {
    requests.push([`explain ${a}`, at(a, (s) => s.analyze(true))]);
    requests.push([`beaten-es ${a}`, at(a, (s) => s.holdings('es'))]);
  }
});
// Under other rules: both analyses with 4 reyes and the shorter matches, the trainer's rounds of
// both modes, and the readings that name the rules.
for (const a of [
  '#4reyes/a30/1,2,3,12-4,7,10,10-20-mano',
  '#a35/7,7,7,10-5,5,6,6-34-postre-r1.pares',
  '#4reyes/2,2,3,3-1,5,12,12-38-mano',
  '#4reyes/a30/mis-cartas/1,2,3,12-1-29-mano',
  '#a30/mis-cartas/1,1,12,12-2-15-postre-reyes=2,r2.no-juego',
]) {
  requests.push([`answer-es ${a}`, at(a, (s) => s.answer('es'))]);
  requests.push([`answer-en ${a}`, at(a, (s) => s.answer('en'))]);
  requests.push([`read-en ${a}`, (s) => s.read(a, 'en')]);
  requests.push([`sweep ${a}`, at(a, (s) => s.sweep())]);
}
for (const a of ['#4reyes/a30/entrenador/7', '#a35/entrenador/20', '#4reyes/entrenador/mesa/senas/39']) {
  requests.push([`answer-es ${a}`, at(a, (s) => s.answer('es'))]);
  requests.push([`answer-en ${a}`, at(a, (s) => s.answer('en'))]);
}
// Refusals answer the same words in both builds.
const REFUSED = [
  '#mis-cartas/1,1,12,12-1-20-mano-pares,ciego',
  '#mis-cartas/1,1,12,2-1-20-mano',
  '#mis-cartas/1,1,12,12-3-20-mano-reyes=9',
  '#mis-cartas/1,1,12,12-1-20-',
  '#1,4,5,6-1-20-mano',
  `#1,1,12,12-4,7,10,10-20-mano-r1.${'x'.repeat(5000)}`,
];
const refusals = new Set();
for (const a of REFUSED) {
  const name = `read-en ${a}`;
  refusals.add(name);
  requests.push([name, (s) => s.read(a, 'en')]);
}
// Rivals' signs that no rival deal shows together: the analyses refuse them.
for (const a of [
  '#1,1,12,12-4,7,10,10-20-mano-r1.reyes=4,r2.reyes=4',
  '#mis-cartas/1,1,12,12-1-20-mano-r1.reyes=4,r2.reyes=3',
]) {
  for (const language of ['es', 'en']) {
    const name = `answer-${language} ${a}`;
    refusals.add(name);
    requests.push([name, at(a, (s) => s.answer(language))]);
  }
}

const native = spawnSync(resolve(referencePath), {
  input: requests.map(([line]) => line).join('\n') + '\n',
  maxBuffer: 1 << 30,
  encoding: 'utf8',
});
if (native.status !== 0) {
  console.error(`same_bits: ${referencePath} failed: ${native.stderr}`);
  process.exit(1);
}
const expected = native.stdout.split('\n');

// The first place where two parsed answers differ, as a path.
function firstDifference(a, b, path = '') {
  if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null) {
    return Object.is(a, b) ? null : `${path}: ${a} vs ${b}`;
  }
  for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
    const d = firstDifference(a[key], b[key], `${path}/${key}`);
    if (d) return d;
  }
  return null;
}

let different = 0;
const session = new module.PageSession();
for (let i = 0; i < requests.length; ++i) {
  const [name, ask] = requests[i];
  const got = ask(session);
  if (got !== expected[i]) {
    if (++different <= 5) {
      console.error(`DIFFERENT ${name}: ${firstDifference(JSON.parse(got), JSON.parse(expected[i]))}`);
    }
  }
  // A reading may be accepted and its analysis refused (no partner hand shows the signs).
  const answer = JSON.parse(got);
  if (Boolean(answer.error ?? answer.answer?.error) !== refusals.has(name)) {
    console.error(`${refusals.has(name) ? 'NOT REFUSED' : 'REFUSED'} ${name}: ${got}`);
    different++;
  }
}
console.log(
  `same_bits: ${addresses.length} sweeps of 40 scores and ` +
    `${requests.length - addresses.length} explanations, overviews, trainer rounds, ` +
    `catalogues, own-hand answers (${ownAddresses.length} addresses) and answers with the rivals' ` +
    `signs (${rivalAddresses.length} addresses): ` +
    `${requests.length - different} equal, ${different} different`,
);

// One analysis for each request, however much the page asks of it: its first answer, the other
// language, the chart, the forty scores, the explanation and the holdings, and the same address
// read again; none for the same analysis at another score; one for a card or a sign changed.
const passes = (ask) => {
  const before = module.analysesRun();
  ask();
  return module.analysesRun() - before;
};
let extraPasses = 0;
for (const [address, otherScore, otherHand] of [
  ['#1,1,12,12-4,7,10,10-20-mano', '#1,1,12,12-4,7,10,10-37-mano', '#1,1,12,12-4,7,10,11-37-mano'],
  [
    '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares',
    '#mis-cartas/1,1,12,12-1-3-mano-reyes=2,r1.pares',
    '#mis-cartas/1,1,12,12-1-3-mano-reyes=1,r1.pares',
  ],
]) {
  const s = new module.PageSession();
  const counted = [
    passes(() => {
      s.read(address, 'es');
      s.answer('en');
      s.chart('es');
      s.sweep();
      s.analyze(true);
      s.holdings('es');
      s.read(address, 'en');
    }),
    passes(() => {
      s.read(otherScore, 'es');
      s.chart('en');
      s.analyze(false);
    }),
    passes(() => s.read(otherHand, 'es')),
  ];
  s.delete();
  if (counted.join() !== '1,0,1') {
    console.error(`PASSES ${address}: ${counted.join(', ')} analyses, not 1, 0, 1`);
    extraPasses++;
  }
}
console.log(`same_bits: each request ${extraPasses === 0 ? 'is analysed once' : 'is ANALYSED AGAIN'}`);

// A fault inside the module reaches the boundary, which answers it as JSON.
let faults = 0;
for (const what of ['throw', 'throw-other']) {
  let answer;
  try {
    answer = JSON.parse(module.fault(what));
  } catch (error) {
    console.error(`FAULT ${what} escaped the module: ${error}`);
    faults++;
    continue;
  }
  if (answer?.error?.kind !== 'internal' || !answer.error.message.startsWith('Error interno')) {
    console.error(`FAULT ${what} answered ${JSON.stringify(answer)}`);
    faults++;
  }
}
// And the module still answers afterwards.
if (JSON.parse(at(addresses[0], (s) => s.sweep())(session)).scores?.length !== 40) faults++;
console.log(`same_bits: a fault inside the module ${faults === 0 ? 'answers as JSON' : 'ESCAPES'}`);
process.exit(different === 0 && faults === 0 && extraPasses === 0 ? 0 : 1);
