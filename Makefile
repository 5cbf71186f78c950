# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The mus39 developers
# The two commands: `make run` and `make test`. Every target installs what it is missing first.
.PHONY: deps build run test test-format test-sanitizer-build test-sanitizer test-fuzzing test-web test-package test-release bench fuzz web package reproducible atlas-data check-tables table-data clean format format-check

JOBS ?= $(shell nproc)
export JOBS

# One compiler cache for every build of this tree, kept in build/ccache: a second `make test`
# compiles nothing it compiled before, and the Debian package's build from a clean copy
# (scripts/package) reuses the release build's and the page's objects. Paths below the tree are
# hashed as relative ones, so a copy elsewhere finds them too.
# Depend mode: a compile ccache has not seen runs once, without a preprocessor pass beside it.
# Locale sloppiness: the locale only words the compiler's messages, and the package's build runs
# under debhelper's LC_ALL, which would otherwise miss every object of the tree's builds.
export CCACHE_DIR ?= $(CURDIR)/build/ccache
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_DEPEND ?= true
export CCACHE_SLOPPINESS ?= locale

deps:
	@scripts/install-deps build

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-app

# Everything at the machine's ordinary priority, paired so that no core waits: the formatting
# check (and the page's tools it installs) beside the sanitizer build; the sanitizer tests beside
# the fuzzers' build and gate (a fixed number of runs from a fixed seed); the release build and the
# page's; then the browser tests and the packages' test, which wait on chromium and apt more than
# they compute, side by side and beside the release suite with the long checks. The packages'
# build takes the release build's and the page's objects from the compiler cache. Each stage says
# when it started and how long it took (scripts/stage); a stage that runs beside another prints
# its output whole when it ends.
test:
	@scripts/install-deps test
	@$(MAKE) --no-print-directory -j 2 test-format test-sanitizer-build
	@$(MAKE) --no-print-directory -j 2 test-sanitizer test-fuzzing
	@scripts/stage release-build sh -c 'cmake --preset release >/dev/null && cmake --build --preset release -j $(JOBS)'
	@scripts/stage web-build scripts/web-build
	@$(MAKE) --no-print-directory -j 3 test-web test-package test-release

# The stages of `make test` that run side by side.
test-format:
	@scripts/stage --held format-check $(MAKE) --no-print-directory format-check
test-sanitizer-build:
	@scripts/stage --held debug-asan-build sh -c 'cmake --preset debug-asan >/dev/null && cmake --build --preset debug-asan -j $(JOBS)'
test-sanitizer:
	@scripts/stage --held debug-asan-tests ctest --preset debug-asan -j $(JOBS)
test-fuzzing:
	@scripts/stage --held fuzz-build sh -c 'cmake --preset fuzz -DMUS39_FUZZ_RUNS=20000 -DMUS39_FUZZ_SEED=39 >/dev/null && \
		cmake --build --preset fuzz -j $(JOBS) --target cli_fuzzer page_fuzzer address_fuzzer'
	@scripts/stage --held fuzz-runs ctest --preset fuzz -j 2
test-web:
	@scripts/stage --held web-tests scripts/web-test --built
test-package:
	@scripts/stage --held package-tests scripts/package-test
test-release:
	@scripts/stage --held release-tests ctest --preset release -j $(JOBS)

# Native benchmarks (the atlas's wall time on one thread and on every core among them), then the
# page's speed in chromium beside the native analysis.
bench: build
	@scripts/install-deps test
	@build/release/bench/mus39_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	@build/release/bench/atlas_bench
	@scripts/web-bench

# A long fuzzing run from a random seed (scripts/fuzz): FUZZ_SECONDS for each target, the targets
# side by side, corpora grown in build/fuzz-corpus and findings in build/fuzz-findings. The
# gate's fixed runs in `make test` are another matter.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target cli_fuzzer page_fuzzer address_fuzzer
	@scripts/fuzz

# Builds the browser page into build/web (and in one file, build/web-single/mus39.html) and
# serves build/web on http://127.0.0.1:8039.
web:
	@scripts/install-deps web
	@scripts/web-build
	@scripts/web-serve

# The three Debian packages, built with debhelper from a clean copy of the tracked files:
# build/release/mus39_<version>_amd64.deb, mus39-gui_<version>_amd64.deb, mus39-web_<version>_all.deb.
package:
	@scripts/install-deps package
	@scripts/package

# The package test with a second build of the same tree, elsewhere, later, under another umask,
# time zone and locale: the three packages must be the same byte for byte. As root.
reproducible: build
	@scripts/install-deps test
	@scripts/package-test --twice

# The 4-reyes deck's Chuleta, shipped in the tree (the standard game's is computed by every build
# of the page): the whole 4-reyes atlas computed again on every core, about two minutes of one
# core's work, into data/atlas/atlas-4reyes.bin. Run it when a change moves the analysis; `make
# test` checks a sample of the file's cases against the analysis of the build, and
# `cmake --build --preset release --target check_atlas_data` the whole file.
atlas-data: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target atlas_data
	@build/release/tools/atlas_data --reyes 4 data/atlas/atlas-4reyes.bin

# The shipped 4-reyes match-win table (solver/match_win_four_reyes.cpp) derived again and compared
# entry for entry, about 100 s of one core's work; `make test` checks its entries at 38 and 39,
# which need no table. `make table-data` writes it again from the derivation.
check-tables: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target check_match_win_tables
table-data: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target match_win_table
	@build/release/tools/match_win_table --reyes 4 --source solver/match_win_four_reyes.cpp
	@clang-format -i solver/match_win_four_reyes.cpp

TS_SOURCES = '*.ts' '*.mjs' '*.js' '*.json' ':!package-lock.json' ':!web/public/*'

format:
	@git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format -i
	@scripts/npm-deps
	@git ls-files --cached --others --exclude-standard $(TS_SOURCES) | xargs npx prettier --log-level warn --write

# Fails, naming the files, when any source is not as clang-format (C++) or the lockfile's Prettier
# (TypeScript, scripts, JSON) writes it, or when ESLint finds a fault in the TypeScript and scripts.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@scripts/npm-deps
	@git ls-files $(TS_SOURCES) | xargs npx prettier --log-level warn --check
	@npx eslint --max-warnings 0 .

clean:
	rm -rf build
