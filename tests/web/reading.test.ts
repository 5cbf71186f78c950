// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page as a player reads it: no figure ever apart from its unit, exact values that fit a phone,
// signs said as players say them and never as the address writes them, English with percentage
// points never called points, nothing that makes the page scroll sideways, no empty panel beside
// an open one, and the lances by the names the player chose.
import { type Page, expect, test } from '@playwright/test';

import { type Lang, cli, ANY_SIZE, exactText, failOnPageErrors, reference } from './helpers';

failOnPageErrors();

async function open(page: Page, address: string, lang: Lang = 'es') {
  await page.goto('about:blank');
  await page.goto(`./?lang=${lang}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
}

// Every figure with a unit under root that the browser laid out on more than one line: each match
// of a number and its unit in a text node, measured as a range.
function splitFigures(page: Page, root: string): Promise<string[]> {
  return page.locator(root).evaluate((element) => {
    const figure =
      /\d[\d.,]*[\s\u00a0\u202f]*(%|p\.[\s\u00a0\u202f]*p\.|pp\b|puntos[\s\u00a0]+porcentuales|percentage[\s\u00a0]+points)/g;
    const split: string[] = [];
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent ?? '';
      for (const match of text.matchAll(figure)) {
        const range = document.createRange();
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const tops = new Set(
          [...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)),
        );
        if (tops.size > 1) split.push(match[0]);
      }
    }
    return split;
  });
}

// At a phone's width, where lines break most, in both analyses, exact and not, and the trainer.
test('no figure is ever split from its unit', async ({ page, isMobile }) => {
  test.skip(!isMobile, 'where lines are narrowest');
  for (const lang of ['es', 'en'] as const) {
    await open(page, '#1,1,12,12-4,7,10,10-20-mano', lang);
    await expect(page.locator('#answer-bet')).toBeVisible();
    await page
      .locator('details')
      .evaluateAll((all) => all.forEach((d) => ((d as HTMLDetailsElement).open = true)));
    expect(await splitFigures(page, '#results'), lang).toEqual([]);
    await page.locator('#exact').check();
    expect(await splitFigures(page, '#results'), `${lang} exact`).toEqual([]);
    await open(page, '#mis-cartas/1,4,11,12-1-35-mano-no-pares,r1.reyes=2', lang);
    await expect(page.locator('#oh-results')).toBeVisible();
    expect(await splitFigures(page, '#own-hand-view'), lang).toEqual([]);
    await page.goto(`./?lang=${lang}#entrenador/187`);
    await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
    await expect(page.locator('.verdict')).toBeVisible();
    expect(await splitFigures(page, '#trainer'), lang).toEqual([]);
  }
});

// An exact value is the command's double to its last digit, as a percentage a player can read,
// and the tables that show it fit a phone with nothing cut.
test('exact values as percentages that fit a phone', async ({ page }) => {
  const address = '#1,1,12,12-4,7,10,10-20-mano';
  await open(page, address);
  await page.locator('#exact').check();
  const json = cli(address);
  await expect(page.locator('.value[data-stage="opening"][data-decision="mayor"] .figure')).toHaveText(
    exactText(json.opening.mayor),
  );
  expect(exactText(json.opening.mayor)).toMatch(/^72,28303460227\d*\s%$/);
  for (const wrap of await page.locator('#results .table-wrap').all()) {
    if (!(await wrap.isVisible())) continue;
    const [scroll, client] = await wrap.evaluate((w) => [w.scrollWidth, w.clientWidth]);
    expect(scroll).toBeLessThanOrEqual(client);
  }
  const caption = await page.locator('#pares caption').evaluate((c) => {
    const box = c.getBoundingClientRect();
    return box.right <= c.closest('.table-wrap')!.getBoundingClientRect().right + 0.5;
  });
  expect(caption).toBe(true);
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(page.viewportSize()!.width);
});

// The page never scrolls sideways, whatever an address holds; the refusal quotes it shortened.
test('a very long address never widens the page', async ({ page }) => {
  const long = 'x'.repeat(5000);
  for (const [address, message] of [
    [`#1,1,12,12-4,7,10,10-20-mano-r1.${long}`, '#message'],
    [`#mis-cartas/1,1,12,12-1-20-mano-${long}`, '#oh-message'],
    [`#1,1,${long}-4,7,10,10-20-mano`, '#message'],
    [`#chuleta/${long}`, '#atlas-message'],
  ]) {
    await open(page, address);
    await expect(page.locator(message)).toBeVisible();
    expect((await page.locator(message).textContent())!.length).toBeLessThan(600);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(page.viewportSize()!.width);
  }
});

// Signs as players say them: "dos reyes", "no tiene juego"; never "reyes=2" or "no-juego".
test('signs are said as players say them, never in the address codes', async ({ page }) => {
  const codes = /\b(reyes|ases)=\d|\bno-(juego|pares|medias|duples|31|30|29|ciego|reyes|ases)\b/;
  for (const [lang, address, root, said] of [
    [
      'es',
      '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego,r2.no-pares',
      '#own-hand-view',
      'dos reyes, no tiene juego',
    ],
    [
      'en',
      '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego,r2.no-pares',
      '#own-hand-view',
      "two kings, doesn't have juego",
    ],
    ['es', '#1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego', '#analysis-view', 'dos reyes'],
  ] as const) {
    await open(page, address, lang);
    await expect(page.locator(`${root} .results`)).toBeVisible();
    const text = await page.locator(root).evaluate((e) => (e as HTMLElement).innerText);
    expect(text).toContain(said);
    expect(text).not.toMatch(codes);
    // The chart says them too, and every line of it fits the drawing.
    const svg = page.locator(`${root} .chart svg`);
    await expect(svg).toBeVisible();
    expect(await svg.evaluate((e) => e.textContent ?? '')).not.toMatch(codes);
    const outside = await svg.evaluate((e) => {
      const width = (e as SVGSVGElement).viewBox.baseVal.width;
      return [...e.querySelectorAll('text')]
        .filter(
          (t) => (t as SVGTextElement).getBBox().x + (t as SVGTextElement).getBBox().width > width + 0.5,
        )
        .map((t) => t.textContent);
    });
    expect(outside).toEqual([]);
  }
  // Table mode: what the convention tells too.
  await page.goto('./?lang=es#entrenador/mesa/7');
  await expect(page.locator('#deal .signs-shown')).toBeVisible();
  expect(await page.locator('#deal').evaluate((e) => (e as HTMLElement).innerText)).not.toMatch(codes);
});

