// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's speed and weight, beside the native analysis measured in the same run:
//   - first values for a share link: the moment the page has shown every value of the three
//     stages for an address (the mark mus39-first-result), against the moment a page holding
//     nothing but a line of text shows it (first contentful paint), both loaded from the same
//     local server, each in a fresh browser context (nothing cached), alternately, 9 times each:
//     medians and their difference (the goal: at most 150 ms);
//   - typing: from a card changed in the form to the new figures laid out, median of 40 changes;
//   - one analysis as the page makes it (the module's analyze call, values and tallies in JSON),
//     median of 250 batches of 10 in chromium, against BM_Analysis of the same request natively;
//   - one own-hand analysis of that request's first player in seat 1 as the page's worker makes
//     it (with its text), median of 15, against BM_OwnHand natively;
//   - the page's weight before compression, and the one-file page's size.
//
//   node bench/web_bench.mjs PORT     (after a build of --mode bench into build/web-bench)
import { spawnSync } from 'node:child_process';
import { readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { launchChromium, serve } from '../tools/web_session.mjs';

const port = Number(process.argv[2] ?? 8059);
const folder = 'build/web-bench';
const address = '#1,1,12,12-4,7,10,10-33-postre'; // the request of BM_Analysis/1
const LOADS = 9;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The baseline: what the browser and the server take to show a page of text, nothing else.
writeFileSync(
  join(folder, 'empty.html'),
  '<!doctype html><html lang="es"><meta charset="utf-8"><title>mus39</title><p>mus39</p></html>\n',
);

const { url, stop } = await serve(port, folder);
const browser = await launchChromium();

async function freshLoad(path, until) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url + path);
  await page.waitForFunction(until);
  const time = await page.evaluate(until);
  await context.close();
  return time;
}

const firstPaint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
const firstResult = () => performance.getEntriesByName('mus39-first-result')[0]?.startTime;

try {
  const empties = [];
  const firsts = [];
  for (let i = 0; i < LOADS; ++i) {
    empties.push(await freshLoad('empty.html', firstPaint));
    firsts.push(await freshLoad(address, firstResult));
  }

  const page = await browser.newPage();
  await page.goto(url + address);
  await page.waitForFunction(() => 'mus39Timings' in window);
  // Typing: a card of the second player changes, alternately, between two values; the time
  // until the figures are laid out again (the input handler computes and renders at once).
  const typing = await page.evaluate(() => {
    const select = document.getElementById('p2c1');
    const times = [];
    for (let i = 0; i < 40; ++i) {
      const t0 = performance.now();
      select.value = i % 2 ? '4' : '5';
      select.dispatchEvent(new Event('input', { bubbles: true }));
      document.body.getBoundingClientRect(); // the layout the next frame would do
      times.push(performance.now() - t0);
    }
    return times;
  });
  await page.goto(url + address);
  await page.waitForFunction(() => 'mus39Timings' in window);
  await page.evaluate(() => window.mus39Timings(100)); // let the engine compile the hot code
  const inPage = median(await page.evaluate(() => window.mus39Timings(250))) * 1000;
  await page.evaluate(() => window.mus39OwnHandTimings(2));
  const ownHandInPage = median(await page.evaluate(() => window.mus39OwnHandTimings(15)));

  const native = spawnSync(
    'build/release/bench/mus39_bench',
    [
      '--benchmark_filter=BM_(Analysis|OwnHand)/1$',
      '--benchmark_repetitions=10',
      '--benchmark_report_aggregates_only=true',
      '--benchmark_format=json',
    ],
    { encoding: 'utf8' },
  );
  const nativeMedian = (name) =>
    JSON.parse(native.stdout).benchmarks.find((b) => b.run_name === name && b.aggregate_name === 'median');
  const nativeUs = nativeMedian('BM_Analysis/1').real_time; // microseconds
  const ownHandNativeMs = nativeMedian('BM_OwnHand/1').real_time / 1000;

  const files = readdirSync('build/web/assets')
    .filter((f) => !/\.(br|gz)$/.test(f)) // the precompressed copies for web hosts
    .map((f) => join('build/web/assets', f));
  files.push('build/web/index.html');
  const weight = files.reduce((s, f) => s + statSync(f).size, 0) / 1000;
  const wasm = files.find((f) => f.endsWith('.wasm'));
  const single = statSync('build/web-single/mus39.html').size / 1000;

  const empty = median(empties);
  const first = median(firsts);
  console.log('\nBrowser page (chromium), same run as the native benchmark:');
  console.log(
    `  a page of text shows it      ${empty.toFixed(0)} ms after loading starts (median of ${LOADS})`,
  );
  console.log(`  first values, share link     ${first.toFixed(0)} ms (median of ${LOADS})`);
  console.log(`  difference                   ${(first - empty).toFixed(0)} ms (at most 150)`);
  console.log(`  card changed to new figures  ${median(typing).toFixed(1)} ms (median of 40; at most 16)`);
  console.log(`  one analysis in the page     ${inPage.toFixed(1)} us (median of 250 batches of 10)`);
  console.log(`  BM_Analysis/1, native        ${nativeUs.toFixed(1)} us (median of 10)`);
  console.log(`  page / native                ${(inPage / nativeUs).toFixed(2)}x`);
  console.log(`  one own-hand analysis, page  ${ownHandInPage.toFixed(1)} ms (median of 15)`);
  console.log(`  BM_OwnHand/1, native         ${ownHandNativeMs.toFixed(1)} ms (median of 10)`);
  console.log(
    `  page / native                ${(ownHandInPage / ownHandNativeMs).toFixed(2)}x (at most 2.5x)`,
  );
  console.log(
    `  page weight                  ${weight.toFixed(1)} kB: markup, script, style and module (module ${(statSync(wasm).size / 1000).toFixed(1)} kB)`,
  );
  console.log(`  one-file page                ${single.toFixed(1)} kB (at most 400)`);
} finally {
  await browser.close();
  stop();
}
