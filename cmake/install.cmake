# The desktop install: the game and its font in one folder (the game looks
# for Vera.ttf beside itself after the working directory), a launcher on the
# PATH that starts it there, a menu entry, an icon and the manual page. The prefix may change at install time
# (cmake --install --prefix), so the launcher finds the game relative to itself.
if(CMAKE_CROSSCOMPILING OR NOT ZARNEL_PLATFORM STREQUAL desktop)
  return()
endif()

include(GNUInstallDirs)
set(ZARNEL_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zarnel)

zarnel_draw_icon(48 ${CMAKE_BINARY_DIR}/zarnel-48.png)

file(RELATIVE_PATH ZARNEL_LAUNCHER_TO_GAME
  /${CMAKE_INSTALL_BINDIR} /${ZARNEL_GAME_DIR})
configure_file(${CMAKE_SOURCE_DIR}/packaging/zarnel-launcher.sh.in
  ${CMAKE_BINARY_DIR}/zarnel-launcher.sh @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zarnel.6.in ${CMAKE_BINARY_DIR}/zarnel.6 @ONLY)

install(TARGETS zarnel RUNTIME DESTINATION ${ZARNEL_GAME_DIR})
install(FILES ${ZARNEL_FONT} DESTINATION ${ZARNEL_GAME_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/zarnel-launcher.sh
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zarnel)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zarnel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/zarnel-48.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME zarnel.png)
install(FILES ${CMAKE_BINARY_DIR}/zarnel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
