// Monospace text lines behind the page-surface interface.
#include "surface_texte.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "texte.h"

namespace tempora {
namespace {

// Copies `n` bytes, sizeof(Mot) <= n <= 2 * sizeof(Mot), as two overlapping
// words; true when one of the bytes is not ASCII.
template <typename Mot>
bool CopieParMots(char* vers, const char* depuis, std::size_t n) {
  Mot debut;
  Mot fin;
  std::memcpy(&debut, depuis, sizeof(Mot));
  std::memcpy(&fin, depuis + n - sizeof(Mot), sizeof(Mot));
  std::memcpy(vers, &debut, sizeof(Mot));
  std::memcpy(vers + n - sizeof(Mot), &fin, sizeof(Mot));
  return ((debut | fin) & static_cast<Mot>(0x8080808080808080)) != 0;
}

bool CopieLongue(char* vers, const char* depuis, std::size_t n) {
  std::memcpy(vers, depuis, n);
  return std::any_of(depuis, depuis + n,
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Copies `n` bytes; true when one of them is not ASCII. The pieces of a line
// (a pronoun, a stem, an ending, the blanks up to a column) are mostly under
// 16 bytes: overlapping fixed-size copies serve them in a few instructions,
// where memcpy would be a call, and tell on the way whether the characters
// will need counting.
inline bool CopieCourte(char* vers, const char* depuis, std::size_t n) {
  if (n > 16) return CopieLongue(vers, depuis, n);
  if (n >= 8) return CopieParMots<std::uint64_t>(vers, depuis, n);
  if (n >= 4) return CopieParMots<std::uint32_t>(vers, depuis, n);
  if (n >= 2) return CopieParMots<std::uint16_t>(vers, depuis, n);
  if (n == 1) {
    *vers = *depuis;
    return static_cast<unsigned char>(*depuis) >= 0x80;
  }
  return false;
}

constexpr std::string_view kBlancs = "                ";

}  // namespace

void SurfaceTexte::Agrandit(std::size_t n) {
  m_tampon.resize(std::max(2 * m_tampon.size(), m_taille + n));
}

void SurfaceTexte::Ecrit(std::string_view texte) {
  m_horsAscii |= CopieCourte(Place(texte.size()), texte.data(), texte.size());
}

bool SurfaceTexte::Tient(std::string_view texte) const {
  if (m_largeurUtile == kLargeurIllimitee) return true;
  return static_cast<long long>(PositionHorizontale()) +
             static_cast<long long>(NombreCaracteres(texte)) <=
         m_largeurUtile - 1;
}

int SurfaceTexte::PositionHorizontale() const {
  const std::size_t nonComptes = m_taille - m_compte;
  return m_position +
         static_cast<int>(m_horsAscii ? NombreCaracteres({m_tampon.data() + m_compte, nonComptes})
                                      : nonComptes);
}

void SurfaceTexte::Tab(int colonne) {
  const int cible = colonne < 1 ? 0 : colonne - 1;  // characters in front of the column
  int position = PositionHorizontale();
  if (position > cible) {
    FinLigne();
    position = 0;
  }
  auto blancs = static_cast<std::size_t>(cible - position);
  char* place = Place(blancs);
  for (; blancs > kBlancs.size(); blancs -= kBlancs.size(), place += kBlancs.size()) {
    CopieCourte(place, kBlancs.data(), kBlancs.size());
  }
  CopieCourte(place, kBlancs.data(), blancs);
  m_compte = m_taille;
  m_horsAscii = false;
  m_position = cible;
}

void SurfaceTexte::FinLigne() {
  m_fins.push_back(m_taille);
  *Place(1) = '\n';
  m_debutLigne = m_taille;
  m_compte = m_taille;
  m_horsAscii = false;
  m_position = 0;
}

void SurfaceTexte::LigneVide() { FinLigne(); }

void SurfaceTexte::Efface() {
  m_taille = 0;
  m_fins.clear();
  m_debutLigne = 0;
  m_compte = 0;
  m_horsAscii = false;
  m_position = 0;
}

std::vector<std::string> SurfaceTexte::Lignes() const {
  std::vector<std::string> lignes;
  lignes.reserve(m_fins.size() + 1);
  std::size_t debut = 0;
  for (std::size_t fin : m_fins) {
    lignes.emplace_back(Texte().substr(debut, fin - debut));
    debut = fin + 1;
  }
  if (m_debutLigne < m_taille) lignes.emplace_back(Texte().substr(m_debutLigne));
  return lignes;
}

void SurfaceTexte::AjouteLignes(std::string& sortie) const {
  sortie.append(Texte());
  if (m_debutLigne < m_taille) sortie.push_back('\n');
}

}  // namespace tempora
