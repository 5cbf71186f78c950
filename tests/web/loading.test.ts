// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// A share link opened while the module is still on its way (seconds on a slow phone network): the
// first screen says what is coming, and no form stands there as if the request were empty.
import { expect, test } from '@playwright/test';

import { failOnPageErrors } from './helpers';

failOnPageErrors();

// The module's .wasm held back by the network, not answered from a worker's copy.
test.use({ serviceWorkers: 'block' });

const LINKS = [
  { address: '#1,1,12,12-4,7,10,10-20-mano', slot: '#p1c4', card: '12', results: '#results' },
  { address: '#mis-cartas/7,10,11,12-2-33-postre', slot: '#oh-card1', card: '7', results: '#oh-results' },
  { address: '#entrenador/7', slot: null, card: null, results: '#steps .step' },
];

for (const link of LINKS) {
  test(`a share link while the module loads: what is coming, on the first screen (${link.address})`, async ({
    page,
  }) => {
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route(/\.wasm$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`./?lang=es${link.address}`);
    const loading = page.locator('#loading');
    // The markup's words (the module chooses the language), with the link quoted as written.
    await expect(loading.locator('p')).toHaveText([
      'Cargando el cálculo…',
      `Lo que pide el enlace: ${link.address}`,
    ]);
    const box = (await loading.boundingBox())!;
    const height = page.viewportSize()!.height;
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.y + box.height).toBeLessThanOrEqual(height);
    // No card slot, no form, no results: nothing reads as an empty request.
    await expect(page.locator('select.card:visible')).toHaveCount(0);
    await expect(page.locator('#request-fold')).toBeHidden();
    await expect(page.locator('#results')).toBeHidden();
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(page.viewportSize()!.width);
    release();
    await expect(loading).toBeHidden();
    await expect(page.locator(link.results).first()).toBeVisible();
    if (link.slot) await expect(page.locator(link.slot)).toHaveValue(link.card!);
  });
}

// A link with no request waits with the note alone.
test('the page with no address while the module loads', async ({ page }) => {
  let release = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  await page.route(/\.wasm$/, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto('./?lang=es');
  await expect(page.locator('#loading-text')).toHaveText('Cargando el cálculo…');
  await expect(page.locator('#loading-asked')).toBeHidden();
  release();
  await expect(page.locator('#loading')).toBeHidden();
  await expect(page.locator('#results')).toBeVisible();
});
