# Fails when the committed metrics table differs from the tool's output.
execute_process(COMMAND ${TOOL} ${FONT} OUTPUT_VARIABLE fresh RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zarnel_vera_metrics failed (${status})")
endif()
file(READ ${TABLE} committed)
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "${TABLE} is out of date: regenerate it: cmake --build build --target zarnel_web_metrics")
endif()
