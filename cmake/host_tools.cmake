# The tools of tools/ for every build but the desktop's (the browser's, the
# console's, C++98's): a sub-build of that folder alone with the host's own compiler and no
# toolchain file, under host-tools/ of this build, built again (quickly,
# when nothing changed) with every build of this one.
#
#   zarnel_host_tools(TOOL...)   builds those targets of tools/; sets
#                                ZARNEL_HOST_TOOLS_DIR, where they are
# Then zarnel_controls is ${ZARNEL_HOST_TOOLS_DIR}/zarnel_controls, and with
# zarnel_web_font asked for, the browser's Vera is
# ${ZARNEL_HOST_TOOLS_DIR}/generated/vera_font.cpp. Called once, by
# cmake/tools.cmake.
include(ExternalProject)

function(zarnel_host_tools)
  set(ZARNEL_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
  set(host_targets ${ARGN})
  string(REPLACE ";" "," host_names "${host_targets}")
  set(host_byproducts "")
  set(host_font OFF)
  foreach(tool ${host_targets})
    if(tool STREQUAL zarnel_web_font)
      set(host_font ON)
      list(APPEND host_byproducts ${ZARNEL_HOST_TOOLS_DIR}/generated/vera_font.cpp)
    else()
      list(APPEND host_byproducts ${ZARNEL_HOST_TOOLS_DIR}/${tool})
    endif()
  endforeach()
  # The host's compilers, found outside any sysroot or toolchain's paths.
  find_program(ZARNEL_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH
    DOC "The host's C++ compiler, for the tools of a cross build")
  if(NOT ZARNEL_HOST_CXX)
    message(FATAL_ERROR "No host C++ compiler (c++, g++ or clang++) for the tools: install g++")
  endif()
  ExternalProject_Add(zarnel_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
    BINARY_DIR ${ZARNEL_HOST_TOOLS_DIR}
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_CXX_COMPILER=${ZARNEL_HOST_CXX}
      -DZARNEL_WERROR=${ZARNEL_WERROR}
      -DZARNEL_WEB_FONT_TOOL=${host_font}
      # Unread there: a change to the tools asked for configures the
      # sub-build again, which then knows their targets.
      -DZARNEL_HOST_TOOL_TARGETS=${host_names}
    # On its own, not as part of this build's make: its make cannot share
    # this one's jobs.
    BUILD_COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS
      ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${host_targets}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_byproducts}
    INSTALL_COMMAND ""
    LOG_CONFIGURE ON
    LOG_OUTPUT_ON_FAILURE ON)
  set(ZARNEL_HOST_TOOLS_DIR ${ZARNEL_HOST_TOOLS_DIR} PARENT_SCOPE)
endfunction()
