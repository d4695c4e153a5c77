// Time and peak memory of `tempora-conjugue --tous > /dev/null` run as a whole process, beside
// the time `cat` takes to copy the same text to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

extern char** environ;

namespace {

// Runs `programme` with `argument`, its standard output sent to `sortie`; the child's resource
// use, or nothing when it cannot be started or fails.
std::optional<rusage> Lance(std::string programme, std::string argument, const char* sortie) {
  char* argv[] = {programme.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, sortie, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t enfant = 0;
  const int erreur = posix_spawnp(&enfant, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (erreur != 0) return std::nullopt;
  int etat = 0;
  rusage usage{};
  if (wait4(enfant, &etat, 0, &usage) < 0 || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0) {
    return std::nullopt;
  }
  return usage;
}

double CpuMs(const rusage& usage) {
  return 1e3 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-3 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void ConjugueTout(benchmark::State& state) {
  long memoireMaxKio = 0;
  double cpuMs = 0;
  for (auto _ : state) {
    const std::optional<rusage> usage = Lance(TEMPORA_CONJUGUE, "--tous", "/dev/null");
    if (!usage) {
      state.SkipWithError("tempora-conjugue --tous failed");
      break;
    }
    memoireMaxKio = std::max(memoireMaxKio, usage->ru_maxrss);
    cpuMs += CpuMs(*usage);
  }
  // The real time is the figure to read; these two are the child's own.
  state.counters["cpu_enfant_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
  state.counters["memoire_max_Kio"] = static_cast<double>(memoireMaxKio);
}
BENCHMARK(ConjugueTout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same output, written once to a file, copied by cat to /dev/null.
void CatDeLaMemeSortie(benchmark::State& state) {
  char chemin[] = "/tmp/tempora-bench-sortie-XXXXXX";
  const int fichier = mkstemp(chemin);
  if (fichier < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  close(fichier);
  if (!Lance(TEMPORA_CONJUGUE, "--tous", chemin)) {
    std::remove(chemin);
    state.SkipWithError("tempora-conjugue --tous failed");
    return;
  }
  double cpuMs = 0;
  for (auto _ : state) {
    const std::optional<rusage> usage = Lance("cat", chemin, "/dev/null");
    if (!usage) {
      state.SkipWithError("cat failed");
      break;
    }
    cpuMs += CpuMs(*usage);
  }
  std::remove(chemin);
  state.counters["cpu_enfant_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CatDeLaMemeSortie)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
