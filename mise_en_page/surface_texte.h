// A page surface made of monospace text lines: one column is one character.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "copie_par_mots.h"
#include "surface_page.h"
#include "texte.h"

namespace tempora {

namespace detail {

// Copies `n` bytes, sizeof(Mot) <= n <= 2 * sizeof(Mot); true when one of the bytes is not
// ASCII.
template <typename Mot>
bool CopieAscii(char* vers, const char* depuis, std::size_t n) {
  const auto [debut, fin] = CopieParMots<Mot>(vers, depuis, n);
  return ((debut | fin) & static_cast<Mot>(0x8080808080808080)) != 0;
}

inline bool CopieLongue(char* vers, const char* depuis, std::size_t n) {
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
  if (n >= 8) return CopieAscii<std::uint64_t>(vers, depuis, n);
  if (n >= 4) return CopieAscii<std::uint32_t>(vers, depuis, n);
  if (n >= 2) return CopieAscii<std::uint16_t>(vers, depuis, n);
  if (n == 1) {
    *vers = *depuis;
    return static_cast<unsigned char>(*depuis) >= 0x80;
  }
  return false;
}

constexpr std::string_view kBlancs = "                ";

}  // namespace detail

// Columns count characters (UTF-8 code points), not bytes.
//
// The lines of a tense are a few dozen short pieces, and tools write the
// whole dictionary page after page: all lines live in one buffer that keeps
// its size across Efface(), pieces are copied without a library call, and
// characters are counted only when a position is asked for (bytes are
// characters as long as every piece was ASCII).
class SurfaceTexte final : public SurfacePage {
 public:
  static constexpr int kLargeurIllimitee = INT_MAX;

  explicit SurfaceTexte(int largeurUtile = kLargeurIllimitee) : m_largeurUtile(largeurUtile) {}

  void Ecrit(std::string_view texte) override;
  // Pads with blanks so that the next character stands at `colonne`; a line
  // already past it continues at that column of a new line.
  void Tab(int colonne) override;
  void FinLigne() override;
  void LigneVide() override;
  // Characters on the current line (0 at its start).
  int PositionHorizontale() const override;
  int LargeurUtile() const override { return m_largeurUtile; }
  // A character is a column: the text fits when it ends short of LargeurUtile() - 1.
  bool Tient(std::string_view texte) const override;

  void ChangeLargeurUtile(int largeur) { m_largeurUtile = largeur; }
  // Forgets every line.
  void Efface();

  // The ended lines, then the open line when anything stands on it.
  std::vector<std::string> Lignes() const;
  // Appends the same lines to `sortie`, each followed by a line feed.
  void AjouteLignes(std::string& sortie) const;

 private:
  // Room for `n` more bytes behind m_taille; answers where they go.
  char* Place(std::size_t n) {
    if (m_tampon.size() - m_taille < n) Agrandit(n);
    char* place = m_tampon.data() + m_taille;
    m_taille += n;
    return place;
  }
  void Agrandit(std::size_t n);
  std::string_view Texte() const { return {m_tampon.data(), m_taille}; }

  // Bytes [0, m_taille) of m_tampon hold every ended line and its line feed,
  // then the open line; the rest is room to grow.
  std::string m_tampon;
  std::size_t m_taille = 0;
  std::vector<std::size_t> m_fins;  // where each ended line stops
  std::size_t m_debutLigne = 0;     // where the open line starts
  // m_position characters of the open line stand in front of byte m_compte;
  // m_horsAscii tells whether a byte behind it starts or continues a
  // character of more than one byte.
  std::size_t m_compte = 0;
  bool m_horsAscii = false;
  int m_position = 0;
  int m_largeurUtile;
};

inline void SurfaceTexte::Ecrit(std::string_view texte) {
  m_horsAscii |= detail::CopieCourte(Place(texte.size()), texte.data(), texte.size());
}

inline int SurfaceTexte::PositionHorizontale() const {
  const std::size_t nonComptes = m_taille - m_compte;
  return m_position + static_cast<int>(m_horsAscii ? NombreCaracteres({m_tampon.data() + m_compte,
                                                                       nonComptes})
                                                   : nonComptes);
}

inline void SurfaceTexte::Tab(int colonne) {
  const int cible = colonne < 1 ? 0 : colonne - 1;  // characters in front of the column
  int position = PositionHorizontale();
  if (position > cible) {
    FinLigne();
    position = 0;
  }
  auto blancs = static_cast<std::size_t>(cible - position);
  char* place = Place(blancs);
  for (; blancs > detail::kBlancs.size(); blancs -= detail::kBlancs.size()) {
    detail::CopieCourte(place, detail::kBlancs.data(), detail::kBlancs.size());
    place += detail::kBlancs.size();
  }
  detail::CopieCourte(place, detail::kBlancs.data(), blancs);
  m_compte = m_taille;
  m_horsAscii = false;
  m_position = cible;
}

inline void SurfaceTexte::FinLigne() {
  m_fins.push_back(m_taille);
  *Place(1) = '\n';
  m_debutLigne = m_taille;
  m_compte = m_taille;
  m_horsAscii = false;
  m_position = 0;
}

}  // namespace tempora
