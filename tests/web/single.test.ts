// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The one-file page (build/web-single/mus39.html, or the file MUS39_SINGLE names), opened from
// disk as a player who was sent the file would open it: the command line's figures, the share
// address and the trainer, with nothing fetched from anywhere.
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { type Page, expect, test } from '@playwright/test';

import { cli, exactText, openJuegoTables } from './helpers';

const FILE = resolve(process.env.MUS39_SINGLE ?? 'build/web-single/mus39.html');
const PAGE = pathToFileURL(FILE).href;
// Any uncaught exception fails the test, and so does any request but the file itself and the data
// addresses it unpacks itself from: the page must need nothing beside it.
test.beforeEach(async ({ page }) => {
  page.on('pageerror', (error) => {
    throw error;
  });
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith('data:') || url.split('#')[0] === PAGE) return;
    throw new Error(`the one-file page asked for ${url}`);
  });
});

async function open(page: Page, address: string) {
  await page.goto('about:blank'); // a new address in the same file loads it afresh
  await page.goto(`${PAGE}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
}

// The file's size, figures, address and rounds are the same at any size of screen: once, at
// desktop size (the size the package test opens the installed file at; playwright.config.ts).

// The bound watches for growth nobody meant (a library linked by mistake, an asset inlined twice):
// the file is sent to a partner and opened on a phone. It was 400 kB for one deck and one match;
// the rules as a parameter (a second deck's instances of the core, the rules in every answer)
// brought the file to about 405 kB, and the 4-reyes Chuleta's compact data to about 413 kB.
test('at most 440 kB', () => {
  expect(statSync(FILE).size).toBeLessThanOrEqual(440_000);
});

test('from disk, the figures of the command line and a share address that follows the form', async ({
  page,
}) => {
  for (const address of ['#1,1,12,12-4,7,10,10-20-mano', '#7,7,7,10-5,5,6,6-38-postre']) {
    await open(page, address);
    await page.getByLabel('Valores exactos').check();
    await openJuegoTables(page, '#juego');
    const json = cli(address);
    for (const key of ['mayor', 'esperar', 'pequena']) {
      const shown = page.locator(`.value[data-stage="opening"][data-decision="${key}"] .figure`);
      if (json.offered.includes(key)) await expect(shown).toHaveText(exactText(json.opening[key]));
      else await expect(shown).toHaveCount(0);
    }
    for (const [stage, count] of [
      ['pares', 4],
      ['juego', 16],
    ] as const) {
      if (!json.offered.includes('esperar')) break;
      for (let i = 0; i < count; ++i) {
        for (const choice of ['bet', 'wait'] as const) {
          if (choice === 'bet' && !json[stage].available[i]) continue; // the reason instead
          await expect(
            page.locator(
              `.value[data-stage="${stage}"][data-decision="${choice}"][data-situation="${i}"] .figure`,
            ),
          ).toHaveText(exactText(json[stage][choice][i]));
        }
      }
    }
  }
  await page.getByLabel('Jugador 2, carta 1').selectOption('4');
  await page.getByLabel('Tantos del rival', { exact: true }).fill('21');
  await expect(page).toHaveURL(/mus39\.html#7,7,7,10-4,5,6,6-21-postre$/);
  await page.reload();
  await expect(page.getByLabel('Jugador 2, carta 1')).toHaveValue('4');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('21');
});

test("from disk, a round of the trainer with the command line's values", async ({ page }) => {
  await open(page, '#entrenador/20'); // a deal that asks at every stage
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await page.locator('.step[data-stage="pares"] button[data-choice="wait"]').click();
  await page.locator('.step[data-stage="juego"] button[data-choice="wait"]').click();
  await expect(page.locator('#reveal')).toBeVisible();
  const json = cli((await page.locator('#round-analysis').getAttribute('href'))!);
  for (const key of ['mayor', 'esperar', 'pequena']) {
    const shown = page.locator(`.step[data-stage="opening"] td.value[data-choice="${key}"]`);
    expect(Number(await shown.getAttribute('data-exact'))).toBe(json.opening[key]);
  }
});

test("from disk, the own-hand view with the command line's figures", async ({ page }) => {
  const address = '#mis-cartas/1,1,12,12-2-35-postre-no-pares';
  await open(page, address);
  await expect(page.locator('#oh-results')).toBeVisible();
  await page.locator('#oh-exact').check();
  const json = cli(address);
  for (const key of ['mayor', 'esperar', 'pequena']) {
    await expect(page.locator(`#oh-opening .value[data-decision="${key}"] .figure`)).toHaveText(
      exactText(json.opening[key]),
    );
  }
  await expect(
    page.locator('#oh-pares [data-partner="0"] .value[data-decision="wait"][data-situation="3"] .figure'),
  ).toHaveText(exactText(json.pares.byPartner[0].wait[3]));
  await expect(page.locator('#oh-chart svg')).toBeVisible();
  // The cheat sheet travels in the file too, its cells as the folder page's atlas.bin has them.
  await page.locator('#to-atlas').click();
  const cell = page
    .locator('tr', { has: page.locator('th.hand[data-hand="1,4,11,12"]') })
    .locator('td.cell[data-score="35"]');
  await expect(cell).toHaveAttribute('data-best', 'mayor,pequena');
  await expect(cell).toHaveClass(/\btie\b/);
});

test('from disk, the rules as a setting: the figures and the Chuleta of 4 reyes, a 30', async ({ page }) => {
  const address = '#4reyes/a30/1,2,3,12-4,7,10,10-20-mano';
  await open(page, address);
  await expect(page.locator('#rules-reyes')).toHaveValue('4');
  await expect(page.locator('#rules-to')).toHaveValue('30');
  await page.getByLabel('Valores exactos').check();
  const json = cli(address);
  for (const key of ['mayor', 'esperar', 'pequena']) {
    await expect(page.locator(`.value[data-stage="opening"][data-decision="${key}"] .figure`)).toHaveText(
      exactText(json.opening[key]),
    );
  }
  // The 4-reyes deck's sheet travels in the file too: its 715 hands over the match's 30 scores,
  // each cell the command's own-hand best.
  await page.locator('#to-atlas').click();
  await expect(page).toHaveURL(/mus39\.html#4reyes\/a30\/chuleta$/);
  await expect(page.locator('#atlas-sheet tbody th.hand')).toHaveCount(715);
  await expect(page.locator('#atlas-sheet thead th.col-score')).toHaveCount(30);
  const best = cli('#4reyes/a30/mis-cartas/2,3,7,12-1-29-mano').best as string[];
  await expect(
    page
      .locator('tr', { has: page.locator('th.hand[data-hand="2,3,7,12"]') })
      .locator('td.cell[data-score="29"]'),
  ).toHaveAttribute('data-best', [...best].sort().join(','));
});
