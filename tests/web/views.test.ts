// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The "Con mis cartas" view, the trainer's table mode and the Chuleta, as a player uses them: the
// own-hand figures of the command line in Spanish and English, at phone and desktop size; a
// refused address shown as written; the worker's "calculando…" that goes away and never leaves
// the figures of an older request; a round of table mode graded on what it showed; a cell of the
// cheat sheet that is the own-hand analysis and opens it.
import { execFileSync } from 'node:child_process';

import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

const CLI = process.env.MUS39_CLI ?? 'build/release/cli/mus39';

type Lang = 'es' | 'en';

test.beforeEach(async ({ page }) => {
  page.on('pageerror', (error) => {
    throw error;
  });
});

// The command's own-hand analysis of an address: CARDS-SEAT-SCORE-POSITION[-SIGNS].
function cli(address: string) {
  const [cards, seat, score, position, ...rest] = address.replace(/^.*#mis-cartas\//, '').split('-');
  const signs = rest.join('-');
  const args = [
    'analyze',
    cards,
    '--seat',
    seat,
    '--score',
    score,
    '--position',
    position,
    '--format',
    'json',
  ];
  for (const sign of signs ? signs.split(',') : []) {
    if (sign.startsWith('no-')) args.push('--partner-not', sign.slice(3));
    else args.push('--partner', sign);
  }
  return JSON.parse(execFileSync(CLI, args).toString());
}

// Where the size of the screen changes nothing, once, at desktop size.
const desktopOnly = () => test.skip(test.info().project.name !== 'desktop', 'the same at any size');

const exactText = (v: number | null, lang: Lang) =>
  v === null ? '—' : lang === 'es' ? String(v).replace('.', ',') : String(v);

async function openOwnHand(page: Page, address: string, lang: Lang = 'es') {
  await page.goto('about:blank');
  await page.goto(`./?lang=${lang}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
  await expect(page.locator('#oh-results')).toBeVisible();
  await expect(page.locator('#oh-results')).not.toHaveClass(/stale/);
}

// Every figure of the view against the command: the opening, and Pares and Juego by what the
// partner declares (a declaration no partner hand makes shows no table and has no weight).
async function expectCommandFigures(page: Page, address: string, lang: Lang) {
  const json = cli(address);
  await page.locator('#oh-exact').check();
  for (const key of ['mayor', 'esperar', 'pequena']) {
    const shown = page.locator(`#oh-opening .value[data-decision="${key}"] .figure`);
    if (json.offered.includes(key)) await expect(shown).toHaveText(exactText(json.opening[key], lang));
    else await expect(shown).toHaveCount(0);
  }
  for (const [stage, count] of [
    ['pares', 4],
    ['juego', 16],
  ] as const) {
    if (!json[stage].offered) continue;
    const tables = json[stage].byPartner as Array<{
      weight: number[];
      bet: Array<number | null>;
      wait: Array<number | null>;
    }>;
    for (const [partner, table] of tables.entries()) {
      const scope = `#oh-${stage} [data-partner="${partner}"]`;
      if (table.weight.every((w) => w === 0)) {
        await expect(page.locator(`${scope} table`)).toHaveCount(0);
        continue;
      }
      // Reasons stand where the team cannot bet; the figures are checked where there are some.
      const shown = await page
        .locator(`${scope} .value[data-stage="${stage}"]`)
        .evaluateAll((cells) =>
          cells.map((c) => [
            (c as HTMLElement).dataset.decision,
            Number((c as HTMLElement).dataset.situation),
            c.classList.contains('unavailable') ? null : (c.querySelector('.figure')?.textContent ?? ''),
          ]),
        );
      expect(shown).toHaveLength(2 * count);
      for (const [choice, i, text] of shown as Array<['bet' | 'wait', number, string | null]>) {
        if (text === null) continue;
        expect(text, `${stage} ${partner} ${choice} ${i}`).toBe(exactText(table[choice][i], lang));
      }
    }
  }
}

for (const [lang, address] of [
  ['es', '#mis-cartas/1,1,12,12-1-20-mano'],
  ['en', '#mis-cartas/4,5,11,12-2-33-postre-reyes=1,no-juego'],
] as const) {
  test(`the own-hand view shows the command's figures (${lang})`, async ({ page }) => {
    await openOwnHand(page, address, lang);
    await expectCommandFigures(page, address, lang);
    // The form as the address says, the signs in their choices.
    await expect(page.locator('#oh-card4')).toHaveValue('12');
    if (lang === 'en') {
      await expect(page.locator('#oh-sign-reyes1')).toHaveValue('yes');
      await expect(page.locator('#oh-sign-juego')).toHaveValue('no');
    }
    // Nothing runs off the screen, at phone as at desktop size.
    const width = page.viewportSize()!.width;
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(width);
    // The view's own chart arrives after the figures, and "calculando…" goes.
    await expect(page.locator('#oh-chart svg')).toBeVisible();
    await expect(page.locator('#oh-working')).toBeHidden();
  });
}

test('the form follows every change, and the newest request wins', async ({ page }) => {
  desktopOnly();
  await openOwnHand(page, '#mis-cartas/1,1,12,12-1-20-mano');
  // A quick run of changes: only the last one's figures may stay.
  const score = page.locator('#oh-score');
  for (const n of ['3', '31', '35']) await score.fill(n);
  await page.locator('#oh-request').getByLabel('Postre', { exact: true }).check();
  await page.locator('#oh-signs > summary').click();
  await page.locator('#oh-sign-pares').selectOption('yes');
  const address = '#mis-cartas/1,1,12,12-1-35-postre-pares';
  await expect(page).toHaveURL(new RegExp(`${address}$`));
  await expect(page.locator('#oh-working')).toBeHidden();
  await expect(page.locator('#oh-results')).not.toHaveClass(/stale/);
  await expectCommandFigures(page, address, 'es');
  // The other view, with these cards as player 1's.
  await page.goto('./?lang=es#1,1,12,12-4,7,10,10-35-postre');
  await expect(page.locator('#to-own-hand-cards')).toHaveAttribute(
    'href',
    '#mis-cartas/1,1,12,12-1-35-postre',
  );
});

test('a refused own-hand address is shown as written, its field marked', async ({ page }) => {
  desktopOnly();
  for (const [lang, address, field, message] of [
    ['es', '#mis-cartas/1,1,13,12-1-20-mano', '#oh-card3', 'Mi carta 3 vale 13'],
    ['en', '#mis-cartas/1,1,12,12-3-20-mano', 'input[name="oh-seat"]', 'seat 3 is not a seat'],
    ['en', '#mis-cartas/1,1,x,12-1-20-mano', '#oh-card3', "the card 'x' is not a number"],
    ['es', '#mis-cartas/1,1,12,12-1-20-mano-reyes=4,ases=1', '#oh-sign-reyes4', 'cumple todas las señas'],
  ] as const) {
    await page.goto('about:blank');
    await page.goto(`./?lang=${lang}${address}`);
    await expect(page.locator('#oh-message')).toContainText(message);
    await expect(page.locator('#oh-results')).toBeHidden();
    await expect(page.locator(field).first()).toHaveAttribute('aria-invalid', 'true');
    await expect(page.locator('#oh-card1')).toHaveValue('1');
    await expect(page.locator('#oh-working')).toBeHidden();
  }
});

test('table mode: my cards and the signs, picks graded on what I was shown, then the reveal', async ({
  page,
}) => {
  desktopOnly();
  await page.goto('./?lang=es#entrenador/mesa/7');
  await expect(page.locator('#table-mode')).toBeChecked();
  await expect(page.locator('#deal .playing-card')).toHaveCount(4);
  await expect(page.locator('#deal .signs-shown')).toBeVisible();
  const own = cli((await page.locator('#round-analysis').getAttribute('href'))!);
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
});

test('a cell of the cheat sheet is the own-hand analysis, and opens it by tap or key', async ({ page }) => {
  desktopOnly();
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
});

// The trainer's table mode reuses the trainer's own steps, checked in trainer.test.ts.
test('no serious accessibility violations in the own-hand view', async ({ page }) => {
  desktopOnly();
  await openOwnHand(page, '#mis-cartas/1,1,12,12-1-20-mano-reyes=2');
  const results = await new AxeBuilder({ page }).analyze();
  const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
});
