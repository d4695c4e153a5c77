// Helpers shared by the model tests: run one conjugation, compare stem + slots, or the page lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "banc_conjugaison.h"
#include "conjugaison.h"
#include "liste_verbes.h"
#include "selection.h"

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

// The lines of one tense on the screen page, folded by Resume():
// "je vais|tu vas|..." ("" between two bars for an empty line).
struct CasLignes {
  const char* nom;
  const char* verbe;
  int temps;
  const char* lignes;
};

inline void PrintTo(const CasLignes& cas, std::ostream* os) { *os << cas.nom; }

inline void VerifieLignes(const CasLignes& cas) {
  BancConjugaison banc;
  EXPECT_EQ(Resume(banc.Conjugue(cas.verbe, cas.temps)), cas.lignes);
}

// Every verb of the list that the chain sends to one of `etapes`, in all
// seventeen tenses: a conjugation is written (never refused), on lines of
// valid UTF-8, and the reflexive prefix never reaches a form.
inline void VerifieToutLeVocabulaire(std::initializer_list<int> etapes) {
  BancConjugaison banc;
  int verbes = 0;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const std::string verbe(EntreeListe(numero));
    if (std::find(etapes.begin(), etapes.end(), EtapeDuModele(verbe)) == etapes.end()) continue;
    ++verbes;
    // "s'abst", "se souv": the prefix glued to the stem.
    const std::size_t prefixe = NombreCaracteres(verbe) - NombreCaracteres(PartieVerbe(verbe));
    const std::string colle(prefixe == 0 ? "" : Premiers(verbe, prefixe + 3));
    for (int temps = 0; temps < kNombreTemps; ++temps) {
      banc.c.VersImprimante = false;
      const std::vector<std::string> lignes = banc.Conjugue(verbe, temps);
      EXPECT_FALSE(banc.c.ConjugaisonAnnulee) << verbe << " " << temps;
      ASSERT_FALSE(lignes.empty()) << verbe << " " << temps;
      for (const std::string& ligne : lignes) {
        EXPECT_TRUE(EstUtf8Valide(ligne)) << verbe << " " << temps;
        if (!colle.empty()) {
          EXPECT_EQ(ligne.find(colle), std::string::npos) << verbe << " " << temps << ": " << ligne;
        }
      }
    }
  }
  EXPECT_GT(verbes, 0);
}

}  // namespace tempora::essais
