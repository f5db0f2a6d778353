# Thin wrapper: every target first makes sure the Debian packages it needs are
# there (scripts/install-deps asks dpkg, and calls apt only for what is missing).
PRESET ?= $(if $(CI),ci,dev)
# Every build runs as many compilers, and ctest as many tests, as the
# machine's cores and memory carry, unless the caller set a number of its own.
JOBS := $(shell scripts/jobs)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(JOBS)
export CTEST_PARALLEL_LEVEL ?= $(JOBS)

.PHONY: deps build run test quick asan bench deb valgrind lint debian13 debian12

deps:
	scripts/install-deps test

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

# Only what building and playing needs: the compiler, CMake and Qt.
run:
	scripts/install-deps run
	cmake --preset game
	cmake --build --preset game
	build/game/window/petlyashka

test: build
	ctest --preset $(PRESET)

# The loop after each edit: the build, then the tests that need no display
# but Qt's offscreen one and take seconds each. make build sets the tree up.
quick: deps
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) -L 'unit|offscreen' -LE slow

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Release build; prints one table of figures against their goals.
bench: deps
	cmake --preset release
	cmake --build --preset release
	bench/run build/release

# The Debian source and binary packages, built by dpkg-buildpackage from a
# copy of this tree, in build/deb, without the build's own tests
# (DEB_BUILD_OPTIONS=nocheck); then their tests: lintian, Depends against
# what the game links and loads, the package's autopkgtests (debian/tests)
# and piuparts, each in a clean root of this machine's release that
# mmdebstrap makes (as root), and a second build from the source package at
# another path, the whole build with its tests that need no display,
# traced, which must use only what Build-Depends brings and give the same
# bytes. Building the test suite once, not twice, is a good part of make
# deb on a small machine. It installs Build-Depends and the package tests'
# tools (scripts/install-deps deb), not the whole test tool set, and never
# installs the game into this machine's dpkg.
deb:
	scripts/install-deps deb
	DEB_BUILD_OPTIONS=nocheck scripts/build-deb build/deb
	cmake --preset deb
	cmake --build --preset deb
	ctest --preset deb

# Memcheck on the real game under Xvfb, for a short game that ends in a loss.
valgrind: build
	tools/valgrind/run build/$(PRESET)

# clang-format and clang-tidy over the project's own sources; tidy reads the
# compile commands of the tree make test builds, and keeps what it found clean
# for a source, its headers and flags unchanged (scripts/lint).
lint: build
	scripts/lint build/$(PRESET)

# make test and make deb with its tests again, in a fresh Debian 13 root
# (or 12) that mmdebstrap makes from Debian's archive, with a desktop's
# fonts; as root, with the archive reachable. Its packages stay cached in
# /var/cache/petlyashka-debian13 (or 12), and the root too, for
# scripts/fresh-debian 13 run.
debian13 debian12:
	scripts/fresh-debian $(@:debian%=%)
