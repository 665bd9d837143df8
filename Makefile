# The two commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/dralvex

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	bench/run.sh

clean:
	rm -rf $(BUILD)
