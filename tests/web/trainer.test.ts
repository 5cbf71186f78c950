// The trainer as a player uses it: a real deal from its seed, every value shown equal to the
// command line's, where each pick leads, the record kept in the browser, keyboard and
// accessibility.
import { execFileSync } from 'node:child_process';

import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

const CLI = process.env.MUS39_CLI ?? 'build/release/cli/mus39';

test.beforeEach(async ({ page }) => {
  page.on('pageerror', (error) => {
    throw error;
  });
});

async function openRound(page: Page, seed: number) {
  await page.goto('about:blank'); // the same address again must deal the round afresh
  await page.goto(`./#entrenador/${seed}`);
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeVisible();
}

function cli(address: string) {
  const [p1, p2, score, position] = address.slice(1).split('-');
  return JSON.parse(
    execFileSync(CLI, ['analyze', p1, p2, '--score', score, '--position', position, '--format', 'json']).toString(),
  );
}

async function shownValue(page: Page, stage: string, choice: string): Promise<number> {
  return Number(
    await page.locator(`.step[data-stage="${stage}"] td.value[data-choice="${choice}"]`).getAttribute('data-exact'),
  );
}

// Seeds worked out with the deal's rule (tests/solver/trainer_test.cpp pins two of them): 2 has no
// rival with pares; 1004 is at 37 tantos; 1 and 49 reach every stage.
const SEEDS = [1, 2, 49, 1004];

test('a real deal, and every value shown is the command line\'s', async ({ page }) => {
  for (const seed of SEEDS) {
    await openRound(page, seed);
    // Wait at every stage, so that the round goes as far as it can.
    await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
    if (await page.locator('.step[data-stage="pares"]').count()) {
      await page.locator('.step[data-stage="pares"] button[data-choice="wait"]').click();
    }
    await page.locator('.step[data-stage="juego"] button[data-choice="wait"]').click();
    await expect(page.locator('#reveal')).toBeVisible();

    // Sixteen different cards of the forty; folded, no more of a value than one deck holds.
    const cards = await page.locator('.playing-card').evaluateAll((all) =>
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
    const juego = Number(await page.locator('.step[data-stage="juego"]').getAttribute('data-situation'));
    expect(await shownValue(page, 'juego', 'bet')).toBe(json.juego.bet[juego]);
    expect(await shownValue(page, 'juego', 'wait')).toBe(json.juego.wait[juego]);
    if (await page.locator('.step[data-stage="pares"]').count()) {
      const p = Number(await page.locator('.step[data-stage="pares"]').getAttribute('data-situation'));
      expect(p).toBeGreaterThan(0);
      expect(Math.floor(juego / 4)).toBe(p);
      expect(await shownValue(page, 'pares', 'bet')).toBe(json.pares.bet[p]);
      expect(await shownValue(page, 'pares', 'wait')).toBe(json.pares.wait[p]);
    } else {
      expect(Math.floor(juego / 4)).toBe(0); // no rival holds pares
    }
  }
});

test('a bet ends the round; no rival with pares goes straight to juego', async ({ page }) => {
  await openRound(page, 1);
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  await expect(page.locator('#reveal')).toBeVisible();
  await expect(page.locator('.step')).toHaveCount(1);

  await openRound(page, 1);
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await page.locator('.step[data-stage="pares"] button[data-choice="bet"]').click();
  await expect(page.locator('#reveal')).toBeVisible();
  await expect(page.locator('.step[data-stage="juego"]')).toHaveCount(0);

  await openRound(page, 2);
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await expect(page.locator('.step[data-stage="opening"] .note')).toContainText('Ningún rival tiene pares');
  await expect(page.locator('.step[data-stage="pares"]')).toHaveCount(0);
  await expect(page.locator('.step[data-stage="juego"]')).toBeVisible();
});

test('the cost and the verdict of a pick', async ({ page }) => {
  await openRound(page, 1);
  await page.locator('.step[data-stage="opening"] button[data-choice="pequena"]').click();
  const best = Math.max(
    await shownValue(page, 'opening', 'mayor'),
    await shownValue(page, 'opening', 'esperar'),
    await shownValue(page, 'opening', 'pequena'),
  );
  const cost = (best - (await shownValue(page, 'opening', 'pequena'))) * 100;
  const verdict = cost <= 0.5 ? 'buena' : cost <= 2 ? 'dudosa' : cost <= 5 ? 'mala' : 'muy mala';
  await expect(page.locator('.verdict strong')).toHaveText(verdict);
  await expect(page.locator(`.verdict-${verdict.replace(' ', '-')}`)).toHaveCount(1);
});

test('the record survives a reload and the button clears it', async ({ page }) => {
  await openRound(page, 49);
  await page.locator('.step[data-stage="opening"] button[data-choice="mayor"]').click();
  await expect(page.locator('#record-figures')).toContainText('Manos jugadas1');
  await page.reload();
  await expect(page.locator('#record-figures')).toContainText('Manos jugadas1');
  await expect(page.locator('#record-figures')).toContainText('Decisiones1');
  const worst = page.locator('#worst a');
  if ((await worst.count()) > 0) {
    await expect(worst.first()).toHaveAttribute('href', /^#[\d,]+-[\d,]+-\d+-(mano|postre)$/);
  }
  page.once('dialog', (dialog) => dialog.accept());
  await page.locator('#clear-record').click();
  await expect(page.locator('#record-figures')).toContainText('Manos jugadas0');
  await page.reload();
  await expect(page.locator('#record-figures')).toContainText('Manos jugadas0');
});

test('a whole round from the keyboard alone', async ({ page }) => {
  await openRound(page, 1);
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
  await page.keyboard.press('Enter'); // Otra mano
  await expect(page).toHaveURL(/#entrenador\/\d+$/);
  await expect(page.locator('.step[data-stage="opening"] button').first()).toBeFocused();
});

test('a seed that is not one says so; no seed draws one', async ({ page }) => {
  await page.goto('./#entrenador/dos');
  await expect(page.locator('#trainer-message')).toContainText('La semilla «dos» no es válida');
  await page.goto('./#entrenador');
  await expect(page).toHaveURL(/#entrenador\/\d+$/);
  await expect(page.locator('.step[data-stage="opening"]')).toBeVisible();
});

test('no serious accessibility violations at any step', async ({ page }) => {
  const check = async () => {
    const results = await new AxeBuilder({ page }).analyze();
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
  };
  await openRound(page, 1);
  await check();
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await check();
  await page.locator('.step[data-stage="pares"] button[data-choice="wait"]').click();
  await check();
  await page.locator('.step[data-stage="juego"] button[data-choice="bet"]').click();
  await check();
});
