# The browser flavour, configured with Emscripten's toolchain (the web
# preset). The game's SDL 1.2 and SDL_ttf calls are defined by the web
# platform itself, so SDL here is only Emscripten's headers.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# M_PI in Emscripten's SDL headers.
add_compile_options(-Wno-macro-redefined)
set(ZARNEL_TESTS OFF CACHE BOOL "" FORCE)
set(ZARNEL_E2E OFF CACHE BOOL "" FORCE)
set(ZARNEL_BENCH OFF CACHE BOOL "" FORCE)

# Vera as the desktop's SDL_ttf draws it, written by the desktop build
# (tools/vera_font.cpp, its target zarnel_web_font): `make web` builds that
# first and names the file here.
set(ZARNEL_WEB_FONT "" CACHE FILEPATH "vera_font.cpp written by the desktop build's zarnel_web_font target")
if(NOT EXISTS "${ZARNEL_WEB_FONT}")
  message(FATAL_ERROR "ZARNEL_WEB_FONT must name the vera_font.cpp that the desktop build writes "
    "(cmake --build build --target zarnel_web_font); `make web` does both")
endif()

# zarnel.js and zarnel.wasm, loaded by web/index.html, which sets up the
# Module (canvas, the page's hooks) before the script runs; the page side of
# the platform is src/platform/web/library.js.
set(ZARNEL_WEB_LIBRARY ${PROJECT_SOURCE_DIR}/src/platform/web/library.js)
set(ZARNEL_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sINITIAL_MEMORY=16MB
  --js-library ${ZARNEL_WEB_LIBRARY}
  # The daily's calendar, one copy for the game and the page's tests.
  --pre-js ${PROJECT_SOURCE_DIR}/web/daily.js
  "-sEXPORTED_FUNCTIONS=_main,_zarnel_play_again,_zarnel_pause,_zarnel_yield,_zarnel_take_over")

# The rest of the page, beside zarnel.js and zarnel.wasm: index.html with the
# project's version, the web app manifest and its icons. The icons are the
# game's drawing with a palette of 32 colours: a first visit loads them too.
configure_file(web/index.html ${CMAKE_BINARY_DIR}/index.html @ONLY)
configure_file(web/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
set(ZARNEL_WEB_ICONS "")
foreach(size 192 512)
  set(drawn ${CMAKE_BINARY_DIR}/drawn/icon-${size}.png)
  set(icon ${CMAKE_BINARY_DIR}/icon-${size}.png)
  zarnel_draw_icon(${size} ${drawn})
  add_custom_command(OUTPUT ${icon}
    COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/palette_png.py 32 ${drawn} ${icon}
    DEPENDS ${drawn} ${PROJECT_SOURCE_DIR}/tools/palette_png.py
    COMMENT "Re-encoding the ${size}x${size} icon with a palette")
  list(APPEND ZARNEL_WEB_ICONS ${icon})
endforeach()
add_custom_target(zarnel_web_icons ALL DEPENDS ${ZARNEL_WEB_ICONS})
