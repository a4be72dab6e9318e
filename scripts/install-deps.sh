#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pellix need,
# quietly and only those that are missing. Needs root (or sudo) when something
# is missing. LibreOffice Writer without its desktop front end converts the
# word-processor template in the tests (and writes it, data/make_template.py)
# and, through python3-uno, opens a document made from it;
# a desktop that opens the template needs a word processor of its own.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config python3 clang-format
  qt6-base-dev libsodium-dev
  qt6-translations-l10n # the toolkit's own texts (question boxes, file dialogs) in Hungarian
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  libx11-dev libxcb1-dev libxtst-dev libxdamage-dev xvfb xauth x11-xkb-utils openbox
  xdg-utils # xdg-open: documents, the browser and the mail program
  clang-14 libclang-rt-14-dev # scripts/sanitize.sh: sanitizers and libFuzzer
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
# Either Writer will do; the one without a desktop front end is the smaller,
# and a desktop's own Writer must not be replaced by it.
installed libreoffice-writer || installed libreoffice-writer-nogui || missing+=(libreoffice-writer-nogui)
# Its Python bridge: a test drives Writer as a desktop would (new document from
# the template, links updated, saved as .doc, opened again).
installed python3-uno || missing+=(python3-uno)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
