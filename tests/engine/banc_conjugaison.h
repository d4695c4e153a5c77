// Test bench: one engine state writing on a text page, and a compact view of its lines.
#pragma once

#include <string>
#include <vector>

#include "conjugaison.h"
#include "surface_texte.h"

namespace tempora {

struct BancConjugaison {
  Conjugaison c;
  SurfaceTexte ecran;
  SurfaceTexte imprimante;

  BancConjugaison() {
    c.BranchePage(&ecran);
    c.BrancheImprimante(&imprimante);
  }

  // Runs the engine for `verbe` in tense `temps`; answers the screen lines.
  std::vector<std::string> Conjugue(const std::string& verbe, int temps) {
    ecran.Efface();
    imprimante.Efface();
    c.VerbeCourant = verbe;
    c.ChoisitTemps(temps);
    c.ConjugueVerbe();
    return ecran.Lignes();
  }

  // Prepares the state as ConjugueVerbe would before a model runs, for tests
  // that fill the slots themselves and call one output step.
  void Prepare(const std::string& verbe, int temps) {
    ecran.Efface();
    imprimante.Efface();
    c.VerbeCourant = verbe;
    c.ChoisitTemps(temps);
    c.Pronoms = {"", "je", "tu", "il", "nous", "vous", "ils"};
    c.PronomsReflechis = {"", "me", "te", "se", "nous", "vous", "se"};
    c.PremiereLettre = std::string(Premiers(verbe, 1));
    c.Colonnes = kColonnesEcran;
  }
};

// The lines with the column padding folded to one blank, joined by "|":
// "j' aime|tu aimes|..."; an empty line shows as nothing between two bars.
inline std::string Resume(const std::vector<std::string>& lignes) {
  std::string resume;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) resume += '|';
    std::string ligne;
    bool blanc = false;
    for (char c : lignes[i]) {
      if (c == ' ') {
        blanc = !ligne.empty();
        continue;
      }
      if (blanc) ligne += ' ';
      blanc = false;
      ligne += c;
    }
    resume += ligne;
  }
  return resume;
}

}  // namespace tempora
