// Screenshots of the browser page for the README and docs/: phone (390 x 844) and desktop
// (1280 x 800), and a graded round of the trainer. Not a test; run by hand after the page changes:
//   scripts/web-build && node tools/web_screenshots.mjs
import { launchChromium, serve } from './web_session.mjs';

const address = '#1,1,12,12-4,7,10,10-20-mano';
const { url, stop } = await serve(8069);
const browser = await launchChromium();
try {
  for (const [name, width, height, mobile] of [['web-phone', 390, 844, true], ['web-desktop', 1280, 800, false]]) {
    const page = await browser.newPage({ viewport: { width, height }, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: 1 });
    await page.goto(url + address);
    await page.waitForFunction(() => performance.getEntriesByName('mus39-complete').length > 0);
    await page.screenshot({ path: `docs/${name}.png` });
    await page.close();
  }
  // A round of the trainer (seed 1) with two picks graded, on a phone.
  const page = await browser.newPage({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  await page.goto(`${url}#entrenador/1`);
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await page.locator('.step[data-stage="pares"] button[data-choice="bet"]').click();
  await page.locator('#trainer-title').scrollIntoViewIfNeeded();
  await page.screenshot({ path: 'docs/web-trainer.png', fullPage: true, clip: { x: 0, y: 150, width: 390, height: 1250 } });
  await page.close();
} finally {
  await browser.close();
  stop();
}
