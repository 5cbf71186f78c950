// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The trainer as a player uses it: a real deal from its seed, every value shown equal to the
// command line's, where each pick leads, the cost and the verdict that never disagree, who wins
// each lance, the settings and the series, the record kept in the browser with its costliest picks
// replaying their rounds, a phone that keeps the verdict in view, the keyboard, two languages and
// accessibility.
import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

import { type Lang, cli, ANY_SIZE, failOnPageErrors, reference } from './helpers';

failOnPageErrors();

// Where the size of the screen changes nothing, a test runs once, at desktop size (ANY_SIZE):
// the deal, its figures and words, the picks' logic, the record and the settings. What depends on
// the layout (what is in view after the last pick, tap targets, accessibility) runs at both sizes.

async function openRound(page: Page, seed: number, lang: Lang = 'es') {
  await page.goto('about:blank'); // the same address again must deal the round afresh
  await page.goto(`./?lang=${lang}#entrenador/${seed}`);
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeVisible();
}

// The native page API's round, as the module must give it.
function nativeRound(seed: number, lang: Lang = 'es') {
  return reference(`answer-${lang} #entrenador/${seed}`)[0];
}

async function shownValue(page: Page, stage: string, choice: string): Promise<number> {
  return Number(
    await page
      .locator(`.step[data-stage="${stage}"] td.value[data-choice="${choice}"]`)
      .getAttribute('data-exact'),
  );
}

// Waits at every stage, so that the round goes as far as it can.
async function waitThrough(page: Page) {
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  for (const stage of ['pares', 'juego']) {
    if (await page.locator(`.step[data-stage="${stage}"]`).count()) {
      await page.locator(`.step[data-stage="${stage}"] button[data-choice="wait"]`).click();
    }
  }
  await expect(page.locator('#reveal')).toBeVisible();
}

// Seeds worked out with the deal's rule: 20 asks every stage; 0 cannot bet at pares (no pares)
// and goes on to juego; 1 cannot bet at juego (no juego); 2 has nothing to bet after the opening;
// 12 plays the punto; 19 is at 37 tantos.
const SEEDS = [20, 0, 1, 2, 12, 19];

test("a real deal, and every value shown is the command line's", ANY_SIZE, async ({ page }) => {
  for (const seed of SEEDS) {
    await openRound(page, seed);
    await waitThrough(page);

    // Sixteen different cards of the forty; folded, no more of a value than one deck holds.
    const cards = await page
      .locator('.playing-card')
      .evaluateAll((all) =>
        all.map((c) => [(c as HTMLElement).dataset.card!, Number((c as HTMLElement).dataset.value)] as const),
      );
    expect(cards).toHaveLength(16);
    expect(new Set(cards.map(([card]) => card)).size).toBe(16);
    const perValue = new Map<number, number>();
    for (const [, v] of cards) perValue.set(v, (perValue.get(v) ?? 0) + 1);
    for (const [v, n] of perValue) expect(n).toBeLessThanOrEqual(v === 1 || v === 12 ? 8 : 4);

    const address = (await page.locator('#round-analysis').getAttribute('href'))!;
    const json = cli(address);
    for (const key of ['mayor', 'esperar', 'pequena']) {
      expect(await shownValue(page, 'opening', key), `${seed} ${key}`).toBe(json.opening[key]);
    }
    // Only what the team can bet is asked, and the values are the command's for that situation.
    const round = nativeRound(seed);
    for (const [stage, key] of [
      ['pares', 'pares'],
      ['juego', 'combined'],
    ] as const) {
      const step = page.locator(`.step[data-stage="${stage}"]`);
      const s = round.situations[key];
      if (!json[stage].available[s]) {
        await expect(step).toHaveCount(0);
        continue;
      }
      await expect(step).toHaveAttribute('data-situation', String(s));
      expect(await shownValue(page, stage, 'bet')).toBe(json[stage].bet[s]);
      expect(await shownValue(page, stage, 'wait')).toBe(json[stage].wait[s]);
    }
    // Who won each lance with the hands dealt, beside the verdicts: the module's outcome.
    await expect(page.locator('#outcome li')).toHaveText(
      round.text.outcome.lances.map((l: { text: string }) => l.text),
    );
  }
});

