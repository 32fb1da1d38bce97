# Shared by run.sh and test.sh: installs what is missing and builds.
set -euo pipefail

VERNOA_TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VERNOA_BUILD="${VERNOA_BUILD:-$VERNOA_TOP/build}"

vernoa_install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$VERNOA_TOP/scripts/packages.txt")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

vernoa_build() {
    # Test programs that open windows are listed at build time: keep them off any display. Only
    # the build gets the offscreen platform; the program that run.sh starts must open on the
    # user's display.
    QT_QPA_PLATFORM=offscreen cmake -S "$VERNOA_TOP" -B "$VERNOA_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    QT_QPA_PLATFORM=offscreen cmake --build "$VERNOA_BUILD"
}
