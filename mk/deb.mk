# `make deb`: the Debian package dist/zarnel_<version>_<arch>.deb from the
# release preset, built with Debian's hardening flags; the screenshots for
# its AppStream metadata in dist/; then Debian's own checks on it (lintian,
# appstreamcli, desktop-file-validate). `make deb-test` then installs it for
# real with dpkg, plays it and removes it (tests/install/test_deb_package.py).
# SCREENSHOT_URL: the web folder that serves dist/screenshot-*.png, for the
# metadata to name; none by default.

DEB_BUILD := build-release
DEB_DIST := dist
SCREENSHOT_URL ?=
# Everything dpkg-buildflags hardens, bindnow and PIE included.
DEB_BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

.PHONY: deb deb-deps deb-test

deb-deps:
	scripts/install-deps deb

deb: deb-deps
	$(call configure,release) -DCMAKE_INSTALL_BINDIR=games \
	  -DZARNEL_SCREENSHOT_URL="$(SCREENSHOT_URL)" \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_BUILDFLAGS) CPPFLAGS) $$($(DEB_BUILDFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_BUILDFLAGS) LDFLAGS) -Wl,--as-needed"
	$(call compile,release)
	scripts/build-deb $(DEB_BUILD) $(DEB_DIST)
	packaging/screenshots.py $(DEB_BUILD)/zarnel $(DEB_DIST)
	scripts/check-deb $(DEB_DIST)/zarnel_*.deb

# The test is a CTest test of the desktop build (label deb), left out of
# `make test` because it installs into the system.
deb-test: deb build
	ctest --preset deb
