# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
SOAK_SECONDS ?= 600

# Each build is a preset of CMakePresets.json (warnings are errors in all of them; a packager's or
# a user's own build leaves them warnings); the folder can still be chosen here.
CONFIGURE = cmake -Wno-dev --preset

.PHONY: deps build run check test format-check tidy desktop-check test-plain test-asan fuzz-build fuzz-check \
	fuzz soak bench format clean deb deb-check hwtest translations translations-check atspi-check \
	tree-save tree-check remote-check wayland-check test-here test-debian13

deps:
	@bash scripts/install-deps.sh

build: deps
	@$(CONFIGURE) default -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, not the tests and benchmarks; without a display it says what helps.
run: deps
	@$(CONFIGURE) default -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target dorvikel
	@$(BUILD_DIR)/dorvikel

# The fast tests alone, in one process, for the edit-compile-test loop: a build of its own
# without optimisation, with Qt's and the test framework's headers precompiled; clang, because
# it reads a precompiled header only as far as a file needs it, where gcc loads all of it into
# every file; the install and configure steps run only when that build does not exist yet
# (ninja reconfigures by itself).
CHECK_DIR ?= build-check
check:
	@[ -f $(CHECK_DIR)/build.ninja ] || { bash scripts/install-deps.sh && \
		$(CONFIGURE) check -B $(CHECK_DIR) >/dev/null; }
	@cmake --build $(CHECK_DIR) -j $(JOBS) --target dorvikel_tests
	QT_QPA_PLATFORM=offscreen $(CHECK_DIR)/tests/unit/dorvikel_tests --gtest_brief=1

# Every check on this machine, and the Debian 13 leg beside it where there are the jobs for both
# (scripts/test-legs.sh).
# (Through a variable of its own, so that make -n test only prints the command: make runs a line
# naming $(MAKE) itself even then.)
DEBIAN13_LOG ?= $(BUILD_DIR)/debian13-leg.log
DEBIAN13_CACHE ?= $(BUILD_DIR)/debian13-ccache
LEGS_MAKE = $(MAKE)
test: deps
	@bash scripts/test-legs.sh "$(LEGS_MAKE)" "$(JOBS)" $(DEBIAN13_LOG) $(DEBIAN13_CACHE)

# The format and static checks, every test, a short run of each fuzzer, then the same tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
# It fails too if it left the source tree changed.
test-here: tree-save format-check translations-check test-plain atspi-check remote-check \
	wayland-check hwtest desktop-check deb-check tidy fuzz-check test-asan tree-check

# This tree built and checked in a Debian 13 root made with mmdebstrap: the -Werror build, the
# tests, the desktop-interface checks, the booted guest on Debian 13's kernel and the package.
test-debian13: deps
	@bash scripts/debian13-leg.sh "$(JOBS)" $(DEBIAN13_LOG) $(DEBIAN13_CACHE)

tree-save:
	@bash scripts/tree-state.sh save

tree-check:
	@bash scripts/tree-state.sh check


# Fails on any file that clang-format would change (make format changes them) or that lacks its
# SPDX licence line.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	@bash scripts/spdx-check.sh

tidy: build
	@bash scripts/tidy.sh $(BUILD_DIR) $(JOBS)

# The desktop entry, metainfo and manual page through their validators; the installed tree.
desktop-check: build
	@bash scripts/desktop-check.sh $(BUILD_DIR)

# Brings the translation files up to date with the sources; then translate what is new.
translations: deps
	@$(CONFIGURE) default -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build $(BUILD_DIR) --target update_translations

# Fails on a translation file behind the sources or with a text not yet translated.
translations-check: deps
	@$(CONFIGURE) default -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@bash scripts/translations-check.sh $(BUILD_DIR)

# The real panel driven over the accessibility bus, as a screen reader would.
atspi-check: build
	@bash scripts/atspi-check.sh $(BUILD_DIR)/dorvikel

# The real panel from outside its window: media controls and commands on a private session bus.
remote-check: build
	@bash scripts/remote-check.sh $(BUILD_DIR)/dorvikel

# The real panel under a headless Wayland compositor: its window, and a second start's hand-over.
wayland-check: build
	@bash scripts/wayland-check.sh $(BUILD_DIR)/dorvikel

# The port layer on a real kernel: a guest booted under QEMU with an emulated parallel port.
hwtest: build
	@bash scripts/hwtest.sh $(BUILD_DIR)

# The Debian package from the tree, with lintian silent on it.
deb: deps
	@bash scripts/deb.sh build-deb $(JOBS)

# The package installed, upgraded and purged, and its autopkgtest run, in a throwaway root.
deb-check: deb
	@bash scripts/deb-install-check.sh build-deb $(JOBS)

test-plain: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-asan: deps
	@$(CONFIGURE) asan >/dev/null
	@cmake --build build-asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j $(JOBS)

fuzz-build: deps
	@$(CONFIGURE) fuzz >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

# A short run of each fuzz target, as make test does.
fuzz-check: fuzz-build
	@bash scripts/fuzz.sh str_to_int_fuzz $(FUZZ_SECONDS) $(JOBS)
	@bash scripts/fuzz.sh panel_model_fuzz $(FUZZ_SECONDS) $(JOBS)

# As long as you like: make fuzz FUZZ_TARGET=panel_model_fuzz FUZZ_SECONDS=3600
FUZZ_TARGET ?= panel_model_fuzz
fuzz: fuzz-build
	@bash scripts/fuzz.sh $(FUZZ_TARGET) $(FUZZ_SECONDS) $(JOBS)

soak: build
	QT_QPA_PLATFORM=offscreen DORVIKEL_SOAK_SECONDS=$(SOAK_SECONDS) \
		$(BUILD_DIR)/tests/system/dorvikel_system_tests --gtest_filter='Soak.*'

bench: build
	@bash scripts/bench.sh $(BUILD_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-check build-asan build-fuzz build-deb
