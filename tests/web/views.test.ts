// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Con mis cartas" view, the trainer's table mode and the Chuleta, as a player uses them: the
// own-hand figures of the command line in Spanish and English, at phone and desktop size; a
// refused address shown as written; a quick run of changes that never leaves the figures of an
// older request; a round of table mode graded on what it showed; a cell of the cheat sheet that is
// the own-hand analysis and opens it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

import {
  CLI,
  type Lang,
  cli,
  ANY_SIZE,
  exactText,
  expectOwnHandFigures,
  failOnPageErrors,
  reference,
} from './helpers';

failOnPageErrors();

async function openOwnHand(page: Page, address: string, lang: Lang = 'es') {
  await page.goto('about:blank');
  await page.goto(`./?lang=${lang}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
  await expect(page.locator('#oh-results')).toBeVisible();
  await expect(page.locator('#oh-results')).not.toHaveClass(/stale/);
}

for (const [lang, address] of [
  ['es', '#mis-cartas/1,1,12,12-1-20-mano'],
  ['en', '#mis-cartas/4,5,11,12-2-33-postre-reyes=1,no-juego'],
] as const) {
  test(`the own-hand view shows the command's figures (${lang})`, async ({ page }) => {
    await openOwnHand(page, address, lang);
    await expectOwnHandFigures(page, address, lang);
    // The form as the address says, the signs in their choices.
    await expect(page.locator('#oh-card4')).toHaveValue('12');
    if (lang === 'en') {
      await expect(page.locator('#oh-sign-reyes1')).toHaveValue('yes');
      await expect(page.locator('#oh-sign-juego')).toHaveValue('no');
    }
    // Nothing runs off the screen, at phone as at desktop size.
    const width = page.viewportSize()!.width;
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(width);
    // The view's own chart arrives after the figures.
    await expect(page.locator('#oh-chart svg')).toBeVisible();
  });
}

test('the form follows every change, and the newest request wins', ANY_SIZE, async ({ page }) => {
  await openOwnHand(page, '#mis-cartas/1,1,12,12-1-20-mano');
  // A quick run of changes: only the last one's figures may stay.
  const score = page.locator('#oh-score');
  for (const n of ['3', '31', '35']) await score.fill(n);
  await page.locator('#oh-request').getByLabel('Postre', { exact: true }).check();
  await page.locator('#oh-signs > summary').click();
  await page.locator('#oh-sign-pares').selectOption('yes');
  const address = '#mis-cartas/1,1,12,12-1-35-postre-pares';
  await expect(page).toHaveURL(new RegExp(`${address}$`));
  await expect(page.locator('#oh-results')).not.toHaveClass(/stale/);
  await expectOwnHandFigures(page, address, 'es');
  // The other view, with these cards as player 1's.
  await page.goto('./?lang=es#1,1,12,12-4,7,10,10-35-postre');
  await expect(page.locator('#to-own-hand-cards')).toHaveAttribute(
    'href',
    '#mis-cartas/1,1,12,12-1-35-postre',
  );
});

test('a refused own-hand address is shown as written, its field marked', ANY_SIZE, async ({ page }) => {
  for (const [lang, address, field, message] of [
    ['es', '#mis-cartas/1,1,13,12-1-20-mano', '#oh-card3', 'Mi carta 3 vale 13'],
    ['en', '#mis-cartas/1,1,12,12-3-20-mano', 'input[name="oh-seat"]', 'Seat 3 is not a seat'],
    ['en', '#mis-cartas/1,1,x,12-1-20-mano', '#oh-card3', "the card 'x' is not a number"],
    ['es', '#mis-cartas/1,1,12,12-1-20-mano-reyes=4,ases=1', '#oh-sign-reyes4', 'cumple todas las señas'],
  ] as const) {
    await page.goto('about:blank');
    await page.goto(`./?lang=${lang}${address}`);
    await expect(page.locator('#oh-message')).toContainText(message);
    await expect(page.locator('#oh-results')).toBeHidden();
    await expect(page.locator(field).first()).toHaveAttribute('aria-invalid', 'true');
    await expect(page.locator('#oh-card1')).toHaveValue('1');
  }
});

