# The two commands: `make run` builds and starts NUMIRAX on the play data base (copied from dist/
# at first use and kept afterwards); `make test` builds and runs every test; `make install` installs
# under PREFIX (default /usr/local), honouring DESTDIR.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test install clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@test -d play || cp -r dist play
	$(BUILD)/numirax play

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD)