// Defect 4: a stage the team cannot bet at is not asked; the page says why.
for (const lang of ['es', 'en'] as const) {
  test(
    `a stage the team cannot bet at is not asked, and the page says why (${lang})`,
    ANY_SIZE,
    async ({ page }) => {
      const es = lang === 'es';
      await openRound(page, 0, lang); // no pares: straight to juego
      await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
      await expect(page.locator('.step[data-stage="opening"] .note')).toHaveText(
        es
          ? 'Pares: sin pares; no hay apuesta a pares, solo se puede esperar.'
          : 'Pares: no pares; there is no pares bet, you can only wait.',
      );
      await expect(page.locator('.step[data-stage="pares"]')).toHaveCount(0);
      await expect(page.locator('.step[data-stage="juego"] h3')).toContainText(
        es ? '¿Juego o Esperar?' : 'Juego or Wait?',
      );

      await openRound(page, 2, lang); // nothing to bet after the opening: the round ends there
      await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
      await expect(page.locator('.step[data-stage="opening"] .note')).toHaveCount(2);
      await expect(page.locator('#reveal')).toBeVisible();

      await openRound(page, 12, lang); // nobody holds juego: the punto, named
      await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
      await expect(page.locator('.step[data-stage="juego"] h3')).toContainText(
        es ? '¿Punto o Esperar?' : 'Punto or Wait?',
      );
      await expect(page.locator('.step[data-stage="juego"] button[data-choice="bet"]')).toHaveText('Punto');
    },
  );
}

test('a bet ends the round', ANY_SIZE, async ({ page }) => {
  await openRound(page, 20);
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  await expect(page.locator('#reveal')).toBeVisible();
  await expect(page.locator('.step')).toHaveCount(1);

  await openRound(page, 20);
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await page.locator('.step[data-stage="pares"] button[data-choice="bet"]').click();
  await expect(page.locator('#reveal')).toBeVisible();
  await expect(page.locator('.step[data-stage="juego"]')).toHaveCount(0);
});

// Defect 3: the cost shown never disagrees with the verdict: near a threshold it shows the digits
// it takes (seed 53: Esperar costs 0.523, dudosa; seed 187: Mayor costs 2.0015, mala), and the
// thresholds are stated on the page.
for (const lang of ['es', 'en'] as const) {
  test(`the cost and the verdict of a pick agree (${lang})`, ANY_SIZE, async ({ page }) => {
    const es = lang === 'es';
    for (const [seed, key, cost, verdict] of [
      [53, 'esperar', es ? '0,52 p. p.' : '0.52 pp', es ? 'dudosa' : 'doubtful'],
      [187, 'mayor', es ? '2,002 p. p.' : '2.002 pp', es ? 'mala' : 'bad'],
    ] as const) {
      await openRound(page, seed, lang);
      await expect(page.locator('#thresholds')).toContainText(
        es
          ? 'buena hasta 0,5, dudosa hasta 2, mala hasta 5'
          : 'good up to 0.5, doubtful up to 2, bad up to 5',
      );
      await page.locator(`.step[data-stage="opening"] button[data-choice="${key}"]`).click();
      await expect(page.locator('.verdict strong')).toHaveText(verdict);
      await expect(page.locator('.verdict')).toContainText(es ? `Cuesta ${cost}:` : `It costs ${cost}:`);
      // The best rows are the module's, and the exact value is a tap away.
      const round = nativeRound(seed, lang);
      const bestRows = round.stages.opening.options.filter((o: { best: boolean }) => o.best);
      await expect(page.locator('.step[data-stage="opening"] tr.best th')).toHaveText(
        bestRows.map((o: { name: string }) => o.name),
      );
      const value = page.locator(`.step[data-stage="opening"] td.value[data-choice="${key}"] button`);
      await value.click();
      const option = round.stages.opening.options.find((o: { key: string }) => o.key === key);
      await expect(value).toHaveText(option.exact);
    }
  });
}

// Defect 6: after the last pick the phone shows the final verdict and the rival hands, not a
// button further down.
test('after the last pick the verdict and the rival hands are in view', async ({ page }) => {
  await openRound(page, 20);
  await waitThrough(page);
  await expect(page.locator('.step').last().locator('.verdict')).toBeInViewport();
  await expect(page.locator('#rivals .hand').first()).toBeInViewport();
  await expect(page.locator('#next-round')).toBeFocused();
});

