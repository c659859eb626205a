# The browser flavour, configured under emcmake (Emscripten's toolchain).
# The game's SDL 1.2 and SDL_ttf calls are defined by the web platform
# itself, so SDL here is only Emscripten's headers. The font is passed in as
# ZARNEL_FONT: find_file cannot look outside Emscripten's root.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# M_PI in Emscripten's SDL headers.
add_compile_options(-Wno-macro-redefined)
set(ZARNEL_TESTS OFF CACHE BOOL "" FORCE)
set(ZARNEL_E2E OFF CACHE BOOL "" FORCE)
set(ZARNEL_BENCH OFF CACHE BOOL "" FORCE)

add_library(zarnel_platform_web STATIC
  src/platform/web.cpp
  src/platform/web_events.cpp
  src/platform/web_video.cpp
  src/platform/web_text.cpp
  src/platform/web_font_metrics.cpp
  src/platform/web_gnu_random.cpp
  src/platform/web_rand.cpp
  src/platform/console_keys.cpp)
target_include_directories(zarnel_platform_web PUBLIC src)

# zarnel.js and zarnel.wasm, loaded by web/index.html, which sets up the
# Module (canvas, font) before the script runs.
set(ZARNEL_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sINITIAL_MEMORY=16MB
  "-sEXPORTED_FUNCTIONS=_main,_srand,_rand,_zarnel_play_again,_zarnel_text_boxes"
  "-sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency,HEAP32")
