# The browser flavour, configured with Emscripten's toolchain (the web
# preset). The game's SDL 1.2 and SDL_ttf calls are defined by the web
# platform itself, so SDL here is only Emscripten's headers.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# M_PI in Emscripten's SDL headers.
add_compile_options(-Wno-macro-redefined)
set(ZARNEL_TESTS OFF CACHE BOOL "" FORCE)
set(ZARNEL_E2E OFF CACHE BOOL "" FORCE)
set(ZARNEL_BENCH OFF CACHE BOOL "" FORCE)

add_library(zarnel_platform_web STATIC
  src/platform/key_table.cpp
  src/platform/web/events.cpp
  src/platform/web/font_metrics.cpp
  src/platform/web/storage.cpp
  src/platform/web/text.cpp
  src/platform/web/video.cpp
  src/platform/web/web.cpp)
target_include_directories(zarnel_platform_web PUBLIC src)

# zarnel.js and zarnel.wasm, loaded by web/index.html, which sets up the
# Module (canvas, font) before the script runs; the page side of the
# platform is src/platform/web/library.js.
set(ZARNEL_WEB_LIBRARY ${PROJECT_SOURCE_DIR}/src/platform/web/library.js)
set(ZARNEL_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sINITIAL_MEMORY=16MB
  --js-library ${ZARNEL_WEB_LIBRARY}
  "-sEXPORTED_FUNCTIONS=_main,_zarnel_play_again,_zarnel_text_boxes"
  "-sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency,HEAP32")
set_property(TARGET zarnel_platform_web APPEND PROPERTY INTERFACE_LINK_DEPENDS ${ZARNEL_WEB_LIBRARY})
