// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page at the table: the answer on the first screen of both analyses after a share link, a
// card change and a refusal, at phone and desktop size; a new view at its top; and the trainer as
// a coach, where a deal played again never counts as a new one, an address's settings are the
// settings, and a series ends in a summary that fits a phone with its best run of good picks.
import { type Locator, type Page, expect, test } from '@playwright/test';

import { ANY_SIZE, failOnPageErrors } from './helpers';

failOnPageErrors();

// Whether an element lies whole on the screen as it stands, without scrolling.
async function onScreen(page: Page, element: Locator) {
  const box = await element.boundingBox();
  const height = page.viewportSize()!.height;
  expect(box, 'shown').not.toBeNull();
  expect(box!.y, 'below the top of the screen').toBeGreaterThanOrEqual(0);
  expect(box!.y + box!.height, 'above the bottom of the screen').toBeLessThanOrEqual(height);
}

const VIEWS = [
  {
    address: '#1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego',
    refused: '#1,1,12,12-4,7,10,10-40-mano',
    prefix: '',
    slot: '#p1c1',
  },
  {
    address: '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares',
    refused: '#mis-cartas/1,1,12,12-3-20-mano',
    prefix: 'oh-',
    slot: '#oh-card1',
  },
];

for (const v of VIEWS) {
  test(`the answer is on the first screen after a share link, a card change and a refusal (${v.address})`, async ({
    page,
  }) => {
    await page.goto(`./?lang=es${v.address}`);
    const answer = page.locator(`#${v.prefix}answer-line`);
    await expect(answer).toContainText('% de ganar la partida');
    await onScreen(page, answer);
    // Every opening, best first, each but the best with what it loses against it.
    const options = page.locator(`#${v.prefix}options li`);
    await expect(options.first()).toHaveClass(/best/);
    await expect(options.first().locator('.gap')).toHaveCount(0);
    await expect(options.nth(1).locator('.gap')).toHaveText(/^−/);
    await onScreen(page, options.last());

    // The form is a tap away, its line naming the request; a card changed keeps the answer there.
    const fold = page.locator(`#${v.prefix}request-fold`);
    await expect(fold.locator('.asked')).toContainText('as/dos, as/dos, rey/tres, rey/tres');
    if (!(await fold.evaluate((d) => (d as HTMLDetailsElement).open)))
      await fold.locator('> summary').click();
    const before = await answer.textContent();
    await page.locator(v.slot).selectOption('5');
    await expect(answer).not.toHaveText(before ?? '');
    await onScreen(page, answer);

    // A refused link: the refusal where the answer stands.
    await page.goto(`./?lang=es${v.refused}`);
    const message = page.locator(`#${v.prefix}message`);
    await expect(message).toBeVisible();
    await onScreen(page, message);
  });
}

test('a new view starts at its top', async ({ page }) => {
  await page.goto('./?lang=es#1,1,12,12-4,7,10,10-20-mano');
  await expect(page.locator('#answer-line')).toContainText('%');
  await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
  await page.evaluate(() => {
    location.hash = '#mis-cartas/1,1,12,12-1-20-mano';
  });
  await expect(page.locator('#oh-answer-line')).toContainText('%');
  expect(await page.evaluate(() => window.scrollY)).toBe(0);
  await onScreen(page, page.locator('#oh-answer-line'));
});

