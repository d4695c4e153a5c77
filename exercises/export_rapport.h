// The teacher's report as rows (the same on the screen, in the CSV file and in
// the PDF), its two exports, and the whole-or-nothing write they share.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "registre.h"

namespace tempora {

struct LigneRapport {
  QString rubrique;  // "Ensemble", "Élève", "Temps", "Groupe", "Verbe manqué", "Erreur", "Jour"
  QString element;
  std::optional<Reussite> reussite;
  std::optional<int> erreurs;  // verbs: times missed; kinds of mistake: wrong answers
};

// "Bilan de la classe" or "Bilan de Léa".
QString TitreRapport(const RapportRegistre& rapport);
// The rows, rubric after rubric; empty rubrics (a tense never asked) are left out.
std::vector<LigneRapport> LignesRapport(const RapportRegistre& rapport);
// "66,7 %", or "–" when nothing was done.
QString TexteTaux(Reussite reussite);

// A CSV file that a French spreadsheet opens as it is: UTF-8 with its byte
// order mark, ';' between fields, decimal commas, CRLF line ends, fields
// quoted when they hold a separator, a quote or a line end, and a text that a
// spreadsheet would take for a formula kept as text.
QByteArray RapportEnCsv(const RapportRegistre& rapport);
// An A4 PDF: title, the progress plot, then the rows, over as many pages as
// they need.
QByteArray RapportEnPdf(const RapportRegistre& rapport);

// Writes `contenu` as `chemin`, whole or not at all. False with `erreur` (a
// French sentence naming the file) when it was not written: a folder or a
// special file there, no room, no right to write.
bool EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString* erreur);

}  // namespace tempora
