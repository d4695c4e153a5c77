// Time of one lookup of a typed verb: a binary search over the sorted index.
#include <benchmark/benchmark.h>

#include "recherche.h"

namespace tempora {
namespace {

void Recherche(benchmark::State& state, const char* verbe) {
  for (auto _ : state) {
    RechercheVerbe r = ChercheVerbe(verbe);
    benchmark::DoNotOptimize(r);
  }
}

// Near the start and the end of the list, unknown, and with a capital.
BENCHMARK_CAPTURE(Recherche, aimer, "aimer");
BENCHMARK_CAPTURE(Recherche, exulter, "exulter");
BENCHMARK_CAPTURE(Recherche, inconnu_groupe_5, "sxyz");
BENCHMARK_CAPTURE(Recherche, sans_groupe, "Aimer");

}  // namespace
}  // namespace tempora
