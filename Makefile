# Build, run and test Tarvolin. Each target installs the packages it needs that are missing
# first (scripts/install-deps.sh, which takes them from debian/control): `make run` what building
# and playing need, `make test` what the tests need too, `make fuzz` clang, `make package` the
# Debian tools.
BUILD := build
PLAY := play
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Extra CMake settings, e.g. CMAKE_FLAGS=-DTARVOLIN_WERROR=ON as CI sets.
CMAKE_FLAGS ?=

# Where `make install` puts the game (and `make uninstall` takes it away from); DESTDIR stages
# it in another folder, as packagers do.
# The programs go to PREFIX/games under /usr and /usr/local, and to PREFIX/bin elsewhere.
PREFIX ?= /usr/local
DESTDIR ?=

# Long runs, each in a build folder of its own.
FUZZ_BUILD := build-fuzz
COVERAGE_BUILD := build-coverage
SANITIZE_BUILD := build-sanitize
MUTATE_BUILD := build-mutate
# `make package` builds in a copy of the tree inside $(BUILD); `make check-reproducible` twice here.
REPRODUCIBLE_BUILD := $(BUILD)/reproducible
# Seconds each fuzz target runs in `make fuzz`; they run at once, one core each.
FUZZ_SECONDS ?= 180
# Events the soak test plays in `make soak` (`make test` plays a few thousand).
SOAK_EVENTS ?= 200000
# `make mutate`: the slips run at once, each in a scratch copy of its own (JOBS cores shared
# among them), and the seconds a suite run may take before the slip counts as killed (timeout).
MUTATE_JOBS ?= 3
MUTATE_TIMEOUT ?= 300
# Sanitizer reports stop the run; the suppressions name only Qt's and the system's leaks.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test bench install uninstall package check-source check-reproducible clean fuzz fuzz-coverage sanitize soak mutate

all: build

# The packages to install: a target's own group reaches `deps` through its prerequisites.
NEEDS := run
test sanitize soak bench mutate: NEEDS := test
fuzz fuzz-coverage: NEEDS := fuzz
deps:
	@scripts/install-deps.sh $(NEEDS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game runs from play/, so its settings and high-score files persist between runs.
run: build
	@mkdir -p $(PLAY)
	@$(BUILD)/tools/launcher/tarvolin-copy-samples $(BUILD)/wordlists $(PLAY) || true
	@cp resources/help/Tarvolin*.HLP $(PLAY)/ 2>/dev/null || true
	cd $(PLAY) && ../$(BUILD)/tarvolin

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIN_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS, growing its corpus under $(FUZZ_BUILD)/corpus.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIN_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Line coverage of game/ and files/ from the corpus `make fuzz` grew, per target and in all.
fuzz-coverage: deps
	@cmake -S . -B $(COVERAGE_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIN_FUZZ=ON -DTARVOLIN_COVERAGE=ON >/dev/null
	@cmake --build $(COVERAGE_BUILD) -j $(JOBS)
	devtools/fuzz-coverage.sh $(COVERAGE_BUILD) $(FUZZ_BUILD)/corpus

# The random play through the real main window, much longer than in `make test`.
soak: build
	cd $(BUILD) && SOAK_EVENTS=$(SOAK_EVENTS) ctest --output-on-failure -R '^SoakTest\.'

# Benchmarks, not tests: one table of figures against their floors, with PASS or MISS.
bench: build
	@tests/bench/run-bench.sh $(BUILD)

# Each one-line slip of tests/mutants/<area>.txt put into a scratch copy of the tree in turn,
# built and tested there: killed or survived, by area and in all, also in $(MUTATE_BUILD)/results.txt.
# AREA=files, MUTANTS=FILE... or MUTANT=files:12 (area and line) runs fewer.
mutate: deps
	@scripts/mutate.py --work $(MUTATE_BUILD) --jobs $(JOBS) --parallel $(MUTATE_JOBS) --timeout $(MUTATE_TIMEOUT) \
		$(if $(AREA),--area '$(AREA)') $(if $(MUTANTS),--mutants $(MUTANTS)) $(if $(MUTANT),--only '$(MUTANT)') \
		--cmake-flags '$(CMAKE_FLAGS)'

install: build
	@DESTDIR="$(DESTDIR)" scripts/install.sh install $(BUILD) "$(PREFIX)"

# Takes away what the last `make install` put under the same PREFIX (and DESTDIR), and the
# folders it made that are then empty; any other file stays.
uninstall:
	@DESTDIR="$(DESTDIR)" scripts/install.sh uninstall $(BUILD) "$(PREFIX)"

# The Debian package, built by dpkg-buildpackage from the source package in debian/ into
# $(BUILD)/tarvolin_VERSION_amd64.deb (VERSION as debian/changelog's newest entry gives it),
# then checked by lintian and hardening-check. DEB_BUILD_OPTIONS=nocheck builds it without tests.
package:
	@scripts/install-deps.sh package
	JOBS=$(JOBS) scripts/build-package.sh $(BUILD)

# The source package made from this checkout, built or not, into $(BUILD)/source-package: it
# must hold the tracked files but .gitignore, and nothing of the build folders.
check-source:
	@scripts/install-deps.sh dpkg-dev git
	scripts/check-source-package.sh $(BUILD)/source-package

# The package built twice, in two folders one after the other, must come out the same.
check-reproducible:
	@scripts/install-deps.sh package
	JOBS=$(JOBS) scripts/check-reproducible.sh $(REPRODUCIBLE_BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD) $(SANITIZE_BUILD) $(MUTATE_BUILD)
