#!/usr/bin/env bash
# Installs what is missing (the only step that may need root), builds in Release, installs under
# PREFIX (default ~/.local, no root needed) and starts the game with its default cardset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${PREFIX:-$HOME/.local}
bash "$root/scripts/deps.sh"
build=$root/build-release
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTABLINO_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$build" -j"$(nproc)"
sudo=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$prefix" ]; then sudo=sudo; fi
$sudo cmake --install "$build" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Installed in $prefix. There is no display here to show the game on; start it on one with"
    echo "    $prefix/bin/tablino"
    echo "or, without a screen, under a virtual one:"
    echo "    xvfb-run -a -s '-screen 0 1600x1000x24' $prefix/bin/tablino"
    exit 0
fi
exec "$prefix/bin/tablino" "$@"
