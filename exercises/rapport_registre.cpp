// The teacher's report, read from the record by aggregate queries: the
// database does the counting, so that a class's whole year reads at once.
#include "rapport_registre.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "conjugue.h"

namespace tempora {
namespace {

// The pupil's exercises, or every exercise when the name is empty. The name is
// always a bound value; only these fixed texts are ever pasted into the SQL.
QString Filtre(const QString& eleve, const char* lien) {
  // Builds a report from a few grouped queries, run one after the other through the `execute`
  // lambda on one reused query object. This function adds the condition on the pupil and `execute`
  // binds the name under the same test, so placeholder and value come together or not at all.
  // Days, tenses and the total come from the first query, then verbs, mistakes and, for the class
  // only, pupils. A failing query ends the reading with its message in m_erreur.
  if (eleve.isEmpty()) return {};
  return QStringLiteral(" %1 e.eleve_id = (SELECT id FROM eleves WHERE nom = ?)")
      .arg(QLatin1String(lien));
}

}  // namespace

LectureRapport::LectureRapport(QString connexion, QString lieu)
    : m_connexion(std::move(connexion)), m_lieu(std::move(lieu)) {}

std::optional<RapportRegistre> LectureRapport::Lit(const QString& eleve) {
  RapportRegistre rapport;
  rapport.eleve = eleve;
  // `false` fetches the connection without trying to open it, so the caller must have opened it
  // already.
  QSqlQuery q(QSqlDatabase::database(m_connexion, false));
  q.setForwardOnly(true);
  const auto execute = [&](const QString& texte) {
    q.prepare(texte);
    if (!eleve.isEmpty()) q.addBindValue(eleve);
    if (q.exec()) return true;
    m_erreur =
        QStringLiteral("Le bilan ne peut être lu (%1) : %2").arg(m_lieu, q.lastError().text());
    return false;
  };

  if (!execute(QStringLiteral("SELECT SUBSTR(e.moment, 1, 10), e.temps, SUM(e.juste), COUNT(*) "
                              "FROM exercices e") +
               Filtre(eleve, "WHERE") +
               QStringLiteral(" GROUP BY SUBSTR(e.moment, 1, 10), e.temps "
                              "ORDER BY 1"))) {
    return std::nullopt;
  }
  while (q.next()) {
    const Reussite reussite{q.value(2).toInt(), q.value(3).toInt()};
    const QDate jour = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    // Rows come sorted by day, one per tense, so comparing with the last day is enough to merge
    // them. Rows of 3/4 and 1/2 for one day give 4/6 for that day, while each tense keeps its own
    // figures.
    if (rapport.parJour.empty() || rapport.parJour.back().jour != jour) {
      rapport.parJour.push_back({jour, {}});
    }
    rapport.parJour.back().reussite.Ajoute(reussite);
    rapport.ensemble.Ajoute(reussite);
    const int temps = q.value(1).toInt();
    // A tense number out of range still counts in the totals above, but would index outside
    // parTemps.
    if (temps >= 0 && temps < kNombreTemps) {
      rapport.parTemps[static_cast<std::size_t>(temps)].Ajoute(reussite);
    }
  }

  if (!execute(QStringLiteral("SELECT e.verbe, SUM(e.juste), COUNT(*) FROM exercices e") +
               Filtre(eleve, "WHERE") + QStringLiteral(" GROUP BY e.verbe"))) {
    return std::nullopt;
  }
  Conjugueur conjugueur;
  while (q.next()) {
    const QString verbe = q.value(0).toString();
    const Reussite reussite{q.value(1).toInt(), q.value(2).toInt()};
    // A verb the dictionary no longer knows still counts, but in no group.
    const std::string texte = verbe.toStdString();
    if (conjugueur.Conjugue(texte, Temps::PresentIndicatif) == ResultatModele::Conjugue) {
      rapport.parGroupe[static_cast<std::size_t>(conjugueur.Entete().groupe)].Ajoute(reussite);
    }
    if (reussite.justes < reussite.total) {
      rapport.verbesManques.push_back({verbe, reussite.total - reussite.justes, reussite.total});
    }
  }
  // The sort must precede the cut below, which keeps the most missed verbs. A verb at 3 out of 5
  // has 2 misses and comes before one at 9 out of 10; ties go by name.
  std::sort(rapport.verbesManques.begin(), rapport.verbesManques.end(),
            [](const VerbeManque& a, const VerbeManque& b) {
              return a.manques != b.manques ? a.manques > b.manques : a.verbe < b.verbe;
            });
  if (rapport.verbesManques.size() > kVerbesManquesRapport) {
    rapport.verbesManques.resize(kVerbesManquesRapport);
  }

  // The class's mistakes need no exercise: the join is only there to pick a pupil's.
  if (!execute(eleve.isEmpty()
                   ? QStringLiteral("SELECT r.genre, COUNT(*) FROM reponses r WHERE r.genre IS NOT "
                                    "NULL GROUP BY r.genre")
                   : QStringLiteral("SELECT r.genre, COUNT(*) FROM reponses r JOIN exercices e ON "
                                    "e.id = r.exercice_id WHERE r.genre IS NOT NULL") +
                         Filtre(eleve, "AND") + QStringLiteral(" GROUP BY r.genre"))) {
    return std::nullopt;
  }
  while (q.next()) {
    const int genre = q.value(0).toInt();
    if (genre >= 0 && genre < kNombreGenresErreur) {
      rapport.erreursParGenre[static_cast<std::size_t>(genre)] = q.value(1).toInt();
    }
  }

  if (eleve.isEmpty()) {
    // The left join keeps pupils without exercises. Their single joined row has a null id, so
    // COUNT(e.id) gives 0 where COUNT(*) would give 1, and COALESCE turns the null sum into 0.
    if (!execute(
            QStringLiteral("SELECT p.nom, COALESCE(SUM(e.juste), 0), COUNT(e.id) FROM eleves p "
                           "LEFT JOIN exercices e ON e.eleve_id = p.id GROUP BY p.nom "
                           "ORDER BY p.nom"))) {
      return std::nullopt;
    }
    while (q.next()) {
      rapport.parEleve.push_back({q.value(0).toString(), {q.value(1).toInt(), q.value(2).toInt()}});
    }
  }
  m_erreur.clear();
  return rapport;
}

}  // namespace tempora
