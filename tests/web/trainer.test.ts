// The trainer as a player uses it: a real deal from its seed, every value shown equal to the
// command line's, where each pick leads, the record kept in the browser, keyboard and
// accessibility.
import { execFileSync } from 'node:child_process';

import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

const CLI = process.env.MUS39_CLI ?? 'build/release/cli/mus39';
const REFERENCE = process.env.MUS39_WEB_REFERENCE ?? 'build/release/tools/web_reference';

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

// The native page API's round, as the module must give it.
function nativeRound(seed: number) {
  return JSON.parse(execFileSync(REFERENCE, { input: `trainer-es ${seed}\n` }).toString());
}

async function shownValue(page: Page, stage: string, choice: string): Promise<number> {
  return Number(
    await page.locator(`.step[data-stage="${stage}"] td.value[data-choice="${choice}"]`).getAttribute('data-exact'),
  );
}

// Seeds worked out with the deal's rule: 20 asks every stage; 0 cannot bet at pares (no pares)
// and goes on to juego; 1 cannot bet at juego (no juego); 2 has nothing to bet after the opening;
// 12 plays the punto; 19 is at 37 tantos.
const SEEDS = [20, 0, 1, 2, 12, 19];

test('a real deal, and every value shown is the command line\'s', async ({ page }) => {
  for (const seed of SEEDS) {
    await openRound(page, seed);
    // Wait at every stage, so that the round goes as far as it can.
    await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
    for (const stage of ['pares', 'juego']) {
      if (await page.locator(`.step[data-stage="${stage}"]`).count()) {
        await page.locator(`.step[data-stage="${stage}"] button[data-choice="wait"]`).click();
      }
    }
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
    // Only what the team can bet is asked, and the values are the command's for that situation.
    const round = nativeRound(seed);
    for (const [stage, key] of [['pares', 'pares'], ['juego', 'combined']] as const) {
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
  }
});

test('a stage the team cannot bet at is not asked, and the page says why', async ({ page }) => {
  await openRound(page, 0); // no pares: straight to juego
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await expect(page.locator('.step[data-stage="opening"] .note')).toHaveText(
    'Pares: sin pares; no hay apuesta a pares, solo se puede esperar.',
  );
  await expect(page.locator('.step[data-stage="pares"]')).toHaveCount(0);
  await expect(page.locator('.step[data-stage="juego"] h3')).toContainText('¿Juego o Esperar?');

  await openRound(page, 2); // nothing to bet after the opening: the round ends there
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await expect(page.locator('.step[data-stage="opening"] .note')).toHaveText([
    'Pares: sin pares; no hay apuesta a pares, solo se puede esperar.',
    'Juego: los rivales no tienen juego; no hay apuesta a juego, solo se puede esperar.',
  ]);
  await expect(page.locator('#reveal')).toBeVisible();

  await openRound(page, 12); // nobody holds juego: the punto, named
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await expect(page.locator('.step[data-stage="juego"] h3')).toContainText('¿Punto o Esperar?');
  await expect(page.locator('.step[data-stage="juego"] button[data-choice="bet"]')).toHaveText('Punto');
});

test('a bet ends the round', async ({ page }) => {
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

// The verdict, the cost and the best pick shown are the module's for that pick, in its words.
test('the cost and the verdict of a pick', async ({ page }) => {
  for (const seed of [20, 35]) {
    const round = nativeRound(seed);
    for (const option of round.stages.opening.options) {
      await openRound(page, seed);
      await page.locator(`.step[data-stage="opening"] button[data-choice="${option.key}"]`).click();
      await expect(page.locator('.verdict strong')).toHaveText(option.verdictText);
      await expect(page.locator('.verdict')).toContainText(`Cuesta ${option.costText}:`);
      await expect(page.locator(`.verdict-${option.verdict}`)).toHaveCount(1);
      const bestRows = round.stages.opening.options.filter((o: { best: boolean }) => o.best);
      await expect(page.locator('.step[data-stage="opening"] tr.best th')).toHaveText(
        bestRows.map((o: { name: string }) => o.name),
      );
    }
  }
});

test('the record survives a reload and the button clears it', async ({ page }) => {
  await openRound(page, 20);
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
  await openRound(page, 20);
  await check();
  await page.locator('.step[data-stage="opening"] button[data-choice="esperar"]').click();
  await check();
  await page.locator('.step[data-stage="pares"] button[data-choice="wait"]').click();
  await check();
  await page.locator('.step[data-stage="juego"] button[data-choice="bet"]').click();
  await check();
});
