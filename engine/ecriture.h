// Line writer of the output steps: safe without a surface; keeps the screen's last line open.
#pragma once

#include <string_view>

#include "surface_page.h"

namespace tempora {

class Ecriture {
 public:
  // `cible` may be nullptr: everything is then dropped.
  Ecriture(SurfacePage* cible, bool imprimante) : m_cible(cible), m_imprimante(imprimante) {}

  Ecriture& Texte(std::string_view texte) {
    if (m_cible != nullptr) m_cible->Ecrit(texte);
    return *this;
  }
  Ecriture& Tab(int colonne) {
    if (m_cible != nullptr) m_cible->Tab(colonne);
    return *this;
  }
  void Fin() {
    if (m_cible != nullptr) m_cible->FinLigne();
  }
  void Vide() {
    if (m_cible != nullptr) m_cible->LigneVide();
  }
  // Ends the last line of a tense on the printer only: on screen it stays open
  // so that the width check can read how far it runs.
  void FinDerniere() {
    if (m_imprimante) Fin();
  }
  bool Imprimante() const { return m_imprimante; }

 private:
  SurfacePage* m_cible;
  bool m_imprimante;
};

}  // namespace tempora
