# Thin wrapper around the README's commands.
BUILD_DIR ?= build

.PHONY: run test build package clean

build:
	BUILD_DIR=$(BUILD_DIR) scripts/setup.sh

run: build
	$(BUILD_DIR)/tessel-drop

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

# A Debian package of the desktop game in $(BUILD_DIR)/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
