// Time of the engine: one tense as a value, and the whole verb list as values and as text lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "conjugue.h"
#include "liste_verbes.h"
#include "mise_en_page.h"
#include "surface_texte.h"

namespace tempora {
namespace {

std::vector<std::string> Verbes() {
  std::vector<std::string> verbes;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) verbes.emplace_back(EntreeListe(numero));
  return verbes;
}

void UnTemps(benchmark::State& state, const char* verbe, Temps temps) {
  Conjugueur conjugueur;
  for (auto _ : state) benchmark::DoNotOptimize(conjugueur.Conjugue(verbe, temps));
}

// A first-group verb (the last step of the "er" chain), a compound tense of a
// pronominal verb and an irregular verb far down the chain.
BENCHMARK_CAPTURE(UnTemps, aimer_present, "aimer", Temps::PresentIndicatif);
BENCHMARK_CAPTURE(UnTemps, se_lamenter_passe_compose, "se lamenter", Temps::PasseCompose);
BENCHMARK_CAPTURE(UnTemps, finir_subjonctif_imparfait, "finir", Temps::ImparfaitSubjonctif);
BENCHMARK_CAPTURE(UnTemps, asseoir_futur, "asseoir", Temps::FuturSimple);

// One tense of a verb met for the first time: each iteration takes the next
// entry of the list (and the next tense), so the model chain runs every time.
void UnTempsVerbeNouveau(benchmark::State& state) {
  const std::vector<std::string> verbes = Verbes();
  Conjugueur conjugueur;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(conjugueur.Conjugue(
        verbes[i % verbes.size()], TempsDIndice(static_cast<int>(i % kNombreTemps))));
    ++i;
  }
}
BENCHMARK(UnTempsVerbeNouveau);

// All 6836 entries in all seventeen tenses, as values.
void DictionnaireEntierValeurs(benchmark::State& state) {
  const std::vector<std::string> verbes = Verbes();
  Conjugueur conjugueur;
  for (auto _ : state) {
    for (const std::string& verbe : verbes) {
      for (const DescriptionTemps& temps : kTemps) {
        benchmark::DoNotOptimize(conjugueur.Conjugue(verbe, temps.temps));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kNombreEntrees * kNombreTemps);
}
BENCHMARK(DictionnaireEntierValeurs)->Unit(benchmark::kMillisecond);

// The same, laid out as text lines.
void DictionnaireEntierLignes(benchmark::State& state) {
  const std::vector<std::string> verbes = Verbes();
  Conjugueur conjugueur;
  SurfaceTexte page;
  for (auto _ : state) {
    for (const std::string& verbe : verbes) {
      for (const DescriptionTemps& temps : kTemps) {
        page.Efface();
        if (conjugueur.Conjugue(verbe, temps.temps) == ResultatModele::Conjugue) {
          EcritTemps(conjugueur.Valeur(), kColonnesEcran, Support::Ecran, page);
        }
        benchmark::DoNotOptimize(page.PositionHorizontale());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kNombreEntrees * kNombreTemps);
}
BENCHMARK(DictionnaireEntierLignes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tempora
