// The pupils' record: every exercise of every series, kept in a database through
// Qt SQL, a SQLite file on one machine or a PostgreSQL server for a school. The
// same schema and statements serve both; every value a user typed goes in as a
// bound value. A failure is a value (Ok() false and a French message naming
// where): the exercises go on without the record.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "bilan_serie.h"
#include "valeurs.h"

namespace tempora {

// Where a school's server is; the password is never stored with these.
struct ServeurRegistre {
  QString hote;  // a host name, or a socket folder
  int port = 5432;
  QString base;
  QString utilisateur;
};

// The password of `serveur`: $TEMPORA_PG_MOT_DE_PASSE when set, else the first
// line of `fichier` when only its owner may read it (a file others can read is
// refused, with `erreur` saying so). Empty when there is none.
QString MotDePasseServeur(const QString& fichier, QString* erreur);

// One outcome of the history of a pupil, oldest first.
struct IssueExercice {
  QString verbe;
  Temps temps = Temps::PresentIndicatif;
  bool juste = false;
};

// Exercises done, and how many of them with every person right.
struct Reussite {
  int justes = 0;
  int total = 0;
  void Ajoute(Reussite autre) {
    justes += autre.justes;
    total += autre.total;
  }
};

struct JourRapport {
  QDate jour;  // UTC, as the moments are stored
  Reussite reussite;
};

struct VerbeManque {
  QString verbe;
  int manques = 0;
  int total = 0;
};

struct EleveRapport {
  QString nom;
  Reussite reussite;
};

// How many verbs the report lists as most missed.
inline constexpr int kVerbesManquesRapport = 10;

// The teacher's report on one pupil, or on the whole class.
struct RapportRegistre {
  QString eleve;  // empty: the class
  Reussite ensemble;
  std::vector<JourRapport> parJour;  // oldest first, days with exercises only
  std::array<Reussite, kNombreTemps> parTemps{};
  std::array<Reussite, 4> parGroupe{};  // indexed by GroupeVerbe
  std::array<int, kNombreGenresErreur> erreursParGenre{};  // wrong answers, by GenreErreur
  // Verbs missed at least once, most missed first (then by name), at most
  // kVerbesManquesRapport.
  std::vector<VerbeManque> verbesManques;
  std::vector<EleveRapport> parEleve;  // the class report only, by name
};

class Registre {
 public:
  // The schema this program writes; older files are brought up to it.
  static constexpr int kVersionSchema = 3;

  Registre();
  ~Registre();
  Registre(const Registre&) = delete;
  Registre& operator=(const Registre&) = delete;

  // Opens (creating the file and its folder when needed) and migrates.
  bool OuvreFichier(const QString& chemin);
  bool OuvreServeur(const ServeurRegistre& serveur, const QString& motDePasse);
  void Ferme();

  bool Ok() const { return m_ouvert; }
  // What failed last and where, in French; empty after a success.
  const QString& Erreur() const { return m_erreur; }
  int VersionSchema();

  // Stores one exercise of `eleve` (the name is created on first use) in one
  // transaction: all of it or nothing.
  bool EnregistreExercice(const QString& eleve, const ExerciceJoue& exercice,
                          const QDateTime& moment, int dureeMs);

  // The class list, in alphabetical order.
  QStringList Eleves();
  // The pupil's outcomes, oldest first.
  std::vector<IssueExercice> Historique(const QString& eleve);
  // Removes a pupil and everything stored for them.
  bool EffaceEleve(const QString& eleve);
  // The report on `eleve`, or on the class when it is empty; nullopt when the
  // record cannot be read (Erreur says why). A name not in the record gives
  // an empty report.
  std::optional<RapportRegistre> Rapport(const QString& eleve);

 private:
  bool Prepare();
  bool Echec(const QString& quoi, const QString& detail);

  QString m_connexion;
  QString m_lieu;  // the file, or the server, as the messages name it
  bool m_ouvert = false;
  bool m_postgres = false;
  QString m_erreur;
};

}  // namespace tempora
