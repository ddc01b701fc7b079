# make run   sets up, builds and runs the game
# make test  sets up, builds and runs the tests
# make install PREFIX=DIR   installs the game (games/, share/) under DIR, stripped
# make package              makes a Debian package in the build folder
# Each build folder comes from a CMake preset (CMakePresets.json); the
# folder variables below move it.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Extra cache settings for every configure, e.g. CMAKE_FLAGS=-DLAGOONETTA_ANALYTICS_ID=UA-1-2
CMAKE_FLAGS ?=
SANITIZED = . tools/sanitizer_options.sh &&

# $(call configure,PRESET,FOLDER): the one configure line.
configure_preset = cmake --preset $(1) -B $(2) $(CMAKE_FLAGS) >/dev/null

.PHONY: all setup configure build sounds run tour test test-asan monkey-asan monkey-coverage kill-test soak mix-check bench-build bench bench-peer fuzz screenshots install package web web-test windows windows-test clean

all: build

setup:
	@tools/setup.sh

configure: setup
	@$(call configure_preset,default,$(BUILD))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

sounds: build
	@cmake --build $(BUILD) --target asset_pack_full

run: sounds
	@tools/run.sh $(BUILD)

PREFIX ?= /usr/local
# The pack with its sounds where the tools to make them are there.
install: sounds
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: sounds
	@cmake --build $(BUILD) --target package

tour: build
	@tools/tour.sh $(BUILD) out/tour

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: setup
	@$(call configure_preset,asan,$(ASAN_BUILD))
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@$(SANITIZED) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

MONKEY_SEEDS ?= 1 2 3
MONKEY_SECONDS ?= 600
# The monkey on fixed seeds under the sanitizers (after test-asan built them).
monkey-asan: test-asan
	@tools/monkey.sh $(ASAN_BUILD) $(MONKEY_SECONDS) $(MONKEY_SEEDS)

# How far the monkey gets: 100 seeds of 30 minutes, visits and completions.
COVERAGE_SEEDS ?= 100
COVERAGE_SECONDS ?= 1800
monkey-coverage: build
	@tools/monkey_coverage.sh $(BUILD) $(COVERAGE_SECONDS) $(COVERAGE_SEEDS)

# The program killed at random instants while it saves: the settings file
# must be the old or the new one, byte for byte, after every trial.
KILL_TRIALS ?= 1000
kill-test: build
	@tools/kill_test.sh $(BUILD) $(KILL_TRIALS)

# The monkey's sound heard through the mixer (real time, SDL's disk driver):
# fails when a sample of the mix reaches full scale.
MIX_SECONDS ?= 600
MIX_SEED ?= 1
mix-check: sounds
	@tools/mix_check.sh $(BUILD) $(MIX_SECONDS) $(MIX_SEED)

# An hour of game time on each seed, and the full kill test.
soak: build
	@tools/monkey.sh $(BUILD) 3600 $(MONKEY_SEEDS) 4 5 6 7 8
	@tools/kill_test.sh $(BUILD) $(KILL_TRIALS)

bench-build: setup
	@$(call configure_preset,bench,$(BENCH_BUILD))
	@cmake --build $(BENCH_BUILD) -j $(JOBS)

bench: bench-build
	@tools/bench.sh $(BENCH_BUILD)

# Our sprite loop against the peer engine's, side by side (PEER_SIZES="1000
# 10000 100000" adds the peer's slow 100,000).
PEER_SIZES ?= 1000 10000
bench-peer: bench-build
	@PEER_SIZES="$(PEER_SIZES)" tools/bench_peer.sh $(BENCH_BUILD)

FUZZ_SECONDS ?= 60
fuzz:
	@tools/setup.sh clang libclang-rt-14-dev
	@$(call configure_preset,fuzz,$(FUZZ_BUILD))
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

screenshots: build
	@tools/tour.sh $(BUILD) docs/screenshots

WEB_BUILD ?= build-web
# The game for the browser, with the full pack (sounds too), in $(WEB_BUILD)/web.
web: sounds
	@CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/web.sh $(BUILD) $(WEB_BUILD)

# The page in headless Chromium against the native program; pictures of
# the page in WEB_SHOTS.
WEB_SHOTS ?= $(WEB_BUILD)/screenshots
web-test: web
	@tools/web_test.sh $(BUILD) $(WEB_BUILD) $(WEB_SHOTS)

WINDOWS_BUILD ?= build-windows
# The game for 64-bit Windows, cross-built with MinGW-w64, in
# $(WINDOWS_BUILD)/lagoonetta-VERSION-windows-x64.zip.
windows: sounds
	@CMAKE_FLAGS="$(CMAKE_FLAGS)" JOBS=$(JOBS) tools/windows.sh $(BUILD) $(WINDOWS_BUILD)

# The Windows program under Wine against the Linux one: traces, the title's
# picture, settings and a short kill test; pictures in WINDOWS_SHOTS.
WINDOWS_SHOTS ?= $(WINDOWS_BUILD)/windows-test
windows-test: windows
	@tools/windows_test.sh $(BUILD) $(WINDOWS_BUILD) $(WINDOWS_SHOTS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(WINDOWS_BUILD) out
