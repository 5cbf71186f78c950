// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page as a player uses it, in Spanish and in English: the figures of the command line, the
// answer first, the share address and the share button, refused links and a mistyped score,
// what 38 and 39 offer, the language, offline use, tap targets and accessibility.
import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

import {
  ANY_SIZE,
  LANGS,
  type Lang,
  cli,
  expectAnalysisFigures,
  failOnPageErrors,
  openJuegoTables,
} from './helpers';

// Where the size of the screen changes nothing, once, at desktop size: figures, words, addresses,
// the state of the form and the service worker. What depends on the layout (figures that fit,
// the chart as drawn, tap targets, taps, what is in view, accessibility) runs at both sizes.

// The words a test looks for, in each language (the catalogue's, report/messages_*.cpp).
const WORDS = {
  es: {
    exact: 'Valores exactos',
    score: 'Tantos del rival',
    card: (p: number, c: number) => `Jugador ${p}, carta ${c}`,
    postre: 'Postre',
    scoreRange: 'Los tantos van de 0 a 39.',
    fiveFours: 'Los dos jugadores tienen cinco cuatros y la baraja solo tiene cuatro',
    score40: 'Los tantos del rival son 40, fuera de rango',
    unreadCard: 'la carta «x» del jugador 1 no es un número',
    noPares: 'sin pares',
    rivalsNoJuego: 'los rivales no tienen juego',
    noJuego: 'sin juego',
    wait: 'Esperar',
    percent: (v: number) => `${(100 * v).toFixed(1).replace('.', ',')} %`,
    pointsLong: (v: number) => `${(100 * v).toFixed(1).replace('.', ',')} puntos porcentuales más que`,
    talk: 'Paso a la mayor y a la pequeña:',
    toWin: 'de ganar la partida',
    noun: 'envidar a la mayor',
    betOdds: (won: string, lost: string, hand: string, share: string) =>
      `A la mayor, el envite gana el ${won} de los repartos y pierde el ${lost}; lo que más le gana es ${hand}, el ${share} de los que pierde.`,
    share: 'Compartir',
    shared: 'Enlace copiado.',
    sameAs: 'Pequeña: igual que Mayor',
    meaning: 'solo el segundo rival tiene pares',
  },
  en: {
    exact: 'Exact values',
    score: "Rivals' score",
    card: (p: number, c: number) => `Player ${p}, card ${c}`,
    postre: 'Postre',
    scoreRange: 'The score goes from 0 to 39.',
    fiveFours: 'The two players hold five 4s but the deck has only four',
    score40: 'Rival score 40 is out of range',
    unreadCard: "card 'x' of player 1 is not a number",
    noPares: 'no pares',
    rivalsNoJuego: 'the rivals hold no juego',
    noJuego: 'no juego',
    wait: 'Wait',
    percent: (v: number) => `${(100 * v).toFixed(1)}%`,
    pointsLong: (v: number) => `${(100 * v).toFixed(1)} percentage points more than`,
    talk: 'Pass at Mayor and at Pequeña:',
    toWin: 'to win the match',
    noun: 'betting at Mayor',
    betOdds: (won: string, lost: string, hand: string, share: string) =>
      `At Mayor, the bet wins ${won} of deals and loses ${lost}; what beats it most is ${hand}, ${share} of the deals it loses.`,
    share: 'Share',
    shared: 'Link copied.',
    sameAs: 'Pequeña: same as Mayor',
    meaning: 'only the second rival holds pares',
  },
};

failOnPageErrors();

