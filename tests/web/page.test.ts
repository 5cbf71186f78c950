// The page as a player uses it: the figures of the command line, the share address, refusals,
// what 38 and 39 offer, offline use and accessibility.
import { execFileSync } from 'node:child_process';

import AxeBuilder from '@axe-core/playwright';
import { type Page, expect, test } from '@playwright/test';

const CLI = process.env.MUS39_CLI ?? 'build/release/cli/mus39';

// What the command line says of a request, as its JSON.
function cli(p1: string, p2: string, score: number, position: string) {
  const out = execFileSync(CLI, [
    'analyze', p1, p2, '--score', String(score), '--position', position, '--format', 'json',
  ]);
  return JSON.parse(out.toString());
}

// Any uncaught exception on the page fails the test that caused it.
test.beforeEach(async ({ page }) => {
  page.on('pageerror', (error) => {
    throw error;
  });
});

async function open(page: Page, address: string) {
  await page.goto(`./${address}`);
  await expect(page.locator('#loading')).toBeHidden();
}

async function shown(page: Page, where: string): Promise<string> {
  return (await page.locator(`.value${where} .figure`).textContent()) ?? '';
}

const exactText = (v: number | null) => (v === null ? '—' : String(v).replace('.', ','));

const REQUESTS: Array<[string, string, number, string]> = [
  ['1,1,12,12', '4,7,10,10', 20, 'mano'],
  ['1,4,5,6', '7,10,11,12', 0, 'postre'],
  ['7,7,7,10', '5,5,6,6', 37, 'mano'],
  ['10,10,10,10', '11,11,11,11', 5, 'postre'],
  ['12,1,5,4', '10,7,7,7', 33, 'mano'],
];

test('every value shown equals the command line, to the last digit', async ({ page }) => {
  for (const [p1, p2, score, position] of REQUESTS) {
    await open(page, `#${p1}-${p2}-${score}-${position}`);
    await page.getByLabel('Valores exactos').check();
    const json = cli(p1, p2, score, position);
    for (const key of ['mayor', 'esperar', 'pequena']) {
      expect(await shown(page, `[data-stage="opening"][data-decision="${key}"]`)).toBe(
        exactText(json.opening[key]),
      );
    }
    for (const [stage, count] of [['pares', 4], ['juego', 16]] as const) {
      for (let i = 0; i < count; ++i) {
        for (const choice of ['bet', 'wait'] as const) {
          // A bet the team cannot make shows why, not a value.
          if (choice === 'bet' && !json[stage].available[i]) continue;
          expect(
            await shown(page, `[data-stage="${stage}"][data-decision="${choice}"][data-situation="${i}"]`),
            `${p1}-${p2} ${stage} ${choice} ${i}`,
          ).toBe(exactText(json[stage][choice][i]));
        }
      }
    }
    // The best decision is the one the command line names.
    for (const key of json.best) {
      await expect(page.locator(`.value.best[data-stage="opening"][data-decision="${key}"]`)).toHaveCount(1);
    }
    await page.getByLabel('Valores exactos').uncheck();
  }
});

