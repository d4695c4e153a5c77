// A page surface made of monospace text lines: one column is one character.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "surface_page.h"

namespace tempora {

// Columns count characters (UTF-8 code points), not bytes.
class SurfaceTexte : public SurfacePage {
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
  int PositionHorizontale() const override { return m_position; }
  int LargeurUtile() const override { return m_largeurUtile; }

  void ChangeLargeurUtile(int largeur) { m_largeurUtile = largeur; }
  // Forgets every line.
  void Efface();

  // The ended lines, then the open line when anything stands on it.
  std::vector<std::string> Lignes() const;

 private:
  std::vector<std::string> m_lignes;
  std::string m_courante;
  int m_position = 0;
  int m_largeurUtile;
};

}  // namespace tempora
