// Drawing one exercise of a series.
#include "serie.h"

#include "liste_verbes.h"
#include "source_aleatoire.h"
#include "temps.h"
#include "texte.h"

namespace tempora {
namespace {

// Sets the one flag of tense `indice` and its title.
void FixeTemps(Conjugaison& moteur, int indice) {
  moteur.TempsChoisi = {TempsDIndice(indice)};
  moteur.IndiceTemps = indice;
  moteur.TitreTemps = TitreDuTemps(indice);
}


}  // namespace

IssueTirage TireExercice(Conjugaison& moteur, EtatExercices& etat, SourceAleatoire& hasard,
                         const ReponsesDuTirage& reponses) {
  const bool verbeDuPupille = etat.VerbeChoisi != kAucunVerbe;
  for (int tirage = 0; tirage < kTiragesMax; ++tirage) {
    hasard.Amorce();
    if (etat.TempsAleatoire == 1) {
      // Any tense but the last, the plus-que-parfait du subjonctif.
      FixeTemps(moteur, hasard.Entier(kNombreTemps - 1));
    } else {
      // A tense chosen in the set-up dialog; none at all is a set-up that never
      // went through it, taken as the present.
      FixeTemps(moteur, Indice(moteur.TempsChoisi.Premier().value_or(Temps::PresentIndicatif)));
    }
    const bool dansUneListe = !etat.VerbesATirer.empty();
    const int numero =
        dansUneListe ? hasard.Entier(static_cast<int>(etat.VerbesATirer.size()))
                     : hasard.Entier(kNombreEntrees - 1) + 1;
    // A drawn tense is never an imperative: in a series of six-person
    // exercises it would ask three persons with no warning.
    if (etat.TempsAleatoire == 1 && TempsImperatif(moteur.IndiceTemps)) continue;

    if (verbeDuPupille) {
      moteur.VerbeCourant = etat.VerbeChoisi;
    } else if (dansUneListe) {
      moteur.VerbeCourant = etat.VerbesATirer[static_cast<std::size_t>(numero)];
    } else {
      moteur.VerbeCourant = std::string(ListeVerbesCommune().ChargeBlocDe(numero));
    }
    if (EstPronominal(moteur.VerbeCourant)) continue;

    if (reponses(moteur)) return IssueTirage::Pret;
    if (verbeDuPupille && etat.TempsAleatoire != 1) return IssueTirage::VerbeRefuse;
  }
  return verbeDuPupille ? IssueTirage::VerbeRefuse : IssueTirage::AucunVerbe;
}

}  // namespace tempora