test('the share address restores the request, and follows every change', async ({ page }) => {
  await open(page, '#12,1,5,4-10,7,7,7-33-postre');
  await expect(page.getByLabel('Jugador 1, carta 1')).toHaveValue('12');
  await expect(page.getByLabel('Jugador 2, carta 4')).toHaveValue('7');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('33');
  await expect(page.getByLabel('Postre', { exact: true })).toBeChecked();
  await page.getByLabel('Jugador 2, carta 1').selectOption('5');
  await expect(page).toHaveURL(/#12,1,5,4-5,7,7,7-33-postre$/);
  await page.getByLabel('Mano', { exact: true }).check();
  await page.getByLabel('Tantos del rival', { exact: true }).fill('21');
  await expect(page).toHaveURL(/#12,1,5,4-5,7,7,7-21-mano$/);
  await expect(page.locator('#share')).toHaveAttribute('href', '#12,1,5,4-5,7,7,7-21-mano');
  await page.reload();
  await expect(page.getByLabel('Jugador 2, carta 1')).toHaveValue('5');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('21');
  await expect(page.getByLabel('Mano', { exact: true })).toBeChecked();
});

test('more cards of a value than the deck holds: the slots are marked, the message says why', async ({ page }) => {
  await open(page, '#4,5,6,7-1,1,12,12-20-mano');
  for (const card of ['Jugador 2, carta 1', 'Jugador 2, carta 2', 'Jugador 2, carta 3']) {
    await page.getByLabel(card).selectOption('4');
  }
  await page.getByLabel('Jugador 2, carta 4').selectOption('4');
  await expect(page.getByRole('alert')).toHaveText(
    'Los dos jugadores tienen 5 cartas de valor 4 y la baraja solo tiene 4; hay 8 cartas de los valores 1 y 12 y 4 de cada uno de los demás.',
  );
  await expect(page.locator('select[aria-invalid="true"]')).toHaveCount(5);
  await expect(page.locator('#results')).toBeHidden();
  await page.getByLabel('Jugador 2, carta 4').selectOption('12');
  await expect(page.getByRole('alert')).toBeHidden();
  await expect(page.locator('[aria-invalid="true"]')).toHaveCount(0);
  await expect(page.locator('#results')).toBeVisible();
  // A score outside 0..39.
  await page.getByLabel('Tantos del rival', { exact: true }).fill('52');
  await expect(page.getByRole('alert')).toContainText('Los tantos del rival son 52, fuera de rango');
  await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveAttribute('aria-invalid', 'true');
});

test('malformed or impossible addresses: a Spanish message and the untouched form', async ({ page }) => {
  const cases: Array<[string, string]> = [
    ['#hola', 'Dirección no válida'],
    ['#1,1,12-4,7,10,10-20-mano', 'El jugador 1 tiene 3 cartas'],
    ['#1,1,12,12-4,7,10,3-20-mano', 'La carta 4 del jugador 2 vale 3'],
    ['#1,1,12,12-4,7,10,10-45-mano', 'Los tantos del rival son 45'],
    ['#1,1,12,12-4,7,10,10-20-primero', 'la posición «primero» no es mano ni postre'],
    ['#%E0%A4%A', 'Dirección no válida'],
  ];
  for (const [address, message] of cases) {
    await open(page, address);
    await expect(page.getByRole('alert')).toContainText(message);
    await expect(page.getByLabel('Jugador 1, carta 1')).toHaveValue('1');
    await expect(page.getByLabel('Tantos del rival', { exact: true })).toHaveValue('20');
    await expect(page.locator('#results')).toBeHidden();
  }
});

// The reason in place of a percentage, wherever the team cannot bet; the Punto named where nobody
// holds juego.
test('bets the team cannot make say why, never a percentage', async ({ page }) => {
  await open(page, '#1,4,5,6-7,10,11,12-20-mano'); // no pares; juego of 37
  const json = cli('1,4,5,6', '7,10,11,12', 20, 'mano');
  for (let p = 0; p < 4; ++p) {
    const cell = page.locator(`.value[data-stage="pares"][data-decision="bet"][data-situation="${p}"]`);
    await expect(cell).toHaveText('sin pares');
    await expect(cell).toHaveClass(/unavailable/);
  }
  for (let c = 0; c < 16; ++c) {
    const cell = page.locator(`.value[data-stage="juego"][data-decision="bet"][data-situation="${c}"]`);
    if (json.juego.available[c]) {
      await expect(cell.locator('.figure')).toContainText('%');
    } else {
      await expect(cell).toHaveText('los rivales no tienen juego');
    }
  }
  await page.getByLabel('Valores exactos').check();
  await expect(page.locator('.value.unavailable .figure')).toHaveCount(4 + 4);
  await expect(page.locator('.value.unavailable')).not.toContainText([/\d/]);
  await page.getByLabel('Valores exactos').uncheck();

  await open(page, '#4,5,6,7-4,5,6,7-20-mano'); // neither pares nor juego
  const table = page.locator('#juego table').first();
  await expect(table.locator('tbody tr').nth(1).locator('th')).toHaveText('Punto (NONO) / Juego');
  await expect(
    page.locator('.value[data-stage="juego"][data-decision="bet"][data-situation="1"]'),
  ).toHaveText('sin juego');
  await expect(
    page.locator('.value[data-stage="juego"][data-decision="bet"][data-situation="0"] .figure'),
  ).toContainText('%');
});

test('at 38 and 39 only what the score offers, with the reason', async ({ page }) => {
  await open(page, '#1,1,12,12-4,7,10,10-38-mano');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor', 'Pequeña']);
  await expect(page.locator('#offer-note')).toHaveText(
    'A estos tantos solo se puede ir a Mayor y Pequeña: no se puede esperar, ni por tanto jugar los pares ni el juego.',
  );
  await expect(page.locator('#pares-stage')).toBeHidden();
  await expect(page.locator('#juego-stage')).toBeHidden();
  // Mayor and Pequeña are worth the same here: both best, a tie.
  await expect(page.locator('#opening .badge')).toHaveText(['★ empate', '★ empate']);
  await page.getByLabel('Tantos del rival', { exact: true }).fill('39');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor']);
  await page.getByLabel('Tantos del rival', { exact: true }).fill('37');
  await expect(page.locator('#opening .decision h3')).toHaveText(['Mayor', 'Esperar', 'Pequeña']);
  await expect(page.locator('#pares-stage')).toBeVisible();
  await expect(page.locator('#offer-note')).toBeHidden();
});

test('a situation no deal reaches shows a dash and says why', async ({ page }) => {
  await open(page, '#10,10,10,10-11,11,11,11-5-mano');
  const cell = page.locator('.value[data-stage="juego"][data-decision="bet"][data-situation="1"]');
  await expect(cell.locator('.figure')).toHaveText('—');
  await expect(cell).toContainText('ningún reparto');
});

test('the why of each bet and the chart with the score marked', async ({ page }) => {
  await open(page, '#12,12,12,11-4,5,6,7-20-postre');
  await expect(page.locator('#why details').first()).toContainText('tres reyes y caballo');
  await expect(page.locator('#chart svg[role="img"]')).toBeVisible();
  await expect(page.locator('#chart g.marked')).toHaveAttribute('data-score', '20');
});

test('from the keyboard alone', async ({ page }) => {
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  // The two section links first, then the first card.
  await page.locator('body').press('Tab');
  await expect(page.getByRole('link', { name: 'Análisis', exact: true })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.getByRole('link', { name: 'Entrenador', exact: true })).toBeFocused();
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
  await expect(page.getByLabel('Mano', { exact: true })).toBeFocused();
  await page.keyboard.press('ArrowRight');
  await expect(page.getByLabel('Postre', { exact: true })).toBeChecked();
  await expect(page).toHaveURL(/-21-postre$/);
});

test('opens and computes with no network after the first visit', async ({ page, context }) => {
  await open(page, '#1,1,12,12-4,7,10,10-20-mano');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.reload();  // now under the service worker
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  await context.setOffline(true);
  await page.goto('./#7,7,7,10-5,5,6,6-37-postre');
  await page.reload();
  await expect(page.locator('#results')).toBeVisible();
  await expect(page.locator('#opening .decision')).toHaveCount(3);
  await context.setOffline(false);
});

test('no serious accessibility violations', async ({ page }) => {
  for (const address of ['#1,1,12,12-4,7,10,10-20-mano', '#4,4,4,4-4,7,10,10-20-mano', '#1,1,12,12-4,7,10,10-38-postre']) {
    await open(page, address);
    await page.locator('#why details').evaluateAll((all) => all.forEach((d) => ((d as HTMLDetailsElement).open = true)));
    const results = await new AxeBuilder({ page }).analyze();
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
  }
});
