# Cross build for the console itself with its SDK: an ARM920T (ARMv4T, no
# floating-point unit) and the SDK's SDL 1.2 and SDL_ttf.
#
#   cmake -S . -B build-gp2x -DZARNEL_PLATFORM=console -DZARNEL_CXX98=ON \
#         -DZARNEL_TESTS=OFF -DZARNEL_BENCH=OFF \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/gp2x-sdk.cmake \
#         -DGP2X_SDK=/opt/gp2x-sdk -DGP2X_SDK_SYSROOT=/opt/gp2x-sdk/arm-linux
#   cmake --build build-gp2x
#   arm-linux-strip -o zarnel.gpe build-gp2x/zarnel
#
# GP2X_SDK          the SDK's root; its compilers are bin/<prefix>gcc and g++.
# GP2X_SDK_PREFIX   the compilers' prefix, "arm-linux-" unless told.
# GP2X_SDK_SYSROOT  the folder holding the console's usr/include and usr/lib
#                   (or include and lib) with SDL, SDL_ttf and FreeType; its
#                   pkg-config files sdl.pc and SDL_ttf.pc are used.
# The SDKs ship GCC 3.4 to 4.2, which know C++98 only: the game's sources are
# C++98, and ZARNEL_CXX98 builds them so (-std=c++98 -pedantic-errors). The
# game links against the SDK's shared SDL; the tests and benchmarks need a
# newer C++ and stay off.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

foreach(var GP2X_SDK GP2X_SDK_PREFIX GP2X_SDK_SYSROOT)
  if(NOT ${var} AND DEFINED ENV{${var}})
    set(${var} "$ENV{${var}}")
  endif()
endforeach()
if(NOT GP2X_SDK_PREFIX)
  set(GP2X_SDK_PREFIX arm-linux-)
endif()
if(NOT GP2X_SDK)
  message(FATAL_ERROR "Set GP2X_SDK to the console SDK's root folder")
endif()
if(NOT GP2X_SDK_SYSROOT)
  set(GP2X_SDK_SYSROOT "${GP2X_SDK}/arm-linux")
endif()
set(GP2X_SDK "${GP2X_SDK}" CACHE PATH "The console SDK's root folder")
set(GP2X_SDK_PREFIX "${GP2X_SDK_PREFIX}" CACHE STRING "The SDK compilers' prefix")
set(GP2X_SDK_SYSROOT "${GP2X_SDK_SYSROOT}" CACHE PATH "The console's headers and libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GP2X_SDK GP2X_SDK_PREFIX GP2X_SDK_SYSROOT)

set(CMAKE_C_COMPILER "${GP2X_SDK}/bin/${GP2X_SDK_PREFIX}gcc")
set(CMAKE_CXX_COMPILER "${GP2X_SDK}/bin/${GP2X_SDK_PREFIX}g++")
set(CMAKE_SYSROOT "${GP2X_SDK_SYSROOT}")

# The console's processor: ARMv4T, tuned for the ARM920T, floating point in
# software.
set(CMAKE_C_FLAGS_INIT "-march=armv4t -mtune=arm920t -msoft-float")
set(CMAKE_CXX_FLAGS_INIT "-march=armv4t -mtune=arm920t -msoft-float")

set(CMAKE_FIND_ROOT_PATH "${GP2X_SDK_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR}
  "${GP2X_SDK_SYSROOT}/usr/lib/pkgconfig:${GP2X_SDK_SYSROOT}/lib/pkgconfig:${GP2X_SDK_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${GP2X_SDK_SYSROOT}")

# For anyone who runs the SDK's tests under emulation.
include(${CMAKE_CURRENT_LIST_DIR}/qemu-arm.cmake)
zarnel_emulate_arm(${GP2X_SDK_SYSROOT})
