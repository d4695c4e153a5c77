// The record's figures: storing one exercise in a SQLite file, and reading back
// a pupil's history with the pairs to review, for a pupil with 2000 exercises.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "registre.h"
#include "revision.h"

using namespace tempora;

namespace {

ExerciceJoue Exercice(int n) {
  static const char* const kVerbes[] = {"faire", "aller", "venir", "prendre", "aimer", "finir"};
  ExerciceJoue exercice{QString::fromLatin1(kVerbes[n % 6]), TempsDIndice(n % 8), 2, {}};
  for (int k = 1; k <= 6; ++k) {
    const bool juste = (n + k) % 7 != 0;
    exercice.reponses.push_back({k, juste ? QStringLiteral("nous faisons") : QStringLiteral("nous fesons"),
                                 QStringLiteral("nous faisons"),
                                 juste ? std::nullopt : std::optional(GenreErreur::Radical)});
  }
  return exercice;
}

void StockerUnExercice(benchmark::State& state) {
  QTemporaryDir dossier;
  Registre registre;
  if (!registre.OuvreFichier(dossier.filePath(QStringLiteral("registre.sqlite")))) {
    state.SkipWithError(registre.Erreur().toUtf8().constData());
    return;
  }
  const QDateTime debut = QDateTime::currentDateTimeUtc();
  int n = 0;
  for (auto _ : state) {
    if (!registre.EnregistreExercice(QStringLiteral("Léa"), Exercice(n), debut.addSecs(n), 30000)) {
      state.SkipWithError(registre.Erreur().toUtf8().constData());
      return;
    }
    ++n;
  }
}
BENCHMARK(StockerUnExercice)->Unit(benchmark::kMillisecond);

void HistoriqueEtPaires(benchmark::State& state) {
  QTemporaryDir dossier;
  Registre registre;
  registre.OuvreFichier(dossier.filePath(QStringLiteral("registre.sqlite")));
  const QDateTime debut = QDateTime::currentDateTimeUtc();
  for (int n = 0; n < 2000; ++n) {
    registre.EnregistreExercice(QStringLiteral("Léa"), Exercice(n), debut.addSecs(n), 30000);
  }
  for (auto _ : state) {
    const auto paires = PairesARevoir(registre.Historique(QStringLiteral("Léa")));
    benchmark::DoNotOptimize(paires);
  }
}
BENCHMARK(HistoriqueEtPaires)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
