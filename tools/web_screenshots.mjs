// Screenshots of the browser page for the README and docs/: phone (390 x 844) and desktop
// (1280 x 800), and a graded round of the trainer. Not a test; run by hand after the page changes:
//   scripts/web-build && node tools/web_screenshots.mjs
import { spawn } from 'node:child_process';

import { chromium } from '@playwright/test';

const port = 8069;
const address = '#1,1,12,12-4,7,10,10-20-mano';
const server = spawn('npx', ['vite', 'preview', '--config', 'web/vite.config.ts', '--port', String(port),
  '--strictPort', '--logLevel', 'warn'], { stdio: ['ignore', 'ignore', 'inherit'], detached: true });
const url = `http://127.0.0.1:${port}/`;
for (let i = 0; i < 100; ++i) {
  try {
    await fetch(url);
    break;
  } catch {
    await new Promise((r) => setTimeout(r, 100));
  }
}
const browser = await chromium.launch({
  executablePath: process.env.MUS39_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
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
  process.kill(-server.pid, 'SIGTERM');
}
