# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build first.
BUILD_TYPE ?= Release
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test asan soak bench format clean contact-sheet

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

# The monkey plays SOAK_SECONDS of game time in the sanitizer build (scripts/soak.sh).
SOAK_SECONDS ?= 3600
SOAK_SEED ?= 1
soak:
	@$(MAKE) --no-print-directory configure BUILD_TYPE=asan BUILD_DIR=build-asan
	@cmake --build build-asan --parallel $(JOBS) --target snowpaw assets
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ASAN_OPTIONS=verify_asan_link_order=0 \
		LD_PRELOAD=$(MESA_DRIVER) scripts/soak.sh build-asan/desktop/snowpaw \
		$(SOAK_SECONDS) $(SOAK_SEED) build-asan/soak


bench: build
	$(BUILD_DIR)/bench/snowpaw-bench

# Every generated picture on a few pages: $(BUILD_DIR)/contact-sheet/page-N.png
contact-sheet: build
	$(BUILD_DIR)/content/snowpaw-contact-sheet $(BUILD_DIR)/assets $(BUILD_DIR)/contact-sheet

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan
