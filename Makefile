# The two commands: `make run` and `make test`. Both install what is missing first.
.PHONY: deps build run test bench fuzz clean format

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-app

# Sanitizer builds first, the optimised suite with the long checks last.
test: deps
	@cmake --preset debug-asan >/dev/null
	@cmake --build --preset debug-asan -j $(JOBS)
	@ctest --preset debug-asan -j $(JOBS)
	@cmake --preset fuzz -DMUS39_FUZZ_SECONDS=30 >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@ctest --preset fuzz
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@ctest --preset release -j $(JOBS)

bench: build
	@build/release/bench/mus39_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

# A longer fuzzing run: make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 300
fuzz: deps
	@cmake --preset fuzz -DMUS39_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@ctest --preset fuzz

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
