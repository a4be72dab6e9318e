#!/usr/bin/env bash
# Installs the Debian packages that Pellix needs and that are missing, showing
# the package manager's progress. Needs root (or sudo) when something is
# missing.
#   scripts/install-deps.sh --run   building and running the programs
#                                   (scripts/run.sh)
#   scripts/install-deps.sh         that and testing: the test libraries,
#                                   clang and its sanitizers, the X tools and
#                                   LibreOffice's Python bridge
#                                   (scripts/test.sh, scripts/sanitize.sh)
set -euo pipefail

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libsodium-dev
  qt6-translations-l10n # the toolkit's own texts (question boxes, file dialogs) in Hungarian
  fonts-dejavu-core
  libx11-dev            # the system-wide hot keys
  xvfb xauth            # scripts/run.sh without a display
  xdg-utils             # xdg-open: documents, the browser and the mail program
)
test_packages=(
  python3 clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev libxtst-dev libxdamage-dev x11-xkb-utils openbox # X tests, bench_user_side
  clang-14 libclang-rt-14-dev # scripts/sanitize.sh: sanitizers and libFuzzer
  # Its Python bridge: a test drives Writer as a desktop would (new document
  # from the template, links updated, saved as .doc, opened again).
  python3-uno
)

packages=("${run_packages[@]}")
case "${1:-}" in
--run) ;;
"") packages+=("${test_packages[@]}") ;;
*)
  echo "Usage: $0 [--run]" >&2
  exit 2
  ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
# LibreOffice Writer. "indulhat a WORD" hands the template to the desktop,
# which opens it with the program registered for it: the desktop Writer
# registers itself, the one without a desktop front end does not. The tests
# (which convert the template, and write it in data/make_template.py) take
# either, so a desktop Writer is never replaced by the smaller one.
if [ "${1:-}" = "--run" ]; then
  installed libreoffice-writer || missing+=(libreoffice-writer)
else
  installed libreoffice-writer || installed libreoffice-writer-nogui || missing+=(libreoffice-writer-nogui)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