async function open(page: Page, address: string, lang: Lang = 'es') {
  await page.goto(`./?lang=${lang}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
}

const REQUESTS: Array<[string, string, number, string]> = [
  ['1,1,12,12', '4,7,10,10', 20, 'mano'],
  ['1,4,5,6', '7,10,11,12', 0, 'postre'],
  ['7,7,7,10', '5,5,6,6', 37, 'mano'],
  ['10,10,10,10', '11,11,11,11', 5, 'postre'],
  ['12,1,5,4', '10,7,7,7', 33, 'mano'],
];

test('every value shown equals the command line, to the last digit', ANY_SIZE, async ({ page }) => {
  for (const [p1, p2, score, position] of REQUESTS) {
    const address = `#${p1}-${p2}-${score}-${position}`;
    await open(page, address);
    await expectAnalysisFigures(page, address);
  }
});

// The answer first, as table talk: the best opening with its chance and margin as the command
// line has them; then what the bet in question wins and loses, with the holding that beats it most
// as a share of the deals it loses (the command's exact weights), never as if it were the danger
// of every deal; then the Pares and Juego plans as the command's best choices make them.
for (const lang of LANGS) {
  test(`the answer first, against the command line (${lang})`, ANY_SIZE, async ({ page }) => {
    const w = WORDS[lang];
    await open(page, '#1,1,12,12-4,7,10,10-20-mano', lang);
    const json = cli('#1,1,12,12-4,7,10,10-20-mano', { lang, explain: true });
    const line = page.locator('#answer-line');
    const best = json.best[0] as 'mayor' | 'esperar' | 'pequena';
    expect(best).toBe('esperar');
    await expect(line).toHaveText(
      `${w.talk} ${w.percent(json.opening[best])} ${w.toWin}, ${w.pointsLong(json.explain.opening.margin)} ${w.noun}.`,
    );
    // Mayor loses the deals its holdings win; the first of them as a share of those.
    const groups = json.explain.beatenBy.mayor as Array<{ weight: number; label: Record<Lang, string> }>;
    const total = json.tallies.totalWeight as number;
    const lost = groups.reduce((sum, g) => sum + g.weight, 0);
    await expect(page.locator('#answer-bet')).toHaveText(
      w.betOdds(
        w.percent((total - lost) / total),
        w.percent(lost / total),
        groups[0].label[lang],
        w.percent(groups[0].weight / lost),
      ),
    );
    expect(w.percent(lost / total)).toBe(w.percent(1 - json.opening.mayor));
    const codes = ['NONO', 'NOSI', 'SINO', 'SISI'];
    const bet = codes.filter((_, p) => json.pares.available[p] && json.pares.best[p].join() === 'bet');
    const wait = codes.filter((_, p) => json.pares.available[p] && json.pares.best[p].join() === 'wait');
    expect([bet, wait]).toEqual([['NOSI', 'SINO'], ['SISI']]);
    await expect(page.locator('#plans li').first()).toHaveText(
      lang === 'es'
        ? 'A pares, envido si solo un rival tiene pares; paso si los dos rivales tienen pares.'
        : 'At pares, bet if only one rival has pares; pass if both rivals have pares.',
    );
    // Betting at pares ends the hand: only the Juego tables of NONO and SISI are open.
    await expect(page.locator('#juego details[open]')).toHaveCount(2);
    await expect(page.locator('#juego details[data-pares="1"]')).not.toHaveAttribute('open');
    // A Juego row's chance is within its Pares situation (SISI/NOSI: 22,8 % of SISI).
    await expect(
      page
        .locator('.value[data-stage="juego"][data-decision="bet"][data-situation="13"]')
        .locator('xpath=ancestor::tr/th'),
    ).toContainText(w.percent(json.explain.juego[13].withinPares));
    // The title names the request.
    await expect(page).toHaveTitle(lang === 'es' ? /rival a 20 · mano/ : /rivals at 20 · mano/);
  });
}