// The same answer first in "Con mis cartas": the opening with its chance and margin as table
// talk, then the Pares and Juego plans by what the partner declares, as the module writes them.
test('my own cards: the answer first, then the plans by what the partner declares', async ({ page }) => {
  for (const [lang, address] of [
    ['es', '#mis-cartas/4,5,11,12-2-33-postre'],
    ['en', '#mis-cartas/1,1,12,12-1-20-mano-reyes=2'],
  ] as const) {
    await open(page, address, lang);
    const text = reference(`answer-${lang} ${address}`)[0].text;
    await expect(page.locator('#oh-answer-line')).toHaveText(text.answer);
    expect(text.answer).toMatch(
      lang === 'es' ? /^Paso a la mayor y a la pequeña: 6\d,\d\s% de ganar/ : /^Pass at/,
    );
    await expect(page.locator('#oh-plans li')).toHaveText(text.plans);
    expect(text.plans.length).toBeGreaterThan(1);
    await expect(page).toHaveTitle(text.title);
  }
});

// English as a native speaker writes it: percentage points never plain points.
test('English: percentage points, never points', ANY_SIZE, async ({ page }) => {
  // A margin has its decimal; card points (juego's 31) are whole and stay points.
  const plainPoints = /\d+\.\d+\s+points\b/;
  for (const address of ['#1,1,12,12-4,7,10,10-20-mano', '#mis-cartas/1,1,12,12-1-20-mano-reyes=2']) {
    await open(page, address, 'en');
    await expect(page.locator('.results:visible')).toBeVisible();
    await page
      .locator('details')
      .evaluateAll((all) => all.forEach((d) => ((d as HTMLDetailsElement).open = true)));
    const text = await page.locator('main').evaluate((e) => (e as HTMLElement).innerText);
    expect(text).not.toMatch(plainPoints);
    for (const awkward of ['The best', 'partner with', 'our player', 'those that are played open']) {
      expect(text).not.toContain(awkward);
    }
  }
  await expect(page.locator('#oh-answer-title')).toHaveText('What to do');
});

// On a desktop, a closed table beside an open one keeps to its own height.
test('no empty panel beside an open one', ANY_SIZE, async ({ page }) => {
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  const open0 = page.locator('#juego details[data-pares="0"]');
  const closed1 = page.locator('#juego details[data-pares="1"]');
  await expect(open0).toHaveAttribute('open');
  await expect(closed1).not.toHaveAttribute('open');
  const [top0, top1] = [await open0.boundingBox(), await closed1.boundingBox()];
  expect(Math.abs(top0!.y - top1!.y)).toBeLessThan(1); // side by side
  expect(top1!.height).toBeLessThan(80);
  expect(top0!.height).toBeGreaterThan(150);
});

// The names of the first two lances, as the player calls them: remembered, in both languages, for
// every word of every view, the figures the same.
test('Grande and Chica, or Mayor and Pequeña', ANY_SIZE, async ({ page }) => {
  const address = '#1,1,12,12-4,7,10,10-20-mano';
  await open(page, address);
  const exact = cli(address).opening.pequena;
  await page.locator('#lance-names').selectOption('grande');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Grande', 'Esperar', 'Chica']);
  await expect(page.locator('#answer-line')).toHaveText(/^Paso a la grande y a la chica: 98,0\s%/);
  await page.reload();
  await expect(page.locator('#lance-names')).toHaveValue('grande');
  const views: Array<[string, string]> = [
    [address, '#analysis-view'],
    ['#mis-cartas/1,1,12,12-1-20-mano', '#own-hand-view'],
    ['#entrenador/20', '#trainer'],
    ['#chuleta/mano-1', '#atlas-view'],
  ];
  for (const lang of ['es', 'en'] as const) {
    for (const [where, root] of views) {
      await open(page, where, lang);
      await expect(page.locator(root)).toBeVisible();
      await expect(page.locator(`${root} :is(.results, .step, #atlas-find):visible`).first()).toBeVisible();
      await page
        .locator('details')
        .evaluateAll((all) => all.forEach((d) => ((d as HTMLDetailsElement).open = true)));
      const text = await page.locator(root).evaluate((e) => (e as HTMLElement).innerText);
      expect(text, `${lang} ${where}`).not.toMatch(/Mayor|Pequeña|mayor|pequeña/);
      expect(text, `${lang} ${where}`).toMatch(/Grande|grande/);
    }
  }
  await open(page, address);
  await page.locator('#exact').check();
  await expect(page.locator('.value[data-stage="opening"][data-decision="pequena"] .figure')).toHaveText(
    exactText(exact),
  );
  await page.locator('#lance-names').selectOption('mayor');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor', 'Esperar', 'Pequeña']);
});
