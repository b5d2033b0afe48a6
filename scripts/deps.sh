#!/usr/bin/env bash
# Installs the Debian packages that building and testing need (as root, or through sudo).
# Qt Multimedia plays the background music through GStreamer: the base plugins find and convert the
# stream, the good ones parse and decode MP3 (mpegaudioparse, mpg123audiodec) and hold the audio
# sinks. The music tests make their MP3 songs with sox and lame. The editor's cardset tests decode its
# JPEG streams with djpeg (libjpeg-turbo-progs), a decoder of its own.
set -euo pipefail
packages=(build-essential cmake pkg-config libjpeg62-turbo-dev libjpeg-turbo-progs libzip-dev zip unzip
          qt6-base-dev qt6-multimedia-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good sox lame)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
