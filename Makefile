# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build first.
BUILD_TYPE ?= Release
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test asan tsan bench format clean contact-sheet

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/desktop/snowpaw $(ARGS)

test: build
	$(TEST_ENV) ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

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
	@$(MAKE) --no-print-directory configure BUILD_TYPE=tsan BUILD_DIR=build-tsan
	@cmake --build build-tsan --parallel $(JOBS) --target engine_tests game_tests
	TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure --parallel $(JOBS) \
		-R '^($(TSAN_TESTS))\.'

# The memory benchmark reads the process's resident size, so it runs in a process of its own.
bench: build
	$(BUILD_DIR)/bench/snowpaw-bench --benchmark_filter=Memory
	$(BUILD_DIR)/bench/snowpaw-bench --benchmark_filter=-Memory

# Every generated picture on a few pages: $(BUILD_DIR)/contact-sheet/page-N.png
contact-sheet: build
	$(BUILD_DIR)/content/snowpaw-contact-sheet $(BUILD_DIR)/assets $(BUILD_DIR)/contact-sheet

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-tsan
