// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's speed and weight, beside the native analysis measured in the same run, at phone size
// (390 x 844):
//   - first figures of a share link: the moment the page has laid out the values of a two-hand
//     and of an own-hand address, against the moment a page holding nothing but a line of text
//     shows it (first contentful paint), all loaded from the same local server, each in a fresh
//     browser context (nothing cached), in turn, 9 times each: medians and their differences;
//   - the same first figures on a slower phone: the processor 4 times slower (CDP's CPU
//     throttling), then also a slow phone network (150 ms latency, 1.6 Mbit/s down, 750 kbit/s
//     up), with the first paint (the loading note) beside them: medians of 5 fresh loads each;
//   - a card changed in the form to the new figures laid out, in each view: median of 40 changes;
//   - one request as the page answers it (a session reading an address into its first answer:
//     the figures and their texts), both hands (median of 250 batches of 10) and my own hand
//     (median of 15), warm, against BM_Analysis and BM_OwnHand of the same requests natively;
//     and the first own-hand answer in a fresh page, as a share link pays it (median of 9);
//   - how many analyses the page ran for an own-hand share link's figures and its chart;
//   - the page's weight before compression, its module's, and the one-file page's size.
// The figures are read from the page itself (when they appear in it), so that another build of
// the page, an earlier one, is measured the same way in the same run: MUS39_BENCH_BEFORE names
// the checkout that holds it (its build/web-bench, build/web and build/web-single, as its own
// scripts/web-bench builds them), and every figure is printed for both, with their ratio.
//
//   node bench/web_bench.mjs PORT     (after a build of --mode bench into build/web-bench)
import { spawnSync } from 'node:child_process';
import { readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { launchChromium, serve } from '../tools/web_session.mjs';

const port = Number(process.argv[2] ?? 8059);
const before = process.env.MUS39_BENCH_BEFORE ?? '';
const TWO = '#1,1,12,12-4,7,10,10-33-postre'; // the request of BM_Analysis/1
const OWN = '#mis-cartas/1,1,12,12-1-33-postre'; // its first player in seat 1: BM_OwnHand/1
const LOADS = 9;
const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
// A phone slower than this machine: its processor, and a slow phone network.
const SLOW_CPU = 4;
const SLOW_NETWORK = {
  offline: false,
  latency: 150,
  downloadThroughput: 1_600_000 / 8,
  uploadThroughput: 750_000 / 8,
};
const SLOW_LOADS = 5;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The page's first figures, as the page shows them: the time a view's opening figures are in
// the document, its results shown and not dimmed, seen by a watcher set up before the page runs.
function watchFigures() {
  const shown = (id) => {
    const results = document.getElementById(id === 'opening' ? 'results' : 'oh-results');
    return (
      results !== null &&
      !results.hidden &&
      !results.classList.contains('stale') &&
      document.querySelector(`#${id} .figure`) !== null
    );
  };
  new MutationObserver((_, observer) => {
    for (const id of ['opening', 'oh-opening']) {
      if (!window.mus39Figures && shown(id)) {
        window.mus39Figures = performance.now();
        observer.disconnect();
      }
    }
  }).observe(document, { subtree: true, childList: true, attributes: true });
}

const firstPaint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
const firstFigures = () => window.mus39Figures;

async function freshLoad(browser, url, path, until) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.addInitScript(watchFigures);
  await page.goto(url + path);
  await page.waitForFunction(until);
  const time = await page.evaluate(until);
  await context.close();
  return time;
}

// A fresh load on the slower phone, network or not: its first paint and its first figures.
async function slowLoad(browser, url, path, network) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW_CPU });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW_NETWORK);
  }
  await page.addInitScript(watchFigures);
  await page.goto(url + path, { timeout: 120_000 });
  await page.waitForFunction(firstFigures, undefined, { timeout: 120_000 });
  const times = { paint: await page.evaluate(firstPaint), figures: await page.evaluate(firstFigures) };
  await context.close();
  return times;
}

// A card changed, alternately between two values, to the new figures laid out: in the same task
// where the page answers at once, or when an answer from elsewhere lands.
async function typing(page, url, address, slot, results, changes) {
  await page.goto(url + address);
  await page.waitForSelector(`#${results}:not([hidden]):not(.stale)`);
  return page.evaluate(
    async ({ slot, results, changes }) => {
      const select = document.getElementById(slot);
      const times = [];
      for (let i = 0; i < changes; ++i) {
        const box = document.getElementById(results);
        const t0 = performance.now();
        const laidOut = new Promise((resolve) => {
          const observer = new MutationObserver(() => {
            if (box.classList.contains('stale')) return;
            observer.disconnect();
            document.body.getBoundingClientRect(); // the layout the next frame would do
            resolve(performance.now());
          });
          observer.observe(box, { subtree: true, childList: true, characterData: true, attributes: true });
        });
        select.value = i % 2 ? '4' : '5';
        select.dispatchEvent(new Event('input', { bubbles: true }));
        times.push((await laidOut) - t0);
        await new Promise((r) => setTimeout(r, 50)); // what comes after the figures, out of the way
      }
      return times;
    },
    { slot, results, changes },
  );
}

