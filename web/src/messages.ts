// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The catalogue's words, as the module gives them in the page's language (report/messages_*.cpp):
// the page's fixed words and the patterns of its few composed ones. The markup's own words are
// marked with the key they come from, data-msg="key" for an element's text (with
// data-msg-args="1,2" filling its places) and data-msg-content="key" and the like for an
// attribute; the build fills them in Spanish (web/catalogue_plugin.ts) and the page refills them
// when the language changes.

import builtIn from 'virtual:mus39-catalogue';

export type Messages = Record<string, string>;
export type Language = 'es' | 'en';
// The names a player gives the first two lances: Mayor and Pequeña (the window's) or Grande and
// Chica.
export type LanceNames = 'mayor' | 'grande';
// What the module words its answers in: a language, with "+grande" for Grande and Chica
// (web/page_api.h).
export type Words = Language | `${Language}+grande`;

export function wordsOf(language: Language, names: LanceNames): Words {
  return names === 'grande' ? `${language}+grande` : language;
}

// The catalogue the build put into the script for these words, if it did: the same text the
// module's messages() gives, without a call into the module.
export function builtInMessages(words: Words): Messages | undefined {
  return builtIn[words];
}

// The markup's words are the Spanish catalogue's (filled in by the build), so the page starts
// with that catalogue in use and marks need refilling only when the words change.
let current: Messages = builtIn.es ?? {};
let loaded = builtIn.es !== undefined;

export function setMessages(messages: Messages): void {
  current = messages;
  loaded = true;
}

// The message of the key; the key itself if the catalogue has no such message, so that a slip
// shows rather than hides.
export function t(key: string): string {
  return current[key] ?? key;
}

// A message with its places {0}, {1}, ... filled by texts the module wrote.
export function say(key: string, ...args: string[]): string {
  return t(key).replace(/\{(\d)\}/g, (place, n: string) => args[Number(n)] ?? place);
}

// The attributes the markup may take from the catalogue: data-msg-<attribute>="key".
export const MESSAGE_ATTRIBUTES = ['content', 'aria-label', 'title'] as const;

// Refills every marked word of the markup under root from the catalogue in use.
export function applyMessages(root: ParentNode = document): void {
  if (!loaded) return;
  for (const e of root.querySelectorAll<HTMLElement>('[data-msg]')) {
    const args = e.dataset.msgArgs ? e.dataset.msgArgs.split(',') : [];
    e.textContent = say(e.dataset.msg ?? '', ...args);
  }
  for (const attribute of MESSAGE_ATTRIBUTES) {
    for (const e of root.querySelectorAll<HTMLElement>(`[data-msg-${attribute}]`)) {
      e.setAttribute(attribute, t(e.getAttribute(`data-msg-${attribute}`) ?? ''));
    }
  }
}
