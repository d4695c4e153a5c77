// A conjugation laid out on a page or cut into exercise answers, and the return to idle.
#include "conjugaison.h"

#include "texte.h"

namespace tempora {
namespace {

// Length of an ending to be found, in characters.
constexpr std::size_t kLongueurTerminaison = 3;

}  // namespace

ResultatConjugaison Conjugaison::ConjugueSur(SurfacePage& page, Support support) {
  switch (ConjugueVerbe()) {
    case ResultatModele::SansModele:
      return ResultatConjugaison::SansModele;
    case ResultatModele::Note:
      return ResultatConjugaison::Note;
    case ResultatModele::Conjugue:
      break;
  }
  if (!Formes.ParDefaut()) {
    m_formes.Applique(VerbeCourant, FormesChoisies::LitLEntete(Formes) ? Entete() : EnteteVerbe{},
                      Formes, Valeur);
  }
  const bool ecran = support == Support::Ecran;
  tempora::EcritTemps(Valeur, ecran ? kColonnesEcran : kColonnesImprimante, support, page);
  return ecran && DepasseLaLargeur(page) ? ResultatConjugaison::TropLarge
                                         : ResultatConjugaison::Ecrite;
}

bool Conjugaison::ConjugueReponses() {
  ReponsesCompletes = false;
  if (ConjugueVerbe() != ResultatModele::Conjugue) return false;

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
  return ReponsesCompletes;
}

void Conjugaison::ChoisitTemps(int indice) {
  EtatConjugaison::ChoisitTemps(indice);
  // The exercises set their own plain title after choosing.
  if (!Formes.ParDefaut()) TitreTemps = TitreDuTemps(TempsDIndice(indice), Formes);
}

void Conjugaison::RetourDepart() {
  TitreTemps.clear();
  TempsChoisi.Retire(TempsDIndice(IndiceTemps));
  Participe.clear();
  ParticipeEntete.clear();
  AuxiliaireDuVerbe = tempora::Auxiliaire::Aucun;
}

}  // namespace tempora
