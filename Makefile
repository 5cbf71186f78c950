# The two commands: `make run` and `make test`. Both install what is missing first.
.PHONY: deps build run test bench fuzz clean format format-check

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-app

# Formatting first (cheapest), the sanitizer builds and the fuzzing gate next, the optimised suite
# with the long checks last. The fuzzing gate is a fixed number of runs from a fixed seed.
test: deps format-check
	@cmake --preset debug-asan >/dev/null
	@cmake --build --preset debug-asan -j $(JOBS)
	@ctest --preset debug-asan -j $(JOBS)
	@cmake --preset fuzz -DMUS39_FUZZ_RUNS=20000 -DMUS39_FUZZ_SEED=39 >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@ctest --preset fuzz
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@ctest --preset release -j $(JOBS)

bench: build
	@build/release/bench/mus39_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

# A longer fuzzing run from a random seed: make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 300
fuzz: deps
	@cmake --preset fuzz -DMUS39_FUZZ_RUNS=0 -DMUS39_FUZZ_SEED=0 -DMUS39_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@ctest --preset fuzz

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the files, when any source is not as clang-format writes it.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
