# `make install`: the desktop game, its manual page, menu entry, icons and
# AppStream metadata, laid out as the Debian package lays them out but for
# bin/ (cmake/install.cmake). The font is the system's.
PREFIX ?= /usr/local

.PHONY: install

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
