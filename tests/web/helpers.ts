// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// What the browser tests share: the command line's answer for an address of either analysis, the
// native page API's answers (tools/web_reference.cpp), and the page's way of writing an exact
// value.
import { execFileSync } from 'node:child_process';

import { test } from '@playwright/test';

export const CLI = process.env.MUS39_CLI ?? 'build/release/cli/mus39';
export const REFERENCE = process.env.MUS39_WEB_REFERENCE ?? 'build/release/tools/web_reference';

export type Lang = 'es' | 'en';
export const LANGS: Lang[] = ['es', 'en'];

// The command's JSON for an address of either analysis, read here on its own so that a slip of
// the page's reading shows: #P1-P2-SCORE-POSITION, or #mis-cartas/CARDS-SEAT-SCORE-POSITION with
// the partner's signs after it.
export function cli(address: string, options: { lang?: Lang; explain?: boolean } = {}) {
  const own = /^.*#mis-cartas\/(.*)$/.exec(address);
  const parts = (own ? own[1] : address.replace(/^.*#/, '')).split('-');
  const args = ['analyze'];
  if (own) {
    const [cards, seat, score, position, ...signs] = parts;
    args.push(cards, '--seat', seat, '--score', score, '--position', position);
    for (const sign of signs.length ? signs.join('-').split(',') : []) {
      if (sign.startsWith('no-')) args.push('--partner-not', sign.slice(3));
      else args.push('--partner', sign);
    }
  } else {
    const [p1, p2, score, position] = parts;
    args.push(p1, p2, '--score', score, '--position', position);
  }
  args.push('--format', 'json');
  if (options.explain) args.push('--explain');
  if (options.lang) args.push('--lang', options.lang);
  return JSON.parse(execFileSync(CLI, args).toString());
}

// The native page API's answers to its requests, one a line (CALL[-LANGUAGE] ARGUMENT).
export function reference(...requests: string[]) {
  const out = execFileSync(REFERENCE, { input: requests.map((r) => `${r}\n`).join('') }).toString();
  return out
    .split('\n')
    .slice(0, requests.length)
    .map((line) => JSON.parse(line));
}

// An exact value as the page writes it: the decimal comma in Spanish, a dash for none.
export const exactText = (v: number | null, lang: Lang = 'es') =>
  v === null ? '—' : lang === 'es' ? String(v).replace('.', ',') : String(v);

// Any uncaught exception on the page fails the test that caused it.
export function failOnPageErrors(): void {
  test.beforeEach(async ({ page }) => {
    page.on('pageerror', (error) => {
      throw error;
    });
  });
}

// Where the size of the screen changes nothing, once, at desktop size.
export const desktopOnly = () => test.skip(test.info().project.name !== 'desktop', 'the same at any size');
