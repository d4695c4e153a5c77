// The one page layout of a conjugation: a TempsConjugue value as lines on a page surface, for
// the screen page, the printer, tempora-conjugue and the worksheets alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "surface_page.h"
#include "temps.h"
#include "valeurs.h"

namespace tempora {

// Tab columns of the page layout. The screen and the printer have their own.
struct ColonnesPage {
  int TabVerbe;
  int TabParticipe;
  int TabPronomSubj;
  int TabVerbeSubj;
  int TabParticipeSubj;
  int TabVerbePron;
  int TabVerbeSubjPron;
  int TabParticipePron;
  int TabParticipeSubjPron;
};

inline constexpr ColonnesPage kColonnesEcran = {7, 17, 6, 12, 22, 13, 18, 23, 27};
inline constexpr ColonnesPage kColonnesImprimante = {7, 16, 6, 12, 21, 13, 18, 22, 27};

// The screen and the printer differ in their columns, in the indent of the
// second "n'existe pas" line, and in the last line of a tense: the screen
// leaves it open, so that the width check can read how far it runs.
enum class Support { Ecran, Imprimante };

// Margins of the screen page inside the right-hand page picture, in pixels:
// the page is as wide as the picture less `retraitLargeur` and starts
// `retraitGauche` pixels right of the picture's left edge.
struct MargesPage {
  int retraitLargeur;
  int retraitGauche;
};

// Margins for a verb and a tense (the wide page of long pronominal verbs in
// the compound and subjunctive tenses included).
MargesPage MargesPourVerbe(std::string_view verbe, Temps temps);
inline MargesPage MargesPourVerbe(std::string_view verbe, int indiceTemps) {
  return MargesPourVerbe(verbe, TempsDIndice(indiceTemps));
}

inline constexpr std::string_view kFormeInexistante = "cette forme n'existe pas";
inline constexpr std::string_view kPlusEmployee = "ou n'est plus employée !";

class SurfaceTexte;

// Writes the lines of `temps` on `page` from its current position.
void EcritTemps(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                SurfacePage& page);
// The same on text lines, where the tool writes the whole dictionary.
void EcritTemps(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                SurfaceTexte& page);

// True when the line left open on `page` runs past its usable width.
inline bool DepasseLaLargeur(const SurfacePage& page) {
  return page.PositionHorizontale() > page.LargeurUtile() - 1;
}

// The rows of `temps` as texts, as the screen shows them with single blanks
// between the pieces ("que j'aime"); [0] is unused, an empty row is "". The
// exercise answers are these texts.
std::array<std::string, 7> TextesDesRangs(const TempsConjugue& temps);

}  // namespace tempora
