// Time of the engine from ConjugueVerbe to the text page: one tense, and the whole verb list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "conjugaison.h"
#include "liste_verbes.h"
#include "surface_texte.h"

namespace tempora {
namespace {

void UnTemps(benchmark::State& state, const char* verbe, int temps) {
  Conjugaison c;
  SurfaceTexte page;
  c.BranchePage(&page);
  c.ChoisitTemps(temps);
  for (auto _ : state) {
    page.Efface();
    c.VerbeCourant = verbe;
    benchmark::DoNotOptimize(c.ConjugueVerbe());
  }
}

// A first-group verb (the last step of the "er" chain), a compound tense of a
// pronominal verb and an irregular verb far down the chain.
BENCHMARK_CAPTURE(UnTemps, aimer_present, "aimer", 0);
BENCHMARK_CAPTURE(UnTemps, se_lamenter_passe_compose, "se lamenter", 4);
BENCHMARK_CAPTURE(UnTemps, finir_subjonctif_imparfait, "finir", 14);
BENCHMARK_CAPTURE(UnTemps, asseoir_futur, "asseoir", 3);

// One tense of a verb met for the first time: each iteration takes the next
// entry of the list (and the next tense), so the model chain runs every time.
void UnTempsVerbeNouveau(benchmark::State& state) {
  std::vector<std::string> verbes;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) verbes.emplace_back(EntreeListe(numero));
  Conjugaison c;
  SurfaceTexte page;
  c.BranchePage(&page);
  std::size_t i = 0;
  for (auto _ : state) {
    page.Efface();
    c.VerbeCourant = verbes[i % verbes.size()];
    c.ChoisitTemps(static_cast<int>(i % kNombreTemps));
    benchmark::DoNotOptimize(c.ConjugueVerbe());
    ++i;
  }
}
BENCHMARK(UnTempsVerbeNouveau);

// All 6836 entries in all seventeen tenses.
void DictionnaireEntier(benchmark::State& state) {
  std::vector<std::string> verbes;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) verbes.emplace_back(EntreeListe(numero));
  Conjugaison c;
  SurfaceTexte page;
  c.BranchePage(&page);
  for (auto _ : state) {
    for (const std::string& verbe : verbes) {
      for (int temps = 0; temps < kNombreTemps; ++temps) {
        page.Efface();
        c.VerbeCourant = verbe;
        c.ChoisitTemps(temps);
        benchmark::DoNotOptimize(c.ConjugueVerbe());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kNombreEntrees * kNombreTemps);
}
BENCHMARK(DictionnaireEntier)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tempora
