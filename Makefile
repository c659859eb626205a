# Two commands: `make run` plays, `make test` runs every test layer.
# Both install what is missing, configure and build first.
#
# Every build is a preset of CMakePresets.json (cmake --list-presets); the
# targets here and in mk/ only pick one, build it and run something in it.

JOBS ?= $(shell nproc)
# WERROR=ON makes warnings errors (.ci/run sets it); unset, each preset's own
# choice holds (c98's is ON).
WERROR ?=
# Set to override a preset's build type, e.g. CONFIG=Debug.
CONFIG ?=

# $(call configure,PRESET): configure that preset's build folder.
configure = cmake --preset $(1) $(if $(WERROR),-DZARNEL_WERROR=$(WERROR)) \
	$(if $(CONFIG),-DCMAKE_BUILD_TYPE=$(CONFIG))
# $(call compile,PRESET): build it (the preset names its targets, if not all).
compile = cmake --build --preset $(1) -j $(JOBS)

BUILD := build

.PHONY: all deps configure build run test clean

all: build

deps:
	scripts/install-deps

configure: deps
	$(call configure,desktop)

build: configure
	$(call compile,desktop)

# The game opens Vera.ttf from its working directory: the build folder.
run: build
	cd $(BUILD) && ./zarnel

test: build
	ctest --preset desktop -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Further targets (console, bench, robustness, install) live in mk/.
-include $(wildcard mk/*.mk)