// A Chuleta link that names a hand opens on that hand's row; choosing another position for the same
// hand leaves the screen where the reader chose it.
test("a Chuleta link's hand is on the first screen", async ({ page }) => {
  await page.goto('./?lang=es#chuleta/postre-2/1,4,11,12');
  await expect(page.locator('#atlas-row .score-cell')).toHaveCount(40);
  await onScreen(page, page.locator('#atlas-row-title'));
  const mano = page.locator('input[name="atlas-position"][value="mano"]');
  await mano.check();
  await expect(page).toHaveURL(/#chuleta\/mano-2\/1,4,11,12$/);
  await onScreen(page, mano);
});

// Plays a round of the trainer through, waiting wherever it asks; the verdicts shown.
async function waitThrough(page: Page): Promise<string[]> {
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  for (const stage of ['pares', 'juego']) {
    if (await page.locator(`.step[data-stage="${stage}"]`).count()) {
      await page.locator(`.step[data-stage="${stage}"] button[data-choice="wait"]`).click();
    }
  }
  await expect(page.locator('#reveal')).toBeVisible();
  return page.locator('#steps .verdict').evaluateAll((all) => all.map((v) => v.className));
}

async function figure(page: Page, list: string, term: string) {
  return page.locator(`#${list} dt`, { hasText: term }).locator('xpath=following-sibling::dd[1]');
}

test('a deal played again does not move the record or the series', ANY_SIZE, async ({ page }) => {
  await page.goto('./?lang=es#entrenador/1');
  await expect(page.locator('#replay-note')).toBeHidden();
  const picks = (await waitThrough(page)).length;
  // What the picks made of the deal, beside the chance.
  await expect(page.locator('#deal-result')).toHaveText(/^Con tus elecciones .*\d\u00a0%/);
  await expect(await figure(page, 'record-figures', 'Repartos jugados')).toHaveText('1');
  await expect(await figure(page, 'record-figures', 'Decisiones')).toHaveText(String(picks));
  for (let time = 0; time < 2; ++time) {
    await page.reload();
    await expect(page.locator('#replay-note')).toBeVisible();
    await waitThrough(page);
  }
  await expect(await figure(page, 'record-figures', 'Repartos jugados')).toHaveText('1');
  await expect(await figure(page, 'record-figures', 'Decisiones')).toHaveText(String(picks));
  await expect(page.locator('#series-progress')).toHaveText('Serie: reparto 1 de 10');
  // Counted apart.
  await expect(await figure(page, 'review-figures', 'Repartos repetidos')).toHaveText('2');
  await page.locator('#next-round').click();
  await expect(page.locator('#series-progress')).toHaveText('Serie: reparto 2 de 10');
  await expect(page.locator('#replay-note')).toBeHidden();
});

test("table mode's address sets its rivals' signs for the deals after it", ANY_SIZE, async ({ page }) => {
  await page.goto('./?lang=es#entrenador/mesa/senas/1');
  await expect(page.locator('#deal .playing-card')).toHaveCount(4);
  await expect(page.locator('#caught-signs')).toBeChecked();
  await page.locator('#next-round').click();
  await expect(page).toHaveURL(/#entrenador\/mesa\/senas\/\d+$/);
  await page.goto('./?lang=es#entrenador/mesa/1');
  await expect(page.locator('#caught-signs')).not.toBeChecked();
  await page.locator('#next-round').click();
  await expect(page).toHaveURL(/#entrenador\/mesa\/\d+$/);
});

// A series of five played through: its summary fits the screen, and its best run of good picks is
// the longest run of "buena" verdicts the picks were given.
test('a series ends in a summary that fits the screen, with its best run', async ({ page }) => {
  await page.goto('./?lang=es#entrenador/20');
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeVisible();
  await page.locator('#settings summary').click();
  await page.getByLabel('Repartos por serie').selectOption('5');
  const verdicts: string[] = [];
  for (let deal = 1; deal <= 5; ++deal) {
    if (deal > 1) await page.locator('#next-round').click();
    await expect(page.locator('#series-progress')).toHaveText(`Serie: reparto ${deal} de 5`);
    verdicts.push(...(await waitThrough(page)));
  }
  let run = 0;
  let best = 0;
  for (const v of verdicts) {
    run = v.includes('verdict-buena') ? run + 1 : 0;
    best = Math.max(best, run);
  }
  await expect(page.locator('#summary')).toBeVisible();
  await expect(page.locator('#summary-figures dt')).toHaveText('Mejor racha de buenas');
  await expect(page.locator('#summary-figures dd')).toHaveText(String(best));
  // A column by stage: every figure in sight, no sideways scroll.
  const wrap = page.locator('#summary .table-wrap');
  const [scroll, client] = await wrap.evaluate((w) => [w.scrollWidth, w.clientWidth]);
  expect(scroll).toBeLessThanOrEqual(client);
  await expect(page.locator('#summary-table tbody th')).toContainText(['Decisiones', 'Mala', 'Muy mala']);
  // The coach rates the record's decisions.
  await expect(page.locator('#coach-overall')).toContainText(`${verdicts.length} decisiones`);
  await expect(page.locator('#coach-groups table')).toHaveCount(3);
});
