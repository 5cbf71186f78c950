// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The rules the page plays by: the deck (8 or 4 reyes) and the match (to 40, 35 or 30), as the
// banner's setting holds them and the module reads them. The address rules: the rules of the
// address shown are the page's, and the setting shows them. The reader's own choice, and the
// rules an address names, are kept like the language; an address that names none is of the
// standard game, and a page opened with no address opens under the kept rules. The module writes
// every address under them (withRules) and says which cards the deck's slots offer; this file
// knows no rule of the game.

import type { Mus39 } from 'mus39-module';

import { isRefused, parseAnswer } from './answers';

export interface Rules {
  reyes: string; // "8" or "4"
  to: string; // "40", "35" or "30"
}

// A card a slot offers: its value as an address writes it and the catalogue's key of its name.
export interface CardChoice {
  value: number;
  msg: string;
}

export const STANDARD_RULES: Rules = { reyes: '8', to: '40' };

const RULES_STORE = 'mus39-reglas';

export function sameRules(a: Rules, b: Rules): boolean {
  return a.reyes === b.reyes && a.to === b.to;
}

// The rules kept by the browser, or the standard game's; the module refuses any it does not
// know, so that a value kept by another page reads as the standard game.
export function keptRules(mus39: Mus39): Rules {
  let kept: Partial<Rules>;
  try {
    kept = (JSON.parse(localStorage.getItem(RULES_STORE) ?? '{}') as Partial<Rules> | null) ?? {};
  } catch {
    kept = {};
  }
  const rules = { reyes: String(kept.reyes ?? ''), to: String(kept.to ?? '') };
  return isRefused(parseAnswer(mus39.withRules('', rules.reyes, rules.to, 'es'))) ? STANDARD_RULES : rules;
}

export function keepRules(rules: Rules): void {
  try {
    localStorage.setItem(RULES_STORE, JSON.stringify(rules));
  } catch {
    // no storage: the rules last for this page
  }
}

// The address under the rules, as the module writes it; as it was if the module refuses them.
export function underRules(mus39: Mus39, address: string, rules: Rules): string {
  const answer = parseAnswer<{ address: string }>(mus39.withRules(address, rules.reyes, rules.to, 'es'));
  return isRefused(answer) ? address : answer.address;
}

// The values a card slot offers under the deck, lowest first.
export function cardChoices(mus39: Mus39, reyes: string): CardChoice[] {
  const answer = parseAnswer<{ cards: CardChoice[] }>(mus39.cardChoices(reyes, 'es'));
  return isRefused(answer) ? [] : answer.cards;
}
