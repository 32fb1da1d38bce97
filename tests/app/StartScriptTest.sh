#!/usr/bin/env bash
# The build runs offscreen, but the program that run.sh starts afterwards must open on the user's
# display: whatever the platform was before the build, it is the same after it.
# Usage: StartScriptTest.sh <source folder>
source "$1/scripts/common.sh"
set +e

status=0
for before in unset xcb wayland; do
    if [ "$before" = unset ]; then unset QT_QPA_PLATFORM; else export QT_QPA_PLATFORM="$before"; fi
    seen=""
    cmake() { seen+="${QT_QPA_PLATFORM-unset} "; }
    vernoa_build
    unset -f cmake
    after="${QT_QPA_PLATFORM-unset}"
    if [ "$seen" != "offscreen offscreen " ]; then
        echo "platform $before: the build ran with: $seen"
        status=1
    fi
    if [ "$after" != "$before" ]; then
        echo "platform $before: the program would start with $after"
        status=1
    fi
done
exit $status
