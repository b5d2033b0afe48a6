#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. Ends with CTest's summary; fails when a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build=$root/build-test
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTABLINO_SANITIZE=ON -DTABLINO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
# The audio system's libraries leak a little at exit; LeakSanitizer is told to let those pass.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
