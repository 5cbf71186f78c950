// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's service worker on a static host that a new build replaces: the first visit fetches
// each file once, and the visit after a new build says "Nueva versión disponible", then shows the
// new page, under a new cache with the old one gone. The host is a small server here that serves
// one build folder or the other as static hosts do; the second build is the page's own sources
// with one word changed, built with the same Vite configuration. Once, at desktop size
// (playwright.config.ts): the service worker is the same at any size.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  cpSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  statSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { type Server, createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, relative, resolve } from 'node:path';

import { type Page, expect, test } from '@playwright/test';

const repository = resolve('.');
const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

// The page's files as a host serves them (no precompressed copies), by address.
function site(dir: string): Map<string, Buffer> {
  const files = new Map<string, Buffer>();
  for (const path of filesUnder(dir)) {
    if (/\.(br|gz)$/.test(path)) continue;
    files.set(`/${relative(dir, path)}`, readFileSync(path));
  }
  files.set('/', files.get('/index.html')!);
  return files;
}

// A second build of the page: its sources copied, one word of the markup changed, built into
// the copy with the module and the tools of this tree.
function buildChanged(): string {
  const copy = mkdtempSync(join(tmpdir(), 'mus39-page-'));
  cpSync(join(repository, 'web'), join(copy, 'web'), { recursive: true });
  mkdirSync(join(copy, 'build'));
  symlinkSync(join(repository, 'build/web-module'), join(copy, 'build/web-module'));
  symlinkSync(join(repository, 'build/web-atlas'), join(copy, 'build/web-atlas'));
  symlinkSync(join(repository, 'node_modules'), join(copy, 'node_modules'));
  const markup = join(copy, 'web/index.html');
  writeFileSync(markup, readFileSync(markup, 'utf8').replace('<h1>mus39</h1>', '<h1>mus39 nuevo</h1>'));
  execFileSync(
    'npx',
    ['vite', 'build', '--config', join(copy, 'web/vite.config.ts'), '--logLevel', 'error'],
    {
      cwd: copy,
      stdio: 'inherit',
    },
  );
  return copy;
}

let server: Server;
let origin = '';
let served = new Map<string, Buffer>();
const requests = new Map<string, number>();
let copy = '';

test.beforeAll(async () => {
  test.setTimeout(120_000);
  served = site(join(repository, 'build/web'));
  server = createServer((request, response) => {
    const path = new URL(request.url!, 'http://host').pathname;
    requests.set(path, (requests.get(path) ?? 0) + 1);
    const body = served.get(path);
    if (!body) {
      response.writeHead(404).end();
      return;
    }
    // As a static host without settings of its own answers: an ETag and a date, and no word on
    // how long to keep the file, so the browser keeps it as long as it sees fit.
    const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const headers = { ETag: tag, 'Last-Modified': 'Mon, 01 Jan 2024 00:00:00 GMT' };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    const type = TYPES[extname(path)] ?? TYPES['.html'];
    response.writeHead(200, { ...headers, 'Content-Type': type }).end(body);
  });
  await new Promise<void>((ready) => server.listen(0, '127.0.0.1', ready));
  const address = server.address();
  origin = `http://127.0.0.1:${typeof address === 'object' && address ? address.port : 0}`;
  copy = buildChanged();
});

test.afterAll(async () => {
  if (server) await new Promise((closed) => server.close(closed));
  if (copy) rmSync(copy, { recursive: true, force: true });
});

test.beforeEach(async ({ page }) => {
  page.on('pageerror', (error) => {
    throw error;
  });
  served = site(join(repository, 'build/web'));
  requests.clear();
});

async function cacheNames(page: Page): Promise<string[]> {
  return page.evaluate(() => caches.keys());
}

async function openControlled(page: Page) {
  await page.goto(`${origin}/#1,1,12,12-4,7,10,10-20-mano`);
  await expect(page.locator('#results')).toBeVisible();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await expect
    .poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null), { timeout: 20_000 })
    .toBe(true);
}

test('the first visit fetches each file of the page once', async ({ page }) => {
  await openControlled(page);
  // The cheat sheet's data of either deck is not among them: it is fetched when that view first
  // opens under the deck.
  const expected = Object.fromEntries(
    [...served.keys()]
      .filter((path) => !['/index.html', '/atlas.bin', '/atlas-4reyes.bin'].includes(path))
      .map((path) => [path, 1]),
  );
  expect(Object.fromEntries(requests)).toEqual(expected);
  // Opened, it is fetched once and kept for use without a network.
  await page.goto(`${origin}/#chuleta`);
  await expect(page.locator('td.cell').first()).toBeVisible({ timeout: 15_000 });
  expect(requests.get('/atlas.bin')).toBe(1);
  await expect
    .poll(() =>
      page.evaluate(async () => (await caches.match('atlas.bin', { ignoreSearch: true })) !== undefined),
    )
    .toBe(true);
});

test('after a new build, the next visit says so and then shows the new page', async ({ page }) => {
  await openControlled(page);
  const [before] = await cacheNames(page);
  await expect(page.locator('h1')).toHaveText('mus39');

  served = site(join(copy, 'build/web'));
  await page.reload(); // the old page, from its cache, while the new worker installs
  await expect(page.locator('#update-notice')).toHaveText(/Nueva versión disponible/, { timeout: 20_000 });
  await page.locator('#update-notice').getByRole('button', { name: 'Actualizar' }).click();
  await expect(page.locator('h1')).toHaveText('mus39 nuevo');
  await expect(page.locator('#results')).toBeVisible();
  const after = await cacheNames(page);
  expect(after).toHaveLength(1);
  expect(after[0]).not.toBe(before);

  // A later visit, offline: the new page from the new cache, with no notice.
  await page.context().setOffline(true);
  await page.goto(`${origin}/#7,7,7,10-5,5,6,6-37-postre`);
  await page.reload();
  await expect(page.locator('h1')).toHaveText('mus39 nuevo');
  await expect(page.locator('#opening .decision')).toHaveCount(3);
  await expect(page.locator('#update-notice')).toHaveCount(0);
  await page.context().setOffline(false);
});
