// The pupils' record, on SQLite and on the PostgreSQL server that
// scripts/serveur_pg.sh starts (skipped without it): storing, the class list,
// history, names as data, migration, and the failures that must lose nothing.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "disque_plein.h"
#include "registre.h"
#include "registre_outils.h"
#include "revision.h"
#include "source_aleatoire.h"

namespace tempora {
namespace {



// A right exercise has a single answer without a mistake; a wrong one gets a second answer, by
// person 5, carrying an ending mistake. That mistake is what makes the exercise read back as
// missed. The texts are the same whatever the verb.
ExerciceJoue Exercice(const QString& verbe, Temps temps, bool juste) {
  ExerciceJoue exercice{verbe, temps, 2, {}};
  exercice.reponses.push_back({1, QStringLiteral("je x"), QStringLiteral("je x"), std::nullopt});
  if (!juste) {
    exercice.reponses.push_back(
        {5, QStringLiteral("vous faisez"), QStringLiteral("vous faites"), GenreErreur::Terminaison});
  }
  return exercice;
}

// Adds seconds to a start at 09:00 UTC, so the count may go past an hour: Moment(500) is 17:20 on
// the same day.
QDateTime Moment(int minutes) {
  return QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC).addSecs(60 * minutes);
}

}  // namespace