test(
  'table mode: my cards and the signs, picks graded on what I was shown, then the reveal',
  ANY_SIZE,
  async ({ page }) => {
    await page.goto('./?lang=es#entrenador/mesa/7');
    await expect(page.locator('#table-mode')).toBeChecked();
    await expect(page.locator('#deal .playing-card')).toHaveCount(4);
    await expect(page.locator('#deal .signs-shown')).toBeVisible();
    const own = cli((await page.locator('#round-own-hand').getAttribute('href'))!);
    await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
    for (const key of own.offered as string[]) {
      const shown = page.locator(`.step[data-stage="opening"] td.value[data-choice="${key}"]`);
      expect(Number(await shown.getAttribute('data-exact'))).toBe(own.opening[key]);
    }
    for (const stage of ['pares', 'juego']) {
      const wait = page.locator(`.step[data-stage="${stage}"] button[data-choice="wait"]:not(:disabled)`);
      if ((await wait.count()) > 0) await wait.click();
    }
    await expect(page.locator('#reveal')).toBeVisible();
    await expect(page.locator('#rivals .playing-card')).toHaveCount(12);
    await expect(page.locator('#outcome li').first()).toContainText('Salida');
    await expect(page.locator('.verdict').first()).toBeVisible();
    // Back to the other mode.
    await page.locator('#table-mode').uncheck();
    await expect(page).toHaveURL(/#entrenador\/\d+$/);
    await expect(page.locator('#deal .playing-card')).toHaveCount(8);
  },
);

test(
  'a cell of the cheat sheet is the own-hand analysis, and opens it by tap or key',
  ANY_SIZE,
  async ({ page }) => {
    await page.goto('./?lang=es#chuleta/postre-2');
    const row = page.locator('tr', { has: page.locator('th.hand[data-hand="1,4,11,12"]') });
    const cell = row.locator('td.cell[data-score="35"]');
    await expect(cell).toBeVisible();
    const json = cli('#mis-cartas/1,4,11,12-2-35-postre');
    expect(await cell.getAttribute('data-best')).toBe(json.best.join(','));
    const values = (json.offered as string[]).map((k) => json.opening[k] as number).sort((a, b) => b - a);
    expect(Number(await cell.getAttribute('data-margin'))).toBe(Math.round(10_000 * (values[0] - values[1])));
    await cell.click();
    await expect(page).toHaveURL(/#mis-cartas\/1,4,11,12-2-35-postre$/);
    await expect(page.locator('#oh-results')).toBeVisible();
    await expect(page.locator('#oh-opening .value[data-decision="esperar"] .figure')).toBeVisible();
    // From the keyboard: the sheet's cell in the tab order, the arrows, Enter.
    await page.goBack();
    await expect(page.locator('#atlas-view')).toBeVisible();
    await page.locator('td.cell[tabindex="0"]').focus();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    const first = await page.locator('tbody tr:not(.group) th.hand').nth(1).getAttribute('data-hand');
    await expect(page).toHaveURL(new RegExp(`#mis-cartas/${first}-2-1-postre$`));
  },
);

// The trainer's table mode reuses the trainer's own steps, checked in trainer.test.ts.
test('no serious accessibility violations in the own-hand view', ANY_SIZE, async ({ page }) => {
  await openOwnHand(page, '#mis-cartas/1,1,12,12-1-20-mano-reyes=2');
  const results = await new AxeBuilder({ page }).analyze();
  const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
});

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// The links between the analyses are the module's: the own-hand analysis of player 1's cards, in
// seat 1, at the request's score and position; the way back to the request left; the section
// links to the last request of each view.
test('from the analysis to my own cards and back, the request kept', ANY_SIZE, async ({ page }) => {
  for (const [analysis, own] of [
    ['#12,1,5,4-10,7,7,7-33-postre', '#mis-cartas/12,1,5,4-1-33-postre'],
    ['#7,7,7,10-5,5,6,6-0-mano', '#mis-cartas/7,7,7,10-1-0-mano'],
  ]) {
    await page.goto('about:blank');
    await page.goto(`./?lang=es${analysis}`);
    await expect(page.locator('#results')).toBeVisible();
    await page.locator('#to-own-hand-cards').click();
    await expect(page).toHaveURL(new RegExp(`${escaped(own)}$`));
    await expect(page.locator('#oh-results')).toBeVisible();
    const [cards, , score, position] = own.replace('#mis-cartas/', '').split('-');
    for (const [i, value] of cards.split(',').entries()) {
      await expect(page.locator(`#oh-card${i + 1}`)).toHaveValue(value);
    }
    await expect(page.locator('input[name="oh-seat"][value="1"]')).toBeChecked();
    await expect(page.locator('#oh-score')).toHaveValue(score);
    await expect(page.locator(`input[name="oh-position"][value="${position}"]`)).toBeChecked();
    await page.locator('#oh-exact').check();
    await expect(page.locator('#oh-opening .value[data-decision="mayor"] .figure')).toHaveText(
      exactText(cli(own).opening.mayor),
    );
    await expect(page.locator('#to-analysis')).toHaveAttribute('href', analysis);
    await page.locator('#to-two-hands').click();
    await expect(page).toHaveURL(new RegExp(`${escaped(analysis)}$`));
    await expect(page.locator('#results')).toBeVisible();
    await expect(page.locator('#p1c1')).toHaveValue(analysis.slice(1).split(',')[0]);
    await expect(page.locator('#to-own-hand')).toHaveAttribute('href', own);
  }
});

// A change in a form writes the address the module writes for it: the canonical one, which opened
// anew fills the form as it was.
test('a form writes the address a link to its request has', ANY_SIZE, async ({ page }) => {
  const cases: Array<[string, string, string, (page: Page) => Promise<void>, string]> = [
    [
      'a card',
      '#request',
      '#1,1,12,12-4,7,10,10-20-mano',
      (p) => p.locator('#p2c4').selectOption('12'),
      '#1,1,12,12-4,7,10,12-20-mano',
    ],
    [
      'the score',
      '#request',
      '#1,1,12,12-4,7,10,10-20-mano',
      (p) => p.locator('#score').fill('7'),
      '#1,1,12,12-4,7,10,10-7-mano',
    ],
    [
      'the position',
      '#request',
      '#1,1,12,12-4,7,10,10-20-mano',
      (p) => p.locator('#request input[value="postre"]').check(),
      '#1,1,12,12-4,7,10,10-20-postre',
    ],
    [
      'my card',
      '#oh-request',
      '#mis-cartas/1,1,12,12-1-20-mano',
      (p) => p.locator('#oh-card2').selectOption('4'),
      '#mis-cartas/1,4,12,12-1-20-mano',
    ],
    [
      'my seat',
      '#oh-request',
      '#mis-cartas/1,1,12,12-1-20-mano',
      (p) => p.locator('#oh-request input[name="oh-seat"][value="2"]').check(),
      '#mis-cartas/1,1,12,12-2-20-mano',
    ],
    [
      'a sign not held',
      '#oh-request',
      '#mis-cartas/1,1,12,12-1-20-mano-reyes=2',
      (p) => p.locator('#oh-sign-juego').selectOption('no'),
      '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego',
    ],
    [
      'a sign let go',
      '#oh-request',
      '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego',
      (p) => p.locator('#oh-sign-reyes2').selectOption(''),
      '#mis-cartas/1,1,12,12-1-20-mano-no-juego',
    ],
  ];
  const fields = (page: Page, form: string) =>
    page
      .locator(form)
      .evaluate((f) =>
        [...(f as HTMLFormElement).elements].map((e) =>
          e instanceof HTMLInputElement && e.type === 'radio' ? e.checked : (e as HTMLInputElement).value,
        ),
      );
  for (const [what, form, from, change, written] of cases) {
    await page.goto('about:blank');
    await page.goto(`./?lang=es${from}`);
    await expect(page.locator(form).locator('select').first()).not.toHaveValue('');
    await change(page);
    await expect(page, what).toHaveURL(new RegExp(`${escaped(written)}$`));
    expect(reference(`read-es ${written}`)[0].address, what).toBe(written);
    const before = await fields(page, form);
    await page.goto('about:blank');
    await page.goto(`./?lang=es${written}`);
    await expect(page.locator(form).locator('select').first()).not.toHaveValue('');
    expect(await fields(page, form), what).toEqual(before);
  }
});

// An address of the cheat sheet that names no sheet is the sheet's own refusal, in its view.
test("a Chuleta address that names no sheet says so in the Chuleta's view", ANY_SIZE, async ({ page }) => {
  for (const [lang, address] of [
    ['es', '#chuleta/x-9'],
    ['es', '#chuleta/'],
    ['en', '#chuleta/mano-3'],
  ] as const) {
    await page.goto('about:blank');
    await page.goto(`./?lang=${lang}${address}`);
    await expect(page.locator('#atlas-view')).toBeVisible();
    await expect(page.locator('#analysis-view')).toBeHidden();
    await expect(page.locator('#atlas-message')).toHaveText(
      reference(`read-${lang} ${address}`)[0].error.message,
    );
    await expect(page.locator('#atlas-sheet td.cell')).toHaveCount(0);
  }
  // The form then names one.
  await page.locator('#atlas-form input[value="postre"]').check();
  await page.locator('#atlas-form input[name="atlas-seat"][value="2"]').check();
  await expect(page).toHaveURL(/#chuleta\/postre-2$/);
  await expect(page.locator('#atlas-message')).toBeHidden();
  await expect(page.locator('#atlas-sheet td.cell').first()).toBeVisible();
});

// The sheet is the one the command prints (mus39 atlas --chart): every hand's label and every
// cell's colour, by the printed sheet's colours (report/svg/atlas_sheet.cpp).
test("the Chuleta's labels and colours are the command's printed sheet", ANY_SIZE, async ({ page }) => {
  test.setTimeout(120_000);
  const OPENINGS: Record<string, string> = { '#b0008c': 'm', '#c98a00': 'e', '#1f5fd1': 'q' };
  const SHADES: Record<string, string> = { '0.22': '0', '0.45': '1', '0.70': '2', '1.00': '3' };
  const folder = mkdtempSync(join(tmpdir(), 'mus39-sheet-'));
  try {
    for (const [lang, position, seat] of [
      ['es', 'postre', '2'],
      ['en', 'mano', '1'],
    ] as const) {
      const file = join(folder, `${position}-${seat}.svg`);
      execFileSync(CLI, ['atlas', '--chart', file, '--position', position, '--seat', seat, '--lang', lang], {
        stdio: 'ignore',
      });
      // Each hand a group: its label, its marks, then a run of cells of one colour to a rectangle.
      const printed = [
        ...readFileSync(file, 'utf8').matchAll(/<g class="hand" data-hand="([^"]*)">(.*?)<\/g>/g),
      ].map(([, hand, row]) => {
        const runs = [
          ...row.matchAll(
            /<rect [^>]*width="([\d.]+)"[^>]*fill="(#[0-9a-f]+)"(?: fill-opacity="([\d.]+)")?/g,
          ),
        ];
        const total = runs.reduce((sum, [, width]) => sum + Number(width), 0);
        const classes = runs.flatMap(([, width, fill, opacity]) => {
          const shown =
            fill === '#6b6b6b'
              ? 'tie'
              : fill === '#d9d9d9'
                ? 'none'
                : `${OPENINGS[fill]}${SHADES[opacity ?? '1.00']}`;
          return Array<string>(Math.round((40 * Number(width)) / total)).fill(shown);
        });
        const [label, marks] = [...row.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map(([, text]) => text);
        return [hand, label, marks, classes.join(' ')];
      });
      expect(printed).toHaveLength(330);
      await page.goto('about:blank');
      await page.goto(`./?lang=${lang}#chuleta/${position}-${seat}`);
      await expect(page.locator('#atlas-sheet td.cell').first()).toBeVisible();
      const shown = await page
        .locator('#atlas-sheet tbody tr:not(.group)')
        .evaluateAll((rows) =>
          rows.map((row) => [
            row.querySelector<HTMLElement>('th.hand')!.dataset.hand!,
            row.querySelector('th.hand')!.firstChild!.textContent!,
            row.querySelector('th.hand .row-marks')?.textContent ?? '',
            [...row.querySelectorAll('td.cell')].map((c) => c.className.replace('cell ', '')).join(' '),
          ]),
        );
      // Every hand's label, its marks (the legend's p, m, d, j and 31) and cells as printed; on
      // the page, each group in the order a player looks a hand up, by its highest card and then
      // the next.
      const byHand = (rows: string[][]) => new Map(rows.map(([hand, ...rest]) => [hand, rest]));
      expect(byHand(shown)).toEqual(byHand(printed));
      const groups = await page
        .locator('#atlas-sheet tbody')
        .evaluate((body) =>
          [...body.children].reduce<string[][]>(
            (all, row) =>
              row.classList.contains('group')
                ? [...all, []]
                : (all[all.length - 1].push((row.querySelector('th.hand') as HTMLElement).dataset.hand!),
                  all),
            [],
          ),
        );
      const highFirst = (hand: string) =>
        hand
          .split(',')
          .map(Number)
          .reverse()
          .map((v) => String(v).padStart(2, '0'))
          .join('');
      for (const group of groups) {
        expect(group).toEqual([...group].sort((a, b) => highFirst(b).localeCompare(highFirst(a))));
      }
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
