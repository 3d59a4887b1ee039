#!/usr/bin/env bash
# Builds the contact-sheet renderer and renders every committed figure into one PNG.
#   tools/figures/contact-sheet.sh [out.png] [varnok_contact_sheet options...]
# Default output: build/figures-contact-sheet.png
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
varnok_build >/dev/null
out=${1:-${VARNOK_BUILD_DIR:-build}/figures-contact-sheet.png}
shift || true
QT_QPA_PLATFORM=offscreen "${VARNOK_BUILD_DIR:-build}/bin/varnok_contact_sheet" figures "$out" "$@"
