# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build first; `make run` builds the game alone.
BUILD_TYPE ?= Release
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

# What the game needs: the program, its content and its desktop icons.
GAME_TARGETS := snowpaw assets desktop-icons
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) > /dev/null

.PHONY: all deps test-deps configure game build run test asan tsan soak fuzz bench format clean \
	contact-sheet install uninstall deb

all: build

deps:
	@scripts/install-deps.sh game

test-deps:
	@scripts/install-deps.sh game tests

configure:
	@$(CONFIGURE)

game:
	@scripts/install-deps.sh game
	@$(CONFIGURE)
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target $(GAME_TARGETS)

build:
	@scripts/install-deps.sh game tests
	@$(CONFIGURE)
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: game
	$(BUILD_DIR)/desktop/snowpaw $(ARGS)

test: build
	$(TEST_ENV) ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# The game under PREFIX (inside DESTDIR when set). The list of installed files is
# kept for `make uninstall`; the tests install too and overwrite CMake's own list.
install: game
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"
	@cp $(BUILD_DIR)/install_manifest.txt $(BUILD_DIR)/installed.txt

uninstall:
	@DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(CURDIR)/$(BUILD_DIR)/installed.txt -P cmake/Uninstall.cmake

# A Debian package of the installed game: $(BUILD_DIR)/package/snowpaw_*.deb
deb: game
	@scripts/install-deps.sh package
	@cpack --config $(BUILD_DIR)/CPackConfig.cmake -B $(CURDIR)/$(BUILD_DIR)/package
	@ls $(BUILD_DIR)/package/*.deb

# Leaks inside third-party libraries are suppressed (tests/lsan.supp). Mesa unloads
# its driver at exit, which would hide the driver's frames from the suppressions,
# so the sanitizer run keeps it loaded.
MESA_DRIVER := $(firstword $(wildcard /usr/lib/*/dri/swrast_dri.so))
asan:
	@$(MAKE) --no-print-directory test BUILD_TYPE=asan BUILD_DIR=build-asan \
		TEST_ENV="LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=$(MESA_DRIVER)"

# The tests that cross threads (asynchronous texture loading, host callbacks, the
# skeleton data cache, the log and the trace) under ThreadSanitizer; a report fails
# the run. The JNI bridge tests stay out: the Java VM is not built for the
# sanitizer and reports races inside itself.
TSAN_TESTS := TextureCacheTest|HostCallbackTest|SkeletonDataCacheTest|TraceTest|LogTest|LogDefaultSinkTest|ClockTest
tsan:
	@$(MAKE) --no-print-directory test-deps configure BUILD_TYPE=tsan BUILD_DIR=build-tsan
	@cmake --build build-tsan --parallel $(JOBS) --target engine_tests game_tests
	TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure --parallel $(JOBS) \
		-R '^($(TSAN_TESTS))\.'

# The monkey plays SOAK_SECONDS of game time in the sanitizer build (scripts/soak.sh).
SOAK_SECONDS ?= 3600
SOAK_SEED ?= 1
soak:
	@$(MAKE) --no-print-directory deps configure BUILD_TYPE=asan BUILD_DIR=build-asan
	@cmake --build build-asan --parallel $(JOBS) --target snowpaw assets
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ASAN_OPTIONS=verify_asan_link_order=0 \
		LD_PRELOAD=$(MESA_DRIVER) scripts/soak.sh build-asan/desktop/snowpaw \
		$(SOAK_SECONDS) $(SOAK_SEED) build-asan/soak

# Every fuzz target (fuzz/README.md), built with clang and the sanitizers in
# build-fuzz, each run for SECONDS; FUZZ_JOBS at a time (default: half the
# cores, at most three). Prints runs, coverage and findings per target.
SECONDS ?= 60
FUZZ_JOBS ?=
fuzz:
	@scripts/install-deps.sh game fuzz
	@scripts/fuzz.sh $(SECONDS) build-fuzz $(JOBS) "$(FUZZ_JOBS)" $(CMAKE_FLAGS)

# The memory benchmark reads the process's resident size, so it runs in a process of its own.
bench: build
	$(BUILD_DIR)/bench/snowpaw-bench --benchmark_filter=Memory
	$(BUILD_DIR)/bench/snowpaw-bench --benchmark_filter=-Memory

# Every generated picture on a few pages: $(BUILD_DIR)/contact-sheet/page-N.png
contact-sheet:
	@scripts/install-deps.sh game
	@$(CONFIGURE)
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target snowpaw-contact-sheet assets
	$(BUILD_DIR)/content/snowpaw-contact-sheet $(BUILD_DIR)/assets $(BUILD_DIR)/contact-sheet

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-tsan build-fuzz
