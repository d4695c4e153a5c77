// Monospace text lines behind the page-surface interface.
#include "surface_texte.h"

#include <algorithm>

#include "texte.h"

namespace tempora {

namespace detail {

bool CopieLongue(char* vers, const char* depuis, std::size_t n) {
  // Up to 32 bytes, a sentence row's longer pieces ("ne me suis-je pas"): two overlapping
  // halves of sixteen, where memcpy would be a second call.
  if (n <= 32) {
    const auto [debut, fin] = CopieParMots<Mot16>(vers, depuis, n);
    constexpr Mot16 kHauts = static_cast<Mot16>(0x8080808080808080) << 64 | 0x8080808080808080;
    return ((debut | fin) & kHauts) != 0;
  }
  std::memcpy(vers, depuis, n);
  // The bytes tested eight at a time, the last eight overlapping the others.
  std::uint64_t octets = 0;
  std::uint64_t mot;
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::memcpy(&mot, depuis + i, 8);
    octets |= mot;
  }
  std::memcpy(&mot, depuis + n - 8, 8);
  return ((octets | mot) & 0x8080808080808080) != 0;
}

}  // namespace detail

char* PlumeTexte::Agrandi(std::string& tampon, std::size_t taille) {
  tampon.resize(std::max(2 * tampon.size(), taille));
  return tampon.data();
}

bool PlumeTexte::Tient(std::string_view texte) const {
  if (m_largeurUtile == kLargeurIllimitee) return true;
  return static_cast<long long>(PositionHorizontale()) +
             static_cast<long long>(NombreCaracteres(texte)) <=
         m_largeurUtile - 1;
}

SurfaceTexte::SurfaceTexte(int largeurUtile, std::size_t octets) {
  // The margin is always there.
  m_tampon.resize(octets + PlumeTexte::kMarge);
  m_plume.m_tampon = &m_tampon;
  m_plume.m_fin = m_tampon.data() + m_tampon.size() - PlumeTexte::kMarge;
  m_plume.m_largeurUtile = largeurUtile;
  Efface();
}

void SurfaceTexte::Efface() {
  m_plume.m_curseur = m_tampon.data();
  m_plume.m_debutLigne = m_tampon.data();
  m_plume.m_origine = m_tampon.data();
  m_plume.m_horsAscii = false;
}

std::vector<std::string> SurfaceTexte::Lignes() const {
  std::vector<std::string> lignes;
  std::string_view reste = Texte();
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    lignes.emplace_back(reste.substr(0, fin));
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
  }
  return lignes;
}

}  // namespace tempora
