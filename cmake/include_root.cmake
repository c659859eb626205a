# zarnel_include_root(TARGET FOLDER...): TARGET's only include path, a
# folder of the build (include-roots/TARGET) holding links to just the
# folders of src/ it may include, so that a quoted include of any other
# folder finds nothing and fails to compile. FOLDER is a folder of src/
# ("render", "platform/windowed"); "platform" is the seam, the headers
# src/platform/*.h alone, never a folder below it. Headers the build writes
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
      # The seam is declarations alone: each flavour, or the code flavours
      # share, makes it real in a folder of its own.
      file(GLOB made CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.cpp)
      if(made)
        message(FATAL_ERROR "${made}: src/platform/ holds the seam's headers alone; "
          "its code goes in a folder below it")
      endif()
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
  set_property(TARGET ${target} PROPERTY ZARNEL_INCLUDE_FOLDERS ${ARGN})
endfunction()

# The folders of src/ that TARGET's sources, and those of every library of
# src/ it links, directly or through others, come from; into VAR.
function(zarnel_source_folders target var)
  set(folders "")
  set(waiting ${target})
  set(seen "")
  while(waiting)
    list(POP_FRONT waiting library)
    if(library IN_LIST seen OR NOT TARGET ${library})
      continue()
    endif()
    list(APPEND seen ${library})
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(sources ${library} SOURCES)
    foreach(source ${sources})
      # Sources are named from src/, or in full where the build writes them.
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR}/src)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${path})
      get_filename_component(folder ${relative} DIRECTORY)
      list(APPEND folders ${folder})
    endforeach()
    get_target_property(linked ${library} LINK_LIBRARIES)
    if(linked)
      list(APPEND waiting ${linked})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  set(${var} ${folders} PARENT_SCOPE)
endfunction()

# zarnel_check_include_roots(TARGET...): configuration fails where a
# target's include root holds a folder of src/ that neither its own sources
# nor a library it links come from: a root exposes only what its library
# links. The seam ("platform") is the one exception: the flavour that main
# links makes it real.
function(zarnel_check_include_roots)
  foreach(target ${ARGN})
    get_target_property(folders ${target} ZARNEL_INCLUDE_FOLDERS)
    zarnel_source_folders(${target} linked)
    foreach(folder ${folders})
      if(NOT folder STREQUAL "platform" AND NOT folder IN_LIST linked)
        message(FATAL_ERROR "${target} may include src/${folder} but links nothing built from it")
      endif()
    endforeach()
  endforeach()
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
