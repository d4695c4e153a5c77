// The pupils' record over Qt SQL.
#include "registre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "rapport_registre.h"

namespace tempora {
namespace {

// The schema of version 1, which a version-2 program still reads and upgrades.
QStringList SchemaVersion1(bool postgres) {
  // Keeps pupils, exercises and answers in one SQL database, either a SQLite file or a PostgreSQL
  // server. OuvreFichier or OuvreServeur closes what was open, adds a connection under this
  // object's name and ends in Prepare, which brings the schema up to date. Only then is m_ouvert
  // set, and the reads and writes return at once without it. Methods fetch the connection by name
  // instead of storing a handle. Recording and deleting each run in one transaction, rolled back
  // when a statement fails.
  const QString cle =
      postgres ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
  // `id` fills itself on both databases, and the inserts rely on that by not giving one. `juste`
  // holds 0 or 1, so SUM(juste) counts the successes.
  return {
      QStringLiteral("CREATE TABLE eleves (id %1, nom VARCHAR(200) NOT NULL UNIQUE)").arg(cle),
      QStringLiteral("CREATE TABLE exercices (id %1, eleve_id INTEGER NOT NULL REFERENCES "
                     "eleves(id), moment VARCHAR(30) NOT NULL, verbe VARCHAR(100) NOT NULL, "
                     "temps INTEGER NOT NULL, niveau INTEGER NOT NULL, juste INTEGER NOT NULL)")
          .arg(cle),
      QStringLiteral("CREATE INDEX exercices_eleve ON exercices (eleve_id, moment)"),
  };
}

// What version 2 adds: the time taken and each person's answer.
QStringList MigrationVersion2() {
  // The default gives exercises stored under version 1 a duration of 0. `genre` may be null, for
  // an answer without a mistake.
  return {
      QStringLiteral("ALTER TABLE exercices ADD COLUMN duree_ms INTEGER NOT NULL DEFAULT 0"),
      QStringLiteral("CREATE TABLE reponses (exercice_id INTEGER NOT NULL REFERENCES "
                     "exercices(id), personne INTEGER NOT NULL, donnee VARCHAR(200) NOT NULL, "
                     "attendue VARCHAR(200) NOT NULL, juste INTEGER NOT NULL, genre INTEGER)"),
      QStringLiteral("CREATE INDEX reponses_exercice ON reponses (exercice_id)"),
  };
}

// What version 3 adds: indexes that let the teacher's report count a class's
// mistakes and verbs without sorting every row.
QStringList MigrationVersion3() {
  // The indexes hold the columns that the class-wide counts read: verbe and juste suffice for the
  // successes per verb.
  return {
      QStringLiteral("CREATE INDEX reponses_genre ON reponses (genre, exercice_id)"),
      QStringLiteral("CREATE INDEX exercices_verbe ON exercices (verbe, juste)"),
      QStringLiteral("CREATE INDEX exercices_jour ON exercices (moment, temps, juste)"),
  };
}

// Numbers the connections so that two records get different names, such as registre-1 and
// registre-2; adding a connection under a name already in use would replace the first.
int CompteurConnexions = 0;

}  // namespace

// The environment variable wins over the file. A missing file, or none named, gives an empty
// password without a warning; a file that is refused or can't be opened also fills `erreur`,
// unless that is null.
QString MotDePasseServeur(const QString& fichier, QString* erreur) {
  const QByteArray environnement = qgetenv("TEMPORA_PG_MOT_DE_PASSE");
  if (!environnement.isEmpty()) return QString::fromUtf8(environnement);
  if (fichier.isEmpty() || !QFileInfo::exists(fichier)) return {};
  const QFileInfo info(fichier);
  const auto autres = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                      QFileDevice::WriteOther;
  // One of the four bits is enough to refuse the file: mode 640 sets ReadGroup and is refused,
  // while 600 sets none of them and passes.
  if (info.permissions() & autres) {
    if (erreur != nullptr) {
      *erreur = QStringLiteral(
                    "Le fichier du mot de passe « %1 » est lisible par d'autres "
                    "utilisateurs : il n'est pas utilisé (chmod 600).")
                    .arg(QDir::toNativeSeparators(fichier));
    }
    return {};
  }
  QFile lecture(fichier);
  if (!lecture.open(QIODevice::ReadOnly)) {
    if (erreur != nullptr) {
      *erreur = QStringLiteral("Le fichier du mot de passe « %1 » ne peut être lu : %2")
                    .arg(QDir::toNativeSeparators(fichier), lecture.errorString());
    }
    return {};
  }
  // Only the first line counts, and trimming removes its line break along with any spaces around
  // the password.
  return QString::fromUtf8(lecture.readLine()).trimmed();
}

Registre::Registre() : m_connexion(QStringLiteral("registre-%1").arg(++CompteurConnexions)) {}

Registre::~Registre() { Ferme(); }

void Registre::Ferme() {
  m_ouvert = false;
  if (!QSqlDatabase::contains(m_connexion)) return;
  {
    // The handle has to leave this inner scope before removeDatabase, which expects no
    // QSqlDatabase object to be still using the connection.
    QSqlDatabase base = QSqlDatabase::database(m_connexion, false);
    base.close();
  }
  QSqlDatabase::removeDatabase(m_connexion);
}

// Returns false so that callers can fail in one statement; m_lieu must already be set. The three
// texts go in through one arg call, so a %1 inside a path or a driver's text is left alone.
bool Registre::Echec(const QString& quoi, const QString& detail) {
  m_erreur = QStringLiteral("Les résultats ne peuvent être enregistrés (%1, %2) : %3")
                 .arg(quoi, m_lieu, detail);
  return false;
}

bool Registre::OuvreFichier(const QString& chemin) {
  // Closing first frees the connection name for addDatabase and clears m_ouvert, which stays false
  // unless Prepare succeeds.
  Ferme();
  m_postgres = false;
  m_lieu = QDir::toNativeSeparators(chemin);
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    return Echec(QStringLiteral("ouverture"), QStringLiteral("le pilote SQLite de Qt manque"));
  }
  // SQLite creates a missing file but not its folder.
  if (!QDir().mkpath(QFileInfo(chemin).absolutePath())) {
    return Echec(QStringLiteral("ouverture"), QStringLiteral("le dossier ne peut être créé"));
  }
  QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connexion);
  base.setDatabaseName(chemin);
  // Another program holding the file gets two seconds before this one gives up.
  base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
  if (!base.open()) return Echec(QStringLiteral("ouverture"), base.lastError().text());
  return Prepare();
}

