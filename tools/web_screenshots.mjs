// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Screenshots of the browser page for the README and docs/: phone (390 x 844) and desktop
// (1280 x 800), in Spanish and in English; a graded round of the trainer and one of its table
// mode; the "Con mis cartas" view and its answer; the Chuleta on a desktop and on a phone. Not a
// test; run by hand after the page changes:
//   scripts/web-build && node tools/web_screenshots.mjs
import { launchChromium, serve } from './web_session.mjs';

const address = '#1,1,12,12-4,7,10,10-20-mano';
const { url, stop } = await serve(8069);
const browser = await launchChromium();

async function newPage(width, height, mobile) {
  const context = await browser.newContext({
    viewport: { width, height },
    isMobile: mobile,
    hasTouch: mobile,
    deviceScaleFactor: 1,
    locale: 'es-ES',
  });
  return context.newPage();
}

try {
  const shots = [
    ['web-phone', 390, 844, true, 'es'],
    ['web-phone-en', 390, 844, true, 'en'],
    ['web-desktop', 1280, 800, false, 'es'],
    ['web-desktop-en', 1280, 800, false, 'en'],
  ];
  for (const [name, width, height, mobile, lang] of shots) {
    const page = await newPage(width, height, mobile);
    await page.goto(`${url}?lang=${lang}${address}`);
    await page.waitForFunction(() => performance.getEntriesByName('mus39-complete').length > 0);
    // The form and the answer under it: on a phone, past the banner.
    if (mobile) await page.evaluate(() => window.scrollTo(0, document.querySelector('main').offsetTop - 8));
    await page.screenshot({ path: `docs/${name}.png` });
    await page.context().close();
  }
  // A round of the trainer (seed 1) played to its end on a phone: the picks graded, the rival
  // hands and who won each lance.
  const page = await newPage(390, 844, true);
  await page.goto(`${url}#entrenador/1`);
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await page.locator('.step[data-stage="pares"] button[data-choice="bet"]').click();
  const top = await page
    .locator('#trainer-title')
    .evaluate((e) => e.getBoundingClientRect().top + window.scrollY);
  const bottom = await page
    .locator('#outcome')
    .evaluate((e) => e.getBoundingClientRect().bottom + window.scrollY);
  await page.screenshot({
    path: 'docs/web-trainer.png',
    fullPage: true,
    clip: { x: 0, y: top - 8, width: 390, height: bottom - top + 16 },
  });
  await page.context().close();

  // The own-hand view with a partner's sign and a rival's, on a phone in Spanish (its answer) and
  // on a desktop in English (the form and the opening).
  const ownHand = '#mis-cartas/1,4,11,12-1-35-mano-no-pares,r1.reyes=2';
  for (const [name, width, height, mobile, lang, from] of [
    ['web-own-hand-phone', 390, 844, true, 'es', '#oh-results'],
    ['web-own-hand-desktop-en', 1280, 800, false, 'en', '#own-hand-view'],
  ]) {
    const view = await newPage(width, height, mobile);
    await view.goto(`${url}?lang=${lang}${ownHand}`);
    await view.waitForFunction(() => performance.getEntriesByName('mus39-own-hand-complete').length > 0);
    await view
      .locator(from)
      .evaluate((e) => window.scrollTo(0, e.getBoundingClientRect().top + window.scrollY - 8));
    await view.screenshot({ path: `docs/${name}.png` });
    await view.context().close();
  }

  // The Chuleta, mano, seat 1, on a desktop: the whole sheet, its first rows under the legend.
  const sheet = await newPage(1280, 800, false);
  await sheet.goto(`${url}#chuleta/mano-1`);
  await sheet.locator('td.cell').first().waitFor();
  await sheet
    .locator('#atlas-legend')
    .evaluate((e) => window.scrollTo(0, e.getBoundingClientRect().top + window.scrollY - 8));
  await sheet.screenshot({ path: 'docs/web-atlas.png' });
  await sheet.context().close();

  // The Chuleta on a phone: one hand looked up (rey, caballo, 5 y as), its runs of scores and its
  // forty scores, each a tap.
  const phoneSheet = await newPage(390, 844, true);
  await phoneSheet.goto(`${url}#chuleta/mano-1`);
  await phoneSheet.locator('#atlas-row .score-cell').first().waitFor();
  for (const [card, value] of ['12', '11', '5', '1'].entries()) {
    await phoneSheet.locator(`#atlas-card${card + 1}`).selectOption(value);
  }
  await phoneSheet
    .locator('#atlas-find')
    .evaluate((e) => window.scrollTo(0, e.getBoundingClientRect().top + window.scrollY - 8));
  await phoneSheet.screenshot({ path: 'docs/web-atlas-phone.png' });
  await phoneSheet.context().close();

  // A round of table mode (seed 7) on a phone: my cards and the signs, the picks graded, the
  // partner's hand and what the two-hand analysis would have picked.
  const table = await newPage(390, 844, true);
  await table.goto(`${url}#entrenador/mesa/7`);
  await table.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  for (const stage of ['pares', 'juego']) {
    const wait = table.locator(`.step[data-stage="${stage}"] button[data-choice="wait"]:not(:disabled)`);
    if ((await wait.count()) > 0) await wait.click();
  }
  const tableTop = await table
    .locator('#deal')
    .evaluate((e) => e.getBoundingClientRect().top + window.scrollY);
  const tableBottom = await table
    .locator('#outcome')
    .evaluate((e) => e.getBoundingClientRect().bottom + window.scrollY);
  await table.screenshot({
    path: 'docs/web-table-mode.png',
    fullPage: true,
    clip: { x: 0, y: tableTop - 8, width: 390, height: tableBottom - tableTop + 16 },
  });
  await table.context().close();
} finally {
  await browser.close();
  stop();
}
