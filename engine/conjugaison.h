// The conjugation state and the engine's steps: one object, one conjugation at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "surface_page.h"
#include "temps.h"
#include "texte.h"

namespace tempora {

// Tab columns of the page layout. The screen takes them from ConjugueVerbe;
// the printer has fixed columns of its own.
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

// Margins of the screen page inside the right-hand page picture, in pixels:
// the page is as wide as the picture less `retraitLargeur` and starts
// `retraitGauche` pixels right of the picture's left edge.
struct MargesPage {
  int retraitLargeur;
  int retraitGauche;
};

// Margins for a verb and a tense index (the wide page of long pronominal verbs
// in the compound and subjunctive tenses included).
MargesPage MargesPourVerbe(std::string_view verbe, int indiceTemps);

// What the engine asks of the window that shows it. Every call has a default
// that does nothing, so the command-line tool and tests need no window.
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

// Layout cases of one tense's six persons (CasMiseEnPage).
enum CasMiseEnPage : int {
  kCasInexistant = 0,
  kCasImperatifPasse = 1,
  kCasCompose = 2,
  kCasSubjonctif = 3,
  kCasSubjonctifCompose = 4,
  kCasImperatif = 5,
  kCasSimple = 6,
};

class Conjugaison {
 public:
  Conjugaison();

  // Where the lines go. The screen page and the printer may be absent; the
  // engine then writes nothing for that target.
  void BranchePage(SurfacePage* page) { m_page = page; }
  void BrancheImprimante(SurfacePage* imprimante) { m_imprimante = imprimante; }
  void BrancheHote(HoteConjugaison* hote);

  // Choosing a tense: clears the old flag, sets the new one, composes the title.
  // REQUIRES: 0 <= indice < kNombreTemps.
  void ChoisitTemps(int indice);

  // The engine's entry: conjugates VerbeCourant in the chosen tense.
  // REQUIRES: exactly one flag of TempsChoisi set (none writes nothing useful).
  ResultatConjugaison ConjugueVerbe();

  // State part of the return to idle; also calls the host's window part.
  void RetourDepart();

  // Text of the last usage note, when ConjugueVerbe answered Note.
  const std::string& DerniereNote() const { return m_derniereNote; }

  // ---- The conjugation state --------------------------------------------
  // Arrays indexed by person run 1..6; index 0 is unused.
  std::string VerbeCourant;
  int IndiceTemps = 0;
  std::array<std::int16_t, kNombreTemps> TempsChoisi{};
  std::string TitreTemps;
  std::array<std::string, 7> Terminaisons;
  std::string Radical;
  std::string Participe;
  std::string ParticipeEntete;
  std::string Auxiliaire = "Aucun";
  int Groupe = 1;
  std::array<std::string, 7> Pronoms;
  std::array<std::string, 7> PronomsReflechis;
  std::string PremiereLettre;
  bool ConjugaisonAnnulee = false;
  bool VersImprimante = false;
  bool ModeExercice = false;
  ColonnesPage Colonnes = kColonnesEcran;

  // Exercise answers, built instead of lines while ModeExercice is set.
  std::array<std::string, 7> ReponsesExercice;
  // Set by EcritReponses when every person of the tense has a form of three
  // characters or more: the six persons, or the imperative's three (rows 2,
  // 4 and 5; rows 1, 3 and 6 stay empty).
  bool ReponsesCompletes = false;

  // ---- Steps shared by the models -----------------------------------------
  bool Temps(int indice) const { return TempsChoisi[static_cast<std::size_t>(indice)] != 0; }
  bool Pronominal() const { return EstPronominal(VerbeCourant); }

  // Auxiliary forms of auxiliary tense `numero` (1..8) into the slots.
  void TempsCompose(int numero);
  // Shared ending set `numero` (2..8) into the slots.
  void TerminaisonsCommunes(int numero);
  // Chooses the layout case of the chosen tense and writes it.
  void SortieFormes();
  // Writes the six persons in layout case `cas` (0..6), or hands the case to
  // EcritReponses in exercise mode.
  void EcritTemps(int cas);
  // Writes a pronominal verb's six persons.
  void FormesPronominales();
  // Builds ReponsesExercice and the split endings for layout case `cas`.
  void EcritReponses(int cas);

  // True when "je" elides in front of this verb (vowels, mute h). The one
  // place that decides it: output steps and exercise answers both ask here.
  bool ElideJe() const;

  // Which auxiliary the compound tenses take. A value naming two auxiliaries
  // counts as the one it names first, so exactly one of these holds for
  // "avoir", "être" and the two-auxiliary values; neither for " avoir" and
  // "Aucun" (which TempsCompose serves with the forms of être).
  bool AuxiliaireAvoir() const;  // the forms of avoir, "j'", no agreement
  bool AuxiliaireEtre() const;   // "je suis", "je fus"...; plural agreement

  // The surface the output steps write to (printer or screen), or nullptr.
  SurfacePage* Cible() const { return VersImprimante ? m_imprimante : m_page; }
  // Columns of that surface.
  const ColonnesPage& Col() const { return VersImprimante ? kColonnesImprimante : Colonnes; }

  // ---- Conjugation models -------------------------------------------------
  // Auxiliaries.
  void ModeleAvoir();
  void ModeleEtre();
  // First group.
  void ModeleAimer();
  void ModeleLever();
  void ModeleAppeler();
  void ModeleCeder();
  void ModeleProteger();
  void ModeleEnvoyer();
  // Irregular -ir verbs and aller.
  void ModeleTenir();
  void ModeleQuerir();
  void ModelePartir();
  void ModeleCourir();
  void ModeleOuvrir();
  void ModeleDormir();
  void ModeleAller();
  // Irregular -oir verbs.
  void ModeleRecevoir();
  void ModeleVoir();
  void ModeleAsseoir();
  void ModeleVouloir();
  void ModeleSavoir();
  void ModeleDevoir();
  void ModelePleuvoir();
  void ModelePouvoir();
  void ModeleMouvoir();
  void ModeleSeoir();
  // Irregular -re verbs.
  void ModeleVivre();
  void ModeleConduire();
  void ModelePeindre();
  void ModeleResoudre();
  void ModelePrendre();
  void ModeleNaitre();
  void ModeleMettre();
  // Second group and the remaining verbs.
  void ModeleFinir();

 private:
  // The no-model path: silent return to idle (nothing at all in exercise mode).
  void SansModele();
  // Usage note `texte` in place of the conjugation.
  void Note(std::string texte);
  // Pronouns and reflexive pronouns back to "je" ... "ils", "me" ... "se".
  void RemetPronoms();

  SurfacePage* m_page = nullptr;
  SurfacePage* m_imprimante = nullptr;
  HoteConjugaison* m_hote = nullptr;
  std::string m_derniereNote;
  // The chain's step for m_verbeEtape: a verb is conjugated tense after tense
  // (page, printing, tense changes), and its step depends on the verb alone.
  std::string m_verbeEtape;
  int m_etape = 0;
};

}  // namespace tempora
