#!/usr/bin/env bash
# Sets up, builds and runs every test: first a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/check-layers.sh
jobs=$(nproc)
werror=${WA_WERROR:-OFF}

# The GL and screenshot tests need a display: without one, the suites run on a private
# virtual display, and a test that still cannot render fails instead of skipping.
export WA_REQUIRE_DISPLAY=1
on_display=()
if [ -z "${DISPLAY:-}" ]; then on_display=(xvfb-run -a -s "-screen 0 1280x720x24"); fi

run_suite() { # name, extra cmake flags...
    local dir=build/$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWA_WERROR="$werror" "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && "${on_display[@]}" ctest --output-on-failure -j "$jobs")
}

run_suite normal
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_suite sanitize -DWA_SANITIZE=ON -DWA_BENCH=OFF
