// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The service worker and what the page says when it brings a new version: registered once the
// page has loaded, so it never competes with the page for the network. A visit after a new build
// still starts from the old files (they are what works offline); the new worker then takes over,
// the old files are gone at the next visit, and this visit says so with a short notice and a
// button that loads the new version at once, in the page's language (the markup's template, in
// Spanish from the build until the module gives the catalogue). The one-file page has no worker:
// it is opened from disk.

import { applyMessages } from './messages';

function showNotice(): void {
  const template = document.getElementById('update-notice-template');
  if (document.getElementById('update-notice') || !(template instanceof HTMLTemplateElement)) return;
  const notice = template.content.cloneNode(true) as DocumentFragment;
  applyMessages(notice);
  notice.querySelector('button')?.addEventListener('click', () => location.reload());
  document.body.append(notice);
}

export function watchForUpdates(): void {
  // Only the page built for a host: not the one-file page, nor a build for measurements.
  if (!import.meta.env.PROD || import.meta.env.MODE !== 'production') return;
  if (!('serviceWorker' in navigator)) return;
  const workers = navigator.serviceWorker;
  // The first worker to take over a page only starts keeping its files; a later one brings a
  // new build.
  let controlled = workers.controller !== null;
  workers.addEventListener('controllerchange', () => {
    if (controlled) showNotice();
    controlled = true;
  });
  window.addEventListener('load', () => {
    workers.register('./sw.js').catch(() => undefined);
  });
}
