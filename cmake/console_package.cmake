# The console package for the SD card, made by a cross build of the console
# flavour: ZARNEL_CONSOLE_DIST/zarnel-console/ with the game stripped as
# zarnel.gpe (the console's menu starts *.gpe files), Vera.ttf, a 32x32 icon
# and a README with the controls from the control table, and the same folder
# as zarnel-console.zip. Both are made afresh.
set(ZARNEL_CONSOLE_DIST ${CMAKE_BINARY_DIR}/dist CACHE PATH
  "Where the console package is put together")

if(NOT CMAKE_STRIP)
  message(FATAL_ERROR "No strip for ${CMAKE_CXX_COMPILER}: the console package ships the game stripped")
endif()

# The README names the compiler that built the game.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --version
  OUTPUT_VARIABLE COMPILER OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "\n.*" "" COMPILER "${COMPILER}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/readme-console.txt
  ${CMAKE_BINARY_DIR}/templates/README.txt @ONLY)
set(readme ${CMAKE_BINARY_DIR}/README.txt)
zarnel_tool(controls zarnel_controls)
add_custom_command(OUTPUT ${readme}
  COMMAND ${controls} ${CMAKE_BINARY_DIR}/templates/README.txt ${readme}
  DEPENDS ${CMAKE_BINARY_DIR}/templates/README.txt ${controls_DEPENDS}
  COMMENT "Writing the controls into the console package's README")

set(folder ${ZARNEL_CONSOLE_DIST}/zarnel-console)
set(zip ${ZARNEL_CONSOLE_DIST}/zarnel-console.zip)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
  COMMAND ${CMAKE_STRIP} -o ${folder}/zarnel.gpe $<TARGET_FILE:zarnel>
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/Vera.ttf ${folder}/Vera.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/zarnel-32.png ${folder}/zarnel.png
  COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${folder}/README.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${ZARNEL_CONSOLE_DIST}
    ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip zarnel-console
  DEPENDS zarnel ${CMAKE_BINARY_DIR}/Vera.ttf ${CMAKE_BINARY_DIR}/zarnel-32.png ${readme}
  COMMENT "Putting the console package together in ${folder} and ${zip}")
add_custom_target(zarnel_console_package ALL DEPENDS ${zip})
