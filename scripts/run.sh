#!/usr/bin/env bash
# Installs what is missing, builds in Release, installs under PREFIX (default /usr/local)
# and runs the main job: the card sheet of the sample cardset, written as a PNG picture.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${PREFIX:-/usr/local}
bash "$root/scripts/deps.sh"
build=$root/build-release
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTABLINO_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$build" -j"$(nproc)"
sudo=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$prefix" ]; then sudo=sudo; fi
$sudo cmake --install "$build" >/dev/null
out=${OUT:-$PWD/sample-sheet.png}
"$prefix/bin/dova" sheet "$prefix/share/tablino/sample-cardset.dvp" "$out"
