# The browser flavour: `make web` builds dist/web/ (index.html, zarnel.js,
# zarnel.wasm, Vera.ttf) with Debian's Emscripten, `make web-serve` serves it
# on 127.0.0.1, `make web-test` plays it in headless Chromium.

WEB_BUILD := build-web
WEB_DIST ?= dist/web
WEB_PORT ?= 8320

.PHONY: web web-deps web-serve web-test web-bench web-clean

web-deps:
	scripts/install-deps web

web: web-deps
	$(call configure,web)
	$(call compile,web)
	rm -rf $(WEB_DIST)
	mkdir -p $(WEB_DIST)
	cp web/index.html $(WEB_BUILD)/zarnel.js $(WEB_BUILD)/zarnel.wasm $(WEB_BUILD)/Vera.ttf $(WEB_DIST)/
	@echo "web page: $(WEB_DIST)/ (js + wasm gzipped: $$(cat $(WEB_DIST)/zarnel.js $(WEB_DIST)/zarnel.wasm | gzip -9 | wc -c) bytes)"

web-serve: web
	@echo "Zarnel: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	cd $(WEB_DIST) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The browser tests are CTest tests of the desktop build (label web), which
# also draws the reference frames the page is compared with.
web-test: web build
	ZARNEL_WEB_DIST=$(CURDIR)/$(WEB_DIST) ctest --preset desktop -L '^web$$'

web-clean:
	rm -rf $(WEB_BUILD) $(WEB_DIST)

# Figures of the page: sizes, first frame, cost of a frame (bench/README.md).
web-bench: web
	node bench/web-frames.mjs $(WEB_DIST)
