// Monospace text lines behind the page-surface interface.
#include "surface_texte.h"

#include "texte.h"

namespace tempora {

// Builds text lines: writing adds to an open line, and FinLigne moves it to the ended ones.
// m_position has to match the open line's character count, because Tab works out its padding from
// it.
void SurfaceTexte::Ecrit(std::string_view texte) {
  m_courante.append(texte);
  m_position += static_cast<int>(NombreCaracteres(texte));
}

void SurfaceTexte::Tab(int colonne) {
  const int cible = colonne < 1 ? 0 : colonne - 1;  // characters in front of the column
  // At position 5, Tab(4) aims at 3, so the line ends first and the padding cannot be negative.
  if (m_position > cible) FinLigne();
  m_courante.append(static_cast<std::size_t>(cible - m_position), ' ');
  m_position = cible;
}

void SurfaceTexte::FinLigne() {
  m_lignes.push_back(std::move(m_courante));
  m_courante.clear();
  m_position = 0;
}

void SurfaceTexte::LigneVide() { FinLigne(); }

void SurfaceTexte::Efface() {
  m_lignes.clear();
  m_courante.clear();
  m_position = 0;
}

std::vector<std::string> SurfaceTexte::Lignes() const {
  std::vector<std::string> lignes = m_lignes;
  if (!m_courante.empty()) lignes.push_back(m_courante);
  return lignes;
}

}  // namespace tempora
