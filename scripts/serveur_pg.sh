#!/usr/bin/env bash
# Runs a command with a PostgreSQL server of its own: a throw-away cluster in a temporary folder,
# listening only on a Unix socket there (no TCP port), trusted local access, stopped and removed
# when the command ends, whatever its outcome. The command sees TEMPORA_PG_HOTE (the socket
# folder), TEMPORA_PG_PORT, TEMPORA_PG_BASE and TEMPORA_PG_UTILISATEUR, which the record's tests
# use to run against this server as well as against SQLite.
#   bash scripts/serveur_pg.sh ctest --output-on-failure
# The server never runs as root: as root the cluster belongs to the "postgres" user. Without
# PostgreSQL the command runs all the same (the server tests are then skipped).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage : $0 COMMANDE [ARGUMENTS...]" >&2; exit 2; }

binaires=$(ls -d /usr/lib/postgresql/*/bin 2> /dev/null | sort -V | tail -n 1 || true)
if [ -z "$binaires" ] || [ ! -x "$binaires/initdb" ]; then
  echo "serveur_pg.sh : PostgreSQL absent, les tests du serveur sont sautés" >&2
  exec "$@"
fi

dossier=$(mktemp -d "${TMPDIR:-/tmp}/tempora-pg.XXXXXX")
chmod 755 "$dossier"
comme=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$dossier"
  comme=(runuser -u postgres --)
fi
utilisateur=tempora
port=54329
demarre=0

arrete() {
  if [ "$demarre" -eq 1 ]; then
    "${comme[@]}" "$binaires/pg_ctl" -D "$dossier/donnees" -m immediate stop > /dev/null 2>&1 || true
  fi
  rm -rf "$dossier"
}
trap arrete EXIT

"${comme[@]}" "$binaires/initdb" -D "$dossier/donnees" -U "$utilisateur" --auth=trust \
  -E UTF8 --locale=C.UTF-8 > "$dossier/initdb.log" 2>&1 || {
  echo "serveur_pg.sh : initdb a échoué" >&2; cat "$dossier/initdb.log" >&2; exit 1; }
"${comme[@]}" "$binaires/pg_ctl" -D "$dossier/donnees" -l "$dossier/journal" -w -t 30 \
  -o "-c listen_addresses='' -k $dossier -p $port -c fsync=off" start > /dev/null || {
  echo "serveur_pg.sh : le serveur PostgreSQL n'a pas démarré" >&2
  cat "$dossier/journal" >&2 2> /dev/null || true
  exit 1
}
demarre=1
"${comme[@]}" "$binaires/createdb" -h "$dossier" -p "$port" -U "$utilisateur" tempora_essai

export TEMPORA_PG_HOTE="$dossier" TEMPORA_PG_PORT="$port" TEMPORA_PG_BASE=tempora_essai \
  TEMPORA_PG_UTILISATEUR="$utilisateur"
"$@"
