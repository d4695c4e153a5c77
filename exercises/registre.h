// The pupils' record: every exercise of every series, kept in a database through
// Qt SQL, a SQLite file on one machine or a PostgreSQL server for a school. The
// same schema and statements serve both; every value a user typed goes in as a
// bound value. A failure is a value (Ok() false and a French message naming
// where): the exercises go on without the record.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "bilan_serie.h"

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

class Registre {
 public:
  // The schema this program writes; older files are brought up to it.
  static constexpr int kVersionSchema = 2;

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
