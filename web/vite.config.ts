// Builds the page into build/web: the markup, one script, one style sheet, the WebAssembly module
// built by the `web` CMake preset, the manifest and icons, and a service worker that keeps them
// all for use without a network.

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

import { defineConfig, type Plugin } from 'vite';

import { catalogue } from './catalogue_plugin.ts';

const root = fileURLToPath(new URL('.', import.meta.url));
const moduleDir = fileURLToPath(new URL('../build/web-module/web/', import.meta.url));
const outDir = fileURLToPath(new URL('../build/web/', import.meta.url));

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

// The module's .wasm is asked for by its script only once that script runs. A small script in the
// markup starts downloading and compiling it with the page instead, while the page's script is
// still on its way; the page then instantiates what is already compiled.
function compileModuleEarly(): Plugin {
  return {
    name: 'mus39-compile-module-early',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(html, context) {
        const wasm = Object.keys(context.bundle ?? {}).find((name) => name.endsWith('.wasm'));
        if (!wasm) return html;
        // Right after the character set, before the style sheet: a script after a style sheet
        // would wait for it.
        const compile =
          `<script>window.mus39Compiled = WebAssembly.compileStreaming(fetch('./${wasm}'));` +
          'window.mus39Compiled.catch(function () {});</script>';
        return html.replace('<meta charset="utf-8" />', (charset) => `${charset}\n    ${compile}`);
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
      const hash = createHash('sha256');
      for (const file of files) hash.update(file).update(readFileSync(join(outDir, file)));
      const source = readFileSync(join(root, 'sw.template.js'), 'utf8')
        .replace('__CACHE__', `mus39-${hash.digest('hex').slice(0, 16)}`)
        .replace('__FILES__', JSON.stringify(['./', ...files]));
      writeFileSync(join(outDir, 'sw.js'), source);
    },
  };
}

export default defineConfig({
  root,
  base: './',
  resolve: {
    alias: {
      'mus39-module': join(moduleDir, 'mus39.mjs'),
    },
  },
  build: {
    outDir,
    emptyOutDir: true,
    assetsInlineLimit: 0,
    target: 'es2020',
    reportCompressedSize: false,
  },
  server: { host: '127.0.0.1', port: 8039, strictPort: true, fs: { allow: [root, moduleDir] } },
  preview: { host: '127.0.0.1', port: 8039, strictPort: true },
  plugins: [catalogue(join(moduleDir, 'mus39-node.cjs')), compileModuleEarly(), serviceWorker()],
});
