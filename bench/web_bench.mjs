// The page's speed and weight, beside the native analysis measured in the same run:
//   - one analysis as the page makes it (the module's analyze call, values and tallies in JSON),
//     median of 250 batches of 10 in chromium, against BM_Analysis of the same request natively;
//   - the first full result (every value of the three stages, the best marked, margins and
//     likelihoods) after the page starts loading from a local server, and the moment the
//     holdings that beat each bet and the chart follow (median of 9 loads, each in a fresh
//     browser context, so nothing is cached);
//   - the page's weight before compression: markup, script, style and module.
//
//   node bench/web_bench.mjs PORT
import { spawnSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { launchChromium, serve } from '../tools/web_session.mjs';

const port = Number(process.argv[2] ?? 8059);
const address = '#1,1,12,12-4,7,10,10-33-postre'; // the request of BM_Analysis/1
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const { url, stop } = await serve(port);
const browser = await launchChromium();
try {
  const firsts = [];
  const completes = [];
  for (let i = 0; i < 9; ++i) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(url + address);
    await page.waitForFunction(() => performance.getEntriesByName('mus39-first-result').length > 0);
    firsts.push(await page.evaluate(() => performance.getEntriesByName('mus39-first-result')[0].startTime));
    await page.waitForFunction(() => performance.getEntriesByName('mus39-complete').length > 0);
    completes.push(await page.evaluate(() => performance.getEntriesByName('mus39-complete')[0].startTime));
    await context.close();
  }

  const page = await browser.newPage();
  await page.goto(url + address);
  await page.waitForFunction(() => 'mus39Timings' in window);
  await page.evaluate(() => window.mus39Timings(100)); // let the engine compile the hot code
  const inPage = median(await page.evaluate(() => window.mus39Timings(250))) * 1000;

  const native = spawnSync(
    'build/release/bench/mus39_bench',
    [
      '--benchmark_filter=BM_Analysis/1$',
      '--benchmark_repetitions=10',
      '--benchmark_report_aggregates_only=true',
      '--benchmark_format=json',
    ],
    { encoding: 'utf8' },
  );
  const nativeMedian = JSON.parse(native.stdout).benchmarks.find((b) => b.aggregate_name === 'median');
  const nativeUs = nativeMedian.real_time; // microseconds

  const files = readdirSync('build/web/assets')
    .filter((f) => !/\.(br|gz)$/.test(f)) // the precompressed copies for web hosts
    .map((f) => join('build/web/assets', f));
  files.push('build/web/index.html');
  const weight = files.reduce((s, f) => s + statSync(f).size, 0) / 1000;

  console.log('\nBrowser page (chromium), same run as the native benchmark:');
  console.log(`  one analysis in the page     ${inPage.toFixed(1)} us (median of 250 batches of 10)`);
  console.log(`  BM_Analysis/1, native        ${nativeUs.toFixed(1)} us (median of 10)`);
  console.log(`  page / native                ${(inPage / nativeUs).toFixed(2)}x (at most 2.5x)`);
  console.log(
    `  first full result            ${median(firsts).toFixed(0)} ms after the page starts loading (median of 9; at most 300)`,
  );
  console.log(`  ... with holdings and chart  ${median(completes).toFixed(0)} ms`);
  console.log(
    `  page weight                  ${weight.toFixed(1)} kB: markup, script, style and module (at most 300)`,
  );
} finally {
  await browser.close();
  stop();
}
