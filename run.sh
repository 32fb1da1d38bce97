#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
source "$(dirname "$0")/scripts/common.sh"
vernoa_install_packages
vernoa_build
exec "$VERNOA_BUILD/app/Vernoa" "$@"
