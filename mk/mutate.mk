# `make mutate`: mutation testing (scripts/mutate). One small fault at a time
# (a comparison, a constant, a deleted statement, && for ||, a returned
# value) in the store, Progress and its rule for a start, the saved game's capture, the par, the move history,
# the crossings, the clockwise ring, the calendar, the edge queue, the POSIX
# files and the desktop's command line; each mutant built in one of the
# workers' copies of the tree (build-mutate/) and tried on the unit and
# scenario tests. Prints the score per folder and the survivors, also kept in
# build-mutate/report.txt. MUTATE_ARGS go to the script, e.g.
# MUTATE_ARGS='--files src/puzzle/par.cpp --ops cmp,del' or '--sample 100'.

MUTATE_JOBS ?= 4
MUTATE_ARGS ?=

.PHONY: mutate

mutate: deps
	scripts/mutate -j $(MUTATE_JOBS) $(MUTATE_ARGS)
