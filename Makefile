# The two set-up commands: `make run` and `make test`. Both install what is missing first.
JOBS     ?= $(shell nproc)
WERROR   ?= $(or $(HALVANE_WERROR),OFF)
RELEASE  := build/release
SANITIZE := build/sanitize
# The developer build (HALVANE_DEVELOPER_BUILD: developer mode and the debug menu), with the
# sanitizers. Only the shell and the app read the switch, so that tree builds and tests just those
# (the target developer_tests: the shell's test programs and the app's runner lines): the layers
# beneath are the same as in the two player trees above, the build that ships.
DEVELOPER := build/developer
DEVELOPER_TARGETS := developer_tests halvane
CMAKE_FLAGS := -G Ninja -DHALVANE_WERROR=$(WERROR)
# The sanitizer builds (run-developer, the tests) pass over leaks that start in system libraries.
export LSAN_OPTIONS := suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
# The fuzz targets (fuzz/): clang, AddressSanitizer and UndefinedBehaviorSanitizer, and only the
# targets with the libraries they need, at -O1 with line tables (quick to build, stacks readable).
# Each runs FUZZ_SECONDS, FUZZ_PARALLEL at a time.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= $(JOBS)

.PHONY: deps build build-sanitize build-developer build-fuzz run run-developer test fuzz bench clean

deps:
	@scripts/install-deps --desktop || { echo "make: install the packages above, then run make again"; exit 1; }

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVANE_DEVELOPER_BUILD=OFF

$(SANITIZE)/build.ninja: | deps
	cmake -S . -B $(SANITIZE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DHALVANE_SANITIZE=ON -DHALVANE_DEVELOPER_BUILD=OFF

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

build-sanitize: deps $(SANITIZE)/build.ninja
	cmake --build $(SANITIZE) -j $(JOBS)

$(DEVELOPER)/build.ninja: | deps
	cmake -S . -B $(DEVELOPER) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DHALVANE_SANITIZE=ON -DHALVANE_DEVELOPER_BUILD=ON

build-developer: deps $(DEVELOPER)/build.ninja
	cmake --build $(DEVELOPER) -j $(JOBS) --target $(DEVELOPER_TARGETS)

# The player build, as it ships.
run: build
	$(RELEASE)/halvane

run-developer: build-developer
	$(DEVELOPER)/halvane

# The player build in both trees, then the developer build's shell tests (each program run directly:
# the tree's other test programs are not built, and CTest would ask each of them for its tests).
DEVELOPER_PROGRAMS := shell_economy shell_services shell_neighbours shell shell_ui shell_hud shell_popups shell_settings shell_store \
                      shell_developer app_commands
test: build build-sanitize build-developer
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	@for t in $(DEVELOPER_PROGRAMS); do echo "== $$t"; $(DEVELOPER)/tests/$${t}_tests --gtest_brief=1 || exit 1; done

$(FUZZ)/build.ninja: | deps
	@scripts/install-deps --fuzz || { echo "make: install the packages above, then run make again"; exit 1; }
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
	  -DHALVANE_SANITIZE=ON -DHALVANE_FUZZ=ON -DHALVANE_DEVELOPER_BUILD=OFF

build-fuzz: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets

fuzz: build-fuzz
	fuzz/run.sh $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

bench: build
	@for b in $(RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
