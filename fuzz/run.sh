#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, ASan and UBSan, and runs one for a while.
#   fuzz/run.sh SECONDS [TARGET]      TARGET defaults to load_fuzzer
# Crashers land in fuzz/findings/; copy each (renamed for what it shows) into
# fuzz/regressions/<target without _fuzzer>/ once fixed, so every test run replays it.
set -euo pipefail
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET]}
target=${2:-load_fuzzer}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTABLINO_FUZZ=ON -DTABLINO_TESTS=ON -DTABLINO_APPS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "$target" make_corpus >/dev/null

corpus=$build/fuzz/work-$target
mkdir -p "$corpus" "$root/fuzz/findings"
"$build/fuzz/make_corpus" "$build/fuzz/seeds"
inputs=("$corpus" "$build/fuzz/seeds")
regressions=$root/fuzz/regressions/${target%_fuzzer}
if [ -d "$regressions" ]; then inputs+=("$regressions"); fi
"$build/fuzz/$target" "${inputs[@]}" \
    -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 -max_len=2000000 \
    -artifact_prefix="$root/fuzz/findings/" -print_final_stats=1
