# Cross build for ARM with Debian's soft-float armel port, a stand-in for the
# console's own SDK: the same code is compiled for ARM, with unsigned char
# and floating point in software, and its tests run under qemu.
#
#   scripts/build-sysroot console-build/sysroot
#   cmake -S . -B console-build/build -DZARNEL_PLATFORM=console \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabi.cmake
#
# ZARNEL_SYSROOT (cache variable or environment) names the sysroot; GoogleTest
# is looked for in its usr/local. Debian's armel baseline is ARMv5TE, so the
# result runs under qemu, not on the ARMv4T console (see gp2x-sdk.cmake).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

if(NOT ZARNEL_SYSROOT)
  if(DEFINED ENV{ZARNEL_SYSROOT})
    set(ZARNEL_SYSROOT "$ENV{ZARNEL_SYSROOT}")
  else()
    get_filename_component(ZARNEL_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../console-build/sysroot" ABSOLUTE)
  endif()
endif()
set(ZARNEL_SYSROOT "${ZARNEL_SYSROOT}" CACHE PATH "ARM sysroot made by scripts/build-sysroot")
# try_compile projects read this file again without the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZARNEL_SYSROOT)
if(NOT EXISTS "${ZARNEL_SYSROOT}/usr/lib/arm-linux-gnueabi")
  message(FATAL_ERROR "No ARM sysroot at ${ZARNEL_SYSROOT}: run scripts/build-sysroot first")
endif()

set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_SYSROOT "${ZARNEL_SYSROOT}")
# The compiler's own C library and crt files stay those of the cross
# toolchain; the sysroot adds SDL and the libraries it loads.
set(CMAKE_FIND_ROOT_PATH "${ZARNEL_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_PREFIX_PATH /usr/local)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR} "${ZARNEL_SYSROOT}/usr/lib/arm-linux-gnueabi/pkgconfig:${ZARNEL_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ZARNEL_SYSROOT}")

# ctest and gtest_discover_tests run the ARM executables under emulation.
include(${CMAKE_CURRENT_LIST_DIR}/qemu-arm.cmake)
zarnel_emulate_arm(${ZARNEL_SYSROOT})
