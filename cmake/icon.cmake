# The game's icon, drawn by packaging/draw-icon.py with Debian's python3 and
# PIL (python3-pil): zarnel_draw_icon(SIZE OUTPUT) adds the rule that draws
# OUTPUT (a .png, or a .h with the pixels as a C array) and a target that
# builds it with everything else.
find_program(ZARNEL_ICON_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "Python 3 with PIL, for drawing the icon")
if(NOT ZARNEL_ICON_PYTHON)
  message(FATAL_ERROR "/usr/bin/python3 not found: install python3-pil (scripts/install-deps)")
endif()

function(zarnel_draw_icon size output)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/draw-icon.py ${size} ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/draw-icon.py
    COMMENT "Drawing the ${size}x${size} icon ${name}")
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(zarnel_icon_${target} ALL DEPENDS ${output})
endfunction()
