#!/usr/bin/env bash
# Installs what is missing, builds in Release, installs under PREFIX (default /usr/local)
# and starts the game with its default cardset.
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
exec "$prefix/bin/tablino" "$@"
