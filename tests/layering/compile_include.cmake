# cmake -DCOMPILER=C++ -DROOT=DIR -DINCLUDES=DIRS -DHEADER=H -DEXPECT=found|missing
#       -DOUT=FILE -P compile_include.cmake
# Compiles a source of one line, #include "H", with the include root DIR as
# its only quoted include path (and DIRS, ;-separated, for the system's
# headers, as <SDL.h>), as the build compiles that root's library. found:
# it must compile. missing: it must fail because H is not there, and for
# no other reason.
file(WRITE ${OUT} "#include \"${HEADER}\"\n")
set(system "")
foreach(dir ${INCLUDES})
  list(APPEND system -isystem ${dir})
endforeach()
execute_process(COMMAND ${COMPILER} -fsyntax-only -x c++ -I ${ROOT} ${system} ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(EXPECT STREQUAL "found" AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not compile under ${ROOT}:\n${said}")
endif()
if(EXPECT STREQUAL "missing")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiles under ${ROOT}, which must not reach it")
  endif()
  string(FIND "${said}" "${HEADER}: No such file" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${HEADER} under ${ROOT} fails, but not for want of it:\n${said}")
  endif()
endif()
