// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// What the browser tests share: the command line's answer for an address of either analysis, the
// native page API's answers (tools/web_reference.cpp), and the page's way of writing an exact
// value.
import { execFileSync } from 'node:child_process';

import { type Page, expect, test } from '@playwright/test';

export const CLI = process.env.MUS39_CLI ?? 'build/release/cli/mus39';
export const REFERENCE = process.env.MUS39_WEB_REFERENCE ?? 'build/release/tools/web_reference';

export type Lang = 'es' | 'en';
export const LANGS: Lang[] = ['es', 'en'];

// The command's JSON for an address of either analysis, read here on its own so that a slip of
// the page's reading shows: #P1-P2-SCORE-POSITION, or #mis-cartas/CARDS-SEAT-SCORE-POSITION, with
// the signs after it (r1. and r2. for the rivals', the partner's bare, no- for one not held), and
// before it the rules when they are not the standard game's (4reyes/ for the deck, a35/ or a30/
// for the match).
export function cli(address: string, options: { lang?: Lang; explain?: boolean } = {}) {
  let body = address.replace(/^[^#]*#/, '');
  const rules: string[] = [];
  for (let m = /^(?:(\d+)reyes|a(\d+))\//.exec(body); m; m = /^(?:(\d+)reyes|a(\d+))\//.exec(body)) {
    rules.push(...(m[1] ? ['--reyes', m[1]] : ['--to', m[2]]));
    body = body.slice(m[0].length);
  }
  const own = /^mis-cartas\/(.*)$/.exec(body);
  const parts = (own ? own[1] : body).split('-');
  const args = ['analyze'];
  let signs: string[];
  if (own) {
    const [cards, seat, score, position, ...rest] = parts;
    args.push(cards, '--seat', seat, '--score', score, '--position', position);
    signs = rest;
  } else {
    const [p1, p2, score, position, ...rest] = parts;
    args.push(p1, p2, '--score', score, '--position', position);
    signs = rest;
  }
  for (const item of signs.length ? signs.join('-').split(',') : []) {
    const [, rival, not, sign] = /^(?:r([12])\.)?(no-)?(.*)$/.exec(item)!;
    const option = rival ? `--rival${rival}` : '--partner';
    args.push(not ? `${option}-not` : option, sign);
  }
  args.push(...rules);
  args.push('--format', 'json');
  if (options.explain) args.push('--explain');
  if (options.lang) args.push('--lang', options.lang);
  return JSON.parse(execFileSync(CLI, args).toString());
}

// `mus39 sweep` of my own cards in JSON, one entry a rival score, under the rules' options given.
export function ownSweep<T>(hand: string, seat: string, position: string, rules: string[] = []): T[] {
  const args = ['sweep', hand, '--seat', seat, '--position', position, ...rules, '--format', 'json'];
  return JSON.parse(execFileSync(CLI, args).toString()) as T[];
}

// The native page API's answers to its requests, one a line (CALL[-LANGUAGE] ARGUMENT).
export function reference(...requests: string[]) {
  const out = execFileSync(REFERENCE, { input: requests.map((r) => `${r}\n`).join('') }).toString();
  return out
    .split('\n')
    .slice(0, requests.length)
    .map((line) => JSON.parse(line));
}

// An exact value as the page writes it: a percentage with every digit of the command's double (its
// shortest digits, the point two places on), the decimal comma in Spanish, a dash for none.
export function exactText(v: number | null, lang: Lang = 'es'): string {
  if (v === null) return '—';
  const [mantissa, exponent] = v.toExponential().split('e');
  const digits = mantissa.replace('-', '').replace('.', '');
  const point = Number(exponent) + 3; // digits before the point, of the percentage
  const whole =
    v === 0
      ? '0'
      : point <= 0
        ? `0.${'0'.repeat(-point)}${digits}`
        : point >= digits.length
          ? digits + '0'.repeat(point - digits.length)
          : `${digits.slice(0, point)}.${digits.slice(point)}`;
  const figure = `${v < 0 ? '-' : ''}${whole}`;
  return lang === 'es' ? `${figure.replace('.', ',')}\u00a0%` : `${figure}%`;
}

// Any uncaught exception on the page fails the test that caused it.
export function failOnPageErrors(): void {
  test.beforeEach(async ({ page }) => {
    page.on('pageerror', (error) => {
      throw error;
    });
  });
}

// A test where the size of the screen changes nothing: the phone project leaves it out
// (playwright.config.ts), so it runs once, at desktop size.
export const ANY_SIZE = { tag: '@any-size' };

// Opens every Juego table under scope: the page builds a closed one's figures when it is first
// opened.
export async function openJuegoTables(page: Page, scope: string) {
  await page
    .locator(`${scope} details.juego-table`)
    .evaluateAll((all) => all.forEach((d) => ((d as HTMLDetailsElement).open = true)));
  await expect(page.locator(`${scope} details.juego-table:not(:has(table))`)).toHaveCount(0);
}

// Every figure of the view against the command: the opening, and Pares and Juego by what the
// partner declares (a declaration no partner hand makes shows no table and has no weight).
export async function expectOwnHandFigures(page: Page, address: string, lang: Lang) {
  const json = cli(address);
  await page.locator('#oh-exact').check();
  await openJuegoTables(page, '#oh-juego');
  for (const key of ['mayor', 'esperar', 'pequena']) {
    const shown = page.locator(`#oh-opening .value[data-decision="${key}"] .figure`);
    if (json.offered.includes(key)) await expect(shown).toHaveText(exactText(json.opening[key], lang));
    else await expect(shown).toHaveCount(0);
  }
  for (const [stage, count] of [
    ['pares', 4],
    ['juego', 16],
  ] as const) {
    if (!json[stage].offered) continue;
    const tables = json[stage].byPartner as Array<{
      weight: number[];
      bet: Array<number | null>;
      wait: Array<number | null>;
    }>;
    for (const [partner, table] of tables.entries()) {
      const scope = `#oh-${stage} [data-partner="${partner}"]`;
      if (table.weight.every((w) => w === 0)) {
        await expect(page.locator(`${scope} table`)).toHaveCount(0);
        continue;
      }
      // A Juego table no deal reaches is not drawn: its cells are those of the rivals' Pares
      // situations some deal of the table reaches.
      const reached =
        stage === 'pares'
          ? 1
          : [0, 1, 2, 3].filter((p) => table.weight.slice(4 * p, 4 * p + 4).some((w) => w > 0)).length / 4;
      // Reasons stand where the team cannot bet; the figures are checked where there are some.
      const shown = await page
        .locator(`${scope} .value[data-stage="${stage}"]`)
        .evaluateAll((cells) =>
          cells.map((c) => [
            (c as HTMLElement).dataset.decision,
            Number((c as HTMLElement).dataset.situation),
            c.classList.contains('unavailable') ? null : (c.querySelector('.figure')?.textContent ?? ''),
          ]),
        );
      expect(shown).toHaveLength(2 * count * reached);
      for (const [choice, i, text] of shown as Array<['bet' | 'wait', number, string | null]>) {
        if (text === null) continue;
        expect(text, `${stage} ${partner} ${choice} ${i}`).toBe(exactText(table[choice][i], lang));
      }
    }
  }
}

// Every figure of the analysis of both hands against the command, to the last digit: the opening,
// and each Pares and Juego value the team can bet or wait at (a bet it cannot make shows why).
export async function expectAnalysisFigures(page: Page, address: string) {
  const json = cli(address);
  await page.locator('#exact').check();
  await openJuegoTables(page, '#juego');
  const shown = (where: string) => page.locator(`.value${where} .figure`);
  for (const key of ['mayor', 'esperar', 'pequena']) {
    const figure = shown(`[data-stage="opening"][data-decision="${key}"]`);
    if (json.offered.includes(key)) await expect(figure).toHaveText(exactText(json.opening[key]));
    else await expect(figure).toHaveCount(0);
  }
  for (const [stage, count] of [
    ['pares', 4],
    ['juego', 16],
  ] as const) {
    if (!json[stage].offered) continue;
    const texts = await page
      .locator(`.value[data-stage="${stage}"]`)
      .evaluateAll((cells) =>
        cells.map((c) => [
          (c as HTMLElement).dataset.decision,
          Number((c as HTMLElement).dataset.situation),
          c.querySelector('.figure')?.textContent ?? '',
        ]),
      );
    // A Juego table no deal reaches is not drawn.
    const reached =
      stage === 'pares'
        ? count
        : 4 * (json.tallies.paresCaseWeight as number[]).filter((w: number) => w > 0).length;
    expect(texts).toHaveLength(2 * reached);
    for (const [choice, i, text] of texts as Array<['bet' | 'wait', number, string]>) {
      if (choice === 'bet' && !json[stage].available[i]) continue; // the reason instead
      expect(text, `${address} ${stage} ${choice} ${i}`).toBe(exactText(json[stage][choice][i]));
    }
  }
  for (const key of json.best) {
    await expect(page.locator(`.value.best[data-stage="opening"][data-decision="${key}"]`)).toHaveCount(1);
  }
  await page.locator('#exact').uncheck();
}
