// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The speed script's hooks into the page (bench/web_bench.mjs), in the build for measurements only.

import type { Mus39 } from 'mus39-module';

// For the speed script only (a build of its own): one analysis as the page makes it, a session of
// its own reading the address into its first answer (the figures and their texts), timed in
// batches because the browser's clock is coarse: milliseconds each. And how many analyses the
// page's module has run.
export function timingHooks(module: Mus39): void {
  const hooks = window as unknown as Record<string, unknown>;
  hooks.mus39Timings = (address: string, n: number, batch: number) => {
    const timings: number[] = [];
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      for (let k = 0; k < batch; ++k) {
        const s = new module.PageSession();
        s.read(address, 'es');
        s.delete();
      }
      timings.push((performance.now() - t0) / batch);
    }
    return timings;
  };
  hooks.mus39AnalysesRun = () => module.analysesRun();
}
