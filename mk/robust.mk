# Robustness: `make sanitize` (every test under ASan+UBSan), `make fuzz`
# (a bounded libFuzzer run), `make memcheck` (a scripted session under
# valgrind), `make soak` (a million frames of random controls). The drivers
# are in robust/.

ASAN_BUILD := build-asan
TSAN_BUILD := build-tsan
FUZZ_BUILD := build-fuzz
MEMCHECK_BUILD := build-memcheck
SOAK_BUILD := build-soak
FUZZ_TIME ?= 60
SOAK_FRAMES ?= 1000000

# Unit and scenario tests: full stacks, so that the suppressions can name
# the library call that leaked (fast unwinding stops inside SDL2, which has
# no frame pointers).
# The differential tests (the crossing check, the par, the drawing against
# their references) run a twentieth of their inputs there.
SANITIZER_ENV = \
	ZARNEL_DIFFERENTIAL_SHARE=5 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ASAN_OPTIONS=fast_unwind_on_malloc=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/memcheck/lsan.supp
# Tests of the real binary in X: full unwinding deadlocks in the Mesa LLVM
# JIT that SDL2 loads for a window, and the X stack's leaks at exit come
# from unloaded modules that no suppression can name. Address and
# undefined-behaviour checks stay on; leaks are left to the other tests and
# to `make memcheck`.
# faketime preloads itself ahead of the sanitizer runtime, which is harmless
# for what it wraps (the clock).
SANITIZER_X_ENV = \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0

.PHONY: sanitize tsan fuzz memcheck soak

sanitize: deps
	$(call configure,asan)
	$(call compile,asan)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -L '^(unit|scenario)$$'
	cd $(ASAN_BUILD) && $(SANITIZER_X_ENV) ctest --output-on-failure -j $(JOBS) -LE '^(unit|scenario)$$'
	$(MAKE) tsan

# The unit and scenario tests under ThreadSanitizer: every game in them
# saves through the writer's thread.
tsan: deps
	$(call configure,tsan)
	$(call compile,tsan)
	cd $(TSAN_BUILD) && ZARNEL_DIFFERENTIAL_SHARE=5 TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -L '^(unit|scenario)$$'

# clang with libFuzzer, ASan and UBSan; -O1 with assertions on. Two
# targets: the game under random controls for FUZZ_TIME seconds, then the
# readers of saved games and records for FUZZ_LOAD_TIME seconds. New inputs go to
# $(FUZZ_BUILD)/corpus and corpus-load, crashes to $(FUZZ_BUILD)/crash-*: a
# crash is replayed with `cd $(FUZZ_BUILD) && ./zarnel_fuzz crash-...` (or
# ./zarnel_load_fuzz).
FUZZ_LOAD_TIME ?= 30
fuzz: deps
	$(call configure,fuzz)
	$(call compile,fuzz)
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus-load
	cd $(FUZZ_BUILD) && \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/memcheck/lsan.supp \
	  ./zarnel_fuzz -max_total_time=$(FUZZ_TIME) -timeout=30 -print_final_stats=1 \
	  corpus $(CURDIR)/robust/corpus
	cd $(FUZZ_BUILD) && \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/memcheck/lsan.supp \
	  ./zarnel_load_fuzz -max_total_time=$(FUZZ_LOAD_TIME) -timeout=30 -print_final_stats=1 \
	  corpus-load $(CURDIR)/robust/corpus-load

memcheck: deps
	$(call configure,memcheck)
	$(call compile,memcheck)
	scripts/memcheck $(MEMCHECK_BUILD)

soak: deps
	$(call configure,soak)
	$(call compile,soak)
	cd $(SOAK_BUILD) && ./zarnel_soak $(SOAK_FRAMES)
