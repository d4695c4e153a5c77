#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$racine/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$racine/build-release" -j"$(nproc)"
if [ -x "$racine/build-release/app/tempora" ]; then
  exec "$racine/build-release/app/tempora"
else
  exec "$racine/build-release/tools/tempora-conjugue" aimer
fi
