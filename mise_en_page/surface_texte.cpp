// Monospace text lines behind the page-surface interface.
#include "surface_texte.h"

#include <algorithm>

#include "texte.h"

namespace tempora {

void SurfaceTexte::Agrandit(std::size_t n) {
  m_tampon.resize(std::max(2 * m_tampon.size(), m_taille + n));
}

bool SurfaceTexte::Tient(std::string_view texte) const {
  if (m_largeurUtile == kLargeurIllimitee) return true;
  return static_cast<long long>(PositionHorizontale()) +
             static_cast<long long>(NombreCaracteres(texte)) <=
         m_largeurUtile - 1;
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
