// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Builds the page, in one of two forms:
//   vite build                 build/web: the markup, one script, one style sheet, the WebAssembly
//                              module built by the `web` CMake preset, the manifest and icons, and
//                              a service worker that keeps them all for use without a network;
//   vite build --mode single   build/web-single/mus39.html: the same page in one file, the module
//                              inlined, that works opened from disk (file://) with no server;
//   vite build --mode bench    build/web-bench: the folder's page without its service worker,
//                              with a timing hook for bench/web_bench.mjs.

import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { defineConfig, type Plugin } from 'vite';

import { catalogue } from './catalogue_plugin.ts';

const root = fileURLToPath(new URL('.', import.meta.url));
const moduleDir = fileURLToPath(new URL('../build/web-module/web/', import.meta.url));
const outDir = fileURLToPath(new URL('../build/web/', import.meta.url));
const singleDir = fileURLToPath(new URL('../build/web-single/', import.meta.url));
const benchDir = fileURLToPath(new URL('../build/web-bench/', import.meta.url));
const atlasFile = fileURLToPath(new URL('../build/web-atlas/atlas.bin', import.meta.url));
const compactAtlasFile = fileURLToPath(new URL('../build/web-atlas/atlas-compact.bin', import.meta.url));
const fourAtlasFile = fileURLToPath(new URL('../build/web-atlas/atlas-4reyes.bin', import.meta.url));
const fourCompactAtlasFile = fileURLToPath(
  new URL('../build/web-atlas/atlas-4reyes-compact.bin', import.meta.url),
);
// Each deck's data under its name beside the page, whole and compact.
const ATLAS_FILES: Array<[string, string]> = [
  ['atlas.bin', atlasFile],
  ['atlas-compact.bin', compactAtlasFile],
  ['atlas-4reyes.bin', fourAtlasFile],
  ['atlas-4reyes-compact.bin', fourCompactAtlasFile],
];
// The wholes, which the service worker keeps only once the view has fetched them.
const WHOLE_ATLASES = ['atlas.bin', 'atlas-4reyes.bin'];

// The "Chuleta" view's data (tools/atlas_data.cpp, built by the release preset's web_atlas
// target), for each deck beside the page under names of their own: the whole file, which the page
// fetches when the view opens under that deck, and its compact form (every colour, no margin: a
// few kB compressed), which the service worker keeps with the page, so that the view draws with
// no network after the first visit to any view. The one-file page carries the compact forms
// inside it instead (singleFile).
function atlasData(): Plugin {
  return {
    name: 'mus39-atlas-data',
    apply: 'build',
    generateBundle() {
      for (const [name, file] of ATLAS_FILES) {
        if (!existsSync(file)) this.error(`${file} is missing: build the web_atlas target first`);
        this.emitFile({ type: 'asset', fileName: name, source: readFileSync(file) });
      }
    },
  };
}

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

// Right after the character set, before the style sheet: a script after a style sheet would wait
// for it.
function afterCharset(html: string, script: string): string {
  return html.replace('<meta charset="utf-8" />', (charset) => `${charset}\n    ${script}`);
}

// The module's .wasm is asked for by its script only once that script runs. A small script in the
// markup starts downloading and compiling it with the page instead, while the page's script is
// still on its way; the page then instantiates what is already compiled (window.mus39Compiled).
function compileModuleEarly(): Plugin {
  return {
    name: 'mus39-compile-module-early',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(html, context) {
        const wasm = Object.keys(context.bundle ?? {}).find((name) => name.endsWith('.wasm'));
        if (!wasm) return html;
        return afterCharset(
          html,
          `<script>window.mus39Compiled = WebAssembly.compileStreaming(fetch('./${wasm}'));` +
            'window.mus39Compiled.catch(function () {});</script>',
        );
      },
    },
  };
}

// The service worker precaches every file of the build, under a cache named after their
// contents, so a new build replaces the old files and an unchanged one keeps them.
function serviceWorker(): Plugin {
  return {
    name: 'mus39-service-worker',
    apply: 'build',
    writeBundle() {
      const files = filesUnder(outDir)
        .map((path) => relative(outDir, path).split('\\').join('/'))
        .filter((path) => path !== 'sw.js')
        .sort();
      // The cheat sheet's data is kept when the view first fetches it, not with the page.
      const later = files.filter((path) => WHOLE_ATLASES.includes(path));
      const now = files.filter((path) => !later.includes(path));
      const hash = createHash('sha256');
      for (const file of files) hash.update(file).update(readFileSync(join(outDir, file)));
      const source = readFileSync(join(root, 'sw.template.js'), 'utf8')
        .replace('__CACHE__', `mus39-${hash.digest('hex').slice(0, 16)}`)
        .replace('__FILES__', JSON.stringify(now))
        .replace('__LATER__', JSON.stringify(later));
      writeFileSync(join(outDir, 'sw.js'), source);
    },
  };
}

// A script that decodes base64 text of gzip-compressed bytes, decompresses them with the
// browser's own DecompressionStream into `raw` (a Response) and runs `use` on it; a failure says
// so where the page says it is loading.
function inflating(base64: string, use: string): string {
  return (
    '<script>(function () {' +
    `var text = atob('${base64}'), bytes = new Uint8Array(text.length);` +
    'for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);' +
    "var raw = new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')));" +
    use +
    '})();</script>'
  );
}

