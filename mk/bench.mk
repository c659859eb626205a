# `make bench`: a Release build of the benchmarks, the primitive and frame
# tables, then instructions per frame from callgrind when valgrind is there.
# BENCH_ARGS go to both Google Benchmark programs.

BENCH_BUILD := build-bench
# Interleaved repetitions, fastest kept: the tables survive a busy machine.
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
BENCH_ENV = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

.PHONY: bench

bench: deps
	$(call configure,bench)
	$(call compile,bench)
	cd $(BENCH_BUILD) && $(BENCH_ENV) ./bench/zarnel_bench_primitives $(BENCH_ARGS)
	cd $(BENCH_BUILD) && $(BENCH_ENV) ./bench/zarnel_bench_frames $(BENCH_ARGS)
	@if command -v valgrind >/dev/null; then bench/callgrind-frames.py $(BENCH_BUILD); \
	else echo "valgrind not installed: no instruction counts"; fi
