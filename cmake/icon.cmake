# The game's icon, drawn in the game's palette by packaging/draw-icon.py with
# Debian's python3 and PIL (python3-pil): zarnel_draw_icon(SIZE OUTPUT) adds
# the rule that draws OUTPUT (a .png, or a .h with the pixels as a C array)
# and a target that builds it with everything else. The palette comes from
# the game's own table, listed by zarnel_palette (cmake/tools.cmake) in
# ZARNEL_PALETTE_LIST; target zarnel_palette_list writes it.
find_program(ZARNEL_ICON_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "Python 3 with PIL, for drawing the icon")
if(NOT ZARNEL_ICON_PYTHON)
  message(FATAL_ERROR "/usr/bin/python3 not found: install python3-pil (scripts/install-deps)")
endif()

set(ZARNEL_PALETTE_LIST ${CMAKE_BINARY_DIR}/generated/palette.txt)
zarnel_tool(palette zarnel_palette)
add_custom_command(OUTPUT ${ZARNEL_PALETTE_LIST}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${palette} ${ZARNEL_PALETTE_LIST}
  DEPENDS ${palette_DEPENDS}
  COMMENT "Listing the game's palette for the icon")
add_custom_target(zarnel_palette_list DEPENDS ${ZARNEL_PALETTE_LIST})

# A rule of another folder that depends on the list is made after
# zarnel_palette_list: the target that holds it depends on that target too.
function(zarnel_draw_icon size output)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/draw-icon.py ${ZARNEL_PALETTE_LIST}
      ${size} ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/draw-icon.py ${ZARNEL_PALETTE_LIST}
    COMMENT "Drawing the ${size}x${size} icon ${name}")
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(zarnel_icon_${target} ALL DEPENDS ${output})
  add_dependencies(zarnel_icon_${target} zarnel_palette_list)
endfunction()
