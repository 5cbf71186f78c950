// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// mus39's service worker: every file of the page is kept at install, so that the page opens and
// computes with no network after the first visit. Written into the build by web/vite.config.ts,
// with a cache named after the build's contents: a new build installs a new worker, which keeps
// the new files, takes over the open pages (they then offer to reload) and deletes the old cache.
const CACHE = '__CACHE__';
const FILES = __FILES__;
// Files a view asks for only when it opens (the cheat sheet's data): kept the first time they
// are fetched, under the same cache, so that the page's first visit stays as light as it was.
const LATER = __LATER__;

// Where the page itself was loaded from, without its fragment: the markup is kept under that
// address, under './' and under 'index.html'.
async function pageAddress() {
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const page = pages
    .map((client) => new URL(client.url))
    .find((url) => url.href.startsWith(self.registration.scope));
  if (!page) return new URL('./', self.registration.scope).href;
  page.hash = '';
  return page.href;
}

// On the first visit the page has just loaded most of these files: they come from the browser's
// HTTP cache, so each file crosses the network once. A new build asks the server about each file
// (no-cache), so that a stale copy in the HTTP cache never goes into the new cache.
async function keepFiles() {
  const mode = self.registration.active ? 'no-cache' : 'force-cache';
  const cache = await caches.open(CACHE);
  const fetchOk = async (address) => {
    const response = await fetch(address, { cache: mode });
    if (!response.ok) throw new Error(`${address}: ${response.status}`);
    return response;
  };
  await Promise.all(
    FILES.map(async (file) => {
      if (file !== 'index.html') {
        await cache.put(file, await fetchOk(file));
        return;
      }
      const page = await pageAddress();
      const response = await fetchOk(page);
      await Promise.all([page, './', 'index.html'].map((key) => cache.put(key, response.clone())));
    }),
  );
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepFiles().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

// Keeps a LATER file as it passes, without holding up the page that asked for it.
function keepLater(event, response) {
  const file = event.request.url.slice(self.registration.scope.length);
  if (response.ok && LATER.includes(file)) {
    const copy = response.clone();
    event.waitUntil(caches.open(CACHE).then((cache) => cache.put(file, copy)));
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.match(request, { ignoreSearch: true, ignoreVary: true }).then(
      (hit) =>
        hit ||
        fetch(request).then(
          (response) => keepLater(event, response),
          () => (request.mode === 'navigate' ? caches.match('./', { ignoreVary: true }) : Response.error()),
        ),
    ),
  );
});
