#!/usr/bin/env bash
# Sets up, builds and runs every test: first a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
werror=${WA_WERROR:-OFF}

run_suite() { # name, extra cmake flags...
    local dir=build/$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWA_WERROR="$werror" "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite normal
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_suite sanitize -DWA_SANITIZE=ON -DWA_BENCH=OFF
