# Robustness: `make sanitize` (every test under ASan+UBSan), `make fuzz`
# (a bounded libFuzzer run), `make memcheck` (a scripted session under
# valgrind), `make soak` (a million frames of random controls). The drivers
# are in robust/.

FUZZ_BUILD := build-fuzz
MEMCHECK_BUILD := build-memcheck
SOAK_BUILD := build-soak
FUZZ_TIME ?= 60
SOAK_FRAMES ?= 1000000

# The sanitizers' settings live with the test presets (CMakePresets.json):
# asan for the unit and scenario tests, with leak checks; asan-x for the
# tests of the real binary in X, without; tsan.

.PHONY: sanitize tsan fuzz memcheck soak

sanitize: deps
	$(call configure,asan)
	$(call compile,asan)
	ctest --preset asan -j $(JOBS)
	ctest --preset asan-x -j $(JOBS)
	$(MAKE) tsan

# The unit and scenario tests under ThreadSanitizer: every game in them
# saves through the writer's thread.
tsan: deps
	$(call configure,tsan)
	$(call compile,tsan)
	ctest --preset tsan -j $(JOBS)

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
