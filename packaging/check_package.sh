#!/usr/bin/env bash
# Builds the Debian package from the release build, installs it, plays it from another folder and removes it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
as_root=()
((EUID == 0)) || as_root=(sudo)

rm -rf "$root/build/release/package"
cpack --config "$root/build/release/CPackConfig.cmake"
trap '"${as_root[@]}" dpkg --purge hallowmere' EXIT
"${as_root[@]}" dpkg --install "$root"/build/release/package/hallowmere_*.deb

desktop-file-validate /usr/share/applications/hallowmere.desktop
test -s /usr/share/icons/hicolor/512x512/apps/hallowmere.png
test -s /usr/lib/systemd/user/timers.target.wants/hallowmere-reminder.timer
cd /
"$root/tests/programs/window_test.sh" /usr/bin/hallowmere "$root/build/release/hallowmere-drive" opengl
