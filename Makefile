# The two commands of the README. Both install what is missing from Debian's packages first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

RUN_PACKAGES = g++ cmake ninja-build pkg-config qt6-base-dev qt6-webengine-dev qt6-multimedia-dev \
	libqt6opengl6-dev libgl-dev gstreamer1.0-plugins-good gstreamer1.0-pulseaudio \
	libtag1-dev libgstreamer1.0-dev fonts-ipafont-gothic fonts-noto-cjk
TEST_PACKAGES = xvfb xauth pulseaudio pulseaudio-utils trayer desktop-file-utils dbus-daemon
CHECK_PACKAGES = clang-format
MODELS_DIR ?= build-models

.PHONY: run test build deps test-deps test-models check-format clean

# Chromium refuses to start as root with its sandbox on; a root session runs the browser without it.
run: deps build
	$(if $(filter 0,$(shell id -u)),QTWEBENGINE_DISABLE_SANDBOX=1) ./$(BUILD_DIR)/kaede

test: deps test-deps build
	scripts/run-tests.sh $(BUILD_DIR)

# The models and their tests alone, without Qt Widgets, under AddressSanitizer and
# UndefinedBehaviorSanitizer: proves that no model needs a widget and catches memory faults.
test-models: deps test-deps
	@if [ ! -f $(MODELS_DIR)/build.ninja ]; then \
		cmake -S . -B $(MODELS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
			-DKAEDE_GUI=OFF -DKAEDE_SANITIZE=ON; fi
	cmake --build $(MODELS_DIR) -j $(JOBS)
	scripts/run-tests.sh $(MODELS_DIR)

check-format:
	@scripts/install-packages.sh $(CHECK_PACKAGES)
	scripts/check-format.sh

build:
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release; fi
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@scripts/install-packages.sh $(RUN_PACKAGES)

test-deps:
	@scripts/install-packages.sh $(TEST_PACKAGES)

clean:
	rm -rf $(BUILD_DIR) $(MODELS_DIR)
