# What scripts/build-deb hands to Debian's own tools (dpkg-shlibdeps,
# dpkg-gencontrol) in the build folder's debian/: the control file, the
# copyright file, and a changelog whose one entry carries the project's
# version, so that the package's version is the one in project().
if(CMAKE_CROSSCOMPILING OR NOT ZARNEL_PLATFORM STREQUAL desktop)
  return()
endif()

set(ZARNEL_MAINTAINER "Zarnel maintainers <maintainers@users.noreply.c-seed-e26554de.example>"
  CACHE STRING "Maintainer of the Debian package, as name <address>")

# In the changelog's form; the date is the source's (cmake/install.cmake).
string(TIMESTAMP ZARNEL_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
foreach(file control changelog copyright)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/${file}.in
    ${CMAKE_BINARY_DIR}/debian/${file} @ONLY)
endforeach()
