# `make install`: the desktop game, its font, launcher, menu entry and icon.
PREFIX ?= /usr/local

.PHONY: install

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
