# Thin wrapper: every target first makes sure the Debian packages are there.
PRESET ?= $(if $(CI),ci,dev)

.PHONY: deps build run test

deps:
	scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: build
	build/$(PRESET)/window/petlyashka

test: build
	ctest --preset $(PRESET)
