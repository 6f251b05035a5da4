# Two entry points: `make run` and `make test`. Everything else is plumbing.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# cmake's own makefiles would otherwise print every directory they enter.
MAKEFLAGS += --no-print-directory
# ccache keys on paths relative to the checkout, so a clone elsewhere can reuse earlier compiles
# (only of files built without the precompiled header, whose image differs per tree). A setting
# from the caller's environment wins.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all deps configure build run test bench clean sanitize sanitize-all fuzz

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-demo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600 --repeat until-pass:2

bench: build
	@cmake --build $(BUILD) --target benchmarks -j $(JOBS) && scripts/run-bench

# The tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of their own
# (-O1 with line tables: readable reports at about half the build time of -O2 -g). Any report
# fails the run. Leak checks are off: Qt keeps process-lifetime allocations.
ASAN_BUILD ?= build-asan
SAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SAN_ENV := ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
SAN_CONFIGURE := cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	  -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" >/dev/null

# What CI runs after `make test`: the unit and window tests under the sanitizers (the farms on
# the simulated phone take too long instrumented for CI; `make sanitize-all` runs them too).
sanitize: deps
	@$(SAN_CONFIGURE)
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target unit_tests gui_tests
	@cd $(ASAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS) --timeout 1800 --repeat until-pass:2 \
	  -L 'unit|gui' -E '^layering_'

# Every test under the sanitizers.
sanitize-all: deps
	@$(SAN_CONFIGURE)
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS) --timeout 1800

# libFuzzer targets (fuzz/), built with clang in a tree of their own and run FUZZ_SECONDS each.
# Not part of CI. Findings are saved under $(FUZZ_BUILD)/fuzz/findings.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz: deps
	@scripts/install-fuzz-deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@scripts/run-fuzz $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
