// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The Chuleta as a player uses it: a hand looked up on a phone, its runs of scores those of the
// command's sweep and its forty scores a finger's tap each; with no network after a first visit to
// any other view; and, when its data cannot be had, a word on why and a way to try again.
import { execFileSync } from 'node:child_process';

import { type Page, expect, test } from '@playwright/test';

import { CLI, ANY_SIZE, failOnPageErrors } from './helpers';

failOnPageErrors();

const NAMES: Record<string, string> = { mayor: 'Mayor', esperar: 'Esperar', pequena: 'Pequeña' };

// The runs of scores with the same best openings, as `mus39 sweep` gives them for my own cards.
function commandRanges(hand: string, seat: string, position: string) {
  const sweep = JSON.parse(
    execFileSync(CLI, ['sweep', hand, '--seat', seat, '--position', position, '--format', 'json']).toString(),
  ) as Array<{ bestRange: { from: number; to: number; best: string[] } }>;
  const ranges = sweep.map((s) => s.bestRange);
  return ranges.filter((r, i) => i === 0 || r.from !== ranges[i - 1].from);
}

async function pickHand(page: Page, cards: string[]) {
  for (const [i, value] of cards.entries()) await page.locator(`#atlas-card${i + 1}`).selectOption(value);
}

test('on a phone: a hand looked up, its runs of scores and its forty scores a tap each', async ({
  page,
  isMobile,
}) => {
  test.skip(!isMobile, 'a phone only');
  await page.goto('./?lang=es#chuleta/postre-2');
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  // The cards in any order: the row of that hand.
  await pickHand(page, ['4', '12', '1', '11']);
  // Named in words, as the whole sheet's label of that hand is explained.
  const words = (await page.locator('th.hand[data-hand="1,4,11,12"]').getAttribute('title'))!;
  expect(words).toMatch(/rey.*caballo.*as/);
  await expect(page.locator('#atlas-row-title')).toContainText(words);
  const expected = commandRanges('1,4,11,12', '2', 'postre');
  const shown = await page.locator('#atlas-ranges li').evaluateAll((items) =>
    items.map((li) => ({
      from: Number((li as HTMLElement).dataset.from),
      to: Number((li as HTMLElement).dataset.to),
      choice: li.querySelector('.range-choice')?.textContent,
      scores: li.querySelector('.scores')?.textContent,
    })),
  );
  expect(shown).toEqual(
    expected.map((r) => ({
      from: r.from,
      to: r.to,
      choice:
        r.best.length > 1
          ? `${r.best
              .slice(0, -1)
              .map((k) => NAMES[k])
              .join(', ')} o ${NAMES[r.best.at(-1)!]}`
          : NAMES[r.best[0]],
      scores: r.from === r.to ? `a ${r.from}` : `de ${r.from} a ${r.to}`,
    })),
  );
  // Big enough for a finger, and nothing runs off the screen.
  for (const selector of ['#atlas-row .score-cell', '#atlas-hand select', '#atlas-whole > summary']) {
    const boxes = await page
      .locator(selector)
      .evaluateAll((all) =>
        all.map((e) => [e.getBoundingClientRect().width, e.getBoundingClientRect().height]),
      );
    expect(boxes.length, selector).toBeGreaterThan(0);
    for (const [w, h] of boxes) expect(Math.min(w, h), selector).toBeGreaterThanOrEqual(44);
  }
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(390);
  // The whole sheet is a tap away, not in the way.
  await expect(page.locator('#atlas-whole')).not.toHaveAttribute('open');
  // Opened, its cells are a finger's tap too; the sheet scrolls sideways in its own box, not the
  // page, with a shade at the edge while more scores lie that way.
  await page.locator('#atlas-whole > summary').tap();
  const cells = await page
    .locator('#atlas-sheet tr[data-row="0"] td.cell')
    .evaluateAll((all) =>
      all.map((e) => Math.min(e.getBoundingClientRect().width, e.getBoundingClientRect().height)),
    );
  expect(cells).toHaveLength(40);
  for (const side of cells) expect(side).toBeGreaterThanOrEqual(44);
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(390);
  const sheet = page.locator('#atlas-sheet');
  const frame = page.locator('#atlas-sheet-frame');
  const shade = () => frame.evaluate((e) => getComputedStyle(e, '::after').content);
  expect(await sheet.evaluate((e) => e.scrollWidth > e.clientWidth)).toBe(true);
  await expect(frame).toHaveClass(/\bmore\b/);
  expect(await shade()).not.toBe('none');
  await sheet.evaluate((e) => e.scrollTo({ left: e.scrollWidth }));
  await expect(frame).not.toHaveClass(/\bmore\b/);
  expect(await shade()).toBe('none');
  // Labels' column as narrow as a hand's label: most of the screen is cells.
  const label = (await page.locator('#atlas-sheet th.hand').first().boundingBox())!;
  expect(label.width).toBeLessThan(80);
  await page.locator('#atlas-whole > summary').tap();
  // A score opens its own-hand analysis; the hand is kept for the next visit.
  await page.locator('#atlas-row .score-cell[data-score="35"]').tap();
  await expect(page).toHaveURL(/#mis-cartas\/1,4,11,12-2-35-postre$/);
  await expect(page.locator('#oh-results')).toBeVisible();
  await page.goto('./?lang=es#chuleta/mano-1');
  await expect(page.locator('#atlas-row-title')).toContainText(words);
  await expect(page.locator('#atlas-card1')).toHaveValue('12');
});

test('with no network after a first visit to any other view', async ({ page, context }) => {
  await page.goto('./?lang=es#entrenador/20');
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeVisible();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  await context.setOffline(true);
  await page.goto('./?lang=es#chuleta/mano-1');
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  await expect(page.locator('#atlas-status')).toBeHidden();
  await page.locator('#atlas-row .score-cell[data-score="20"]').click();
  await expect(page.locator('#oh-results')).toBeVisible();
  await context.setOffline(false);
});

test.describe('when the data cannot be had', () => {
  test.use({ serviceWorkers: 'block' });

  test('it says why, and tries again when asked', ANY_SIZE, async ({ page }) => {
    for (const [lang, fail, why] of [
      ['es', 503, 'No se pudo cargar la chuleta: el servidor respondió 503.'],
      [
        'en',
        'abort',
        'The cheat sheet could not be loaded: there is no connection and this device has not kept it yet.',
      ],
    ] as const) {
      await page.route(/atlas(-compact)?\.bin$/, (route) =>
        fail === 'abort' ? route.abort('internetdisconnected') : route.fulfill({ status: fail, body: '' }),
      );
      await page.goto('about:blank');
      await page.goto(`./?lang=${lang}#chuleta/mano-1`);
      await expect(page.locator('#atlas-status-text')).toHaveText(why);
      await expect(page.locator('#atlas-sheet td.cell')).toHaveCount(0);
      await page.unroute(/atlas(-compact)?\.bin$/);
      await page.locator('#atlas-retry').click();
      await expect(page.locator('#atlas-sheet td.cell').first()).toBeVisible();
      await expect(page.locator('#atlas-status')).toBeHidden();
    }
  });
});
