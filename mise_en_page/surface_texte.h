// A page surface made of monospace text lines: one column is one character.
#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "surface_page.h"

namespace tempora {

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

}  // namespace tempora
