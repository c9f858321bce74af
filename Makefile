# The few verbs a newcomer types; CMake does the real work.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: all build run test test-sanitize test-32 bench fuzz windows test-windows web test-web bench-web dist test-dist install clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/ljcheck examples/lossless.txt $(BUILD)/lossless.out
	@echo "--- $(BUILD)/lossless.out (CR LF line ends; shown in UTF-8, the file's é is the byte 0xE9) ---"
	@iconv -f WINDOWS-1250 -t UTF-8 $(BUILD)/lossless.out | tr -d '\r'

test: build
	cd $(BUILD) && ctest --output-on-failure

test-sanitize:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLJCHECK_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure

# Every test on a 32-bit Linux build (4-byte size_t and pointers, no SSE2
# block scan), run through QEMU: tests/setup-i386.sh, as root, sets that up.
test-32:
	cmake -S . -B build-32 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-m32 -march=i686" \
	  -DCMAKE_EXE_LINKER_FLAGS=-m32 -DCMAKE_LIBRARY_ARCHITECTURE=i386-linux-gnu
	cmake --build build-32 -j $(JOBS)
	cd build-32 && ctest --output-on-failure

bench:
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DLJCHECK_TESTS=OFF
	cmake --build build-release -j $(JOBS)
	bench/run.sh build-release

fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLJCHECK_TESTS=OFF -DLJCHECK_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# 32-bit (the classic target) and 64-bit Windows executables, cross-built.
windows:
	for arch in i686 x86_64; do \
	  cmake -S . -B build-$$arch-windows -DCMAKE_BUILD_TYPE=Release -DLJCHECK_TESTS=OFF \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DMINGW_ARCH=$$arch && \
	  cmake --build build-$$arch-windows -j $(JOBS) --target ljcheck ljcheck-explain ljcheck-import ljcheck-grade ljcheck-exercises || exit 1; \
	done

# The end-to-end checks on both builds under wine, the 32-bit one through
# QEMU (tests/setup-i386.sh, as root, sets that up).
test-windows: windows build
	tests/wine_test.sh build-x86_64-windows/ljcheck.exe build-i686-windows/ljcheck.exe \
	  $(BUILD)/ljcheck $(BUILD)/ljcheck-gen

# The page: the checker compiled to WebAssembly with Debian's emscripten and
# put together in build-web/page; open its index.html from disk or serve the
# folder. (emcc finds its JavaScript tools through NODE_PATH.)
EMENV = NODE_PATH=/usr/share/nodejs
web:
	$(EMENV) emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
	$(EMENV) cmake --build build-web -j $(JOBS)

# The core under Node against the native build, and the page in headless
# Chromium (puppeteer-core, installed into web/test by npm). The tests wait
# for the page's states, not for times; a test that never gets there ends
# at 15 minutes.
test-web: web build
	cd web/test && npm ci --no-audit --no-fund --loglevel=error
	node --test --test-timeout=900000 web/test/core_test.js web/test/page_test.js

bench-web: web
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DLJCHECK_TESTS=OFF
	cmake --build build-release -j $(JOBS)
	bench/web.sh build-release build-web

# The release files in dist/: Windows zips, a Debian package, the page as one
# file and as a zip, the sources and SHA256SUMS (packaging/dist.sh).
dist:
	packaging/dist.sh

# Each release file where it will be used (packaging/test-dist.sh, as root):
# the package installed into a Debian made for the test, the zips under wine,
# the one-file page in Chromium, and a second make dist to the same bytes.
test-dist: dist build
	packaging/test-dist.sh

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) build-sanitize build-32 build-release build-fuzz build-i686-windows build-x86_64-windows \
	  build-web build-dist dist web/test/node_modules
