// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Fills the markup's words from the message catalogue when the page is built, so that the page
// shows its Spanish text before any script runs, from the one home of every word: the module's
// catalogue (report/words/messages_es.cpp), read through the Node build of the module. The page refills
// the same marks when the language changes (web/src/messages.ts).

import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import type { Plugin } from 'vite';

type Messages = Record<string, string>;

interface NodeModule {
  messages(language: string): string;
}

type CreateModule = (options: {
  instantiateWasm: (
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance) => void,
  ) => object;
}) => Promise<NodeModule>;

const ATTRIBUTES = ['content', 'aria-label', 'title'];

function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function fill(pattern: string, args: string[]): string {
  return pattern.replace(/\{(\d)\}/g, (place, n: string) => args[Number(n)] ?? place);
}

function message(messages: Messages, key: string): string {
  const text = messages[key];
  if (text === undefined) throw new Error(`the markup names a message the catalogue lacks: ${key}`);
  return text;
}

// Every element marked data-msg holds text only: its text is replaced; every data-msg-<attribute>
// sets that attribute.
// The page starts from these words with the Spanish catalogue in use (web/src/messages.ts), so a
// mark left unfilled would stay empty: every one must be filled, or the build fails.
export function fillMarkup(html: string, messages: Messages): string {
  let filled = 0;
  const withText = html.replace(
    // The closing tag may end on the next line, as the formatter writes it.
    /<([a-z][a-z0-9]*)(\s(?:[^>]*?\s)?data-msg="([A-Za-z0-9]+)"[^>]*)>([^<]*)<\/\1\s*>/g,
    (_whole, tag: string, attributes: string, key: string) => {
      filled += 1;
      const args = /\sdata-msg-args="([^"]*)"/.exec(attributes)?.[1]?.split(',') ?? [];
      return `<${tag}${attributes}>${escapeHtml(fill(message(messages, key), args))}</${tag}>`;
    },
  );
  const marks = html.match(/\sdata-msg="/g)?.length ?? 0;
  if (filled !== marks) {
    throw new Error(
      `${marks - filled} of the markup's data-msg marks hold more than text: the build cannot fill them`,
    );
  }
  return withText.replace(/<[a-z][^>]*\sdata-msg-[a-z-]+="[^"]*"[^>]*>/g, (tag) => {
    let out = tag;
    for (const attribute of ATTRIBUTES) {
      const key = new RegExp(`\\sdata-msg-${attribute}="([A-Za-z0-9]+)"`).exec(out)?.[1];
      if (!key) continue;
      const value = escapeHtml(message(messages, key));
      const present = new RegExp(`\\s${attribute}="[^"]*"`);
      out = present.test(out)
        ? out.replace(present, ` ${attribute}="${value}"`)
        : out.replace(/\s*\/?>$/, (end) => ` ${attribute}="${value}"${end}`);
    }
    return out;
  });
}

// The catalogues the page's script carries (virtual:mus39-catalogue): the languages' own lance
// names, the words a first visit most likely shows, so that the page's first figures wait for no
// catalogue from the module. The module still words everything else, Grande and Chica included.
export const BUILT_IN_WORDS = ['es', 'en'] as const;
const VIRTUAL_ID = 'virtual:mus39-catalogue';

export function catalogue(modulePath: string): Plugin {
  let loaded: Promise<Record<string, Messages>> | null = null;
  // The module's catalogues, read once per build through its Node build.
  const catalogues = (): Promise<Record<string, Messages>> => {
    loaded ??= (async () => {
      if (!existsSync(modulePath)) {
        throw new Error(`${modulePath} is missing: build the module first (scripts/web-build)`);
      }
      const createModule = createRequire(import.meta.url)(modulePath) as CreateModule;
      // The .wasm beside the module, read from the disk: Node's fetch takes no file paths.
      const wasm = readFileSync(modulePath.replace(/\.cjs$/, '.wasm'));
      const module = await createModule({
        instantiateWasm(imports, receive) {
          void WebAssembly.instantiate(wasm, imports).then((r) => receive(r.instance));
          return {};
        },
      });
      return Object.fromEntries(
        BUILT_IN_WORDS.map((words) => [words, JSON.parse(module.messages(words)) as Messages]),
      );
    })();
    return loaded;
  };
  return {
    name: 'mus39-catalogue',
    resolveId(id) {
      return id === VIRTUAL_ID ? `\0${VIRTUAL_ID}` : null;
    },
    async load(id) {
      if (id !== `\0${VIRTUAL_ID}`) return null;
      // JSON.parse of a string literal: quicker for the engine than the same object as code.
      return `export default JSON.parse(${JSON.stringify(JSON.stringify(await catalogues()))});`;
    },
    transformIndexHtml: {
      order: 'pre',
      async handler(html) {
        return fillMarkup(html, (await catalogues()).es);
      },
    },
  };
}
