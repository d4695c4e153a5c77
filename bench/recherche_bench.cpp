// Time of one lookup of a typed verb, window rebuilt as every lookup does.
#include <benchmark/benchmark.h>

#include "recherche.h"

namespace tempora {
namespace {

void Recherche(benchmark::State& state, const char* verbe) {
  ListeVerbes liste;
  for (auto _ : state) {
    RechercheVerbe r = ChercheVerbe(verbe, liste);
    benchmark::DoNotOptimize(r);
  }
}

// Group 1, found early; group 2 (the widest window), found at the end of its
// range; group 5, not found after a full walk; no group at all.
BENCHMARK_CAPTURE(Recherche, aimer, "aimer");
BENCHMARK_CAPTURE(Recherche, exulter, "exulter");
BENCHMARK_CAPTURE(Recherche, inconnu_groupe_5, "sxyz");
BENCHMARK_CAPTURE(Recherche, sans_groupe, "Aimer");

}  // namespace
}  // namespace tempora
