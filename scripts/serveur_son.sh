#!/usr/bin/env bash
# Runs a command with a sound server of its own: a PulseAudio server with a null sink, private to
# this run (its own folder and socket), stopped when the command ends, whatever its outcome. The
# command sees PULSE_SERVER, and TEMPORA_SORTIE_AUDIO=1 so that the sound tests require the output.
#   bash scripts/serveur_son.sh ctest --output-on-failure
# Works as root with no display and no session bus, as in CI. Without pulseaudio the command runs
# all the same, with no audio output (the tests that need one are then skipped).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage : $0 COMMANDE [ARGUMENTS...]" >&2; exit 2; }

if ! command -v pulseaudio > /dev/null; then
  echo "serveur_son.sh : pulseaudio absent, les tests tournent sans sortie audio" >&2
  exec "$@"
fi

dossier=$(mktemp -d "${TMPDIR:-/tmp}/tempora-son.XXXXXX")
prise="$dossier/native"
serveur=

arrete() {
  if [ -n "$serveur" ] && kill -0 "$serveur" 2> /dev/null; then
    kill "$serveur" 2> /dev/null || true
    for _ in $(seq 1 50); do kill -0 "$serveur" 2> /dev/null || break; sleep 0.1; done
    kill -9 "$serveur" 2> /dev/null || true
  fi
  rm -rf "$dossier"
}
trap arrete EXIT

# No default script (-n): no hardware, no X11, no D-Bus; the sink first, then the socket, so that
# a client that finds the socket finds the sink too. Everything it reads or writes stays in $dossier.
HOME="$dossier" XDG_RUNTIME_DIR="$dossier" XDG_CONFIG_HOME="$dossier" \
  PULSE_RUNTIME_PATH="$dossier" PULSE_STATE_PATH="$dossier" \
  pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --realtime=no \
  --high-priority=no --log-target=file:"$dossier/journal" \
  --load="module-null-sink sink_name=tempora_nul" \
  --load="module-native-protocol-unix socket=$prise auth-anonymous=1" &
serveur=$!

for _ in $(seq 1 100); do
  [ -S "$prise" ] && break
  kill -0 "$serveur" 2> /dev/null || break
  sleep 0.1
done
if [ ! -S "$prise" ]; then
  echo "serveur_son.sh : le serveur PulseAudio n'a pas démarré" >&2
  cat "$dossier/journal" >&2 2> /dev/null || true
  exit 1
fi

export PULSE_SERVER="unix:$prise" TEMPORA_SORTIE_AUDIO=1
"$@"
