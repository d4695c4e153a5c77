// The record's figures: storing one exercise in a SQLite file, reading back a
// pupil's history with the pairs to review for a pupil with 2000 exercises, and
// the teacher's report on a class of 30 pupils with 2000 exercises each (on
// SQLite, and on the server of scripts/serveur_pg.sh when it runs).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "listes_tirage.h"
#include "registre.h"
#include "revision.h"

using namespace tempora;

namespace {

// Builds exercise n from n alone: the verb follows n modulo 6 and the tense n modulo 8, so the
// pairs repeat every 24 exercises. n indexes the table and must not be negative.
ExerciceJoue Exercice(int n) {
  static const char* const kVerbes[] = {"faire", "aller", "venir", "prendre", "aimer", "finir"};
  ExerciceJoue exercice{QString::fromLatin1(kVerbes[n % 6]), TempsDIndice(n % 8), 2, {}};
  for (int k = 1; k <= 6; ++k) {
    // Person k is wrong when n + k is a multiple of 7: for n = 1 that is k = 6, and for n = 7
    // nobody, so an exercise holds at most one mistake.
    const bool juste = (n + k) % 7 != 0;
    exercice.reponses.push_back(
        {k, juste ? QStringLiteral("nous faisons") : QStringLiteral("nous fesons"),
         QStringLiteral("nous faisons"),
         juste ? std::nullopt : std::optional(GenreErreur::Radical)});
  }
  return exercice;
}

// The file is opened once, before the timing, and each iteration adds one more exercise to it, so
// the record grows as the benchmark runs.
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

constexpr int kEleves = 30;
constexpr int kExercicesParEleve = 2000;

// Fills an empty record with the class in one transaction, as a year of
// series would have left it: common verbs, every tense, a day in ten missed
// more often, one answer in eight wrong.
bool RemplitClasse(const QString& connexion, QString* erreur) {
  // false keeps Qt from opening the connection here: the caller must have added and opened it
  // under this name.
  QSqlDatabase base = QSqlDatabase::database(connexion, false);
  QSqlQuery q(base);
  const auto verbes = VerbesCourants();
  const QDateTime debut(QDate(2025, 9, 1), QTime(8, 0), Qt::UTC);
  // Takes the query that failed, since two are in use, and copies its error text before the
  // rollback; it returns false so that the failing step can return its result directly.
  const auto echec = [&](const QSqlQuery& fautive) {
    *erreur = fautive.lastError().text();
    base.rollback();
    return false;
  };
  if (!base.transaction()) return false;
  for (int eleve = 1; eleve <= kEleves; ++eleve) {
    q.prepare(QStringLiteral("INSERT INTO eleves (id, nom) VALUES (?, ?)"));
    q.addBindValue(eleve);
    q.addBindValue(QStringLiteral("Élève %1").arg(eleve));
    if (!q.exec()) return echec(q);
  }
  // Numbered here across all pupils, from 1 to 60000, so that the answers can name their exercise
  // without asking the database for its key.
  int id = 0;
  QSqlQuery r(base);
  r.prepare(
      QStringLiteral("INSERT INTO reponses (exercice_id, personne, donnee, attendue, juste, "
                     "genre) VALUES (?, ?, ?, ?, ?, ?)"));
  q.prepare(
      QStringLiteral("INSERT INTO exercices (id, eleve_id, moment, verbe, temps, niveau, "
                     "juste, duree_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  for (int eleve = 1; eleve <= kEleves; ++eleve) {
    for (int n = 0; n < kExercicesParEleve; ++n) {
      ++id;
      // Steps of 7 through the list, shifted by one for each pupil: pupil 1 takes places 1, 8, 15
      // and so on, wrapping at the end.
      const auto verbe = verbes[static_cast<std::size_t>((n * 7 + eleve) % verbes.size())];
      // Exercise 1 has person 2 wrong (6 + 2 = 8), exercise 2 person 4, exercise 3 person 6 and
      // exercise 4 nobody; the pattern then repeats, which makes 3 wrong answers in 24.
      const auto bonne = [id](int personne) { return (id * 6 + personne) % 8 != 0; };
      bool juste = true;
      for (int personne = 1; personne <= 6; ++personne) juste = juste && bonne(personne);
      q.addBindValue(id);
      q.addBindValue(eleve);
      // One exercise every two and a half hours, so 2000 of them cover about 208 days.
      q.addBindValue(debut.addSecs(n * 9000LL).toString(Qt::ISODateWithMs));
      q.addBindValue(QString::fromUtf8(verbe.data(), static_cast<qsizetype>(verbe.size())));
      q.addBindValue(n % kNombreTemps);
      q.addBindValue(1 + n % 2);
      q.addBindValue(juste ? 1 : 0);
      q.addBindValue(30000);
      if (!q.exec()) return echec(q);
      for (int personne = 1; personne <= 6; ++personne) {
        r.addBindValue(id);
        r.addBindValue(personne);
        r.addBindValue(bonne(personne) ? QStringLiteral("nous faisons")
                                       : QStringLiteral("nous fesons"));
        r.addBindValue(QStringLiteral("nous faisons"));
        r.addBindValue(bonne(personne) ? 1 : 0);
        // A right answer has no kind of mistake: a QVariant with a type but no value is bound as
        // NULL. A wrong one gets a number from 0 to 4.
        r.addBindValue(bonne(personne) ? QVariant(QMetaType::fromType<int>())
                                       : QVariant((id + personne) % 5));
        if (!r.exec()) return echec(r);
      }
    }
  }
  if (!base.commit()) return false;
  // A server's own maintenance would have gathered statistics on a year's record by now.
  if (base.driverName() == QStringLiteral("QPSQL")) q.exec(QStringLiteral("ANALYZE"));
  return true;
}

// The report on the whole class (argument 0) or on one pupil (1).
void RapportDeClasse(benchmark::State& state, Registre& registre, const QString& connexion) {
  QString erreur;
  // The record must be open before the filling, which creates no tables itself. The filling
  // happens once per call, outside the timed loop.
  if (!registre.Ok() || !RemplitClasse(connexion, &erreur)) {
    state.SkipWithError((registre.Erreur() + erreur).toUtf8().constData());
    return;
  }
  const QString eleve = state.range(0) == 0 ? QString() : QStringLiteral("Élève 7");
  for (auto _ : state) {
    const auto rapport = registre.Rapport(eleve);
    if (!rapport) {
      state.SkipWithError(registre.Erreur().toUtf8().constData());
      return;
    }
    benchmark::DoNotOptimize(rapport->ensemble.total);
  }
}

void RapportSqlite(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("classe.sqlite"));
  Registre registre;
  registre.OuvreFichier(chemin);
  {
    // A second connection to the same file, for the filling. The block ends the life of this
    // handle, since removeDatabase below wants no handle left on the connection.
    QSqlDatabase base =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("remplit"));
    base.setDatabaseName(chemin);
    base.open();
  }
  RapportDeClasse(state, registre, QStringLiteral("remplit"));
  QSqlDatabase::removeDatabase(QStringLiteral("remplit"));
}
BENCHMARK(RapportSqlite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RapportPostgresql(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("TEMPORA_PG_HOTE")) {
    state.SkipWithError("no PostgreSQL server: run under scripts/serveur_pg.sh");
    return;
  }
  const ServeurRegistre serveur{
      qEnvironmentVariable("TEMPORA_PG_HOTE"), qEnvironmentVariableIntValue("TEMPORA_PG_PORT"),
      qEnvironmentVariable("TEMPORA_PG_BASE"), qEnvironmentVariable("TEMPORA_PG_UTILISATEUR")};
  {
    QSqlDatabase base =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("remplit"));
    base.setHostName(serveur.hote);
    base.setPort(serveur.port);
    base.setDatabaseName(serveur.base);
    base.setUserName(serveur.utilisateur);
    base.open();
    // The server keeps its tables between runs, unlike the temporary file: they are dropped before
    // the record opens, or the fixed ids would meet the rows of the run before.
    QSqlQuery(base).exec(QStringLiteral("DROP TABLE IF EXISTS reponses, exercices, eleves, meta"));
  }
  {
    Registre registre;
    registre.OuvreServeur(serveur, QString());
    RapportDeClasse(state, registre, QStringLiteral("remplit"));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("remplit"));
}
BENCHMARK(RapportPostgresql)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Qt loads its SQL drivers as plugins, which needs an application object; no window is shown, so
// the core one is enough.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
