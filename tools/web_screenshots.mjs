// Screenshots of the browser page for the README and docs/: phone (390 x 844) and desktop
// (1280 x 800), in Spanish and in English, and a graded round of the trainer. Not a test; run by
// hand after the page changes:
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
} finally {
  await browser.close();
  stop();
}
