// Time of the chosen forms: the whole verb list in seventeen tenses, laid out as text lines, with
// no form chosen and with the heaviest combinations. The goal: within 1.5 times the plain time.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "formes.h"
#include "liste_verbes.h"
#include "mise_en_page.h"
#include "surface_texte.h"

namespace tempora {
namespace {

ChoixFormes Choix(TypePhrase phrase, bool feminin, bool passif, ChoixAuxiliaire auxiliaire,
                  bool rectifiee) {
  ChoixFormes choix;
  choix.phrase = phrase;
  choix.feminin = feminin;
  choix.passif = passif;
  choix.auxiliaire = auxiliaire;
  choix.rectifiee = rectifiee;
  return choix;
}

const std::array<ChoixFormes, 6> kChoix = {
    ChoixFormes{},
    Choix(TypePhrase::Negative, false, false, ChoixAuxiliaire::Premier, false),
    Choix(TypePhrase::InterroNegative, false, false, ChoixAuxiliaire::Premier, false),
    Choix(TypePhrase::Negative, true, true, ChoixAuxiliaire::Premier, false),
    Choix(TypePhrase::Affirmative, true, false, ChoixAuxiliaire::Avoir, true),
    Choix(TypePhrase::InterroNegative, true, true, ChoixAuxiliaire::Avoir, true),
};

// Argument: the index in kChoix (0: nothing chosen).
void DictionnaireEntierFormes(benchmark::State& state) {
  std::vector<std::string> verbes;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) verbes.emplace_back(EntreeListe(numero));
  const ChoixFormes& choix = kChoix[static_cast<std::size_t>(state.range(0))];
  ConjugueurFormes conjugueur;
  SurfaceTexte page;
  for (auto _ : state) {
    for (const std::string& verbe : verbes) {
      for (const DescriptionTemps& temps : kTemps) {
        page.Efface();
        if (conjugueur.Conjugue(verbe, temps.temps, choix) == ResultatModele::Conjugue) {
          EcritTemps(conjugueur.Valeur(), kColonnesEcran, Support::Ecran, page);
        }
        benchmark::DoNotOptimize(page.PositionHorizontale());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kNombreEntrees * kNombreTemps);
}
BENCHMARK(DictionnaireEntierFormes)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The values alone, without the layout: what the chosen forms add to the engine's own work,
// apart from the longer lines they give the layout.
void DictionnaireEntierValeurs(benchmark::State& state) {
  std::vector<std::string> verbes;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) verbes.emplace_back(EntreeListe(numero));
  const ChoixFormes& choix = kChoix[static_cast<std::size_t>(state.range(0))];
  ConjugueurFormes conjugueur;
  for (auto _ : state) {
    for (const std::string& verbe : verbes) {
      for (const DescriptionTemps& temps : kTemps) {
        if (conjugueur.Conjugue(verbe, temps.temps, choix) == ResultatModele::Conjugue) {
          benchmark::DoNotOptimize(conjugueur.Valeur().formes[0].participe.size());
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kNombreEntrees * kNombreTemps);
}
BENCHMARK(DictionnaireEntierValeurs)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tempora
