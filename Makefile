# Two commands: `make run` plays, `make test` runs every test layer.
# Both install what is missing, configure and build first.

BUILD ?= build
CONFIG ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Warnings are errors in CI.
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: all deps configure build run test clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(CONFIG) -DZARNEL_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game opens Vera.ttf from its working directory: the build folder.
run: build
	cd $(BUILD) && ./zarnel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Further targets (console, bench, robustness) live in mk/.
-include $(wildcard mk/*.mk)
