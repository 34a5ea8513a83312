# The front door. The build itself is in CMakeLists.txt and CMakePresets.json.
.PHONY: run build test sanitize lint format bench clean packages

run: build
	build/tavisk-cost-calc $(ARGS)

build: packages
	cmake --preset release
	cmake --build --preset release --target tavisk-cost-calc

test: packages
	cmake --preset release
	cmake --build --preset release
	ctest --preset release --parallel $$(nproc)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)

bench: packages
	cmake --preset release
	cmake --build --preset release --target tavisk-bench
	build/bench/tavisk-bench

lint: packages
	scripts/lint

format:
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf build

packages:
	@scripts/install-packages