// The one-file page: the script, the style sheet and the module go into the markup. The script,
// the style sheet and the module go in gzip-compressed, as base64 text (a third of the raw size
// saved even so):
// scripts at the end of the body decompress them, compile the module as the folder's page
// compiles the fetched .wasm, and run the page's script (built as a classic script for this,
// since a page opened from disk cannot load a module from itself). The manifest and the service
// worker stay out (they need a web server), and the icon becomes a data address.
function singleFile(): Plugin {
  return {
    name: 'mus39-single-file',
    apply: 'build',
    enforce: 'post',
    generateBundle: {
      order: 'post',
      handler(_options, bundle) {
        const take = (suffix: string) => {
          const name = Object.keys(bundle).find((file) => file.endsWith(suffix));
          if (!name)
            this.error(`the one-file page has no ${suffix} to inline: ${Object.keys(bundle).join(', ')}`);
          const item = bundle[name];
          delete bundle[name];
          return { name, item };
        };
        const html = take('.html');
        const script = take('.js');
        const style = take('.css');
        const wasm = take('.wasm');
        if (
          html.item.type !== 'asset' ||
          script.item.type !== 'chunk' ||
          style.item.type !== 'asset' ||
          wasm.item.type !== 'asset'
        ) {
          this.error('the one-file page: unexpected kinds of output');
        }
        if (Object.keys(bundle).length !== 0) {
          this.error(`the one-file page would leave out ${Object.keys(bundle).join(', ')}`);
        }
        const packed = (bytes: Uint8Array | string) => gzipSync(bytes, { level: 9 }).toString('base64');
        const failed =
          "function (error) { var shown = document.getElementById('loading');" +
          "shown.textContent = document.getElementById('load-failed').textContent + ' ' + error; }";
        // The cheat sheet of each deck in its compact form, as tools/atlas_data.cpp writes it: a few
        // kB, read by the module when the view opens under that deck.
        const atlases = (
          [
            ['mus39-atlas', compactAtlasFile],
            ['mus39-atlas-4reyes', fourCompactAtlasFile],
          ] as const
        ).map(([id, file]) => {
          if (!existsSync(file)) this.error(`${file} is missing: build the web_atlas target first`);
          return `<script id="${id}" type="application/octet-stream">${packed(readFileSync(file))}</script>\n    `;
        });
        const icon = readFileSync(join(root, 'public/icon.svg')).toString('base64');
        // The markup without its comments and its indentation: every run of white space keeps a
        // line break, so that the page reads and lays out as written.
        const source = String(html.item.source)
          .replace(/<!--[\s\S]*?-->/g, '')
          .replace(/\n\s+/g, '\n')
          .replace(/\s*<link rel="manifest"[^>]*>/, '')
          .replace(/\s*<link rel="apple-touch-icon"[^>]*>/, '')
          .replace(/(<link rel="icon" href=")\.\/icon\.svg"/, `$1data:image/svg+xml;base64,${icon}"`)
          .replace(/\s*<script type="module" crossorigin src="[^"]*"><\/script>/, '')
          // The style sheet packed too, put in before the page shows: until it is, the page stays
          // hidden rather than unstyled.
          .replace(
            /<link rel="stylesheet" crossorigin href="[^"]*">/,
            () =>
              '<style>html{visibility:hidden}</style>' +
              inflating(
                packed(String(style.item.source)),
                "raw.text().then(function (css) { var sheet = document.createElement('style');" +
                  'sheet.textContent = css; document.head.appendChild(sheet); }).finally(function () {' +
                  "document.documentElement.style.visibility = 'visible'; });",
              ),
          )
          .replace(
            '</body>',
            () =>
              atlases.join('') +
              inflating(
                packed(wasm.item.source as Uint8Array),
                'window.mus39Compiled = raw.arrayBuffer().then(WebAssembly.compile);' +
                  'window.mus39Compiled.catch(function () {});',
              ) +
              '\n    ' +
              inflating(
                packed(script.item.code),
                "raw.text().then(function (code) { var script = document.createElement('script');" +
                  `script.textContent = code; document.body.appendChild(script); }, ${failed});`,
              ) +
              '\n  </body>',
          );
        if (/(src|href)="\.\//.test(source)) this.error('the one-file page still refers to a file beside it');
        this.emitFile({ type: 'asset', fileName: 'mus39.html', source });
      },
    },
  };
}

export default defineConfig(({ mode }) => {
  const single = mode === 'single';
  const bench = mode === 'bench';
  const folderPlugins = bench
    ? [compileModuleEarly(), atlasData()]
    : [compileModuleEarly(), atlasData(), serviceWorker()];
  return {
    root,
    base: './',
    publicDir: single ? false : 'public',
    resolve: {
      alias: {
        'mus39-module': join(moduleDir, 'mus39.mjs'),
      },
    },
    // The one-file page's classic script has no import.meta: the module's script finds its
    // (unused) .wasm beside the page instead.
    define: single ? { 'import.meta.url': 'location.href' } : {},
    build: {
      outDir: single ? singleDir : bench ? benchDir : outDir,
      emptyOutDir: true,
      // Nothing inlined by the bundler: the one-file page inlines the module itself, once.
      assetsInlineLimit: 0,
      target: 'es2020',
      reportCompressedSize: false,
      // The page is one script: nothing to preload, and no polyfill for it in the bundle.
      modulePreload: { polyfill: false },
      // The one-file page runs its script as a classic script (singleFile).
      rollupOptions: single ? { output: { format: 'iife' } } : {},
      cssCodeSplit: !single, // one style sheet, not one injected by the classic script
    },
    server: { host: '127.0.0.1', port: 8039, strictPort: true, fs: { allow: [root, moduleDir] } },
    preview: { host: '127.0.0.1', port: 8039, strictPort: true },
    plugins: single
      ? [catalogue(join(moduleDir, 'mus39-node.cjs')), singleFile()]
      : [catalogue(join(moduleDir, 'mus39-node.cjs')), ...folderPlugins],
  };
});
