# The browser flavour, configured with Emscripten's toolchain (the web
# preset). The game's SDL 1.2 and SDL_ttf calls are defined by the web
# platform itself, so SDL here is only Emscripten's headers.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
# M_PI in Emscripten's SDL headers.
add_compile_options(-Wno-macro-redefined)
# The game throws, catches and casts nothing: without the machinery for
# exceptions and run-time types the page is 1.5 KB smaller. A failed
# allocation still ends the program, as it does everywhere.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions> $<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>)
# Binaryen's optimiser, which Emscripten runs itself; the link's output
# goes through it once more (CMakeLists.txt).
find_program(ZARNEL_WASM_OPT wasm-opt)
if(NOT ZARNEL_WASM_OPT)
  message(FATAL_ERROR "wasm-opt not found: install binaryen, which Debian's emscripten brings (scripts/install-deps web)")
endif()
set(ZARNEL_TESTS OFF CACHE BOOL "" FORCE)
set(ZARNEL_E2E OFF CACHE BOOL "" FORCE)
set(ZARNEL_BENCH OFF CACHE BOOL "" FORCE)

# Vera as the desktop's SDL_ttf draws it (tools/vera_font.cpp), from the
# host's tools (cmake/tools.cmake), compiled into the page's game.
set(ZARNEL_WEB_FONT ${ZARNEL_HOST_TOOLS_DIR}/generated/vera_font.cpp)

# zarnel.js and zarnel.wasm, loaded by web/index.html, which sets up the
# Module (canvas, the page's hooks) before the script runs; the page side of
# the platform is src/platform/web/library.js.
set(ZARNEL_WEB_LIBRARY ${PROJECT_SOURCE_DIR}/src/platform/web/library.js)
set(ZARNEL_WEB_LINK_OPTIONS
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sINITIAL_MEMORY=16MB
  # The smaller allocator: the game allocates little once it runs.
  -sMALLOC=emmalloc
  # Emscripten's runtime without what the page never uses: Module fields
  # it does not set, a decoder for browsers without TextDecoder. (The page's
  # events come through library.js, not Emscripten's html5.h, whose
  # general machinery would be 2 KB of the download.)
  "-sINCOMING_MODULE_JS_API=[canvas,instantiateWasm,print,printErr,onRuntimeInitialized,onExit,onAbort,preMainLoop,postMainLoop]"
  -sTEXTDECODER=2
  # What the linker's optimiser (Binaryen) makes of the compiled code, for
  # size: 0.9 KB less than -O3, frames as fast; the code that runs every
  # frame was compiled for speed, file by file (src/CMakeLists.txt). -Oz
  # would take 0.5 KB more and make every frame three times slower.
  -Os
  --js-library ${ZARNEL_WEB_LIBRARY}
  # The daily's calendar, one copy for the game and the page's tests.
  --pre-js ${PROJECT_SOURCE_DIR}/web/daily.js
  "-sEXPORTED_FUNCTIONS=_main,_zarnel_frame,_zarnel_play_again,_zarnel_pause,_zarnel_press_b,_zarnel_press_x,_zarnel_press_select,_zarnel_press_l_and_r,_zarnel_yield,_zarnel_take_over,_zarnel_zoom,_zarnel_key,_zarnel_mouse,_zarnel_wheel,_zarnel_touch,_zarnel_blur,_zarnel_hidden,_zarnel_unload")

# The rest of the page, beside zarnel.js and zarnel.wasm: index.html with the
# project's version, its Controls panel and the game's colours, the web app
# manifest in the game's colours, and its icons. The icons are the game's
# drawing with a palette of its flat colours and the steps between them
# (tools/palette_png.py): a first visit loads them too. The page is shipped
# without its comments and indentation (tools/trim_page.py).
zarnel_tool(controls zarnel_controls)
zarnel_tool(palette zarnel_palette)
configure_file(web/index.html ${CMAKE_BINARY_DIR}/templates/index.html @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${controls} ${CMAKE_BINARY_DIR}/templates/index.html ${CMAKE_BINARY_DIR}/templates/index-controls.html
  COMMAND ${palette} ${CMAKE_BINARY_DIR}/templates/index-controls.html ${CMAKE_BINARY_DIR}/templates/index-colours.html
  COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/trim_page.py
    ${CMAKE_BINARY_DIR}/templates/index-colours.html ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${CMAKE_BINARY_DIR}/templates/index.html ${controls_DEPENDS} ${palette_DEPENDS}
    ${PROJECT_SOURCE_DIR}/tools/trim_page.py
  COMMENT "Writing the Controls panel and the colours into index.html")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/manifest.webmanifest
  COMMAND ${palette} ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest
  DEPENDS ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${palette_DEPENDS}
  COMMENT "Writing the colours into the web app manifest")
set(ZARNEL_WEB_ICONS "")
foreach(size 192 512)
  set(drawn ${CMAKE_BINARY_DIR}/drawn/icon-${size}.png)
  set(icon ${CMAKE_BINARY_DIR}/icon-${size}.png)
  zarnel_draw_icon(${size} ${drawn})
  add_custom_command(OUTPUT ${icon}
    COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/palette_png.py ${drawn} ${icon}
    DEPENDS ${drawn} ${PROJECT_SOURCE_DIR}/tools/palette_png.py
    COMMENT "Re-encoding the ${size}x${size} icon with a palette")
  list(APPEND ZARNEL_WEB_ICONS ${icon})
endforeach()

# The page as it is served, in ZARNEL_WEB_DIST: the build's files and the
# service worker, which keeps exactly these, checked against their digests,
# under a name made from their contents, so that a new build is a new cache
# (tools/service_worker.py writes them in, and trims the worker as the page
# is trimmed). The folder is made afresh.
set(ZARNEL_WEB_DIST ${CMAKE_BINARY_DIR}/dist/web CACHE PATH "Where the page is put together")
set(page_files index.html zarnel.js zarnel.wasm manifest.webmanifest icon-192.png icon-512.png)
set(page_sources "")
foreach(file ${page_files})
  list(APPEND page_sources ${CMAKE_BINARY_DIR}/${file})
endforeach()
set(worker ${ZARNEL_WEB_DIST}/service-worker.js)
add_custom_command(OUTPUT ${worker}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZARNEL_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZARNEL_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy ${page_sources} ${ZARNEL_WEB_DIST}
  COMMAND ${ZARNEL_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/service_worker.py
    ${PROJECT_SOURCE_DIR}/web/service-worker.js ${ZARNEL_WEB_DIST} ${worker} ${page_files}
  # zarnel: its zarnel.js and zarnel.wasm.
  DEPENDS zarnel ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/manifest.webmanifest
    ${ZARNEL_WEB_ICONS} ${PROJECT_SOURCE_DIR}/web/service-worker.js
    ${PROJECT_SOURCE_DIR}/tools/service_worker.py ${PROJECT_SOURCE_DIR}/tools/trim_page.py
  COMMENT "Putting the page together in ${ZARNEL_WEB_DIST}")
add_custom_target(zarnel_web_page ALL DEPENDS ${worker})
