# `make console`: the console flavour cross-built for ARM with Debian's armel
# port, its unit and scenario tests run under qemu. The preset's build also
# puts the package for the console's SD card together, in
# dist/zarnel-console/ and dist/zarnel-console.zip (cmake/console_package.cmake).

# The folders of the console preset (CMakePresets.json).
CONSOLE_DIR := console-build
CONSOLE_SYSROOT := $(abspath $(CONSOLE_DIR))/sysroot
CONSOLE_BUILD := $(CONSOLE_DIR)/build
CONSOLE_GTEST := $(CONSOLE_DIR)/googletest
CONSOLE_TOOLCHAIN := $(CURDIR)/cmake/arm-linux-gnueabi.cmake
CONSOLE_PACKAGE := dist/zarnel-console

.PHONY: console console-deps console-sysroot console-gtest console-configure \
	console-build console-test console-cost console-clean c98

console: console-test
	@echo "console package: $(CONSOLE_PACKAGE)/ and $(CONSOLE_PACKAGE).zip"

console-deps:
	scripts/install-deps console

console-sysroot: console-deps
	scripts/build-sysroot $(CONSOLE_SYSROOT)

# GoogleTest from Debian's sources, built with the cross compiler into the
# sysroot's /usr/local (a rebuilt sysroot drops it, and so rebuilds it).
console-gtest: console-sysroot
	@if [ ! -f $(CONSOLE_SYSROOT)/usr/local/lib/cmake/GTest/GTestConfig.cmake ]; then \
	  cmake -S /usr/src/googletest -B $(CONSOLE_GTEST) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(CONSOLE_TOOLCHAIN) -DZARNEL_SYSROOT=$(CONSOLE_SYSROOT) \
	    -DCMAKE_INSTALL_PREFIX=/usr/local -DCMAKE_STAGING_PREFIX=$(CONSOLE_SYSROOT)/usr/local \
	  && cmake --build $(CONSOLE_GTEST) -j $(JOBS) \
	  && cmake --install $(CONSOLE_GTEST); \
	fi

console-configure: console-gtest
	$(call configure,console)

console-build: console-configure
	$(call compile,console)

# CTest runs each ARM test executable through qemu (the toolchain's emulator).
console-test: console-build
	ctest --preset console -j $(JOBS)

# Instructions per frame of the ARM build (its zarnel_frame_profile) under
# qemu, against the console's budget.
console-cost: console-build
	scripts/arm-frame-cost

console-clean:
	rm -rf $(CONSOLE_DIR) $(CONSOLE_PACKAGE) $(CONSOLE_PACKAGE).zip

# `make c98`: the game and the console flavour built natively as C++98 with
# -pedantic-errors and warnings as errors (the preset's), as the console's
# own compilers (GCC 3.4 to 4.2) would take them. No tests: GoogleTest needs
# C++11.
c98: deps
	$(call configure,c98)
	$(call compile,c98)