// The page's own analyses (this build only): how many an own-hand share link runs for its figures
// and its chart, in a page of its own; the first own-hand answer in a fresh page, as a share link
// pays it (the module's code not yet optimised); then one of each, warm.
async function analyses(browser, url, result) {
  const fresh = await browser.newContext(PHONE);
  const ownPage = await fresh.newPage();
  await ownPage.goto(url + OWN);
  await ownPage.waitForSelector('#oh-chart svg');
  result.passes = await ownPage.evaluate(() => window.mus39AnalysesRun());
  await fresh.close();
  const colds = [];
  for (let i = 0; i < LOADS; ++i) {
    const cold = await browser.newContext(PHONE);
    const coldPage = await cold.newPage();
    await coldPage.goto(url + TWO);
    await coldPage.waitForFunction(() => 'mus39Timings' in window);
    colds.push((await coldPage.evaluate((a) => window.mus39Timings(a, 1, 1), OWN))[0]);
    await cold.close();
  }
  result.ownCold = median(colds);
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url + TWO);
  await page.waitForFunction(() => 'mus39Timings' in window);
  await page.evaluate((a) => window.mus39Timings(a, 100, 10), TWO); // let the engine compile the hot code
  result.analysis = median(await page.evaluate((a) => window.mus39Timings(a, 250, 10), TWO)) * 1000;
  await page.evaluate((a) => window.mus39Timings(a, 2, 1), OWN);
  result.ownAnalysis = median(await page.evaluate((a) => window.mus39Timings(a, 15, 1), OWN));
  await context.close();
}

function weights(folder, result) {
  const files = readdirSync(join(folder, 'web/assets'))
    .filter((f) => !/\.(br|gz)$/.test(f)) // the precompressed copies for web hosts
    .map((f) => join(folder, 'web/assets', f));
  files.push(join(folder, 'web/index.html'));
  result.weight = files.reduce((s, f) => s + statSync(f).size, 0) / 1000;
  result.module = statSync(files.find((f) => f.endsWith('.wasm'))).size / 1000;
  result.single = statSync(join(folder, 'web-single/mus39.html')).size / 1000;
}

