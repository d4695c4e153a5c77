// The teacher's report, read from an open record by aggregate queries.
#pragma once

#include <QString>
#include <optional>

#include "registre.h"

namespace tempora {

// Reads reports through the record's database connection `connexion`; `lieu` names the file or
// the server in its messages.
class LectureRapport {
 public:
  LectureRapport(QString connexion, QString lieu);

  // The report on `eleve`, or on the class when it is empty; nullopt when a query fails
  // (Erreur says why). A name not in the record gives an empty report.
  std::optional<RapportRegistre> Lit(const QString& eleve);
  // Empty after a success.
  const QString& Erreur() const { return m_erreur; }

 private:
  QString m_connexion;
  QString m_lieu;
  QString m_erreur;
};

}  // namespace tempora
