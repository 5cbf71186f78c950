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
export function fillMarkup(html: string, messages: Messages): string {
  const withText = html.replace(
    /<([a-z][a-z0-9]*)(\s(?:[^>]*?\s)?data-msg="([A-Za-z0-9]+)"[^>]*)>([^<]*)<\/\1>/g,
    (_whole, tag: string, attributes: string, key: string) => {
      const args = /\sdata-msg-args="([^"]*)"/.exec(attributes)?.[1]?.split(',') ?? [];
      return `<${tag}${attributes}>${escapeHtml(fill(message(messages, key), args))}</${tag}>`;
    },
  );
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

export function catalogue(modulePath: string): Plugin {
  return {
    name: 'mus39-catalogue',
    transformIndexHtml: {
      order: 'pre',
      async handler(html) {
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
        return fillMarkup(html, JSON.parse(module.messages('es')) as Messages);
      },
    },
  };
}