const builds = [{ name: 'this build', folder: 'build', project: '.' }];
if (before) builds.push({ name: 'before', folder: join(before, 'build'), project: before });
const browser = await launchChromium();
try {
  for (const [i, build] of builds.entries()) {
    // The baseline: what the browser and the server take to show a page of text, nothing else.
    writeFileSync(
      join(build.folder, 'web-bench', 'empty.html'),
      '<!doctype html><html lang="es"><meta charset="utf-8"><title>mus39</title><p>mus39</p></html>\n',
    );
    build.server = await serve(port + i, join(build.folder, 'web-bench'), build.project);
    Object.assign(build, { empties: [], twos: [], owns: [], typingTwo: [], typingOwn: [], slow: {} });
  }
  // Every build in turn, load by load and change by change, so that whatever else the machine does
  // falls on both alike.
  for (let i = 0; i < LOADS; ++i) {
    for (const b of builds) {
      b.empties.push(await freshLoad(browser, b.server.url, 'empty.html', firstPaint));
      b.twos.push(await freshLoad(browser, b.server.url, TWO, firstFigures));
      b.owns.push(await freshLoad(browser, b.server.url, OWN, firstFigures));
    }
  }
  // The slower phone: each link with the processor slowed, then with the network too.
  const SLOW = [
    ['slowTwo', TWO, false],
    ['slowOwn', OWN, false],
    ['netTwo', TWO, true],
    ['netOwn', OWN, true],
  ];
  for (let i = 0; i < SLOW_LOADS; ++i) {
    for (const b of builds) {
      for (const [key, path, network] of SLOW) {
        (b.slow[key] ??= []).push(await slowLoad(browser, b.server.url, path, network));
      }
    }
  }
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  for (let round = 0; round < 4; ++round) {
    for (const b of builds) {
      b.typingTwo.push(...(await typing(page, b.server.url, TWO, 'p2c1', 'results', 10)));
      b.typingOwn.push(...(await typing(page, b.server.url, OWN, 'oh-card1', 'oh-results', 10)));
    }
  }
  await context.close();
  const results = builds.map((b) => ({
    name: b.name,
    empty: median(b.empties),
    two: median(b.twos),
    own: median(b.owns),
    typingTwo: median(b.typingTwo),
    typingOwn: median(b.typingOwn),
    ...Object.fromEntries(
      Object.entries(b.slow).flatMap(([key, loads]) => [
        [key, median(loads.map((l) => l.figures))],
        [`${key}Paint`, median(loads.map((l) => l.paint))],
      ]),
    ),
  }));
  await analyses(browser, builds[0].server.url, results[0]);
  builds.forEach((b, i) => weights(b.folder, results[i]));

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
  const ownNativeMs = nativeMedian('BM_OwnHand/1').real_time / 1000;

  const [now, then] = results;
  const row = (label, key, unit, digits, note = '') => {
    const shown = (r) => `${r[key].toFixed(digits)} ${unit}`.padStart(10);
    const ratio =
      then && then[key] !== undefined
        ? `   before ${shown(then)}   ratio ${(now[key] / then[key]).toFixed(2)}`
        : '';
    console.log(`  ${label.padEnd(40)} ${shown(now)}${ratio}${note}`);
  };
  for (const r of results) {
    r.twoOver = r.two - r.empty;
    r.ownOver = r.own - r.empty;
  }
  console.log('\nBrowser page (chromium, 390 x 844), same run as the native benchmark:');
  row('a page of text shows it', 'empty', 'ms', 0, ` (median of ${LOADS} fresh loads)`);
  row('first figures, two-hand share link', 'two', 'ms', 0);
  row('  over the page of text', 'twoOver', 'ms', 0);
  row('first figures, own-hand share link', 'own', 'ms', 0);
  row('  over the page of text', 'ownOver', 'ms', 0);
  row(`first figures, two-hand, CPU ${SLOW_CPU}x slower`, 'slowTwo', 'ms', 0, ` (median of ${SLOW_LOADS})`);
  row('  first paint: the loading note', 'slowTwoPaint', 'ms', 0);
  row(`first figures, own-hand, CPU ${SLOW_CPU}x slower`, 'slowOwn', 'ms', 0);
  row('  first paint: the loading note', 'slowOwnPaint', 'ms', 0);
  row('first figures, two-hand, slow CPU and net', 'netTwo', 'ms', 0, ' (150 ms, 1.6 Mbit/s down)');
  row('  first paint: the loading note', 'netTwoPaint', 'ms', 0);
  row('first figures, own-hand, slow CPU and net', 'netOwn', 'ms', 0);
  row('  first paint: the loading note', 'netOwnPaint', 'ms', 0);
  row('card changed to new figures, both hands', 'typingTwo', 'ms', 1, ' (median of 40; at most 16)');
  row('card changed to new figures, my own hand', 'typingOwn', 'ms', 1);
  console.log(
    `  ${'own-hand first figures less two-hand'.padEnd(40)} ${`${(now.own - now.two).toFixed(0)} ms`.padStart(10)}` +
      (then ? `   before ${`${(then.own - then.two).toFixed(0)} ms`.padStart(10)}` : '') +
      ` (one own-hand analysis: ${now.ownCold.toFixed(1)} ms the first in a page, ${now.ownAnalysis.toFixed(1)} ms warm)`,
  );
  console.log(`  ${'analyses run, own-hand link and chart'.padEnd(40)} ${String(now.passes).padStart(10)}`);
  console.log(
    `  ${'one two-hand answer in the page'.padEnd(40)} ${`${now.analysis.toFixed(1)} us`.padStart(10)}` +
      `   BM_Analysis/1 native ${nativeUs.toFixed(1)} us (the analysis alone), ratio ${(now.analysis / nativeUs).toFixed(2)}`,
  );
  console.log(
    `  ${'one own-hand answer in the page, warm'.padEnd(40)} ${`${now.ownAnalysis.toFixed(1)} ms`.padStart(10)}` +
      `   BM_OwnHand/1 native ${ownNativeMs.toFixed(1)} ms, ratio ${(now.ownAnalysis / ownNativeMs).toFixed(2)}`,
  );
  row('page weight: markup, script, style, module', 'weight', 'kB', 1);
  row('  the module', 'module', 'kB', 1);
  row('one-file page', 'single', 'kB', 1, ' (at most 440)');
} finally {
  await browser.close();
  for (const b of builds) b.server?.stop();
}
