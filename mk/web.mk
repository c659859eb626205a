# The browser flavour: `make web` builds the web preset, which puts the page
# together in dist/web/ (cmake/web.cmake), and prints its size; `make
# web-serve` serves it on 127.0.0.1, `make web-test` plays it in headless
# Chromium.
#
# The preset builds its own host tools first (cmake/host_tools.cmake): the
# page's Vera from the real SDL_ttf, and the Controls panel.

WEB_BUILD := build-web
WEB_DIST := dist/web
WEB_PORT ?= 8320

.PHONY: web web-deps web-serve web-test web-bench web-clean

web-deps:
	scripts/install-deps web

web: web-deps
	$(call configure,web)
	$(call compile,web)
	@echo "web page: $(WEB_DIST)/ ($$(cd $(WEB_DIST) && for f in *; do \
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
