#!/usr/bin/env bash
# Builds both programs in Release, lays the sample installation into the
# installation folders where they are missing (never over existing ones), and
# starts the examiner program; with --client first, starts the client program
# in its installation folder instead (it writes aktualis/ below the folder it
# is started in). Extra arguments are passed to the program.
#   scripts/run.sh [--client] [arguments...]
#   PELLIX_FOLDER         examiner program's folder   (default ~/pellix)
#   PELLIX_K_FOLDER       client program's folder     (default ~/pellix_k)
#   PELLIX_HEADER_FOLDER  header picture folder       (default ~/harnwick)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
program=$build/workstation/pellix
if [ "${1:-}" = "--client" ]; then
  shift
  program=$build/client/pellix_k
fi

"$root/scripts/install-deps.sh" --run
echo "Building pellix and pellix_k in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPELLIX_BUILD_TESTS=OFF -DPELLIX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel --target pellix pellix_k

lay() { # lay <sample folder> <installation folder>
  if [ -e "$2" ]; then
    echo "Keeping the existing $2"
  elif [ -d "$1" ]; then
    mkdir -p "$(dirname "$2")"
    cp -r "$1" "$2"
    find "$2" -name .keep -delete
    echo "Installed the sample data into $2"
  fi
}
lay "$root/data/pellix" "${PELLIX_FOLDER:-$HOME/pellix}"
lay "$root/data/pellix_k" "${PELLIX_K_FOLDER:-$HOME/pellix_k}"
lay "$root/data/harnwick" "${PELLIX_HEADER_FOLDER:-$HOME/harnwick}"

if [ "$program" = "$build/client/pellix_k" ]; then
  cd "${PELLIX_K_FOLDER:-$HOME/pellix_k}"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  echo "No display: starting under a virtual X server (xvfb-run)."
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
