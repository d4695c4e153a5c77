#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build, once more in a build of the whole program under ASan and UBSan.
# Both runs have a sound server of their own (scripts/serveur_son.sh), so that
# the GUI tests play every sound through Qt Multimedia as on a pupil's computer,
# and a PostgreSQL server of their own (scripts/serveur_pg.sh) for the record.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/dependances.sh"
jobs=$(nproc)

cmake -S "$racine" -B "$racine/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$racine/build-test" -j"$jobs"
(cd "$racine/build-test" && QT_QPA_PLATFORM=offscreen \
  bash "$racine/scripts/serveur_pg.sh" \
  bash "$racine/scripts/serveur_son.sh" ctest --output-on-failure -j"$jobs")
# The Debian package of this build, its validators and a run from a throw-away root.
bash "$racine/scripts/paquet.sh" "$racine/build-test"

cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTEMPORA_GUI=ON \
  -DTEMPORA_BENCH=OFF -DTEMPORA_SANITIZE=ON
cmake --build "$racine/build-asan" -j"$jobs"
(cd "$racine/build-asan" && QT_QPA_PLATFORM=offscreen \
  bash "$racine/scripts/serveur_pg.sh" \
  bash "$racine/scripts/serveur_son.sh" ctest --output-on-failure -j"$jobs")
