// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The browser tests of the one-file page alone, which open it from disk and need no server: the
// package test runs them on the installed file.
import { defineConfig } from '@playwright/test';

import base from './playwright.config';

export default defineConfig({
  ...base,
  testMatch: 'single.test.ts',
  use: { ...base.use, baseURL: undefined },
  webServer: undefined,
});