test(
  'the record survives a reload, its costliest picks replay their round, and the button clears it',
  ANY_SIZE,
  async ({ page }) => {
    await openRound(page, 187);
    await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
    await expect(page.locator('#record-figures')).toContainText('Repartos jugados1');
    await page.reload();
    await expect(page.locator('#record-figures')).toContainText('Repartos jugados1');
    await expect(page.locator('#record-figures')).toContainText('Decisiones1');
    const worst = page.locator('#worst li').first();
    await expect(worst.locator('a.replay')).toHaveText('Reparto 187, Salida: Mayor (−2,002 p. p., mala)');
    await expect(worst.locator('a.analysis')).toHaveAttribute('href', /^#[\d,]+-[\d,]+-\d+-(mano|postre)$/);
    // The same entry reads in English after the switch: the record keeps keys, not words.
    await page.getByRole('button', { name: 'English' }).click();
    await expect(page.locator('#worst a.replay').first()).toHaveText(
      'Deal 187, Opening: Mayor (−2.002 pp, bad)',
    );
    await page.getByRole('button', { name: 'Español' }).click();
    await openRound(page, 20);
    await page.locator('#worst a.replay').first().click();
    await expect(page).toHaveURL(/#entrenador\/187$/);
    await expect(page.locator('#deal .situation')).toContainText('Reparto n.º 187.');
    page.once('dialog', (dialog) => dialog.accept());
    await page.locator('#clear-record').click();
    await expect(page.locator('#record-figures')).toContainText('Repartos jugados0');
    await page.reload();
    await expect(page.locator('#record-figures')).toContainText('Repartos jugados0');
  },
);

// The settings choose the next deals: the rivals' score in the range, the position asked; a series
// of N deals ends in a summary by stage.
test('settings and a series of deals with its summary', ANY_SIZE, async ({ page }) => {
  await openRound(page, 20);
  await page.locator('#settings summary').click();
  await page.getByLabel('Tantos del rival, desde').selectOption('30');
  await page.getByLabel('hasta', { exact: true }).selectOption('33');
  await page.locator('#settings').getByLabel('Postre', { exact: true }).check();
  await page.getByLabel('Repartos por serie').selectOption('5');
  await page.reload();
  await expect(page.getByLabel('Tantos del rival, desde')).toHaveValue('30');
  await expect(page.locator('#series-progress')).toHaveText('Serie: reparto 1 de 5');
  // The first deal of the series was seed 20; four more, under the settings.
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  for (let deal = 2; deal <= 5; ++deal) {
    await page.locator('#next-round').click();
    await expect(page.locator('#series-progress')).toHaveText(`Serie: reparto ${deal} de 5`);
    const situation = (await page.locator('#deal .situation').textContent()) ?? '';
    const score = Number(/a (\d+) tantos/.exec(situation)?.[1]);
    expect(situation).toContain('Sois postre');
    expect(score).toBeGreaterThanOrEqual(30);
    expect(score).toBeLessThanOrEqual(33);
    await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  }
  await expect(page.locator('#summary')).toBeVisible();
  await expect(page.locator('#summary-title')).toHaveText('Resumen de la serie: 5 repartos');
  // A row by figure, a column by stage: five decisions at the opening.
  await expect(page.locator('#summary-table tbody tr')).toHaveCount(7);
  await expect(page.locator('#summary-table tbody tr').first().locator('td').first()).toHaveText('5');
  await expect(page.locator('#next-round')).toHaveText('Nueva serie');
  await page.locator('#next-round').click();
  await expect(page.locator('#series-progress')).toHaveText('Serie: reparto 1 de 5');
  await expect(page.locator('#summary')).toBeHidden();
});

// Table mode's picks count as the other mode's: in the record, whose costliest picks replay their
// round in table mode, and in the series, which ends in its summary.
test('table mode: the picks count in the record and the series', async ({ page }) => {
  await page.goto('./?lang=es#entrenador/mesa/7');
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeVisible();
  await page.locator('#settings summary').click();
  await page.getByLabel('Repartos por serie').selectOption('5');
  await expect(page.locator('#series-progress')).toHaveText('Serie: reparto 1 de 5');
  // Mayor is not the best pick of this round, and ends it.
  const round = reference('answer-es #entrenador/mesa/7')[0];
  const mayor = round.stages.opening.options.find((o: { key: string }) => o.key === 'mayor');
  expect([mayor.best, mayor.next]).toEqual([false, 'end']);
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  await expect(page.locator('#record-figures')).toContainText('Repartos jugados1');
  await expect(page.locator('#record-figures')).toContainText('Decisiones1');
  await expect(page.locator('#worst a.replay').first()).toHaveAttribute('href', '#entrenador/mesa/7');
  for (let deal = 2; deal <= 5; ++deal) {
    await page.locator('#next-round').click();
    await expect(page).toHaveURL(/#entrenador\/mesa\/\d+$/);
    await expect(page.locator('#series-progress')).toHaveText(`Serie: reparto ${deal} de 5`);
    await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
    await expect(page.locator('#record-figures')).toContainText(`Repartos jugados${deal}`);
  }
  await expect(page.locator('#summary')).toBeVisible();
  await expect(page.locator('#summary-title')).toHaveText('Resumen de la serie: 5 repartos');
  await expect(page.locator('#summary-table tbody tr').first().locator('td').first()).toHaveText('5');
  await expect(page.locator('#next-round')).toHaveText('Nueva serie');
  // The replayed round is dealt again in table mode.
  await page.locator('#worst a.replay[href="#entrenador/mesa/7"]').click();
  await expect(page.locator('#table-mode')).toBeChecked();
  await expect(page.locator('#deal .playing-card')).toHaveCount(4);
});

test('a whole round from the keyboard alone', ANY_SIZE, async ({ page }) => {
  await openRound(page, 20);
  // The first choice has the focus; each answer moves it to the next question.
  await expect(page.locator('.step[data-stage="opening"] button[data-choice="mayor"]')).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter'); // Esperar
  await expect(page.locator('.step[data-stage="pares"] button[data-choice="bet"]')).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter'); // Esperar
  await expect(page.locator('.step[data-stage="juego"] button[data-choice="bet"]')).toBeFocused();
  await page.keyboard.press('Enter'); // Juego
  await expect(page.locator('#reveal')).toBeVisible();
  await expect(page.locator('#next-round')).toBeFocused();
  await page.keyboard.press('Enter'); // Otro reparto
  await expect(page).toHaveURL(/#entrenador\/\d+$/);
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeFocused();
});

test('a seed that is not one says so; no seed draws one', ANY_SIZE, async ({ page }) => {
  await page.goto('./#entrenador/dos');
  await expect(page.locator('#trainer-message')).toContainText('La semilla «dos» no es válida');
  await page.goto('./#entrenador');
  await expect(page).toHaveURL(/#entrenador\/\d+$/);
  await expect(page.locator('.step[data-stage="opening"]')).toBeVisible();
});

// The browser decodes the address, and keeps it as written where an escape decodes to no text
// (half of a surrogate pair): the message quotes what was written, never replacement characters;
// an escape that does decode is read as its text.
test('an address is read as the browser decodes it, or as written', ANY_SIZE, async ({ page }) => {
  await page.goto('./#entrenador/%ED%A0%80');
  await expect(page.locator('#trainer-message')).toContainText('La semilla «%ED%A0%80» no es válida');
  await expect(page.locator('#trainer-message')).not.toContainText('\ufffd');
  await page.goto('./#entrenador/d%C3%B3s');
  await expect(page.locator('#trainer-message')).toContainText('La semilla «dós» no es válida');
  await page.goto('about:blank');
  await page.goto('./#entrenador/%32%30');
  await expect(page.locator('#deal .situation')).toContainText('Reparto n.º 20.');
});

// A record that earlier pages kept as text, or earlier still as their own JSON, opens whole: its
// figures and its costliest picks, with the series it was in; from then on it is kept as the
// module's JSON, and the earlier stores go.
test(
  'a record kept by an earlier page opens whole, and is kept as JSON after',
  ANY_SIZE,
  async ({ page }) => {
    const kept = () =>
      page.evaluate(() =>
        Object.fromEntries(
          Object.keys(localStorage)
            .filter((k) => k.startsWith('mus39-entrenador'))
            .map((k) => [k, localStorage.getItem(k)]),
        ),
      );
    for (const [earlier, deals, entry] of [
      [
        {
          'mus39-entrenador-registro':
            '3 5 4.5 0 2 2 1 1 1 187,opening,mayor,2.0015390862999305 9,pares,wait,0.6,mesa',
          'mus39-entrenador-serie-registro': '5 3 4 187,opening,mayor,2.0015390862999305',
        },
        '3',
        'Reparto 187, Salida: Mayor (−2,002 p. p., mala)',
      ],
      [
        {
          'mus39-entrenador': JSON.stringify({
            rounds: 7,
            picks: 9,
            totalCost: 6,
            streak: 1,
            bestStreak: 4,
            verdicts: { buena: 6, dudosa: 1, mala: 1, 'muy-mala': 1 },
            worst: [{ seed: 187, stage: 'opening', choice: 'mayor', cost: 2.0015390862999305 }],
          }),
        },
        '7',
        'Reparto 187, Salida: Mayor (−2,002 p. p., mala)',
      ],
    ] as const) {
      await page.goto('./');
      await page.evaluate((stores) => {
        localStorage.clear();
        for (const [key, value] of Object.entries(stores)) localStorage.setItem(key, value);
      }, earlier);
      await openRound(page, 20);
      await expect(page.locator('#record-figures')).toContainText(`Repartos jugados${deals}`);
      await expect(page.locator('#worst a.replay').first()).toHaveText(entry);
      const after = await kept();
      expect(Object.keys(after).sort()).toEqual(['mus39-entrenador-libro']);
      const log = JSON.parse(after['mus39-entrenador-libro']!) as {
        record: { deals: number; worst: Array<{ seed: number; cost: number }> };
      };
      expect(log.record.deals).toBe(Number(deals));
      expect(log.record.worst[0]).toMatchObject({ seed: 187, cost: 2.0015390862999305 });
      if ('mus39-entrenador-serie-registro' in earlier) {
        await expect(page.locator('#series-progress')).toHaveText('Serie: reparto 4 de 5');
      }
      // Opened again, from the JSON: the same.
      await page.reload();
      await expect(page.locator('#record-figures')).toContainText(`Repartos jugados${deals}`);
      await expect(page.locator('#worst a.replay').first()).toHaveText(entry);
      expect(await kept()).toEqual(after);
    }
  },
);

// On a phone, the trainer's links are at least 44 px tall.
test("the trainer's tap targets on a phone", async ({ page, isMobile }) => {
  test.skip(!isMobile, 'a phone only');
  await openRound(page, 187);
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  for (const selector of ['#round-analysis', '#worst a', '#settings summary', 'button.exact-toggle']) {
    const heights = await page
      .locator(selector)
      .evaluateAll((all) => all.map((e) => e.getBoundingClientRect().height));
    expect(heights.length, selector).toBeGreaterThan(0);
    for (const h of heights) expect(h, selector).toBeGreaterThanOrEqual(44);
  }
});

// On a phone the grade table stays inside its card with the longest words it holds ("más de 99,9 %"
// beside "★ la mejor", "menos de 0,1 %", "over 99.9%"), and with every exact value shown.
test('the grade table fits its card on a phone, in both languages', async ({ page, isMobile }) => {
  test.skip(!isMobile, 'a phone only');
  const outside = (step: Element) => {
    const card = step.getBoundingClientRect();
    const style = getComputedStyle(step);
    const left = card.left + step.clientLeft + parseFloat(style.paddingLeft);
    const right = card.left + step.clientLeft + step.clientWidth - parseFloat(style.paddingRight);
    return [...step.querySelectorAll('table.grades, table.grades *')]
      .map((e) => ({ text: e.textContent, box: e.getBoundingClientRect() }))
      .filter(({ box }) => box.left < left - 0.5 || box.right > right + 0.5)
      .map(({ text, box }) => `${text}: ${box.left}–${box.right} outside ${left}–${right}`);
  };
  for (const [lang, seed, longest] of [
    ['es', 3, 'más de 99,9\u00a0%'],
    ['es', 147, 'menos de 0,1\u00a0%'],
    ['en', 3, 'over 99.9%'],
    ['en', 147, 'under 0.1%'],
  ] as const) {
    await openRound(page, seed, lang);
    await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
    const step = page.locator('.step[data-stage="opening"]');
    await expect(step.locator('table.grades button.exact-toggle', { hasText: longest })).toHaveCount(1);
    expect(await step.evaluate(outside), `${lang} ${seed}`).toEqual([]);
    for (const toggle of await step.locator('button.exact-toggle').all()) await toggle.tap();
    await expect(step.locator('button.exact-toggle[aria-pressed="true"]')).toHaveCount(3);
    expect(await step.evaluate(outside), `${lang} ${seed}, exact`).toEqual([]);
  }
});

for (const lang of ['es', 'en'] as const) {
  test(`no serious accessibility violations at any step (${lang})`, async ({ page }) => {
    const check = async () => {
      const results = await new AxeBuilder({ page }).analyze();
      const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
      expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
    };
    await openRound(page, 20, lang);
    await page.locator('#settings summary').click();
    await check();
    await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
    await page.locator('.step[data-stage="pares"] button[data-choice="wait"]').click();
    await page.locator('.step[data-stage="juego"] button[data-choice="bet"]').click();
    await check();
  });
}

// A first visit has no costliest picks: a line says so, not a numbered list with one "none".
test('an empty record says so in a line', async ({ page }) => {
  await openRound(page, 20);
  await expect(page.locator('#worst-none')).toHaveText('Todavía ninguna.');
  await expect(page.locator('#worst')).toBeHidden();
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  await expect(page.locator('#worst li')).toHaveCount(1);
  await expect(page.locator('#worst-none')).toBeHidden();
});

// The reveal's links say what each analysis shows: in table mode, the own-hand analysis of what I
// was shown and the analysis of both hands; in the other mode, the analysis of both hands alone.
// Who won each lance, in both.
test("the reveal's links and who won each lance, in both modes", async ({ page }) => {
  for (const [address, own] of [
    ['#entrenador/mesa/7', true],
    ['#entrenador/7', false],
  ] as const) {
    await page.goto('about:blank');
    await page.goto(`./?lang=es${address}`);
    await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
    await expect(page.locator('#reveal')).toBeVisible();
    const round = reference(`answer-es ${address}`)[0];
    const twoHands = page.locator('#round-analysis');
    await expect(twoHands).toHaveText('Con las dos manos de la pareja: todos los valores de este reparto');
    await expect(twoHands).toHaveAttribute('href', own ? round.reveal.address : round.address);
    const ownHand = page.locator('#round-own-hand');
    if (own) {
      await expect(ownHand).toHaveText(
        'Con mis cartas: lo que valía cada decisión con lo que veías en la mesa',
      );
      await expect(ownHand).toHaveAttribute('href', round.address);
    } else {
      await expect(ownHand).toBeHidden();
    }
    await expect(page.locator('#reveal a:visible')).toHaveCount(own ? 2 : 1);
    await expect(page.locator('#outcome ul.lances li')).toHaveText(
      round.text.outcome.lances.map((l: { text: string }) => l.text),
    );
  }
});

// Table mode's setting of the rivals' signs: off at first, kept like the other settings, the round
// dealt again with what was caught shown, and its picks replaying there.
test("table mode: the rivals' signs, caught now and then", async ({ page }) => {
  await page.goto('./?lang=es#entrenador/mesa/1');
  await expect(page.locator('#deal .playing-card')).toHaveCount(4);
  await page.locator('#settings summary').click();
  const caught = page.locator('#caught-signs');
  await expect(caught).not.toBeChecked();
  await expect(page.locator('#deal .caught')).toHaveCount(0);
  await caught.check();
  await expect(page).toHaveURL(/#entrenador\/mesa\/senas\/1$/);
  // Seed 1 catches rival 1, whose 3, caballo, 6 and 3 (two reyes, 36: juego) show juego first.
  await expect(page.locator('#deal .caught')).toHaveText(/^Has pillado a Rival 1 \(.*\) señando: juego\.$/);
  await page.reload();
  await expect(page.locator('#caught-signs')).toBeChecked();
  // New deals keep the setting, and a costly pick replays its round with the signs.
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  await expect(page.locator('#worst a.replay').first()).toHaveAttribute('href', '#entrenador/mesa/senas/1');
  await page.locator('#next-round').click();
  await expect(page).toHaveURL(/#entrenador\/mesa\/senas\/\d+$/);
});

// The convention a caught rival is caught by, restated here from the rules of the game: the first
// of these signs his hand holds, in this order (the partner's convention in table mode). With the
// 40-card deck of eight reyes, a 2 counts as an as and a 3 as a rey; an as is worth 1 point, a
// 4 to 7 its face, sota, caballo and rey 10; juego is 31 points or more.
const CONVENTION: Array<[string, (values: number[]) => boolean]> = [
  ['duples', (v) => pairsOf(v) === 'duples'],
  ['medias', (v) => pairsOf(v) === 'medias'],
  ['la 31', (v) => points(v) === 31],
  ['juego', (v) => points(v) >= 31],
  ['ciego', (v) => pairsOf(v) === 'none' && points(v) < 31],
  ['dos reyes', (v) => v.filter((x) => x === 12).length === 2],
  ['tres reyes', (v) => v.filter((x) => x === 12).length === 3],
  ['cuatro reyes', (v) => v.filter((x) => x === 12).length === 4],
];

function pairsOf(values: number[]): 'duples' | 'medias' | 'pares' | 'none' {
  const counts = [...new Set(values)].map((x) => values.filter((y) => y === x).length).sort();
  if (counts.join() === '2,2' || counts.join() === '4') return 'duples';
  if (counts.includes(3)) return 'medias';
  return counts.includes(2) ? 'pares' : 'none';
}

const points = (values: number[]) => values.reduce((sum, v) => sum + (v >= 10 ? 10 : v), 0);

// A card's value under eight reyes, from its rank on the card as the reveal shows it (data-card
// "rank-suit").
const valueOf = (rank: number) => (rank === 2 ? 1 : rank === 3 ? 12 : rank);

// Table mode with the rivals' signs: the rival caught shows the first sign of the convention that
// his own hand, revealed at the end of the deal, holds. Over these seeds each rival is caught, with
// every kind of sign, and some caught hand holds more than one sign of the convention.
test(
  "table mode: a caught rival shows the convention's first sign of his own hand",
  ANY_SIZE,
  async ({ page }) => {
    const caughtRivals = new Set<string>();
    const signsSeen = new Set<string>();
    let severalSigns = 0;
    for (const seed of [1, 2, 3, 11, 14, 24, 32, 33, 39]) {
      await page.goto('about:blank');
      await page.goto(`./?lang=es#entrenador/mesa/senas/${seed}`);
      await expect(page.locator('#deal .playing-card')).toHaveCount(4);
      const line = page.locator('#deal .caught');
      const said = (await line.count()) > 0 ? await line.textContent() : null;
      await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
      await expect(page.locator('#reveal')).toBeVisible();
      const hands = new Map<string, number[]>();
      for (const hand of await page.locator('#rivals .hand').all()) {
        const ranks = await hand
          .locator('.playing-card')
          .evaluateAll((all) => all.map((c) => Number((c as HTMLElement).dataset.card?.split('-')[0])));
        hands.set((await hand.locator('h4').textContent()) ?? '', ranks.map(valueOf));
      }
      if (said === null) continue;
      const [, rival, sign] = /^Has pillado a Rival ([12]) \(.*\) señando: (.*)\.$/.exec(said) ?? [];
      expect(rival, `seed ${seed}: ${said}`).toBeDefined();
      const hand = hands.get(`Rival ${rival}`)!;
      expect(hand, `seed ${seed}`).toHaveLength(4);
      const held = CONVENTION.filter(([, holds]) => holds(hand)).map(([words]) => words);
      expect(sign, `seed ${seed}: rival ${rival} holds ${hand.join(',')}`).toBe(held[0]);
      caughtRivals.add(rival);
      signsSeen.add(sign);
      if (held.length > 1) ++severalSigns;
    }
    expect([...caughtRivals].sort()).toEqual(['1', '2']);
    expect([...signsSeen].sort()).toEqual(['ciego', 'dos reyes', 'duples', 'juego', 'la 31', 'medias']);
    expect(severalSigns).toBeGreaterThan(0);
  },
);
