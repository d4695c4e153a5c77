#!/usr/bin/env bash
# Builds the Debian package tempora_VERSION_ARCH.deb and checks it: the desktop entry and the
# AppStream description pass their validators, lintian finds no error, and the package unpacked
# into a throw-away root runs. Without argument: a Release build with Debian's hardening flags in
# build-paquet/, the package left there. With a build folder: packages that build as it is.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)

outils=(lintian desktop-file-utils appstream dpkg-dev file)
manquants=()
for p in "${outils[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_si_besoin=()
  [ "$(id -u)" -eq 0 ] || sudo_si_besoin=(sudo)
  echo "Installation de : ${manquants[*]}"
  "${sudo_si_besoin[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq \
    --no-install-recommends "${manquants[@]}"
fi

if [ $# -ge 1 ]; then
  build=$(cd "$1" && pwd)
else
  bash "$racine/scripts/dependances.sh"
  build="$racine/build-paquet"
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DTEMPORA_BENCH=OFF
fi
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/tempora_*.deb
(cd "$build" && cpack -G DEB)
paquets=("$build"/tempora_*.deb)
[ ${#paquets[@]} -eq 1 ] && [ -f "${paquets[0]}" ] || { echo "paquet.sh : aucun paquet construit" >&2; exit 1; }
deb=${paquets[0]}
echo "Paquet : $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends

racine_essai=$(mktemp -d)
trap 'rm -rf "$racine_essai"' EXIT
dpkg-deb -x "$deb" "$racine_essai"

echo "== desktop-file-validate"
desktop-file-validate "$racine_essai/usr/share/applications/tempora.desktop"
echo "== appstreamcli validate"
metainfo=("$racine_essai"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "${metainfo[@]}"
echo "== lintian"
lintian --fail-on error "$deb"

echo "== le paquet décompressé fonctionne"
echec() { echo "paquet.sh : $*" >&2; exit 1; }
for f in usr/bin/tempora usr/bin/tempora-conjugue usr/share/tempora/demarre.wav \
  usr/share/icons/hicolor/scalable/apps/tempora.svg usr/share/icons/hicolor/48x48/apps/tempora.png \
  usr/share/man/fr/man1/tempora.1.gz usr/share/man/fr/man1/tempora-conjugue.1.gz \
  usr/share/doc/tempora/copyright; do
  [ -s "$racine_essai/$f" ] || echec "$f manque dans le paquet"
done
sortie=$("$racine_essai/usr/bin/tempora-conjugue" aimer)
grep -Eq "^j' +aime$" <<<"$sortie" || echec "tempora-conjugue aimer n'a pas écrit « j'aime »"
grep -Eq '^nous +aimerons$' <<<"$sortie" || echec "tempora-conjugue aimer n'a pas écrit le futur"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$racine_essai/usr/bin/tempora" --version)
grep -q "^Tempora $(dpkg-deb --field "$deb" Version)\$" <<<"$version" ||
  echec "tempora --version a répondu : $version"
for dep in libqt6widgets6 libqt6multimedia6 libqt6svg6 libqt6printsupport6 qt6-wayland fonts-liberation; do
  dpkg-deb --field "$deb" Depends | grep -q "$dep" || echec "la dépendance $dep manque"
done
echo "paquet.sh : $deb construit et vérifié."
