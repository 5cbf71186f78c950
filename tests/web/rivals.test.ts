// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The signs caught from the rivals, in both analyses, as a player uses them: the groups of the
// shared form, named by where each rival sits, written to the address and read back in Spanish and
// English; the analyses of those addresses with exactly the command's figures; signs no rival deal
// shows refused with the rivals' groups marked.
import { type Page, expect, test } from '@playwright/test';

import {
  type Lang,
  LANGS,
  ANY_SIZE,
  expectAnalysisFigures,
  expectOwnHandFigures,
  failOnPageErrors,
  reference,
} from './helpers';

failOnPageErrors();

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

async function open(page: Page, address: string, lang: Lang) {
  await page.goto('about:blank');
  await page.goto(`./?lang=${lang}${address}`);
  await expect(page.locator('#loading')).toBeHidden();
}

// The sign choices of a form, by id, as the page holds them.
const choices = (page: Page, form: string) =>
  page
    .locator(`${form} select.sign-state`)
    .evaluateAll((all) => Object.fromEntries(all.map((s) => [s.id, (s as HTMLSelectElement).value])));

// Each view's form: a starting address, the signs chosen (select id and state), the address the
// module writes for them, and the results that must then be shown.
const FORMS = [
  {
    view: 'analysis',
    form: '#request',
    results: '#results',
    from: '#1,1,12,12-4,7,10,10-20-mano',
    chosen: [
      ['#r1-signs', '#r1-sign-reyes2', 'yes'],
      ['#r2-signs', '#r2-sign-juego', 'no'],
    ],
    written: '#1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego',
  },
  {
    view: 'own hand',
    form: '#oh-request',
    results: '#oh-results',
    from: '#mis-cartas/1,1,12,12-1-20-mano',
    chosen: [
      ['#oh-signs', '#oh-sign-reyes2', 'yes'],
      ['#oh-r1-signs', '#oh-r1-sign-pares', 'yes'],
    ],
    written: '#mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares',
  },
] as const;

for (const lang of LANGS) {
  test(
    `the rivals' signs go to the address and come back, in both views (${lang})`,
    ANY_SIZE,
    async ({ page }) => {
      for (const f of FORMS) {
        await open(page, f.from, lang);
        // The two rivals' groups, named by where each sits, as the module names them.
        const names = reference(`read-${lang} ${f.from}`)[0].rivalNames as string[];
        await expect(page.locator(`${f.form} .rival-signs details > summary`)).toHaveText(names);
        for (const [group, select, state] of f.chosen) {
          const details = page.locator(group);
          if (!(await details.evaluate((d) => (d as HTMLDetailsElement).open))) {
            await details.locator('summary').click();
          }
          await page.locator(select).selectOption(state);
        }
        await expect(page, f.view).toHaveURL(new RegExp(`${escaped(f.written)}$`));
        await expect(page.locator(f.results)).toBeVisible();
        const before = await choices(page, f.form);
        await open(page, f.written, lang);
        await expect(page.locator(f.results)).toBeVisible();
        expect(await choices(page, f.form), f.view).toEqual(before);
        for (const [group] of f.chosen) await expect(page.locator(group)).toHaveAttribute('open');
        // What the analysis kept to, said as players say it.
        const said = reference(`answer-${lang} ${f.written}`)[0].text.rivalSigns as string;
        await expect(
          page.locator(f.view === 'analysis' ? '#rival-signs-line' : '#oh-request-lines'),
        ).toContainText(said);
      }
    },
  );
}

test("rival-sign addresses show exactly the command's figures", ANY_SIZE, async ({ page }) => {
  await open(page, FORMS[0].written, 'es');
  await expectAnalysisFigures(page, FORMS[0].written);
  await open(page, FORMS[1].written, 'es');
  await expect(page.locator('#oh-results')).not.toHaveClass(/stale/);
  await expectOwnHandFigures(page, FORMS[1].written, 'es');
  // Without the signs the figures differ: the signs were applied.
  expect(reference(`analyze #1,1,12,12-4,7,10,10-20-mano`)[0].opening).not.toEqual(
    reference(`analyze ${FORMS[0].written}`)[0].opening,
  );
});

