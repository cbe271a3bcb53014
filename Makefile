# Thin wrapper around the README's commands.
BUILD_DIR ?= build
WEB_DIR ?= build-web
PORT ?= 8000

FUZZ_SECONDS ?= 60
FUZZ_LONG_SECONDS ?= 3600

.PHONY: run test build web serve-web package fuzz fuzz-long clean

build:
	BUILD_DIR=$(BUILD_DIR) scripts/setup.sh

run: build
	$(BUILD_DIR)/tessel-drop

# The browser build in $(WEB_DIR)/ (it takes its assets from the desktop build).
web: build
	BUILD_DIR=$(BUILD_DIR) WEB_DIR=$(WEB_DIR) scripts/web.sh

# Serves the browser build on http://127.0.0.1:$(PORT)/.
serve-web: web
	python3 scripts/serve_web.py --port $(PORT) --dir $(WEB_DIR)

test: build web
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

# A Debian package of the desktop game in $(BUILD_DIR)/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Every fuzz target for FUZZ_SECONDS seconds, one per core at a time (clang
# build in build-fuzz/).
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

# The long mode: FUZZ_LONG_SECONDS per target, then each committed corpus in
# tests/fuzz/corpus/ minimised together with what the run found (commit it).
fuzz-long:
	FUZZ_SECONDS=$(FUZZ_LONG_SECONDS) scripts/fuzz.sh --merge

clean:
	rm -rf $(BUILD_DIR) $(WEB_DIR)
