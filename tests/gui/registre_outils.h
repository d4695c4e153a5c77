// What the record tests share: the PostgreSQL server that scripts/serveur_pg.sh
// starts (named by its TEMPORA_PG_* variables), emptied between tests, and a record
// opened on it or on a fresh SQLite file.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QtTest>
#include <memory>

#include "registre.h"

namespace tempora {

inline ServeurRegistre ServeurDesTests() {
  return {qEnvironmentVariable("TEMPORA_PG_HOTE"), qEnvironmentVariableIntValue("TEMPORA_PG_PORT"),
          qEnvironmentVariable("TEMPORA_PG_BASE"), qEnvironmentVariable("TEMPORA_PG_UTILISATEUR")};
}

// Empties the test server's database, so that each test starts from nothing.
inline void VideServeur() {
  const ServeurRegistre serveur = ServeurDesTests();
  {
    QSqlDatabase base =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("menage"));
    base.setHostName(serveur.hote);
    base.setPort(serveur.port);
    base.setDatabaseName(serveur.base);
    base.setUserName(serveur.utilisateur);
    QVERIFY(base.open());
    QSqlQuery q(base);
    QVERIFY(
        q.exec(QStringLiteral("DROP TABLE IF EXISTS reponses, exercices, eleves, meta CASCADE")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("menage"));
}

// The record of a test row: the emptied test server (null without one), or the
// SQLite file `fichier`.
inline std::unique_ptr<Registre> OuvreRegistreDeTest(bool serveur, const QString& fichier) {
  auto registre = std::make_unique<Registre>();
  if (serveur) {
    if (qEnvironmentVariableIsEmpty("TEMPORA_PG_HOTE")) return nullptr;
    VideServeur();
    registre->OuvreServeur(ServeurDesTests(), QString());
  } else {
    registre->OuvreFichier(fichier);
  }
  return registre;
}

}  // namespace tempora
