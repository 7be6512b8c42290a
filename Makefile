# Build, run and test Tarvolin. `make run` and `make test` install what is missing first.
BUILD := build
PLAY := play
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Extra CMake settings, e.g. CMAKE_FLAGS=-DTARVOLIN_WERROR=ON as CI sets.
CMAKE_FLAGS ?=

# Where `make install` puts the game; DESTDIR stages it in another folder, as packagers do.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps configure build run test bench install package clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game runs from play/, so its settings and high-score files persist between runs.
run: build
	@mkdir -p $(PLAY)
	@cp -n $(BUILD)/wordlists/*.hwl $(PLAY)/ 2>/dev/null || true
	@cp resources/help/Tarvolin.HLP $(PLAY)/ 2>/dev/null || true
	cd $(PLAY) && ../$(BUILD)/tarvolin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/tests/tarvolin_bench

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/, which lintian must pass with no error or warning.
package: build
	cd $(BUILD) && cpack
	lintian --fail-on error,warning $(BUILD)/tarvolin_*.deb

clean:
	rm -rf $(BUILD)
