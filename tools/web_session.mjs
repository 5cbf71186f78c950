// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The built page served on loopback and Debian's chromium, for the scripts that look at the page
// (bench/web_bench.mjs, tools/web_screenshots.mjs). Not for the tests: Playwright Test starts
// its own server and browser from tests/web/playwright.config.ts.
import { spawn } from 'node:child_process';
import { resolve } from 'node:path';

import { chromium } from '@playwright/test';

// Serves build/web (or another build folder) on the port and waits until it answers; stop() ends
// the server. project: the checkout whose Vite serves it (Vite serves one preview of a project at
// once, so another checkout's page is served by its own).
export async function serve(port, folder = 'build/web', project = '.') {
  const server = spawn(
    'npx',
    [
      'vite',
      'preview',
      '--config',
      'web/vite.config.ts',
      '--outDir',
      resolve(folder),
      '--port',
      String(port),
      '--strictPort',
      '--logLevel',
      'warn',
    ],
    { stdio: ['ignore', 'ignore', 'inherit'], detached: true, cwd: resolve(project) },
  );
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      await fetch(url);
      break;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const stop = () => {
    try {
      process.kill(-server.pid, 'SIGTERM'); // npx and the server it started
    } catch {
      // already gone
    }
  };
  return { url, stop };
}

// Chromium as root on a machine with no network beyond loopback.
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.MUS39_CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}
