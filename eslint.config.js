// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's TypeScript and the project's Node scripts: the recommended rules of ESLint and
// typescript-eslint; the formatting is Prettier's (.prettierrc.json).
import js from '@eslint/js';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['build/**', 'node_modules/**', 'test-results/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  // The page runs in the browser; the scripts and tests run on Node and hand code to the browser.
  { files: ['web/src/**/*.ts'], languageOptions: { globals: globals.browser } },
  {
    files: ['**/*.mjs', '**/*.js', 'tests/**/*.ts', 'web/vite.config.ts'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  // The service worker's template: the build writes the file lists in place of __FILES__ and
  // __LATER__.
  {
    files: ['web/sw.template.js'],
    languageOptions: { globals: { ...globals.serviceworker, __FILES__: 'readonly', __LATER__: 'readonly' } },
  },
);
