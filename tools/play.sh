#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the program, e.g.
#   tools/play.sh --windowed --resolution 1280x720
#   tools/play.sh --headless --autoplay --seconds 100     (no display needed)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWA_TESTS=OFF -DWA_BENCH=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/src/app/wreck-arena "$@"
