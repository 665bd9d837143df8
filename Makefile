# The two commands: `make run` and `make test`. Paths are taken from this
# file's folder, so `make -C CLONE run` works from anywhere. Run from its own
# folder, that folder's name may hold blanks (make's file list cannot).
TOP := $(if $(filter Makefile,$(lastword $(MAKEFILE_LIST))),$(CURDIR),$(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST))))))
BUILD ?= $(TOP)/build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
RUN_DIR := $(TOP)/run
MAKEFLAGS += --no-print-directory

.PHONY: all build program run test install bench test-sanitize fuzz clean

all: build

# Configures the folder $(1) with the options $(2). When that fails, the
# packages of set $(3) are installed (or the command that installs them is
# named) and it is tried once more, this time showing why it failed.
configure = cmake -S "$(TOP)" -B "$(1)" $(2) >/dev/null 2>&1 \
  || { "$(TOP)/.ci/install-packages" $(3) && cmake -S "$(TOP)" -B "$(1)" $(2) >/dev/null; }
RELEASE = -DCMAKE_BUILD_TYPE=Release
# WERROR=ON makes every compiler warning an error (.ci/run sets it).
WERROR ?= OFF
export DRALVEX_WERROR := $(WERROR)

build:
	@$(call configure,$(BUILD),$(RELEASE) -DDRALVEX_TESTS=ON -DDRALVEX_WERROR=$(WERROR),test)
	cmake --build "$(BUILD)" -j $(JOBS)

# The program alone needs only CMake and a C++17 compiler.
program:
	@$(call configure,$(BUILD),$(RELEASE) -DDRALVEX_TESTS=OFF -DDRALVEX_WERROR=$(WERROR),build)
	@cmake --build "$(BUILD)" --target dralvex -j $(JOBS)

# Runs the program in run/, made on first use with the real lexicon as its
# zev.lex and kept as it is after that, with the words saved there.
# The program is started from stage/bin of the build folder, beside
# stage/share/dralvex as an install lays it out, so it finds the
# dictionary's word classes (and the lexicon, for a run/ without zev.lex)
# as the installed program does.
run: program
	@[ -d "$(RUN_DIR)" ] || { mkdir "$(RUN_DIR)" && cp "$(TOP)/data/lexicon.lex" "$(RUN_DIR)/zev.lex"; }
	@stage="$$(cd "$(BUILD)" && pwd)/stage" && mkdir -p "$$stage/bin" "$$stage/share/dralvex" \
	  && cp "$(BUILD)/dralvex" "$$stage/bin/dralvex" \
	  && cp "$(TOP)/data/lexicon.lex" "$(TOP)/data/lexicon-grammar.tsv" "$(TOP)/data/NOTICE" "$$stage/share/dralvex/" \
	  && cd "$(RUN_DIR)" && "$$stage/bin/dralvex"

test: build
	cd "$(BUILD)" && ctest --output-on-failure -j $(JOBS)

install: program
	cmake --install "$(BUILD)" --prefix "$(PREFIX)"

bench:
	"$(TOP)/bench/run.sh"

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report stops the run. The quarantine of freed memory is kept small, so
# the tests that measure a run's peak memory measure the run, not it. The
# Python module is left out: a sanitized module cannot be loaded into the
# interpreter.
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
test-sanitize:
	@$(call configure,$(TOP)/build-sanitize,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DDRALVEX_PYTHON=OFF -DDRALVEX_WERROR=$(WERROR),test)
	cmake --build "$(TOP)/build-sanitize" -j $(JOBS)
	cd "$(TOP)/build-sanitize" && ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:quarantine_size_mb=16 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (clang's libFuzzer).
FUZZ_SECONDS ?= 300
fuzz:
	"$(TOP)/fuzz/run.sh" $(FUZZ_SECONDS)

clean:
	rm -rf "$(BUILD)"
