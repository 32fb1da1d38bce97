#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
source "$(dirname "$0")/scripts/common.sh"
vernoa_install_packages
vernoa_build

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Asia/Tokyo
export VERNOA_ROOT="$scratch/kzt" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export VERNOA_TODAY=2011-10-01
ctest --test-dir "$VERNOA_BUILD" --output-on-failure -j "$(nproc)" "$@"
