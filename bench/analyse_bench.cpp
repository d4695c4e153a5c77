// Finding the verb behind a typed word: the forms index's build and memory, the analysis of one
// word over a long list of forms, and the near spellings of a misspelt verb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "analyse.h"
#include "conjugue.h"
#include "liste_verbes.h"

namespace tempora {
namespace {

// Resident memory of the process, in bytes (Linux).
double MemoireResidente() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne)) {
    if (ligne.rfind("VmRSS:", 0) == 0) return std::stod(ligne.substr(6)) * 1024.0;
  }
  return 0;
}

// Building the index, as the first analysis does; memory is what the process grew by, the
// most over the runs (the later ones may reuse what the allocator kept from the first).
void ConstructionIndex(benchmark::State& state) {
  double memoire = 0;
  for (auto _ : state) {
    const double avant = MemoireResidente();
    Analyseur analyseur;
    analyseur.Prepare();
    memoire = std::max(memoire, MemoireResidente() - avant);
    benchmark::DoNotOptimize(&analyseur);
  }
  state.counters["Mio_en_plus"] = memoire / (1024.0 * 1024.0);
}
BENCHMARK(ConstructionIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the build cannot go below: the engine conjugating every entry in every tense.
void ConjugaisonDeToutLeDictionnaire(benchmark::State& state) {
  Conjugueur conjugueur;
  for (auto _ : state) {
    for (int numero = 1; numero <= kNombreEntrees; ++numero) {
      for (int t = 0; t < kNombreTemps; ++t) {
        if (conjugueur.Conjugue(EntreeListe(numero), TempsDIndice(t)) != ResultatModele::Conjugue) {
          break;
        }
        benchmark::DoNotOptimize(conjugueur.Valeur());
      }
    }
  }
}
BENCHMARK(ConjugaisonDeToutLeDictionnaire)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100 000 forms as a pupil may type them: every fifth form of the dictionary
// in turn, whole, without its pronouns, or without its accents.
std::vector<std::string> Formes() {
  std::vector<std::string> formes;
  Conjugueur conjugueur;
  std::size_t compte = 0;
  for (int numero = 1; numero <= kNombreEntrees && formes.size() < 100000; ++numero) {
    for (int t = 0; t < kNombreTemps && formes.size() < 100000; ++t) {
      if (conjugueur.Conjugue(EntreeListe(numero), TempsDIndice(t)) != ResultatModele::Conjugue) {
        break;
      }
      for (int rang = 1; rang <= conjugueur.Valeur().rangs; ++rang) {
        const Forme* forme = conjugueur.Valeur().Rang(rang);
        if (forme == nullptr || ++compte % 5 != 0) continue;
        switch ((compte / 5) % 3) {
          case 0:
            formes.push_back(forme->Texte());
            break;
          case 1:
            formes.push_back(forme->verbe.empty() ? forme->Texte() : std::string(forme->verbe));
            break;
          default: {
            std::string sansAccents;
            for (const char c : forme->Texte()) {
              if (static_cast<unsigned char>(c) < 0x80) sansAccents.push_back(c);
            }
            formes.push_back(sansAccents);
          }
        }
      }
    }
  }
  return formes;
}

void AnalyseUnMot(benchmark::State& state) {
  const std::vector<std::string> formes = Formes();
  const Analyseur& analyseur = Analyseur::Commun();
  analyseur.Prepare();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(analyseur.Analyse(formes[i]));
    if (++i == formes.size()) i = 0;
  }
  state.counters["formes"] = static_cast<double>(formes.size());
}
BENCHMARK(AnalyseUnMot)->Unit(benchmark::kNanosecond)->Iterations(1000000);

void Suggestions(benchmark::State& state, const char* mot) {
  const Analyseur& analyseur = Analyseur::Commun();
  for (auto _ : state) benchmark::DoNotOptimize(analyseur.Orthographe(mot));
}
BENCHMARK_CAPTURE(Suggestions, apeller, "apeller")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggestions, conaitre, "conaitre")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggestions, se_promenner, "se promenner")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggestions, anticonstitutionel, "anticonstitutionnaliser")
    ->Unit(benchmark::kMicrosecond);

// All three searches for a word that is no entry, the index already built.
void Propose(benchmark::State& state, const char* mot) {
  const Analyseur& analyseur = Analyseur::Commun();
  analyseur.Prepare();
  for (auto _ : state) benchmark::DoNotOptimize(analyseur.Propose(mot));
}
BENCHMARK_CAPTURE(Propose, sommes, "sommes")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tempora

BENCHMARK_MAIN();