// Exercises the record directly, without any screen. The tests share one temporary folder but keep
// to their own file names. Those that also open the database through Qt give each connection its
// own name and drop it before the name is removed.
class RegistreTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;

  // Opens the record of the row: a fresh SQLite file, or the emptied test server.
  std::unique_ptr<Registre> Ouvre(const QString& nom) {
    // Needs the "serveur" column of the current data row, so it may be called only from a test
    // that uses Pilotes(). Null means no server is available.
    QFETCH(bool, serveur);
    return OuvreRegistreDeTest(serveur, m_dossier.filePath(nom + QStringLiteral(".sqlite")));
  }

  // Declared outside the private slots, so Qt Test does not run it as a test; the _data functions
  // call it to get their two rows.
  void Pilotes() {
    QTest::addColumn<bool>("serveur");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
  }

 private slots:
  void enregistreEtRelit_data() { Pilotes(); }
  void enregistreEtRelit() {
    auto registre = Ouvre(QStringLiteral("relit"));
    if (!registre) QSKIP("no PostgreSQL server: run under scripts/serveur_pg.sh");
    QVERIFY2(registre->Ok(), qPrintable(registre->Erreur()));
    // A record created from nothing must already be at the current version, with no second opening
    // needed.
    QCOMPARE(registre->VersionSchema(), Registre::kVersionSchema);

    // A name is data, whatever it holds.
    const QString piege = QStringLiteral("Zoé'); DROP TABLE eleves; --");
    // Léa's later exercise is stored first, at minute 2, and the one of minute 1 afterwards. Only
    // a history sorted by moment, not by insertion, can then give "aimer" before "faire".
    QVERIFY(registre->EnregistreExercice(QStringLiteral("Léa"),
                                         Exercice("faire", Temps::PresentIndicatif, false),
                                         Moment(2), 41000));
    QVERIFY(registre->EnregistreExercice(piege, Exercice("aller", Temps::PasseCompose, true),
                                         Moment(1), 30000));
    QVERIFY(registre->EnregistreExercice(QStringLiteral("Léa"),
                                         Exercice("aimer", Temps::FuturSimple, true), Moment(1),
                                         20000));
    // Léa appears once although she has two exercises. That the list can be read at all shows the
    // table survived the name.
    QCOMPARE(registre->Eleves(), (QStringList{"Léa", piege}));
    const auto lea = registre->Historique(QStringLiteral("Léa"));
    QCOMPARE(int(lea.size()), 2);
    QCOMPARE(lea[0].verbe, QStringLiteral("aimer"));  // the earlier one first
    QVERIFY(lea[0].juste);
    QCOMPARE(lea[1].verbe, QStringLiteral("faire"));
    QVERIFY(!lea[1].juste);
    QCOMPARE(registre->Historique(piege).front().temps, Temps::PasseCompose);

    // Deleting one pupil must take that pupil's exercises only; the two of Léa are counted again
    // below.
    QVERIFY(registre->EffaceEleve(piege));
    QCOMPARE(registre->Eleves(), QStringList{"Léa"});
    QCOMPARE(int(registre->Historique(QStringLiteral("Léa")).size()), 2);
  }

  // A record of the first version is brought up to date, and keeps what it held.
  void migrationDepuisLaVersion1_data() { Pilotes(); }
  void migrationDepuisLaVersion1() {
    QFETCH(bool, serveur);
    // This test connects by itself instead of going through Ouvre(), so it has to look for the
    // server first, before VideServeur() tries to reach it.
    if (serveur && qEnvironmentVariableIsEmpty("TEMPORA_PG_HOTE")) {
      QSKIP("no PostgreSQL server: run under scripts/serveur_pg.sh");
    }
    const QString fichier = m_dossier.filePath(QStringLiteral("v1.sqlite"));
    // The server keeps its tables from one test to the next, and the CREATE TABLE orders below
    // would fail on existing ones. The SQLite row has a new file instead.
    if (serveur) VideServeur();
    {
      // Qt requires that no QSqlDatabase or QSqlQuery still uses a connection when it is removed.
      // The block ends the life of `base` and `q` before removeDatabase() is called.
      QSqlDatabase base = QSqlDatabase::addDatabase(serveur ? "QPSQL" : "QSQLITE", "v1");
      if (serveur) {
        const ServeurRegistre s = ServeurDesTests();
        base.setHostName(s.hote);
        base.setPort(s.port);
        base.setDatabaseName(s.base);
        base.setUserName(s.utilisateur);
      } else {
        base.setDatabaseName(fichier);
      }
      QVERIFY(base.open());
      QSqlQuery q(base);
      // The two databases number their rows differently: PostgreSQL needs SERIAL, while in SQLite
      // an INTEGER PRIMARY KEY fills itself in.
      const QString cle = serveur ? "SERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
      for (const QString& ordre : {
               // Each order is sent on its own, in this sequence: the tables before their rows,
               // and Tom before his exercise, which points to pupil 1, the first number given out
               // in an empty table. The schema is written out here, not taken from the program, so
               // it stays at version 1 when the program moves on.
               QStringLiteral("CREATE TABLE meta (cle VARCHAR(40) PRIMARY KEY, valeur VARCHAR(40) NOT NULL)"),
               QStringLiteral("INSERT INTO meta VALUES ('version', '1')"),
               QStringLiteral("CREATE TABLE eleves (id %1, nom VARCHAR(200) NOT NULL UNIQUE)").arg(cle),
               QStringLiteral("CREATE TABLE exercices (id %1, eleve_id INTEGER NOT NULL, moment "
                              "VARCHAR(30) NOT NULL, verbe VARCHAR(100) NOT NULL, temps INTEGER "
                              "NOT NULL, niveau INTEGER NOT NULL, juste INTEGER NOT NULL)").arg(cle),
               QStringLiteral("INSERT INTO eleves (nom) VALUES ('Tom')"),
               QStringLiteral("INSERT INTO exercices (eleve_id, moment, verbe, temps, niveau, juste) "
                              "VALUES (1, '2025-01-01T10:00:00.000Z', 'venir', 3, 1, 0)")}) {
        QVERIFY2(q.exec(ordre), qPrintable(ordre));
      }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    Registre registre;
    if (serveur) {
      registre.OuvreServeur(ServeurDesTests(), QString());
    } else {
      registre.OuvreFichier(fichier);
    }
    // Both ways of opening are judged here through Ok(), so the returned values above need no
    // check.
    QVERIFY2(registre.Ok(), qPrintable(registre.Erreur()));
    QCOMPARE(registre.VersionSchema(), Registre::kVersionSchema);
    const auto tom = registre.Historique(QStringLiteral("Tom"));
    QCOMPARE(int(tom.size()), 1);
    QCOMPARE(tom[0].verbe, QStringLiteral("venir"));
    // The tense was stored as the number 3. Old records depend on that numbering, so reordering
    // Temps would change what they mean.
    QCOMPARE(tom[0].temps, Temps::FuturSimple);
    // Reading old rows is not enough: a new exercise must also go into the upgraded tables and
    // join the old one under the same pupil.
    QVERIFY(registre.EnregistreExercice(QStringLiteral("Tom"),
                                        Exercice("venir", Temps::FuturSimple, true), Moment(0), 1));
    QCOMPARE(int(registre.Historique(QStringLiteral("Tom")).size()), 2);
  }

  // A file from a newer program is left alone.
  void versionPlusRecente() {
    const QString fichier = m_dossier.filePath(QStringLiteral("v9.sqlite"));
    {
      // The file is first made by the record itself, so that it is valid in every respect and only
      // the version number changed below can be the reason for the refusal.
      Registre registre;
      QVERIFY(registre.OuvreFichier(fichier));
      QVERIFY(registre.EnregistreExercice("Léa", Exercice("faire", Temps::PresentIndicatif, true),
                                          Moment(0), 1));
    }
    {
      QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", "v9");
      base.setDatabaseName(fichier);
      QVERIFY(base.open());
      // The 9 has to stay above Registre::kVersionSchema, or the file would no longer count as
      // newer.
      QVERIFY(QSqlQuery(base).exec("UPDATE meta SET valeur = '9' WHERE cle = 'version'"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v9"));
    Registre registre;
    QVERIFY(!registre.OuvreFichier(fichier));
    QVERIFY(registre.Erreur().contains(QStringLiteral("version plus récente")));
    QVERIFY(registre.Erreur().contains(QDir::toNativeSeparators(fichier)));
    // After a refused opening the record is still usable as an object: storing returns false and
    // does not touch the file.
    QVERIFY(!registre.EnregistreExercice("Léa", Exercice("faire", Temps::PresentIndicatif, true),
                                         Moment(0), 1));
  }

  // A damaged file: a clear message, and the file stays as it was.
  void fichierEndommage() {
    const QString fichier = m_dossier.filePath(QStringLiteral("abime.sqlite"));
    // 4096 equal bytes lack the header with which an SQLite file begins, so the content cannot be
    // taken for a database.
    const QByteArray dechets(4096, '\x5a');
    {
      // The block closes the file, which writes the bytes out, before the record tries to open it.
      QFile f(fichier);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(dechets);
    }
    Registre registre;
    QVERIFY(!registre.OuvreFichier(fichier));
    QVERIFY(registre.Erreur().startsWith(QStringLiteral("Les résultats ne peuvent être enregistrés")));
    QVERIFY(registre.Erreur().contains(QDir::toNativeSeparators(fichier)));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compares every byte, so a record that started afresh over the damaged content would be
    // noticed.
    QCOMPARE(f.readAll(), dechets);
  }

  // The folder cannot be made: a message naming the place.
  void dossierImpossible() {
    const QString bouchon = m_dossier.filePath(QStringLiteral("bouchon"));
    QFile f(bouchon);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Registre registre;
    // The path goes through an ordinary file, so the folder that should hold the record cannot
    // exist.
    QVERIFY(!registre.OuvreFichier(bouchon + QStringLiteral("/registre.sqlite")));
    QVERIFY(registre.Erreur().contains(QStringLiteral("dossier")));
  }

  // Another program holds the file locked: the exercise is not stored, the
  // message says so, and what was stored before is still there afterwards.
  void fichierVerrouille() {
    const QString fichier = m_dossier.filePath(QStringLiteral("verrou.sqlite"));
    Registre registre;
    QVERIFY(registre.OuvreFichier(fichier));
    QVERIFY(registre.EnregistreExercice("Léa", Exercice("faire", Temps::PresentIndicatif, true),
                                        Moment(0), 1));
    {
      // SQLite locks apply between connections, so a second connection in the same process is
      // enough to play the other program.
      QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
      autre.setDatabaseName(fichier);
      QVERIFY(autre.open());
      QSqlQuery q(autre);
      // EXCLUSIVE takes the lock at once, without waiting for a first write as a plain BEGIN
      // would.
      QVERIFY(q.exec("BEGIN EXCLUSIVE"));
      QVERIFY(!registre.EnregistreExercice(
          "Léa", Exercice("aller", Temps::PresentIndicatif, true), Moment(1), 1));
      QVERIFY(registre.Erreur().contains(QStringLiteral("écriture")));
      QVERIFY(q.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("autre"));
    // Still 1: the refused exercise left no half-stored trace. The same exercise is then offered
    // again and accepted, so the failure does not leave the record unusable.
    QCOMPARE(int(registre.Historique("Léa").size()), 1);
    QVERIFY(registre.EnregistreExercice("Léa", Exercice("aller", Temps::PresentIndicatif, true),
                                        Moment(1), 1));
    QCOMPARE(int(registre.Historique("Léa").size()), 2);
  }

  // The disk fills up mid-series: writing fails with a message, what was
  // stored stays readable, and once room is made writing goes on.
  void disquePlein() {
    essais::DisquePlein disque;
    if (!disque.Monte()) QSKIP(qPrintable(disque.Raison()));
    Registre registre;
    QVERIFY(registre.OuvreFichier(disque.Chemin(QStringLiteral("registre.sqlite"))));
    // Stored while there is still room, so there is something that the later failure must not
    // lose.
    QVERIFY(registre.EnregistreExercice("Léa", Exercice("faire", Temps::PresentIndicatif, true),
                                        Moment(0), 1));
    QVERIFY(disque.Remplit());
    bool echec = false;
    // Some writes may still fit after the disk is filled, so the loop goes on until one is
    // refused. Answers of 2000 characters use up what is left quickly, and the limit of 199 tries
    // keeps the loop from running without end.
    for (int i = 1; i < 200 && !echec; ++i) {
      ExerciceJoue gros = Exercice("aller", Temps::PresentIndicatif, false);
      gros.reponses.front().donnee = QString(2000, 'x');
      echec = !registre.EnregistreExercice("Léa", gros, Moment(i), 1);
    }
    QVERIFY(echec);
    QVERIFY(registre.Erreur().contains(QStringLiteral("écriture")));
    // How many of the large exercises got in is not known, so only a minimum is checked, together
    // with the oldest entry.
    QVERIFY(registre.Historique("Léa").size() >= 1);
    QCOMPARE(registre.Historique("Léa").front().verbe, QStringLiteral("faire"));
    QFile::remove(disque.Chemin(QStringLiteral("remplissage")));
    // Minute 500 is later than any minute used in the loop, at most 199, so this exercise must
    // come last in the history. The same open record is used: no reopening is needed once there is
    // room.
    QVERIFY2(registre.EnregistreExercice("Léa", Exercice("venir", Temps::PresentIndicatif, true),
                                         Moment(500), 1),
             qPrintable(registre.Erreur()));
    QCOMPARE(registre.Historique("Léa").back().verbe, QStringLiteral("venir"));
  }

  // No server there: a message naming it, without any password in it.
  void serveurInjoignable() {
    Registre registre;
    ServeurRegistre serveur;
    // PostgreSQL's client library takes a host that begins with a slash for the folder of a local
    // socket. This folder does not exist, so the connection fails without any network.
    serveur.hote = m_dossier.filePath(QStringLiteral("personne"));
    serveur.port = 5999;
    serveur.base = QStringLiteral("ecole");
    serveur.utilisateur = QStringLiteral("maitre");
    QVERIFY(!registre.OuvreServeur(serveur, QStringLiteral("secret-42")));
    QVERIFY(registre.Erreur().contains(QStringLiteral("base ecole")));
    // The message may end up on a screen, so the password passed to OuvreServeur() must not be
    // repeated in it.
    QVERIFY(!registre.Erreur().contains(QStringLiteral("secret-42")));
    QVERIFY(!registre.EnregistreExercice("Léa", Exercice("faire", Temps::PresentIndicatif, true),
                                         Moment(0), 1));
  }

  void motDePasse() {
    const QString fichier = m_dossier.filePath(QStringLiteral("pgpass"));
    {
      QFile f(fichier);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // Only the first line is the password, without its line break; the second line is there to
      // show that the rest is ignored.
      f.write("s3cret\nreste\n");
    }
    // The environment variable takes precedence over the file, so a value inherited from outside
    // would hide the checks on the file.
    qunsetenv("TEMPORA_PG_MOT_DE_PASSE");
    QString erreur;
    QVERIFY(QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadOther));
    // A file that others can read is refused and its password not used: the result is empty and
    // `erreur` says why. QString comparison treats null and empty alike.
    QCOMPARE(MotDePasseServeur(fichier, &erreur), QString());
    QVERIFY(erreur.contains(QStringLiteral("lisible par d'autres")));
    QVERIFY(QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Emptied by hand so that the check after the next call sees only what that call reports, not
    // the earlier refusal.
    erreur.clear();
    QCOMPARE(MotDePasseServeur(fichier, &erreur), QStringLiteral("s3cret"));
    QVERIFY(erreur.isEmpty());
    qputenv("TEMPORA_PG_MOT_DE_PASSE", "de-l-environnement");
    QCOMPARE(MotDePasseServeur(fichier, &erreur), QStringLiteral("de-l-environnement"));
    // The variable belongs to the whole process and would otherwise still be set for what follows,
    // starting with the next line.
    qunsetenv("TEMPORA_PG_MOT_DE_PASSE");
    // With neither variable nor file the password is simply empty.
    QCOMPARE(MotDePasseServeur(QString(), &erreur), QString());
  }

  // Missed pairs stay until right twice since the last miss; recent and
  // repeated misses weigh more.
  void pairesARevoir() {
    using T = Temps;
    // The order of the entries is the passage of time, oldest first, and a pair is a verb together
    // with a tense.
    const std::vector<IssueExercice> historique = {
        {"faire", T::PresentIndicatif, false},  // missed long ago, three times
        {"faire", T::PresentIndicatif, false},
        {"faire", T::PresentIndicatif, false},
        {"aller", T::FuturSimple, false},       // missed, then right twice: done
        {"aller", T::FuturSimple, true},
        {"aller", T::FuturSimple, true},
        {"venir", T::PasseSimple, false},       // missed, right once: still pending
        {"venir", T::PasseSimple, true},
        {"aimer", T::PresentIndicatif, true},   // never missed
        {"prendre", T::PresentIndicatif, false},  // the latest miss
    };
    // The result is expected heaviest first. "prendre" has one miss with nothing after it; "venir"
    // has one miss that has aged; "faire" has three older ones whose weights add up to more than
    // that of "venir". "aller" and "aimer" must be absent.
    const auto paires = PairesARevoir(historique);
    QStringList verbes;
    for (const PaireARevoir& paire : paires) verbes << paire.verbe;
    // The latest miss first; three old misses outweigh one more recent miss.
    QCOMPARE(verbes, (QStringList{"prendre", "faire", "venir"}));
    QCOMPARE(paires[0].poids, 1.0);  // nothing done after it

    // A miss after being solved counts again.
    auto encore = historique;
    // The two right answers had removed "aller"; a miss after them brings it back, and as the
    // newest miss it moves ahead of "prendre".
    encore.push_back({"aller", T::FuturSimple, false});
    QCOMPARE(PairesARevoir(encore).front().verbe, QStringLiteral("aller"));
  }

  void tirageDesPaires() {
    // The weights act as shares: 3.0 of a total of 4.0 gives "faire" 0.75 of the draws, the figure
    // checked below.
    const std::vector<PaireARevoir> paires = {
        {"faire", Temps::PresentIndicatif, 3.0},
        {"venir", Temps::PasseSimple, 1.0},
    };
    // A fixed seed gives the same draws on each run, so the checks on proportions do not fail by
    // chance.
    SourceAleatoire hasard(11);
    int revues = 0;
    int faire = 0;
    constexpr int kTirages = 4000;
    for (int i = 0; i < kTirages; ++i) {
      const auto paire = TirePaireARevoir(paires, hasard);
      // An empty draw is a normal outcome: it means that this exercise is not used for revision.
      if (!paire) continue;
      ++revues;
      if (paire->verbe == QStringLiteral("faire")) ++faire;
    }
    // About kPartRevision of the exercises, three quarters of them "faire".
    QVERIFY(std::abs(revues / double(kTirages) - kPartRevision) < 0.05);
    QVERIFY(std::abs(faire / double(revues) - 0.75) < 0.05);

    // A fixed tense keeps to its own pairs; none left, nothing drawn.
    for (int i = 0; i < 200; ++i) {
      const auto paire = TirePaireARevoir(paires, hasard, Temps::PasseSimple);
      // The draw may be empty here too, as revision takes only a part of the exercises, so the
      // verb is checked only when there is one.
      if (paire) QCOMPARE(paire->verbe, QStringLiteral("venir"));
      QVERIFY(!TirePaireARevoir(paires, hasard, Temps::FuturSimple));
    }
    QVERIFY(!TirePaireARevoir({}, hasard));
  }
};

}  // namespace tempora

// No widget is used, so a plain QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(tempora::RegistreTest)
#include "exercices_registre_test.moc"
