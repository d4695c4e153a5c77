// Time and peak memory of `tempora-conjugue --tous > /dev/null` run as a whole process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>

extern char** environ;

namespace {

void ConjugueTout(benchmark::State& state) {
  std::string programme = TEMPORA_CONJUGUE;
  std::string option = "--tous";
  char* argv[] = {programme.data(), option.data(), nullptr};
  long memoireMaxKio = 0;
  double cpuMs = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t enfant = 0;
    const int erreur = posix_spawn(&enfant, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) {
      state.SkipWithError("tempora-conjugue cannot be started");
      break;
    }
    int etat = 0;
    rusage usage{};
    wait4(enfant, &etat, 0, &usage);
    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) {
      state.SkipWithError("tempora-conjugue --tous failed");
      break;
    }
    memoireMaxKio = std::max(memoireMaxKio, usage.ru_maxrss);
    cpuMs += 1e3 * (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
             1e-3 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  }
  // The real time is the figure to read; these two are the child's own.
  state.counters["cpu_enfant_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
  state.counters["memoire_max_Kio"] = static_cast<double>(memoireMaxKio);
}
BENCHMARK(ConjugueTout)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
