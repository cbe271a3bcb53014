# Thin wrapper around the README's commands.
BUILD_DIR ?= build

.PHONY: run test build clean

build:
	BUILD_DIR=$(BUILD_DIR) scripts/setup.sh

run: build
	$(BUILD_DIR)/tessel-drop

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD_DIR)
