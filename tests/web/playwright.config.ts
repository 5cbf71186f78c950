// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Browser tests of the page in Debian's chromium, at phone and desktop size, against the built
// page (build/web) served on a port of its own. scripts/web-test builds what they need.
import { fileURLToPath } from 'node:url';

import { defineConfig, devices } from '@playwright/test';

const repository = fileURLToPath(new URL('../..', import.meta.url));
const port = Number(process.env.MUS39_TEST_PORT ?? 8049);

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.ts',
  fullyParallel: true,
  workers: 2,
  retries: 0,
  reporter: [['list']],
  timeout: 60_000,
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    // The page follows the browser's language: Spanish unless a test asks for another.
    locale: 'es-ES',
    launchOptions: {
      executablePath: process.env.MUS39_CHROMIUM ?? '/usr/bin/chromium',
      // As root in a sandboxed machine with no network beyond loopback.
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
  },
  projects: [
    // What does not depend on the size of the screen runs once, at desktop size: the tests marked
    // ANY_SIZE (helpers.ts), the one-file page and the service worker's updates.
    {
      name: 'phone',
      use: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
      grepInvert: /@any-size/,
      testIgnore: ['single.test.ts', 'updates.test.ts'],
    },
    { name: 'desktop', use: { ...devices['Desktop Chrome'], viewport: { width: 1280, height: 800 } } },
  ],
  webServer: {
    command: `npx vite preview --config web/vite.config.ts --port ${port} --strictPort`,
    cwd: repository,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    timeout: 60_000,
  },
});
