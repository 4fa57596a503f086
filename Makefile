# Thin front over CMake: deps, build, test, demo, bench, fuzz.
PRESET ?= asan
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 15
PACKAGES := cmake make g++ clang libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev \
            libbenchmark-dev libcairo2-dev libpng-dev libfreetype-dev libfontconfig-dev \
            fonts-liberation2 fonts-wine

.PHONY: deps build test demo bench fuzz clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "missing packages; install them with:"; \
	    echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan
	tests/run_whole build/asan $(JOBS)

# The demo needs the module, the desk host and the resource maker, not the tests and benchmarks;
# the bitmaps are made afresh from the module's element lists. The two picture tools are built
# with it, so that a change can be checked against the pictures of the same build.
demo: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target vyr1_gau vyr-desk make_resources panel_cards card_diff
	build/default/make_resources build/default/resources
	build/default/vyr-desk --sim examples/sim --panel examples/sim/panel.cfg --script examples/demo.script \
	  --resources build/default/resources --out build/demo

bench: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	./bench/run build/default

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	./fuzz/run build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
