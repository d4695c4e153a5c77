// The conjugation station: the engine's value to the page, the printer or the exercise answers.
#include "conjugaison.h"

#include <algorithm>

#include "texte.h"

namespace tempora {
namespace {

// Length of an ending to be found, in characters.
constexpr std::size_t kLongueurTerminaison = 3;

}  // namespace

ResultatConjugaison Conjugaison::ConjugueVerbe() {
  if (!ModeExercice) {
    if (m_hote != nullptr) m_hote->PreparePage(MargesPourVerbe(VerbeCourant, IndiceTemps));
    Colonnes = kColonnesEcran;
  }
  ConjugaisonAnnulee = false;

  ResultatConjugaison resultat = ResultatConjugaison::Ecrite;
  switch (EtatConjugaison::ConjugueVerbe()) {
    case ResultatModele::SansModele:
      if (!ModeExercice) RetourDepart();
      return ResultatConjugaison::SansModele;
    case ResultatModele::Note:
      if (ModeExercice) return ResultatConjugaison::Note;
      if (m_hote != nullptr) m_hote->AfficheNote(DerniereNote());
      RetourDepart();
      resultat = ResultatConjugaison::Note;
      break;
    case ResultatModele::Conjugue:
      if (ModeExercice) {
        EcritReponses();
        return resultat;
      }
      if (SurfacePage* cible = Cible()) {
        if (!Formes.ParDefaut()) {
          m_formes.Applique(VerbeCourant,
                            FormesChoisies::LitLEntete(Formes) ? Entete() : EnteteVerbe{}, Formes,
                            Valeur);
        }
        tempora::EcritTemps(Valeur, Col(), VersImprimante ? Support::Imprimante : Support::Ecran,
                            *cible);
      }
      break;
  }

  if (m_page != nullptr && DepasseLaLargeur(*m_page)) {
    if (m_hote != nullptr) m_hote->SignaleTropLarge();
    return ResultatConjugaison::TropLarge;
  }
  return resultat;
}

void Conjugaison::ChoisitTemps(int indice) {
  EtatConjugaison::ChoisitTemps(indice);
  if (!ModeExercice && !Formes.ParDefaut()) TitreTemps = TitreDuTemps(TempsDIndice(indice), Formes);
}

void Conjugaison::RetourDepart() {
  ConjugaisonAnnulee = true;
  TitreTemps.clear();
  TempsChoisi[static_cast<std::size_t>(IndiceTemps)] = 0;
  Participe.clear();
  ParticipeEntete.clear();
  Auxiliaire = "Aucun";
  VersImprimante = false;
  if (m_hote != nullptr) m_hote->RetourDepart();
}

void Conjugaison::EcritReponses() {
  const std::array<std::string, 7> formes = TextesDesRangs(Valeur);
  // The imperative has three persons (rows 2, 4 and 5); every other tense six.
  const CasMiseEnPage cas = Description(Valeur.temps).cas;
  const bool imperatif = Valeur.existe && (cas == CasMiseEnPage::Imperatif ||
                                            cas == CasMiseEnPage::ImperatifPasse);
  ReponsesCompletes = true;
  for (std::size_t k = 1; k <= 6; ++k) {
    const bool personneDuTemps = !imperatif || k == 2 || k == 4 || k == 5;
    if (personneDuTemps && NombreCaracteres(formes[k]) < kLongueurTerminaison) {
      ReponsesCompletes = false;
    }
  }
  // The beginning and the ending always join back into the whole form; a form
  // of three characters or fewer is all ending.
  for (std::size_t k = 1; k <= 6; ++k) {
    Terminaisons[k] = std::string(Derniers(formes[k], kLongueurTerminaison));
    ReponsesExercice[k] = std::string(SansDerniers(formes[k], kLongueurTerminaison));
  }
}

}  // namespace tempora
