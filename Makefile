# The two set-up commands: `make run` and `make test`. Both install what is missing first.
JOBS     ?= $(shell nproc)
WERROR   ?= $(or $(HALVANE_WERROR),OFF)
RELEASE  := build/release
SANITIZE := build/sanitize
CMAKE_FLAGS := -G Ninja -DHALVANE_WERROR=$(WERROR)

.PHONY: deps build build-sanitize run test bench clean

deps:
	@scripts/install-deps --desktop || { echo "make: install the packages above, then run make again"; exit 1; }

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(SANITIZE)/build.ninja: | deps
	cmake -S . -B $(SANITIZE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DHALVANE_SANITIZE=ON

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

build-sanitize: deps $(SANITIZE)/build.ninja
	cmake --build $(SANITIZE) -j $(JOBS)

run: build
	$(RELEASE)/halvane

test: build build-sanitize
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
