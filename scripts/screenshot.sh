#!/usr/bin/env bash
# Makes docs/screenshot.png: the installed game (PREFIX, default ~/.local) on a virtual screen, with a
# home of its own so that no settings of yours are read or written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${PREFIX:-$HOME/.local}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config "$prefix/bin/tablino-setup" "$prefix/share/tablino"
HOME=$home XDG_CONFIG_HOME=$home/.config TABLINO_SCREENSHOT="$root/docs/screenshot.png" \
    xvfb-run -a -s "-screen 0 1280x800x24" "$prefix/bin/tablino"
