#!/usr/bin/env bash
# Screenshots of the main window at start, in English and Norwegian, into build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target varnok_screenshot >/dev/null
mkdir -p build/screenshots
export QT_QPA_PLATFORM=offscreen
for lang in Eng Nor; do
  build/bin/varnok_screenshot "build/screenshots/start-$lang.png" "$lang"
done
ls build/screenshots
