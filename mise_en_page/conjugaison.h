// The program's conjugation station: runs the engine for the verb and tense the window has
// chosen and sends the value to the screen page, the printer or the exercise answers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "etat_conjugaison.h"
#include "formes.h"
#include "mise_en_page.h"
#include "surface_page.h"

namespace tempora {

// What the station asks of the window that shows it. Every call has a default
// that does nothing, so tests need no window.
class HoteConjugaison {
 public:
  virtual ~HoteConjugaison() = default;
  // Hides, clears and places the screen page, then shows it again.
  virtual void PreparePage(const MargesPage& marges) { (void)marges; }
  // Shows a usage note (OK button only) and waits for it to be closed.
  virtual void AfficheNote(std::string_view texte) { (void)texte; }
  // Window part of the return to the idle state.
  virtual void RetourDepart() {}
  // The last line ran past the page: error sound, message, page cleared.
  virtual void SignaleTropLarge() {}
};

enum class ResultatConjugaison {
  Ecrite,      // the lines are on the page or printer, or the answers are built
  Note,        // a usage note was shown instead; the window is idle
  SansModele,  // no model applies; the window is idle (silently)
  TropLarge,   // written, but the last line does not fit the screen page
};

class Conjugaison : public EtatConjugaison {
 public:
  // Where the lines go. The screen page and the printer may be absent; the
  // station then writes nothing for that target.
  void BranchePage(SurfacePage* page) { m_page = page; }
  void BrancheImprimante(SurfacePage* imprimante) { m_imprimante = imprimante; }
  void BrancheHote(HoteConjugaison* hote) { m_hote = hote; }

  // Conjugates VerbeCourant in the chosen tense and writes it to the printer
  // (VersImprimante), the screen page, or the exercise answers (ModeExercice).
  // REQUIRES: exactly one flag of TempsChoisi set.
  ResultatConjugaison ConjugueVerbe();

  // State part of the return to idle; also calls the host's window part.
  void RetourDepart();

  // As the engine's, the title saying which forms are shown (not in the exercises).
  using EtatConjugaison::ChoisitTemps;
  void ChoisitTemps(int indice);

  // The header's auxiliary as the page shows it: the one in use named first.
  // REQUIRES: the last ConjugueVerbe conjugated.
  std::string TexteAuxiliaire() const { return FormesChoisies::Entete(Entete(), Formes).texteAuxiliaire; }

  // The forms the page and the printer show, made in Valeur; the exercises always take the
  // plain ones.
  ChoixFormes Formes;

  bool ConjugaisonAnnulee = false;
  bool VersImprimante = false;
  bool ModeExercice = false;
  ColonnesPage Colonnes = kColonnesEcran;

  // Exercise answers, built instead of lines while ModeExercice is set: the
  // beginning of each form in ReponsesExercice, its last three characters in
  // Terminaisons.
  std::array<std::string, 7> ReponsesExercice;
  bool ReponsesCompletes = false;

  // The surface the lines go to (printer or screen), or nullptr.
  SurfacePage* Cible() const { return VersImprimante ? m_imprimante : m_page; }
  // Columns of that surface.
  const ColonnesPage& Col() const { return VersImprimante ? kColonnesImprimante : Colonnes; }

 private:
  void EcritReponses();

  FormesChoisies m_formes;
  SurfacePage* m_page = nullptr;
  SurfacePage* m_imprimante = nullptr;
  HoteConjugaison* m_hote = nullptr;
};

}  // namespace tempora