bool Registre::OuvreServeur(const ServeurRegistre& serveur, const QString& motDePasse) {
  Ferme();
  m_postgres = true;
  m_lieu = QStringLiteral("serveur %1, base %2").arg(serveur.hote, serveur.base);
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
    return Echec(QStringLiteral("connexion"), QStringLiteral("le pilote PostgreSQL de Qt manque"));
  }
  QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connexion);
  base.setHostName(serveur.hote);
  base.setPort(serveur.port);
  base.setDatabaseName(serveur.base);
  base.setUserName(serveur.utilisateur);
  base.setPassword(motDePasse);
  // Limits the wait for a silent server to about three seconds, during which open blocks its
  // caller.
  base.setConnectOptions(QStringLiteral("connect_timeout=3"));
  if (!base.open()) {
    // The driver's text may quote the connection string: only its first line is kept.
    return Echec(QStringLiteral("connexion"), base.lastError().databaseText().section('\n', 0, 0));
  }
  return Prepare();
}

bool Registre::Prepare() {
  QSqlDatabase base = QSqlDatabase::database(m_connexion, false);
  QSqlQuery q(base);
  // These settings come before the transaction below because SQLite can't switch to WAL inside
  // one.
  if (!m_postgres) {
    // A power cut loses at most the last exercise; the file is never left half written.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  }
  if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS meta (cle VARCHAR(40) PRIMARY KEY, "
                             "valeur VARCHAR(40) NOT NULL)"))) {
    return Echec(QStringLiteral("ouverture"), q.lastError().text());
  }
  // -1 is a failed read and 0 a database without a version row. A version above this program's is
  // refused before the pupils' tables are touched.
  const int version = VersionSchema();
  if (version < 0) return Echec(QStringLiteral("ouverture"), m_erreur);
  if (version > kVersionSchema) {
    return Echec(QStringLiteral("ouverture"),
                 QStringLiteral("le registre vient d'une version plus récente du programme "
                                "(schéma %1)")
                     .arg(version));
  }
  // The steps add up from the stored version: 0 runs all three lists, 1 the last two, 2 only the
  // last. They share one transaction with the version number, so a failed step leaves the old
  // schema and the old number together.
  if (version < kVersionSchema) {
    if (!base.transaction()) return Echec(QStringLiteral("mise à jour"), base.lastError().text());
    QStringList etapes;
    if (version < 1) etapes << SchemaVersion1(m_postgres);
    if (version < 2) etapes << MigrationVersion2();
    if (version < 3) etapes << MigrationVersion3();
    for (const QString& etape : std::as_const(etapes)) {
      if (!q.exec(etape)) {
        const QString detail = q.lastError().text();
        base.rollback();
        return Echec(QStringLiteral("mise à jour"), detail);
      }
    }
    q.prepare(version == 0 ? QStringLiteral("INSERT INTO meta (cle, valeur) VALUES ('version', ?)")
                           : QStringLiteral("UPDATE meta SET valeur = ? WHERE cle = 'version'"));
    q.addBindValue(QString::number(kVersionSchema));
    if (!q.exec() || !base.commit()) {
      const QString detail = q.lastError().text();
      base.rollback();
      return Echec(QStringLiteral("mise à jour"), detail);
    }
  }
  m_ouvert = true;
  m_erreur.clear();
  return true;
}

