# zarnel_include_root(TARGET FOLDER...): TARGET's only include path, a
# folder of the build (include-roots/TARGET) holding links to just the
# folders of src/ it may include, so that a quoted include of any other
# folder finds nothing and fails to compile. FOLDER is a folder of src/
# ("render", "platform/desktop"); "platform" links the seam headers alone
# (src/platform/*.h), never a flavour's folder. Headers the build writes
# are linked in with zarnel_include_file.
function(zarnel_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  # Links are removed, never followed: the sources stay where they are.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
      message(FATAL_ERROR "zarnel_include_root(${target}): no folder src/${folder}")
    endif()
    if(folder STREQUAL "platform")
      file(MAKE_DIRECTORY ${root}/platform)
      file(GLOB seam CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.h)
      foreach(header ${seam})
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/platform/${name} SYMBOLIC)
      endforeach()
    else()
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
  set_property(TARGET ${target} PROPERTY ZARNEL_INCLUDE_ROOT ${root})

endfunction()

# zarnel_include_file(TARGET FILE): a header the build writes, at the top of
# TARGET's include root.
function(zarnel_include_file target file)
  get_target_property(root ${target} ZARNEL_INCLUDE_ROOT)
  get_filename_component(name ${file} NAME)
  file(CREATE_LINK ${file} ${root}/${name} SYMBOLIC)
endfunction()

# zarnel_share_include_root(TARGET FROM): TARGET compiles with FROM's root
# (a program made of one file of FROM's folders, such as main).
function(zarnel_share_include_root target from)
  get_target_property(root ${from} ZARNEL_INCLUDE_ROOT)
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# zarnel_forbid_climbing(FOLDER): configuration fails on a quoted include
# under FOLDER that climbs out of its folder ("../"): it would get past the
# include roots.
function(zarnel_forbid_climbing folder)
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
    if(climbing)
      message(FATAL_ERROR "${file}: an include climbs out of its folder: ${climbing}")
    endif()
  endforeach()
endfunction()
