// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The Chuleta as a player uses it: a hand looked up on a phone, its runs of scores those of the
// command's sweep and its forty scores a finger's tap each; with no network after a first visit to
// any other view; and, when its data cannot be had, a word on why and a way to try again.

import { type Page, expect, test } from '@playwright/test';

import { ANY_SIZE, failOnPageErrors, ownSweep, reference } from './helpers';

failOnPageErrors();

const NAMES: Record<string, string> = { mayor: 'Mayor', esperar: 'Esperar', pequena: 'Pequeña' };

// The runs of scores with the same best openings, as `mus39 sweep` gives them for my own cards.
function commandRanges(hand: string, seat: string, position: string, reyes = '8') {
  const sweep = ownSweep<{ bestRange: { from: number; to: number; best: string[] } }>(hand, seat, position, [
    '--reyes',
    reyes,
  ]);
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

// The looked-up row as shown: its title, its runs of scores and where each of its cells leads.
async function shownRow(page: Page) {
  return {
    title: await page.locator('#atlas-row-title').textContent(),
    ranges: await page
      .locator('#atlas-ranges li')
      .evaluateAll((items) =>
        items.map((li) => [Number((li as HTMLElement).dataset.from), Number((li as HTMLElement).dataset.to)]),
      ),
    cells: await page
      .locator('#atlas-row .score-cell')
      .evaluateAll((all) => all.map((a) => a.getAttribute('href'))),
    classes: await page.locator('#atlas-row .score-cell').evaluateAll((all) => all.map((a) => a.className)),
  };
}

// The whole sheet's row of a hand, in the looked-up row's classes.
async function wholeRowClasses(page: Page, hand: string) {
  return page
    .locator(`#atlas-sheet tr:has(th.hand[data-hand="${hand}"]) td.cell`)
    .evaluateAll((all) => all.map((td) => td.className.replace(/^cell /, 'score-cell ')));
}

// A link may name the hand looked up: that hand's row, its runs the command's sweep, its cells the
// whole sheet's row of that hand, each opening that hand's own-hand analysis at its score.
test('a link names the hand looked up, in either deck', ANY_SIZE, async ({ page }) => {
  for (const [address, hand, seat, position, reyes, slots] of [
    ['#chuleta/postre-2/1,4,11,12', '1,4,11,12', '2', 'postre', '8', ['12', '11', '4', '1']],
    ['#chuleta/mano-1/12,4,11,1', '1,4,11,12', '1', 'mano', '8', ['12', '11', '4', '1']],
    ['#4reyes/chuleta/mano-2/2,3,12,2', '2,2,3,12', '2', 'mano', '4', ['12', '3', '2', '2']],
  ] as const) {
    await page.goto('about:blank');
    await page.goto(`./?lang=es${address}`);
    await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
    const words = (await page.locator(`th.hand[data-hand="${hand}"]`).getAttribute('title'))!;
    await expect(page.locator('#atlas-row-title')).toContainText(words);
    for (const [i, value] of slots.entries())
      await expect(page.locator(`#atlas-card${i + 1}`)).toHaveValue(value);
    const shown = await shownRow(page);
    expect(shown.ranges, address).toEqual(
      commandRanges(hand, seat, position, reyes).map((r) => [r.from, r.to]),
    );
    const rules = reyes === '4' ? '4reyes/' : '';
    expect(shown.cells).toEqual(
      Array.from({ length: 40 }, (_, score) => `#${rules}mis-cartas/${hand}-${seat}-${score}-${position}`),
    );
    expect(shown.classes).toEqual(await wholeRowClasses(page, hand));
  }
});

// Picking a hand, or tapping its label in the whole sheet, puts it in the address (no entry of the
// history for each pick): a reload shows it again, another position keeps it, and the rules' deck
// reads it.
test('a hand looked up is in the address', ANY_SIZE, async ({ page }) => {
  await page.goto('./?lang=es#chuleta/postre-2');
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  await expect(page).toHaveURL(/#chuleta\/postre-2$/);
  const entries = await page.evaluate(() => history.length);
  await pickHand(page, ['4', '12', '1', '11']);
  await expect(page).toHaveURL(/#chuleta\/postre-2\/1,4,11,12$/);
  await pickHand(page, ['7']);
  await expect(page).toHaveURL(/#chuleta\/postre-2\/1,7,11,12$/);
  expect(await page.evaluate(() => history.length)).toBe(entries);
  const before = await shownRow(page);
  await page.reload();
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  expect(await shownRow(page)).toEqual(before);
  await expect(page.locator('#atlas-card1')).toHaveValue('12');
  await expect(page.locator('#atlas-card4')).toHaveValue('1');
  // Another sheet of the same hand.
  await page.locator('input[name="atlas-position"][value="mano"]').check();
  await expect(page).toHaveURL(/#chuleta\/mano-2\/1,7,11,12$/);
  await expect(page.locator('#atlas-row .score-cell').first()).toHaveAttribute(
    'href',
    '#mis-cartas/1,7,11,12-2-0-mano',
  );
  // A label of the whole sheet looks its hand up, above.
  const whole = page.locator('#atlas-whole');
  if ((await whole.getAttribute('open')) === null) await whole.locator('summary').click();
  await page.locator('#atlas-sheet th.hand[data-hand="5,5,10,10"]').click();
  await expect(page).toHaveURL(/#chuleta\/mano-2\/5,5,10,10$/);
  const words = (await page.locator('th.hand[data-hand="5,5,10,10"]').getAttribute('title'))!;
  await expect(page.locator('#atlas-row-title')).toContainText(words);
  await expect(page.locator('#atlas-row-title')).toBeInViewport();
  // With 4 reyes a 2 is a card of its own.
  await page.goto('./?lang=en#4reyes/chuleta/postre-1');
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  await pickHand(page, ['3', '2', '2', '1']);
  await expect(page).toHaveURL(/#4reyes\/chuleta\/postre-1\/1,2,2,3$/);
  await expect(page.locator('#atlas-row .score-cell').last()).toHaveAttribute(
    'href',
    '#4reyes/mis-cartas/1,2,2,3-1-39-postre',
  );
});

// "Compartir" sends the address of the hand shown, the one kept from last time too, and is there
// only while a hand is.
test('the share button of a hand looked up', ANY_SIZE, async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.addInitScript(() =>
    Object.defineProperty(navigator, 'share', { configurable: true, value: undefined }),
  );
  const share = page.getByRole('button', { name: 'Compartir' });
  await page.goto('./?lang=es#chuleta/postre-2/1,4,11,12');
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  await share.click();
  await expect(page.locator('#atlas-share-status')).toHaveText('Enlace copiado.');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toMatch(/#chuleta\/postre-2\/1,4,11,12$/);
  // The hand kept from last time, from an address that names none: shared with its hand.
  await pickHand(page, ['5', '5', '5', '5']);
  await page.goto('./?lang=es#chuleta/mano-1');
  await expect(page.locator('#atlas-card1')).toHaveValue('5');
  await expect(page.locator('#atlas-share-status')).toHaveText('');
  await share.click();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toMatch(/#chuleta\/mano-1\/5,5,5,5$/);
  await expect(page).toHaveURL(/#chuleta\/mano-1\/5,5,5,5$/);
  // No hand, no button: a link whose hand cannot be read, a sheet that cannot be read.
  await page.goto('./?lang=es#chuleta/mano-1/1,4');
  await expect(page.locator('#atlas-sheet td.cell').first()).toBeVisible();
  await expect(share).toBeHidden();
  await page.goto('./?lang=es#chuleta/mano-3');
  await expect(page.locator('#atlas-message')).toBeVisible();
  await expect(share).toBeHidden();
});

// A hand that cannot be read is the sheet's own refusal, above the sheet it was for, with no hand
// looked up; picking one names it.
test("a link's bad hand is refused in the Chuleta's view", ANY_SIZE, async ({ page }) => {
  for (const [lang, address] of [
    ['es', '#chuleta/postre-2/1,4,11'],
    ['en', '#chuleta/postre-2/1,1,1,1,1'],
    ['es', '#chuleta/postre-2/1,2,11,12'],
    ['en', '#a30/chuleta/postre-2/1,x,11,12'],
  ] as const) {
    await page.goto('about:blank');
    await page.goto(`./?lang=${lang}${address}`);
    await expect(page.locator('#atlas-view')).toBeVisible();
    const message = reference(`read-${lang} ${address}`)[0].error.message as string;
    expect(message).toMatch(
      lang === 'es' ? /^La mano de la chuleta no es válida/ : /^This cheat sheet hand is not valid/,
    );
    await expect(page.locator('#atlas-message')).toHaveText(message);
    await expect(page.locator('#atlas-sheet td.cell').first()).toBeVisible();
    await expect(page.locator('#atlas-row .score-cell')).toHaveCount(0);
    await expect(page.locator('input[name="atlas-position"][value="postre"]')).toBeChecked();
    await expect(page.locator('input[name="atlas-seat"][value="2"]')).toBeChecked();
    for (let card = 1; card <= 4; ++card) await expect(page.locator(`#atlas-card${card}`)).toHaveValue('');
  }
  await pickHand(page, ['12', '12', '1', '1']);
  await expect(page).toHaveURL(/#a30\/chuleta\/postre-2\/1,1,12,12$/);
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(30);
  await expect(page.locator('#atlas-message')).toBeHidden();
});
