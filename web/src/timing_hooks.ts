// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The speed script's hooks into the page (bench/web_bench.mjs), in the build for measurements only.

import type { Mus39 } from 'mus39-module';

import type { AnalysisView } from './analysis_view';

// For the speed script only (a build of its own): one analysis as the page makes it, timed in
// batches of ten because the browser's clock is coarse; and the own-hand analysis the analysis
// links to, as the page's worker makes it (with its text), one at a time; milliseconds each.
export function timingHooks(module: Mus39, view: AnalysisView): void {
  const hooks = window as unknown as Record<string, (n: number) => number[]>;
  hooks.mus39Timings = (n) => {
    const timings: number[] = [];
    const address = view.address;
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      for (let k = 0; k < 10; ++k) module.analyze(address, false);
      timings.push((performance.now() - t0) / 10);
    }
    return timings;
  };
  hooks.mus39OwnHandTimings = (n) => {
    const timings: number[] = [];
    const address = view.form.link?.getAttribute('href') ?? '';
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      module.answer(address, 'es');
      timings.push(performance.now() - t0);
    }
    return timings;
  };
}
