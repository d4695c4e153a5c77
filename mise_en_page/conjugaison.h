// The program's conjugation state: the verb and tense the window has chosen and the engine's
// value for them, laid out on the screen page or the printer, or cut into the answers of the
// exercises and worksheets. It calls nobody back: its caller acts on what it answers.
#pragma once

#include <array>
#include <string>

#include "etat_conjugaison.h"
#include "formes.h"
#include "mise_en_page.h"
#include "surface_page.h"

namespace tempora {

enum class ResultatConjugaison {
  Ecrite,      // the lines are on the page
  Note,        // the verb is given a usage note instead (DerniereNote); nothing written
  SansModele,  // no model applies; nothing written
  TropLarge,   // written, but the last line runs past the screen page
};

class Conjugaison : public EtatConjugaison {
 public:
  // Conjugates VerbeCourant in the chosen tense and, when a model applies, lays the value out
  // on `page` from its current position, with the columns of `support`. Only a screen page is
  // checked for width.
  // REQUIRES: TempsChoisi holds one tense.
  ResultatConjugaison ConjugueSur(SurfacePage& page, Support support);

  // Conjugates VerbeCourant in the chosen tense into Valeur (see EtatConjugaison), then builds
  // the exercise answers from it. True when every person the tense asks has an answer of at
  // least three characters.
  // REQUIRES: TempsChoisi holds one tense.
  bool ConjugueReponses();

  // Back to the idle state: no tense chosen, an empty header.
  void RetourDepart();

  // As the engine's, the title saying which forms are shown.
  void ChoisitTemps(int indice);
  void ChoisitTemps(Temps temps) { ChoisitTemps(Indice(temps)); }

  // The forms the page and the printer show, made in Valeur; the exercise answers always
  // take the plain ones.
  ChoixFormes Formes;

  // The exercise answers of the last ConjugueReponses: the beginning of each form in
  // ReponsesExercice, its last three characters in Terminaisons.
  std::array<std::string, 7> ReponsesExercice;
  bool ReponsesCompletes = false;

 private:
  FormesChoisies m_formes;
};

}  // namespace tempora
