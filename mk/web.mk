# The browser flavour: `make web` builds dist/web/ with Debian's Emscripten,
# `make web-serve` serves it on 127.0.0.1, `make web-test` plays it in
# headless Chromium.
#
# The desktop build writes the page's Vera from the real SDL_ttf first (its
# target zarnel_web_font), and the browser build compiles it in.

WEB_BUILD := build-web
WEB_DIST ?= dist/web
WEB_PORT ?= 8320
WEB_FONT := $(CURDIR)/$(BUILD)/generated/vera_font.cpp
# What the page is made of, all built in $(WEB_BUILD). The service worker,
# shipped beside them, keeps exactly these, checked against their digests,
# under a name made from their contents: a new build is a new cache
# (tools/service_worker.py writes them in).
WEB_FILES := index.html zarnel.js zarnel.wasm manifest.webmanifest icon-192.png icon-512.png
WEB_WORKER := service-worker.js

.PHONY: web web-deps web-serve web-test web-bench web-clean

web-deps:
	scripts/install-deps web

web: web-deps configure
	cmake --build --preset desktop --target zarnel_web_font -j $(JOBS)
	$(call configure,web) -DZARNEL_WEB_FONT=$(WEB_FONT)
	$(call compile,web)
	rm -rf $(WEB_DIST)
	mkdir -p $(WEB_DIST)
	cd $(WEB_BUILD) && cp $(WEB_FILES) $(CURDIR)/$(WEB_DIST)/
	python3 tools/service_worker.py web/$(WEB_WORKER) $(WEB_DIST) $(WEB_DIST)/$(WEB_WORKER) $(WEB_FILES)
	@echo "web page: $(WEB_DIST)/ ($$(cd $(WEB_DIST) && for f in $(WEB_FILES) $(WEB_WORKER); do \
	  gzip -9c $$f | wc -c; done | awk '{ n += $$1 } END { print n }') bytes, each file gzipped)"

web-serve: web
	@echo "Zarnel: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	cd $(WEB_DIST) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The browser tests are CTest tests of the desktop build (label web), which
# also draws the reference frames the page is compared with.
web-test: web build
	ZARNEL_WEB_DIST=$(CURDIR)/$(WEB_DIST) ctest --preset desktop -L '^web$$'

web-clean:
	rm -rf $(WEB_BUILD) $(WEB_DIST)

# Figures of the page: what a first visit loads, the first frame, the cost of
# a frame (bench/README.md). WEB_BENCH_OTHER names another built page to
# measure side by side.
web-bench: web
	node bench/web-frames.mjs $(WEB_DIST) $(WEB_BENCH_OTHER)
