#!/usr/bin/env bash
# Screenshots of the main window at start and of its class-choice, setup and About windows, in
# English and Norwegian, at 96 and 120 dpi, into build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target varnok_screenshot >/dev/null
mkdir -p build/screenshots
export QT_QPA_PLATFORM=offscreen
for dpi in 96 120; do
  for lang in Eng Nor; do
    build/bin/varnok_screenshot --dpi "$dpi" "build/screenshots/start-$lang-$dpi.png" "$lang"
    for window in classes setup about; do
      build/bin/varnok_screenshot --dpi "$dpi" --window "$window" "build/screenshots/$window-$lang-$dpi.png" "$lang"
    done
  done
done
ls build/screenshots
