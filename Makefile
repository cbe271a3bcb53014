# Thin wrapper around the README's commands.
BUILD_DIR ?= build

FUZZ_SECONDS ?= 60

.PHONY: run test build package fuzz clean

build:
	BUILD_DIR=$(BUILD_DIR) scripts/setup.sh

run: build
	$(BUILD_DIR)/tessel-drop

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

# A Debian package of the desktop game in $(BUILD_DIR)/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Every fuzz target for FUZZ_SECONDS seconds (clang build in build-fuzz/).
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

clean:
	rm -rf $(BUILD_DIR)
