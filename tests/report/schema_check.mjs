// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The command's JSON against the schemas committed in docs/: analyze with and without its
// explanation, at scores that offer every stage and at 38 and 39, for teams with and without
// pares and juego, and sweep in both positions; the same for one card list, the own-hand analysis,
// with and without the partner's signs; the match-win table. Any key, type or value outside the
// schema fails.
//
//   node tests/report/schema_check.mjs MUS39_BINARY
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import Ajv2020 from 'ajv/dist/2020.js';

const [binary] = process.argv.slice(2);
if (!binary) {
  console.error('usage: schema_check.mjs MUS39_BINARY');
  process.exit(2);
}
const schema = (name) => JSON.parse(readFileSync(new URL(`../../docs/${name}`, import.meta.url), 'utf8'));
const ajv = new Ajv2020({ allErrors: true, strict: true, strictTypes: false });
ajv.addSchema(schema('analysis.schema.json'));
const analysis = ajv.getSchema('mus39/analysis.schema.json');
const sweep = ajv.compile(schema('sweep.schema.json'));
ajv.addSchema(schema('own-hand.schema.json'));
const ownHand = ajv.getSchema('mus39/own-hand.schema.json');
const ownHandSweep = ajv.compile(schema('own-hand-sweep.schema.json'));

// An own-hand sweep in both positions writes over a megabyte.
const run = (args) =>
  JSON.parse(execFileSync(binary, [...args, '--format', 'json'], { maxBuffer: 1 << 26 }).toString());
let failures = 0;
const check = (validate, what, data) => {
  if (!validate(data)) {
    failures++;
    console.error(`schema_check: ${what}: ${ajv.errorsText(validate.errors)}`);
  }
};

const hands = [
  ['1,1,12,12', '4,7,10,10'], // pares and juego
  ['1,4,5,6', '7,10,11,12'], // juego only
  ['4,5,6,7', '4,5,6,7'], // neither: the punto
  ['10,10,10,10', '11,11,11,11'], // situations no deal reaches
];
let checked = 0;
for (const [p1, p2] of hands) {
  for (const score of ['0', '20', '37', '38', '39']) {
    for (const extra of [[], ['--explain']]) {
      const args = [
        'analyze',
        p1,
        p2,
        '--score',
        score,
        '--position',
        score === '20' ? 'postre' : 'mano',
        ...extra,
      ];
      check(analysis, args.join(' '), run(args));
      checked++;
    }
  }
  check(sweep, `sweep ${p1} ${p2}`, run(['sweep', p1, p2, '--position', 'both']));
  checked++;
}
const ownHands = [
  ['1,1,12,12', '1', '20', []], // no signs
  ['4,5,6,7', '2', '38', ['--partner', 'reyes=4']], // pares only through the partner, at 38
  ['7,7,7,10', '1', '39', ['--partner-not', 'juego']],
  ['1,4,5,6', '2', '0', ['--partner', '31', '--partner', 'no-medias']],
];
for (const [cards, seat, score, signs] of ownHands) {
  const args = ['analyze', cards, '--seat', seat, '--score', score, '--position', 'postre', ...signs];
  check(ownHand, args.join(' '), run(args));
  checked++;
}
const sweepArgs = ['sweep', '4,5,6,7', '--seat', '1', '--position', 'both', '--partner', 'reyes=2'];
check(ownHandSweep, sweepArgs.join(' '), run(sweepArgs));
checked++;
// The other rules: twos and threes of their own, and a match to 30 or 35.
const ruled = [
  [
    analysis,
    ['analyze', '1,2,3,12', '4,7,10,10', '--score', '20', '--position', 'mano', '--reyes', '4', '--explain'],
  ],
  [analysis, ['analyze', '1,1,12,12', '4,7,10,10', '--score', '29', '--position', 'postre', '--to', '30']],
  [sweep, ['sweep', '2,3,3,12', '4,7,10,10', '--position', 'mano', '--reyes', '4', '--to', '35']],
  [ownHand, ['analyze', '1,2,3,12', '--seat', '1', '--score', '20', '--position', 'mano', '--reyes', '4']],
  [ownHandSweep, ['sweep', '1,1,12,12', '--seat', '2', '--position', 'postre', '--to', '30']],
];
for (const [validate, args] of ruled) {
  check(validate, args.join(' '), run(args));
  checked++;
}
// The match-win table, derived once from the built-in one (every 8-reyes deal analysed: about 5 s
// of two cores).
const table = ajv.compile(schema('table.schema.json'));
check(table, 'table --check', run(['table', '--check']));
checked++;
console.log(`schema_check: ${checked} outputs against docs/*.schema.json: ${failures} failing`);
process.exit(failures === 0 ? 0 : 1);