test('the share address restores the request, and follows every change', ANY_SIZE, async ({ page }) => {
  await open(page, '#12,1,5,4-10,7,7,7-33-postre');
  await expect(page.getByLabel('Jugador 1, carta 1')).toHaveValue('12');
  await expect(page.getByLabel('Jugador 2, carta 4')).toHaveValue('7');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('33');
  await expect(page.locator('#request').getByLabel('Postre', { exact: true })).toBeChecked();
  await page.getByLabel('Jugador 2, carta 1').selectOption('5');
  await expect(page).toHaveURL(/#12,1,5,4-5,7,7,7-33-postre$/);
  await page.locator('#request').getByLabel('Mano', { exact: true }).check();
  await page.getByLabel('Tantos del rival', { exact: true }).fill('21');
  await expect(page).toHaveURL(/#12,1,5,4-5,7,7,7-21-mano$/);
  await expect(page).toHaveTitle(/rival a 21 · mano/);
  await page.reload();
  await expect(page.getByLabel('Jugador 2, carta 1')).toHaveValue('5');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('21');
  await expect(page.locator('#request').getByLabel('Mano', { exact: true })).toBeChecked();
});

// Defect 1: a refused link shows what it said, as far as it could be read, with the field at
// fault marked; never other cards or another score, and the first edit starts from its cards.
for (const lang of LANGS) {
  test(
    `a refused link shows what it said, the field at fault marked (${lang})`,
    ANY_SIZE,
    async ({ page }) => {
      const w = WORDS[lang];
      const slot = (p: number, c: number) => page.getByLabel(w.card(p, c), { exact: true });
      const score = page.getByLabel(w.score, { exact: true });

      await open(page, '#4,4,4,4-4,7,10,10-20-mano', lang);
      await expect(page.locator('#message')).toContainText(w.fiveFours);
      for (const [p, c, v] of [
        [1, 1, '4'],
        [1, 4, '4'],
        [2, 1, '4'],
        [2, 2, '7'],
        [2, 4, '10'],
      ] as const) {
        await expect(slot(p, c)).toHaveValue(v);
      }
      await expect(score).toHaveValue('20');
      await expect(page.locator('select[aria-invalid="true"]')).toHaveCount(5);
      await expect(page.locator('#results')).toBeHidden();
      // The first edit computes from the link's own cards.
      await slot(2, 1).selectOption('12');
      await expect(page).toHaveURL(/#4,4,4,4-12,7,10,10-20-mano$/);
      await expect(page.locator('#results')).toBeVisible();
      await expect(page.locator('[aria-invalid="true"]')).toHaveCount(0);

      await open(page, '#1,1,12,12-4,7,10,10-40-mano', lang);
      await expect(page.locator('#message')).toContainText(w.score40);
      await expect(score).toHaveValue('40');
      await expect(score).toHaveAttribute('aria-invalid', 'true');
      await expect(slot(1, 3)).toHaveValue('12');

      await open(page, '#1,1,x,12-4,7,10,10-20-postre', lang);
      await expect(page.locator('#message')).toContainText(w.unreadCard);
      await expect(slot(1, 3)).toHaveValue('');
      await expect(slot(1, 3)).toHaveAttribute('aria-invalid', 'true');
      await expect(slot(1, 4)).toHaveValue('12');
      await expect(page.locator('#request').getByLabel(w.postre, { exact: true })).toBeChecked();

      // Nothing readable: nothing shown, no card and no score of another request.
      for (const address of ['#hola', '#%E0%A4%A']) {
        await open(page, address, lang);
        await expect(page.locator('#message')).toBeVisible();
        await expect(slot(1, 1)).toHaveValue('');
        await expect(score).toHaveValue('');
        await expect(page.locator('#results')).toBeHidden();
      }
    },
  );
}

// Defect 2: a mistyped score is the score box's own error, whatever the typing; the last results
// stay, dimmed, until the score is valid again.
for (const lang of LANGS) {
  test(
    `a mistyped score is a field error and the results stay dimmed (${lang})`,
    ANY_SIZE,
    async ({ page }) => {
      const w = WORDS[lang];
      await open(page, '#1,1,12,12-4,7,10,10-20-mano', lang);
      const score = page.getByLabel(w.score, { exact: true });
      for (const typed of ['-5', '', '3.5', '1e1', '99999999999', '52']) {
        await score.fill(typed);
        await expect(page.locator('#score-error'), typed).toHaveText(w.scoreRange);
        await expect(score).toHaveAttribute('aria-invalid', 'true');
        await expect(page.locator('#message')).toBeHidden();
        await expect(page.locator('#results')).toBeVisible();
        await expect(page.locator('#results')).toHaveClass(/stale/);
        await expect(page).toHaveURL(/-20-mano$/);
      }
      await score.fill('21');
      await expect(page.locator('#score-error')).toBeHidden();
      await expect(page.locator('#results')).not.toHaveClass(/stale/);
      await expect(score).not.toHaveAttribute('aria-invalid');
      await expect(page).toHaveURL(/-21-mano$/);
    },
  );
}

// Defect 4: the reason in place of a percentage, wherever the team cannot bet; the Punto named
// where nobody holds juego.
for (const lang of LANGS) {
  test(`bets the team cannot make say why, never a percentage (${lang})`, ANY_SIZE, async ({ page }) => {
    const w = WORDS[lang];
    await open(page, '#1,4,5,6-7,10,11,12-20-mano', lang); // no pares; juego of 37
    const json = cli('#1,4,5,6-7,10,11,12-20-mano', { lang: 'es', explain: true });
    for (let p = 0; p < 4; ++p) {
      const cell = page.locator(`.value[data-stage="pares"][data-decision="bet"][data-situation="${p}"]`);
      await expect(cell).toHaveText(w.noPares);
      await expect(cell).toHaveClass(/unavailable/);
    }
    await openJuegoTables(page, '#juego');
    for (let c = 0; c < 16; ++c) {
      const cell = page.locator(`.value[data-stage="juego"][data-decision="bet"][data-situation="${c}"]`);
      if (json.juego.available[c]) {
        await expect(cell.locator('.figure')).toContainText('%');
      } else {
        await expect(cell).toHaveText(w.rivalsNoJuego);
      }
    }
    await page.getByLabel(w.exact).check();
    await expect(page.locator('.value.unavailable .figure')).toHaveCount(4 + 4);
    await expect(page.locator('.value.unavailable')).not.toContainText([/\d/]);
    await page.getByLabel(w.exact).uncheck();

    await open(page, '#4,5,6,7-4,5,6,7-20-mano', lang); // neither pares nor juego
    await openJuegoTables(page, '#juego');
    const table = page.locator('#juego table').first();
    await expect(table.locator('thead th').nth(1)).toHaveText('Punto (NONO) / Juego');
    await expect(
      page.locator('.value[data-stage="juego"][data-decision="bet"][data-situation="1"]'),
    ).toHaveText(w.noJuego);
    await expect(
      page.locator('.value[data-stage="juego"][data-decision="bet"][data-situation="0"] .figure'),
    ).toContainText('%');
  });
}

// Defect 5: no figure breaks across lines nor spills out of its cell, in percent or exact, on a
// phone as on a desktop.
for (const lang of LANGS) {
  test(`figures stay whole in their cells (${lang})`, async ({ page }) => {
    const w = WORDS[lang];
    // Holds "100,0 %" and "más de 99,9 %" in its Juego tables.
    await open(page, '#1,1,12,12-4,7,10,10-20-mano', lang);
    await openJuegoTables(page, '#juego');
    await expect(
      page.locator('.figure', { hasText: lang === 'es' ? 'más de 99,9 %' : 'over 99.9%' }).first(),
    ).toBeVisible();
    for (const exact of [false, true]) {
      if (exact) await page.getByLabel(w.exact).check();
      const broken = await page.locator('table.situations .figure:not(.reason)').evaluateAll((figures) =>
        figures
          .filter((f) => {
            const box = f.getBoundingClientRect();
            const cell = f.closest('td')!.getBoundingClientRect();
            const lineHeight =
              parseFloat(getComputedStyle(f).lineHeight) || 1.3 * parseFloat(getComputedStyle(f).fontSize);
            return (
              f.getClientRects().length > 1 || box.height > 1.5 * lineHeight || box.right > cell.right + 0.5
            );
          })
          .map((f) => f.textContent),
      );
      expect(broken, exact ? 'exact' : 'percent').toEqual([]);
      // Nor does anything run off the screen (a table too wide scrolls in its own box).
      const width = page.viewportSize()!.width;
      expect(await page.evaluate(() => [window.innerWidth, document.documentElement.scrollWidth])).toEqual([
        width,
        width,
      ]);
    }
  });
}

test('at 38 and 39 only what the score offers, with the reason', ANY_SIZE, async ({ page }) => {
  await open(page, '#1,1,12,12-4,7,10,10-38-mano');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor', 'Pequeña']);
  await expect(page.locator('#opening-title')).toHaveText('Salida: Mayor o Pequeña');
  await expect(page.locator('#offer-note')).toHaveText(
    'A estos tantos solo se puede ir a Mayor y Pequeña: no se puede esperar, ni por tanto jugar los pares ni el juego.',
  );
  await expect(page.locator('#pares-stage')).toBeHidden();
  await expect(page.locator('#juego-stage')).toBeHidden();
  // Mayor and Pequeña are worth the same here: both best, a tie.
  await expect(page.locator('#opening .badge')).toHaveText(['★ empate', '★ empate']);
  await expect(page.locator('#answer-line')).toHaveText(
    'Da igual envidar a la mayor o envidar a la pequeña: 72,3 % de ganar la partida.',
  );
  await page.getByLabel('Tantos del rival', { exact: true }).fill('39');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor']);
  await expect(page.locator('#opening-title')).toHaveText('Salida: Mayor');
  await page.getByLabel('Tantos del rival', { exact: true }).fill('37');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor', 'Esperar', 'Pequeña']);
  await expect(page.locator('#opening-title')).toHaveText('Salida: Mayor, Esperar o Pequeña');
  await expect(page.locator('#pares-stage')).toBeVisible();
  await expect(page.locator('#offer-note')).toBeHidden();
});

test('a situation no deal reaches shows a dash and says why', ANY_SIZE, async ({ page }) => {
  await open(page, '#10,10,10,10-11,11,11,11-5-mano');
  await openJuegoTables(page, '#juego');
  const cell = page.locator('.value[data-stage="juego"][data-decision="bet"][data-situation="1"]');
  await expect(cell.locator('.figure')).toHaveText('—');
  await expect(cell).toContainText('ningún reparto');
});

// What hovering once showed is a tap or a key away: what a situation's code means.
test('a situation code shows its meaning on a tap or a key', async ({ page }) => {
  for (const lang of LANGS) {
    await open(page, '#1,1,12,12-4,7,10,10-20-mano', lang);
    const code = page.locator('#pares tbody th button').nth(1);
    const meaning = page.locator('#meaning-pares-1');
    await expect(meaning).toBeHidden();
    await code.click();
    await expect(meaning).toHaveText(`NOSI: ${WORDS[lang].meaning}`);
    await expect(code).toHaveAttribute('aria-expanded', 'true');
    await code.press('Enter');
    await expect(meaning).toBeHidden();
  }
});

// The chart: readable on a phone (no text under 12 px as drawn), the score marked, and lines that
// coincide told apart.
for (const lang of LANGS) {
  test(`the why of each bet and the chart (${lang})`, async ({ page }) => {
    await open(page, '#1,1,12,12-4,7,10,10-20-mano', lang);
    await expect(page.locator('#why details').first()).toContainText(
      lang === 'es' ? 'dos reyes, caballo y as' : 'two kings, a knight and an ace',
    );
    await expect(page.locator('#chart svg[role="img"]')).toBeVisible();
    await expect(page.locator('#chart g.marked')).toHaveAttribute('data-score', '20');
    await expect(page.locator('#chart text.same')).toHaveText(WORDS[lang].sameAs);
    const smallest = await page.locator('#chart svg').evaluate((svg) => {
      const scale = svg.getBoundingClientRect().width / (svg as SVGSVGElement).viewBox.baseVal.width;
      return Math.min(
        ...[...svg.querySelectorAll('text')].map((t) => parseFloat(getComputedStyle(t).fontSize) * scale),
      );
    });
    expect(smallest).toBeGreaterThanOrEqual(12);
  });
}

// The share button: the system's share sheet where there is one, else the clipboard, saying so.
test('the share button', async ({ page, context }) => {
  await page.addInitScript(() => {
    (window as unknown as { shared: unknown[] }).shared = [];
    Object.defineProperty(navigator, 'share', {
      configurable: true,
      value: async (data: unknown) => (window as unknown as { shared: unknown[] }).shared.push(data),
    });
  });
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  await page.getByRole('button', { name: WORDS.es.share }).click();
  const shared = await page.evaluate(
    () => (window as unknown as { shared: Array<{ url: string; title: string }> }).shared,
  );
  expect(shared).toHaveLength(1);
  expect(shared[0].url).toMatch(/#1,1,12,12-4,7,10,10-20-mano$/);
  expect(shared[0].title).toContain('rival a 20');

  const plain = await context.newPage();
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await plain.addInitScript(() =>
    Object.defineProperty(navigator, 'share', { configurable: true, value: undefined }),
  );
  await open(plain, '#7,7,7,10-5,5,6,6-37-postre', 'en');
  await plain.getByRole('button', { name: WORDS.en.share }).click();
  await expect(plain.locator('#share-status')).toHaveText(WORDS.en.shared);
  expect(await plain.evaluate(() => navigator.clipboard.readText())).toMatch(/#7,7,7,10-5,5,6,6-37-postre$/);
});

// The language follows the browser (es* Spanish, en* English, Spanish otherwise); the switch is
// remembered; ?lang= forces one. The markup's own words follow too.
test('the language: the browser, the switch, ?lang=', ANY_SIZE, async ({ browser, baseURL }) => {
  for (const [locale, expected] of [
    ['en-GB', 'en'],
    ['es-MX', 'es'],
    ['fr-FR', 'es'],
  ] as const) {
    const context = await browser.newContext({ locale, baseURL });
    const page = await context.newPage();
    await page.goto('./#1,1,12,12-4,7,10,10-20-mano');
    await expect(page.locator('html')).toHaveAttribute('lang', expected);
    await expect(page.locator('#opening .decision h3').nth(1)).toHaveText(
      expected === 'en' ? 'Wait' : 'Esperar',
    );
    await expect(page.locator('label.exact')).toHaveText(WORDS[expected].exact);
    if (locale === 'en-GB') {
      // The switch: every word in Spanish, the choice kept over a reload.
      await page.getByRole('button', { name: 'Español' }).click();
      await expect(page.locator('html')).toHaveAttribute('lang', 'es');
      await expect(page.locator('#answer-line')).toContainText('Paso a la mayor y a la pequeña: 98,0 %');
      await expect(page.getByRole('link', { name: 'Entrenador' })).toBeVisible();
      await expect(page.getByRole('button', { name: 'Español' })).toHaveAttribute('aria-pressed', 'true');
      await page.reload();
      await expect(page.locator('#answer-line')).toContainText('Paso a la mayor y a la pequeña: 98,0 %');
      // ?lang=en forces English; the lances keep their Spanish names.
      await page.goto('./?lang=en#1,1,12,12-4,7,10,10-20-mano');
      await expect(page.locator('#answer-line')).toContainText('Pass at Mayor and at Pequeña: 98.0%');
      await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor', 'Wait', 'Pequeña']);
      await expect(page.locator('#pares thead th').nth(1)).toHaveText('Pares');
    }
    await context.close();
  }
});

test('from the keyboard alone', ANY_SIZE, async ({ page }) => {
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  // The language switch, the lances' names, the rules (deck and match) and the four section links
  // first, then the line of the form (open on a wide screen), then the first card.
  await page.locator('body').press('Tab');
  await expect(page.getByRole('button', { name: 'Español' })).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await expect(page.locator('#lance-names')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.locator('#rules-reyes')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.locator('#rules-to')).toBeFocused();
  await page.keyboard.press('Tab');
  for (const name of ['Análisis', 'Con mis cartas', 'Entrenador', 'Chuleta']) {
    await expect(page.getByRole('link', { name, exact: true })).toBeFocused();
    await page.keyboard.press('Tab');
  }
  await expect(page.locator('#request-fold > summary')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.getByLabel('Jugador 1, carta 1')).toBeFocused();
  await page.keyboard.press('End');
  await expect(page.getByLabel('Jugador 1, carta 1')).toHaveValue('12');
  await expect(page).toHaveURL(/#12,1,12,12-/);
  for (let i = 0; i < 8; ++i) await page.keyboard.press('Tab');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toBeFocused();
  await page.keyboard.press('ArrowUp');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('21');
  await page.keyboard.press('Tab');
  await expect(page.locator('#request').getByLabel('Mano', { exact: true })).toBeFocused();
  await page.keyboard.press('ArrowRight');
  await expect(page.locator('#request').getByLabel('Postre', { exact: true })).toBeChecked();
  await expect(page).toHaveURL(/-21-postre$/);
});

// On a phone, what a finger taps is at least 44 px tall.
test('tap targets of 44 px on a phone', async ({ page, isMobile }) => {
  test.skip(!isMobile, 'a phone only');
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  await expect(page.locator('#why details').first()).toBeVisible();
  const targets = [
    '.banner nav a',
    'button.language',
    '#lance-names',
    '#rules-reyes',
    '#rules-to',
    '#request details.signs > summary',
    'label.exact',
    '#share',
    '#why summary',
    '#juego summary',
    'button.code',
  ];
  for (const selector of targets) {
    const heights = await page
      .locator(selector)
      .evaluateAll((all) => all.map((e) => e.getBoundingClientRect().height));
    expect(heights.length, selector).toBeGreaterThan(0);
    for (const h of heights) expect(h, selector).toBeGreaterThanOrEqual(44);
  }
});

test('opens and computes with no network after the first visit', ANY_SIZE, async ({ page, context }) => {
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.reload(); // now under the service worker
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  await context.setOffline(true);
  await page.goto('./#7,7,7,10-5,5,6,6-37-postre');
  await page.reload();
  await expect(page.locator('#results')).toBeVisible();
  await expect(page.locator('#opening .decision')).toHaveCount(3);
  await context.setOffline(false);
});

for (const lang of LANGS) {
  test(`no serious accessibility violations (${lang})`, async ({ page }) => {
    // Every kind of page in Spanish; the same structure in English, once.
    const addresses = [
      '#1,1,12,12-4,7,10,10-20-mano',
      '#4,4,4,4-4,7,10,10-20-mano',
      '#1,1,12,12-4,7,10,10-38-postre',
    ];
    for (const address of lang === 'es' ? addresses : addresses.slice(0, 1)) {
      await open(page, address, lang);
      await page
        .locator('details')
        .evaluateAll((all) => all.forEach((d) => ((d as HTMLDetailsElement).open = true)));
      // A situation's meaning shown, where the score offers the Pares stage.
      if (await page.locator('#pares-stage').isVisible())
        await page.locator('#pares button.code').first().click();
      const results = await new AxeBuilder({ page }).analyze();
      const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
      expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
    }
  });
}
