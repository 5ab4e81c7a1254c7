#!/usr/bin/env bash
# JOBS caps the jobs of scripts/test's build and of its tests, and a value that is no count stops it before either
# starts. Run with the checkout as its argument: a copy of the scripts runs against stand-ins for CMake and CTest,
# which write down how they were called.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/checkout/build/release" "$folder/bin"
cp -r "$1/scripts" "$folder/checkout/"
touch "$folder/checkout/build/release/build.ninja"
for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$folder" >"$folder/bin/$tool"
done
# Every package is there.
printf '#!/bin/sh\necho installed\n' >"$folder/bin/dpkg-query"
chmod +x "$folder/bin/"*
export PATH=$folder/bin:$PATH
# The release build, whatever the run that started this test was building.
unset PRESET

# expect_calls JOBS PATTERN...: scripts/test, with JOBS set unless it is "-", calls the tools so, in this order.
expect_calls() {
    local jobs=$1 pattern
    shift
    : >"$folder/calls"
    if [[ $jobs == - ]]; then
        (unset JOBS && "$folder/checkout/scripts/test" -R Some) 2>"$folder/errors" || true
    else
        JOBS=$jobs "$folder/checkout/scripts/test" -R Some 2>"$folder/errors" || true
    fi
    mapfile -t calls <"$folder/calls"
    if ((${#calls[@]} != $#)); then
        echo "JOBS=$jobs: expected $# calls, got: ${calls[*]-none}; standard error: $(<"$folder/errors")" >&2
        exit 1
    fi
    for pattern in "$@"; do
        if [[ ! ${calls[0]} =~ $pattern ]]; then
            echo "JOBS=$jobs: '${calls[0]}' is not like '$pattern'" >&2
            exit 1
        fi
        calls=("${calls[@]:1}")
    done
}

build="^cmake --build $folder/checkout/build/release"
tests="^ctest --test-dir $folder/checkout/build/release"
expect_calls 3 "$build --parallel 3$" "$tests --parallel 3 .* -R Some$"
# Without a cap the build leaves the count to CMAKE_BUILD_PARALLEL_LEVEL, and the tests take one job a core.
expect_calls - "$build$" "$tests --parallel $(nproc) .* -R Some$"
for wrong in 0 two 3x -1; do
    expect_calls "$wrong"
    grep -q "JOBS must be a whole number above 0, not '$wrong'" "$folder/errors"
done
echo "JOBS is honoured"
