# The desktop install, laid out as a distribution lays out a game: the game
# in bin/ (the Debian package sets CMAKE_INSTALL_BINDIR=games), the manual
# page, a menu entry, the icon in three sizes and the AppStream metadata.
# The font is the system's Bitstream Vera, which the game finds through
# fontconfig: nothing installs a second copy of it.
if(CMAKE_CROSSCOMPILING OR NOT ZARNEL_PLATFORM STREQUAL desktop)
  return()
endif()

include(GNUInstallDirs)
set(ZARNEL_APP_ID io.github.zarnel.zarnel CACHE STRING
  "AppStream id of the game, also the name of its menu entry")
set(ZARNEL_SCREENSHOT_URL "" CACHE STRING
  "Web folder that serves the screenshots make deb writes to dist/; empty when there is none")

# The release's date: the source's own (its last commit), so that a rebuild
# of the same source says the same.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
string(TIMESTAMP ZARNEL_RELEASE_DATE "%Y-%m-%d" UTC)

# The version and date now; the list of controls from the control table at
# build time.
configure_file(${PROJECT_SOURCE_DIR}/packaging/zarnel.6.in ${CMAKE_BINARY_DIR}/templates/zarnel.6 @ONLY)
zarnel_tool(controls zarnel_controls)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/zarnel.6
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/install
  COMMAND ${controls} ${CMAKE_BINARY_DIR}/templates/zarnel.6 ${CMAKE_BINARY_DIR}/install/zarnel.6
  DEPENDS ${controls_DEPENDS} ${CMAKE_BINARY_DIR}/templates/zarnel.6
  COMMENT "Writing the controls into the man page")
add_custom_target(zarnel_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/install/zarnel.6)

if(ZARNEL_SCREENSHOT_URL)
  string(REGEX REPLACE "/+$" "" base "${ZARNEL_SCREENSHOT_URL}")
  string(APPEND base "/")
  set(ZARNEL_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The main menu: puzzles of 6, 12 and 24 points</caption>
      <image>${base}screenshot-main-menu.png</image>
    </screenshot>
    <screenshot>
      <caption>A puzzle of 24 points, still tangled</caption>
      <image>${base}screenshot-24-points.png</image>
    </screenshot>
  </screenshots>
")
else()
  set(ZARNEL_SCREENSHOTS "")
endif()
# The metadata's releases come from NEWS.md as the build runs (with Debian's
# python3, as the icon is drawn), which fails unless NEWS.md's newest
# version is this one.
set(metainfo ${CMAKE_BINARY_DIR}/install/${ZARNEL_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/zarnel.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/templates/${ZARNEL_APP_ID}.metainfo.xml @ONLY)
add_custom_command(OUTPUT ${metainfo}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/install
  COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/releases.py
    ${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_VERSION}
    ${CMAKE_BINARY_DIR}/templates/${ZARNEL_APP_ID}.metainfo.xml ${metainfo}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/releases.py ${PROJECT_SOURCE_DIR}/NEWS.md
    ${CMAKE_BINARY_DIR}/templates/${ZARNEL_APP_ID}.metainfo.xml
  COMMENT "Writing NEWS.md's releases into the AppStream metadata")
add_custom_target(zarnel_metainfo ALL DEPENDS ${metainfo})

install(TARGETS zarnel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/install/zarnel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry starts the game by its full path, which only the install
# knows (cmake --install --prefix): a desktop's PATH may lack /usr/games.
install(CODE "
  set(ZARNEL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zarnel\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/zarnel.desktop.in\"
    \"${CMAKE_BINARY_DIR}/install/${ZARNEL_APP_ID}.desktop\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/install/${ZARNEL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 48 128 256)
  zarnel_draw_icon(${size} ${CMAKE_BINARY_DIR}/install/zarnel-${size}.png)
  install(FILES ${CMAKE_BINARY_DIR}/install/zarnel-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zarnel.png)
endforeach()
