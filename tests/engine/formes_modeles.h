// Helpers shared by the model tests: run one conjugation, compare stem + slots, record page lines.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "conjugaison.h"

namespace tempora::essais {

// Runs the engine on one verb and tense.
inline void Conjugue(Conjugaison& c, const std::string& verbe, int temps) {
  c.VerbeCourant = verbe;
  c.ChoisitTemps(temps);
  c.ConjugueVerbe();
}

inline std::vector<std::string> Mots(const std::string& texte) {
  std::istringstream flux(texte);
  std::vector<std::string> mots;
  for (std::string mot; flux >> mot;) mots.push_back(mot);
  return mots;
}

// `formes`: Radical followed by each slot the tense writes, blank-separated:
// six persons, or the three imperative persons; "-" skips a person.
struct CasFormes {
  const char* nom;
  const char* verbe;
  int temps;
  const char* radical;
  const char* formes;
};

inline void PrintTo(const CasFormes& cas, std::ostream* os) { *os << cas.nom; }

inline void VerifieFormes(const CasFormes& cas) {
  Conjugaison c;
  Conjugue(c, cas.verbe, cas.temps);
  EXPECT_EQ(c.Radical, cas.radical);
  const std::vector<std::string> attendues = Mots(cas.formes);
  ASSERT_EQ(attendues.size(), cas.temps == 8 ? 3U : 6U);
  for (std::size_t k = 0; k < attendues.size(); ++k) {
    if (attendues[k] == "-") continue;
    EXPECT_EQ(c.Radical + c.Terminaisons[k + 1], attendues[k]) << "personne " << k + 1;
  }
}

// What the header shows after a conjugation in the present.
struct CasEntete {
  const char* nom;
  const char* verbe;
  const char* auxiliaire;
  const char* participe;
};

inline void PrintTo(const CasEntete& cas, std::ostream* os) { *os << cas.nom; }

inline void VerifieEntete(const CasEntete& cas) {
  Conjugaison c;
  Conjugue(c, cas.verbe, 0);
  EXPECT_EQ(c.Auxiliaire, cas.auxiliaire);
  EXPECT_EQ(c.Participe, cas.participe);
  EXPECT_EQ(c.ParticipeEntete, cas.participe);
}

template <typename Cas>
std::string NomDuCas(const testing::TestParamInfo<Cas>& info) {
  return info.param.nom;
}

// Records what the engine writes, with each Tab shown as [column].
class PageEnregistree : public SurfacePage {
 public:
  void Ecrit(std::string_view texte) override { m_ligne += texte; }
  void Tab(int colonne) override { m_ligne += "[" + std::to_string(colonne) + "]"; }
  void FinLigne() override {
    lignes.push_back(m_ligne);
    m_ligne.clear();
  }
  void LigneVide() override { FinLigne(); }
  int PositionHorizontale() const override { return static_cast<int>(m_ligne.size()); }
  int LargeurUtile() const override { return 1000; }

  std::vector<std::string> lignes;

 private:
  std::string m_ligne;
};

}  // namespace tempora::essais