int Registre::VersionSchema() {
  QSqlQuery q(QSqlDatabase::database(m_connexion, false));
  if (!q.exec(QStringLiteral("SELECT valeur FROM meta WHERE cle = 'version'"))) {
    m_erreur = q.lastError().text();
    return -1;
  }
  return q.next() ? q.value(0).toString().toInt() : 0;
}

// Pupil, exercise and answers go in as one transaction: if an answer fails, a pupil added for this
// exercise disappears too. When the record is not open, false comes back and m_erreur is left as
// it was.
bool Registre::EnregistreExercice(const QString& eleve, const ExerciceJoue& exercice,
                                  const QDateTime& moment, int dureeMs) {
  if (!m_ouvert) return false;
  QSqlDatabase base = QSqlDatabase::database(m_connexion, false);
  if (!base.transaction()) return Echec(QStringLiteral("écriture"), base.lastError().text());
  QSqlQuery q(base);
  const auto abandonne = [&] {
    const QString detail = q.lastError().text();
    base.rollback();
    return Echec(QStringLiteral("écriture"), detail);
  };
  q.prepare(QStringLiteral("SELECT id FROM eleves WHERE nom = ?"));
  q.addBindValue(eleve);
  if (!q.exec()) return abandonne();
  QVariant idEleve;
  if (q.next()) {
    idEleve = q.value(0);
  } else {
    q.prepare(QStringLiteral("INSERT INTO eleves (nom) VALUES (?)"));
    q.addBindValue(eleve);
    if (!q.exec()) return abandonne();
    idEleve = q.lastInsertId();
  }
  q.prepare(
      QStringLiteral("INSERT INTO exercices (eleve_id, moment, verbe, temps, niveau, juste, "
                     "duree_ms) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  q.addBindValue(idEleve);
  // UTC text in ISO form sorts in time order, which Historique relies on, and its first ten
  // characters are the day the report groups by.
  q.addBindValue(moment.toUTC().toString(Qt::ISODateWithMs));
  q.addBindValue(exercice.verbe);
  q.addBindValue(static_cast<int>(exercice.temps));
  q.addBindValue(exercice.niveau);
  q.addBindValue(exercice.Juste() ? 1 : 0);
  q.addBindValue(dureeMs);
  if (!q.exec()) return abandonne();
  const QVariant idExercice = q.lastInsertId();
  q.prepare(
      QStringLiteral("INSERT INTO reponses (exercice_id, personne, donnee, attendue, juste, "
                     "genre) VALUES (?, ?, ?, ?, ?, ?)"));
  // The statement is prepared once and run for each answer. Values bind by position, so their
  // order must follow the column list.
  for (const ReponseDonnee& reponse : exercice.reponses) {
    q.addBindValue(idExercice);
    q.addBindValue(reponse.personne);
    q.addBindValue(reponse.donnee);
    q.addBindValue(reponse.attendue);
    q.addBindValue(reponse.Juste() ? 1 : 0);
    // An answer without a mistake stores a null integer, which the report's count of mistakes
    // leaves out.
    q.addBindValue(reponse.erreur ? QVariant(static_cast<int>(*reponse.erreur))
                                  : QVariant(QMetaType::fromType<int>()));
    if (!q.exec()) return abandonne();
  }
  if (!base.commit()) return abandonne();
  m_erreur.clear();
  return true;
}

// An empty list can mean no pupils, a closed record or a failed query; only the last of these
// writes m_erreur.
QStringList Registre::Eleves() {
  QStringList noms;
  if (!m_ouvert) return noms;
  QSqlQuery q(QSqlDatabase::database(m_connexion, false));
  if (!q.exec(QStringLiteral("SELECT nom FROM eleves ORDER BY nom"))) {
    Echec(QStringLiteral("lecture"), q.lastError().text());
    return noms;
  }
  while (q.next()) noms << q.value(0).toString();
  return noms;
}

std::vector<IssueExercice> Registre::Historique(const QString& eleve) {
  std::vector<IssueExercice> issues;
  if (!m_ouvert) return issues;
  QSqlQuery q(QSqlDatabase::database(m_connexion, false));
  // The id breaks ties between exercises that share a moment, so the order stays the same from one
  // read to the next.
  q.prepare(
      QStringLiteral("SELECT e.verbe, e.temps, e.juste FROM exercices e JOIN eleves p ON "
                     "p.id = e.eleve_id WHERE p.nom = ? ORDER BY e.moment, e.id"));
  q.addBindValue(eleve);
  if (!q.exec()) {
    Echec(QStringLiteral("lecture"), q.lastError().text());
    return issues;
  }
  while (q.next()) {
    const int temps = q.value(1).toInt();
    // Rows with a tense number out of range are left out, so TempsDIndice receives only valid
    // indexes.
    if (temps < 0 || temps >= kNombreTemps) continue;
    issues.push_back({q.value(0).toString(), TempsDIndice(temps), q.value(2).toInt() != 0});
  }
  return issues;
}

bool Registre::EffaceEleve(const QString& eleve) {
  if (!m_ouvert) return false;
  QSqlDatabase base = QSqlDatabase::database(m_connexion, false);
  if (!base.transaction()) return Echec(QStringLiteral("effacement"), base.lastError().text());
  QSqlQuery q(base);
  // The order matters: answers refer to exercises and exercises to pupils, and both inner selects
  // look up the pupil's name, so that row must go last. A name that is not stored deletes nothing
  // and still returns true.
  const QStringList etapes = {
      QStringLiteral("DELETE FROM reponses WHERE exercice_id IN (SELECT e.id FROM exercices e "
                     "JOIN eleves p ON p.id = e.eleve_id WHERE p.nom = ?)"),
      QStringLiteral(
          "DELETE FROM exercices WHERE eleve_id IN (SELECT id FROM eleves WHERE nom = ?)"),
      QStringLiteral("DELETE FROM eleves WHERE nom = ?"),
  };
  for (const QString& etape : etapes) {
    q.prepare(etape);
    q.addBindValue(eleve);
    if (!q.exec()) {
      const QString detail = q.lastError().text();
      base.rollback();
      return Echec(QStringLiteral("effacement"), detail);
    }
  }
  if (!base.commit()) return Echec(QStringLiteral("effacement"), base.lastError().text());
  return true;
}

// A failed query leaves the record open for another try; the reader's message, empty on success,
// replaces m_erreur.
std::optional<RapportRegistre> Registre::Rapport(const QString& eleve) {
  if (!m_ouvert) return std::nullopt;
  LectureRapport lecture(m_connexion, m_lieu);
  std::optional<RapportRegistre> rapport = lecture.Lit(eleve);
  m_erreur = lecture.Erreur();
  return rapport;
}

}  // namespace tempora