// Player 1 holds two of the deck's eight reyes (kings and threes): six are left, so no deal gives
// one rival four and the other four, or three; the refusal names each rival's own signs.
test("signs no rival deal shows are refused, the rivals' groups marked", ANY_SIZE, async ({ page }) => {
  for (const [lang, address, form, marked, said] of [
    [
      'es',
      '#1,1,12,12-4,7,10,10-20-mano-r1.reyes=4,r2.reyes=4',
      '#request',
      ['#r1-sign-reyes4', '#r2-sign-reyes4'],
      'Ningún reparto de los rivales cumple a la vez sus señas (Rival 1: cuatro reyes; Rival 2: cuatro reyes); quita o cambia alguna.',
    ],
    [
      'en',
      '#mis-cartas/1,1,12,12-1-20-mano-r1.reyes=4,r2.reyes=3',
      '#oh-request',
      ['#oh-r1-sign-reyes4', '#oh-r2-sign-reyes3'],
      "No deal of the rivals' hands shows all their signs at once (Rival 1: four kings; Rival 2: three kings); drop or change one.",
    ],
  ] as const) {
    await open(page, address, lang);
    // The refusal stands above the form, where the answer would.
    await expect(page.locator(form === '#request' ? '#message' : '#oh-message')).toHaveText(said);
    for (const select of marked) {
      await expect(page.locator(select)).toHaveAttribute('aria-invalid', 'true');
      await expect(page.locator(select)).toBeVisible();
    }
    await expect(page.locator(`${form} [aria-invalid="true"]`)).toHaveCount(2);
    await expect(page.locator(`${form} details.signs.invalid`)).toHaveCount(2);
  }
  await expect(page.locator('#oh-results')).toBeHidden();
  // A rival's sign that is no sign: that rival's group, open, with the message.
  await open(page, '#1,1,12,12-4,7,10,10-20-mano-r2.reinas', 'es');
  await expect(page.locator('#message')).toHaveText(
    'Seña del rival 2 no válida: «reinas» no es ninguna seña; se admiten reyes=K y ases=K (K de 0 a 4), ' +
      'pares, medias, duples, juego, 31, 30, 29 y ciego, y cualquiera de ellas tras no- para excluirla.',
  );
  await expect(page.locator('#request details.signs.invalid')).toHaveCount(1);
  await expect(page.locator('#r2-signs')).toHaveClass(/invalid/);
  await expect(page.locator('#r2-signs')).toHaveAttribute('open');
});

// Rival 1 and rival 2 are the seats after the mano and after the postre: who they are, and on
// which side of me, follows the position and my seat.
test('the rivals and my seat are named by where they sit', ANY_SIZE, async ({ page }) => {
  await open(page, '#mis-cartas/1,1,12,12-1-20-mano', 'es');
  const seen = new Set<string>();
  for (const [position, seat] of [
    ['postre', '1'],
    ['postre', '2'],
    ['mano', '2'],
  ] as const) {
    await page.locator(`#oh-request input[name="oh-position"][value="${position}"]`).check();
    await page.locator(`#oh-request input[name="oh-seat"][value="${seat}"]`).check();
    const address = `#mis-cartas/1,1,12,12-${seat}-20-${position}`;
    await expect(page).toHaveURL(new RegExp(`${escaped(address)}$`));
    const read = reference(`read-es ${address}`)[0];
    await expect(page.locator('#oh-request .rival-signs details > summary')).toHaveText(read.rivalNames);
    await expect(page.locator('#oh-request [data-seat-name]')).toHaveText(read.seatNames);
    seen.add((read.rivalNames as string[]).join());
  }
  expect(seen.size).toBe(3);
  await expect(page.locator('#oh-request .seat .help')).toBeVisible();
});
