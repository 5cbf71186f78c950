// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The rules as a setting of the page: the deck (8 or 4 reyes) and the match (to 40, 35 or 30).
// Every figure under them is the command's under --reyes and --to; the setting is kept, written in
// every address and read from one; an address without rules opens as it always has, under the
// standard game's; the card slots offer a deck's own cards; the trainer deals and grades from the
// chosen deck; and the Chuleta draws each deck's own data at the scores the players count.

import { type Page, expect, test } from '@playwright/test';

import {
  ANY_SIZE,
  cli,
  expectAnalysisFigures,
  expectOwnHandFigures,
  failOnPageErrors,
  ownSweep,
} from './helpers';

failOnPageErrors();

async function open(page: Page, address: string, lang = 'es') {
  await page.goto('about:blank'); // the same address again must be read afresh
  await page.goto(`./?lang=${lang}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
}

async function expectRules(page: Page, reyes: string, to: string) {
  await expect(page.locator('#rules-reyes')).toHaveValue(reyes);
  await expect(page.locator('#rules-to')).toHaveValue(to);
}

// Shares of both hands and of my own, each under other rules, and one of a match to 40 with the
// cards 4 reyes adds: the command's figures to the last digit.
const ANALYSES: Array<[string, string, string]> = [
  ['#4reyes/a30/1,2,3,12-4,7,10,10-20-mano', '4', '30'],
  ['#a35/1,1,12,12-4,7,10,10-34-postre', '8', '35'],
  ['#4reyes/2,2,3,3-1,5,12,12-38-mano', '4', '40'],
  ['#a30/7,7,7,10-5,5,6,6-29-postre', '8', '30'],
];
const OWN_HANDS: Array<[string, string, string]> = [
  ['#4reyes/a30/mis-cartas/1,2,3,12-1-20-mano', '4', '30'],
  ['#a35/mis-cartas/1,1,12,12-2-33-postre-reyes=2', '8', '35'],
];

test("a share under other rules shows the command's figures, and the setting shows its rules", async ({
  page,
}) => {
  for (const [address, reyes, to] of ANALYSES) {
    await open(page, address);
    await expectRules(page, reyes, to);
    await expectAnalysisFigures(page, address);
    await expect(page).toHaveURL(new RegExp(`${address.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`));
  }
  for (const [address, reyes, to] of OWN_HANDS) {
    await open(page, address);
    await expectRules(page, reyes, to);
    await expectOwnHandFigures(page, address, 'es');
  }
});

test('the request in one line names rules other than the standard game', ANY_SIZE, async ({ page }) => {
  await open(page, '#4reyes/a30/1,2,3,12-4,7,10,10-20-mano');
  // The link to my own cards, and back, keeps the rules.
  await expect(page.locator('#to-own-hand-cards')).toHaveAttribute(
    'href',
    '#4reyes/a30/mis-cartas/1,2,3,12-1-20-mano',
  );
  await expect(page.locator('#request-asked')).toHaveText(
    'as, dos, tres, rey y 4, 7, sota, sota · rival a 20 · mano · 4 reyes, a 30',
  );
  await open(page, '#4reyes/a30/1,2,3,12-4,7,10,10-20-mano', 'en');
  await expect(page.locator('#request-asked')).toHaveText(
    'ace, 2, 3, king and 4, 7, jack, jack · rivals at 20 · mano · 4 reyes, to 30',
  );
  // Under the standard game's, as it always read.
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  await expect(page.locator('#request-asked')).toHaveText(
    'as/dos, as/dos, rey/tres, rey/tres y 4, 7, sota, sota · rival a 20 · mano',
  );
});

test('the setting is kept across a reload and written in every address', ANY_SIZE, async ({ page }) => {
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  await expectRules(page, '8', '40');
  await page.locator('#rules-reyes').selectOption('4');
  await expect(page).toHaveURL(/#4reyes\/1,1,12,12-4,7,10,10-20-mano$/);
  await page.locator('#rules-to').selectOption('30');
  await expect(page).toHaveURL(/#4reyes\/a30\/1,1,12,12-4,7,10,10-20-mano$/);
  await expectAnalysisFigures(page, '#4reyes/a30/1,1,12,12-4,7,10,10-20-mano');
  // The score box follows the match.
  await expect(page.locator('#score-help')).toHaveText('de 0 a 29');
  // Every section link is under the rules.
  for (const [id, pattern] of [
    ['#to-analysis', /^#4reyes\/a30\/1,1,12,12-4,7,10,10-20-mano$/],
    ['#to-own-hand', /^#4reyes\/a30\/mis-cartas\//],
    ['#to-trainer', /^#4reyes\/a30\/entrenador$/],
    ['#to-atlas', /^#4reyes\/a30\/chuleta$/],
  ] as const) {
    await expect(page.locator(id)).toHaveAttribute('href', pattern);
  }
  // A page opened with no address opens under the rules kept.
  await page.goto('./?lang=es');
  await expect(page.locator('#loading')).toBeHidden();
  await expectRules(page, '4', '30');
  await expect(page).toHaveURL(/#4reyes\/a30\/1,1,12,12-4,7,10,10-20-mano$/);
  await page.reload();
  await expectRules(page, '4', '30');
  // A form change keeps the rules in the address.
  await page.locator('#score').fill('25');
  await expect(page).toHaveURL(/#4reyes\/a30\/1,1,12,12-4,7,10,10-25-mano$/);
  // A score past the match is the score box's own error, naming the match's range.
  await page.locator('#score').fill('35');
  await expect(page.locator('#score-error')).toHaveText(/29/);
});

test(
  'an address without rules opens as it always has, under the standard game',
  ANY_SIZE,
  async ({ page }) => {
    await open(page, '#4reyes/a30/1,2,3,12-4,7,10,10-20-mano');
    await expectRules(page, '4', '30');
    const address = '#1,1,12,12-4,7,10,10-20-mano';
    await open(page, address);
    await expectRules(page, '8', '40');
    await expect(page).toHaveURL(/#1,1,12,12-4,7,10,10-20-mano$/);
    await expectAnalysisFigures(page, address);
    // The rules' figures differ from the standard game's, so the comparison above tells them apart.
    expect(cli('#4reyes/a30/1,1,12,12-4,7,10,10-20-mano').opening).not.toEqual(cli(address).opening);
    await expect(page.locator('#to-trainer')).toHaveAttribute('href', '#entrenador');
    // The rules the reader chose stay kept for a page opened with no address.
    await page.goto('./?lang=es');
    await expectRules(page, '4', '30');
  },
);

test('the card slots offer dos and tres in 4 reyes only', ANY_SIZE, async ({ page }) => {
  const options = (select: string) =>
    page
      .locator(`${select} option:not([value=""])`)
      .evaluateAll((all) => all.map((o) => [(o as HTMLOptionElement).value, o.textContent]));
  const eight = [
    ['1', 'as/dos'],
    ['4', '4'],
    ['5', '5'],
    ['6', '6'],
    ['7', '7'],
    ['10', 'sota'],
    ['11', 'caballo'],
    ['12', 'rey/tres'],
  ];
  const four = [
    ['1', 'as'],
    ['2', 'dos'],
    ['3', 'tres'],
    ['4', '4'],
    ['5', '5'],
    ['6', '6'],
    ['7', '7'],
    ['10', 'sota'],
    ['11', 'caballo'],
    ['12', 'rey'],
  ];
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  expect(await options('#p1c1')).toEqual(eight);
  await page.locator('#rules-reyes').selectOption('4');
  expect(await options('#p1c1')).toEqual(four);
  expect(await options('#p2c4')).toEqual(four);
  // A dos picked is a card of its own.
  await page.locator('#p1c1').selectOption('2');
  await expect(page).toHaveURL(/#4reyes\/2,1,12,12-/);
  // Back in 8 reyes the dos is no card; the refusal says how the deck writes it.
  await page.locator('#rules-reyes').selectOption('8');
  await expect(page.locator('#message')).toContainText('un dos se escribe 1');
  expect(await options('#p1c1')).toEqual(eight);
  // The own-hand view and the Chuleta's hand offer the deck's cards too.
  await open(page, '#4reyes/mis-cartas/1,2,3,12-1-20-mano');
  expect(await options('#oh-card1')).toEqual(four);
  await expect(page.locator('#oh-card2')).toHaveValue('2');
  await open(page, '#4reyes/chuleta/mano-1');
  expect(await options('#atlas-card1')).toEqual(four);
  await open(page, '#chuleta/mano-1');
  expect(await options('#atlas-card1')).toEqual(eight);
  // In English as the catalogue names them.
  await open(page, '#4reyes/1,2,3,12-4,7,10,10-20-mano', 'en');
  expect((await options('#p1c1')).map(([, words]) => words)).toEqual([
    'ace',
    '2',
    '3',
    '4',
    '5',
    '6',
    '7',
    'jack',
    'knight',
    'king',
  ]);
});

test('the trainer deals from the chosen deck and grades on its values', ANY_SIZE, async ({ page }) => {
  // Seed 7 deals our team threes, which 8 reyes would count as kings.
  await open(page, '#4reyes/a30/entrenador/7');
  await expectRules(page, '4', '30');
  await expect(page.locator('#deal .rules-line')).toHaveText('Reglas: 4 reyes, a 30');
  const analysis = (await page.locator('#round-analysis').getAttribute('href'))!;
  expect(analysis).toMatch(/^#4reyes\/a30\/[^-]*\b3\b/);
  const json = cli(analysis);
  expect(json.request.rules).toEqual({ reyes: 4, to: 30 });
  const shown = async (choice: string) =>
    Number(
      await page
        .locator(`.step[data-stage="opening"] td.value[data-choice="${choice}"]`)
        .getAttribute('data-exact'),
    );
  // The worst opening, graded by what it costs against the best with the deck's values.
  const offered = json.offered as string[];
  const worst = offered.reduce((a, b) => (json.opening[a] <= json.opening[b] ? a : b));
  await page.locator(`.step[data-stage="opening"] button[data-choice="${worst}"]`).click();
  for (const key of offered) expect(await shown(key), key).toBe(json.opening[key]);
  const best = Math.max(...offered.map((k) => json.opening[k] as number));
  const cost = (best - json.opening[worst]) * 100;
  const verdict = cost <= 0.5 ? 'buena' : cost <= 2 ? 'dudosa' : cost <= 5 ? 'mala' : 'muy-mala';
  await expect(page.locator('.step[data-stage="opening"] .verdict')).toHaveClass(
    new RegExp(`verdict-${verdict}`),
  );
  // The next round of the series is dealt under the same rules.
  await page.locator('#next-round').click();
  await expect(page).toHaveURL(/#4reyes\/a30\/entrenador\/\d+$/);
  // The score range offers the match's scores, 0 to 27 in a match to 30.
  await expect(page.locator('#score-to option')).toHaveCount(28);
  // The record's links replay the deal under its rules.
  await expect(page.locator('#worst a.replay').first()).toHaveAttribute(
    'href',
    /^#4reyes\/a30\/entrenador\//,
  );
});

// The opening best at every score of my own cards, as `mus39 sweep` gives them under the rules.
function commandBest(hand: string, seat: string, position: string, rules: string[]): string[] {
  const sweep = ownSweep<{ score: number; best: string[] }>(hand, seat, position, rules);
  return sweep.map((s) => [...s.best].sort().join(','));
}

test(
  "the Chuleta in 4 reyes, a 30: each deck's data at the scores the players count",
  ANY_SIZE,
  async ({ page }) => {
    const hand = '2,3,7,12';
    const expected = commandBest(hand, '2', 'postre', ['--reyes', '4', '--to', '30']);
    expect(expected).toHaveLength(30);
    // The hand's best openings are told apart from the other deck's and the other match's, so that
    // data of either read in their place fails below.
    expect(commandBest(hand, '2', 'postre', ['--reyes', '4', '--to', '35']).slice(0, 30)).not.toEqual(
      expected,
    );
    await open(page, '#4reyes/a30/chuleta/postre-2');
    await expectRules(page, '4', '30');
    await expect(page.locator('#atlas-rules')).toHaveText('Reglas: 4 reyes, a 30');
    // Every hand of the deck, 715 with 4 reyes, over the match's thirty scores.
    await expect(page.locator('#atlas-sheet tbody th.hand')).toHaveCount(715);
    await expect(page.locator('#atlas-sheet thead th.col-score')).toHaveCount(30);
    const row = page.locator(`#atlas-sheet tr:has(th.hand[data-hand="${hand}"]) td.cell`);
    const shown = await row.evaluateAll((cells) =>
      cells.map((c) => ((c as HTMLElement).dataset.best ?? '').split(',').sort().join(',')),
    );
    expect(shown).toEqual(expected);
    // The hand looked up: its cards picked in any order, its thirty scores a tap each.
    for (const [i, value] of ['12', '3', '7', '2'].entries()) {
      await page.locator(`#atlas-card${i + 1}`).selectOption(value);
    }
    await expect(page.locator('#atlas-row .score-cell')).toHaveCount(30);
    await page.locator('#atlas-row .score-cell[data-score="29"]').click();
    const address = '#4reyes/a30/mis-cartas/2,3,7,12-2-29-postre';
    await expect(page).toHaveURL(new RegExp(`${address.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`));
    await expectRules(page, '4', '30');
    await expectOwnHandFigures(page, address, 'es');
    expect([...cli(address).best].sort().join(',')).toBe(expected[29]);
    // The standard game's sheet, from its own data, in the same page.
    await open(page, '#chuleta/postre-2');
    await expect(page.locator('#atlas-sheet tbody th.hand')).toHaveCount(330);
    await expect(page.locator('#atlas-sheet thead th.col-score')).toHaveCount(40);
    await expect(page.locator('#atlas-rules')).toBeHidden();
  },
);

test('the setting changes the Chuleta and the trainer it is on', ANY_SIZE, async ({ page }) => {
  await open(page, '#chuleta/mano-1');
  await expect(page.locator('#atlas-sheet tbody th.hand')).toHaveCount(330);
  await page.locator('#rules-reyes').selectOption('4');
  await expect(page).toHaveURL(/#4reyes\/chuleta\/mano-1$/);
  await expect(page.locator('#atlas-sheet tbody th.hand')).toHaveCount(715);
  // The position and seat chosen keep the rules.
  await page.locator('input[name="atlas-position"][value="postre"]').check();
  await expect(page).toHaveURL(/#4reyes\/chuleta\/postre-1$/);
  await page.locator('#rules-to').selectOption('35');
  await expect(page).toHaveURL(/#4reyes\/a35\/chuleta\/postre-1$/);
  await expect(page.locator('#atlas-sheet thead th.col-score')).toHaveCount(35);
  await open(page, '#entrenador/7');
  await page.locator('#rules-reyes').selectOption('4');
  await expect(page).toHaveURL(/#4reyes\/entrenador\/7$/);
  const analysis = (await page.locator('#round-analysis').getAttribute('href'))!;
  expect(analysis).toMatch(/^#4reyes\//);
});
