// The results screen of a series.
#include "dialogue_bilan.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "temps.h"

namespace tempora {
namespace {

// Builds the results dialog of a series, wholly in the constructor. A first tree has a row for
// each exercise with its answers beneath, and a second shows the mistakes again under their kind.
// Texts are made from the BilanSerie on the spot and no reference to it is kept, so the caller may
// reset it once the dialog is built.
const QColor kCouleurJuste(0, 0, 255);
const QColor kCouleurFausse(192, 0, 0);

QString Titre(Temps temps) {
  return QString::fromStdString(TitreDuTemps(temps));
}

// Gives an unanswered person visible words; an empty cell would look like a display fault in
// either tree.
QString Donnee(const ReponseDonnee& reponse) {
  return reponse.donnee.isEmpty() ? QStringLiteral("(pas de réponse)") : reponse.donnee;
}

}  // namespace

DialogueBilan::DialogueBilan(const BilanSerie& bilan, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DialogueBilan"));
  setWindowTitle(QStringLiteral("Résultats de la série"));
  auto* colonne = new QVBoxLayout(this);

  m_score = new QLabel(QStringLiteral("Score : %1 / %2").arg(bilan.Score()).arg(bilan.Nombre()),
                       this);
  QFont grande = m_score->font();
  // Scales the inherited size instead of fixing one: a 10-point font gives a 16-point score.
  grande.setPointSizeF(grande.pointSizeF() * 1.6);
  grande.setBold(true);
  m_score->setFont(grande);
  colonne->addWidget(m_score);

  m_exercices = new QTreeWidget(this);
  m_exercices->setColumnCount(2);
  m_exercices->setHeaderLabels({QStringLiteral("Ta réponse"), QStringLiteral("La bonne réponse")});
  int numero = 0;
  for (const ExerciceJoue& exercice : bilan.Exercices()) {
    auto* ligne = new QTreeWidgetItem(m_exercices);
    // The number goes in first; the three texts are then replaced in a single pass, so a percent
    // sign in one of them cannot be taken for a placeholder.
    ligne->setText(0, QStringLiteral("%1. %2, %3 : %4")
                          .arg(++numero)
                          .arg(exercice.verbe, Titre(exercice.temps).toLower(),
                               exercice.Juste() ? QStringLiteral("juste")
                                                : QStringLiteral("à revoir")));
    ligne->setForeground(0, exercice.Juste() ? kCouleurJuste : kCouleurFausse);
    // Works only because the row already belongs to the tree. Without the span, this long line
    // would widen the first column, which is sized to its contents.
    ligne->setFirstColumnSpanned(true);
    for (const ReponseDonnee& reponse : exercice.reponses) {
      auto* personne = new QTreeWidgetItem(ligne, {Donnee(reponse), reponse.attendue});
      personne->setForeground(0, reponse.Juste() ? kCouleurJuste : kCouleurFausse);
    }
    // A wrong exercise opens on its answers: that is what the pupil came to see.
    ligne->setExpanded(!exercice.Juste());
  }
  m_exercices->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Stretch 3 here against 2 for the mistakes: of 100 spare pixels, this tree gets 60.
  colonne->addWidget(m_exercices, 3);

  colonne->addWidget(new QLabel(QStringLiteral("Les erreurs, par genre :"), this));
  m_erreurs = new QTreeWidget(this);
  m_erreurs->setColumnCount(2);
  m_erreurs->setHeaderLabels({QStringLiteral("Erreur"), QStringLiteral("La bonne réponse")});
  const auto parGenre = bilan.ErreursParGenre();
  // The cast relies on the kinds being numbered from 0 without a gap, in the order of the
  // ErreursParGenre counts.
  for (int g = 0; g < kNombreGenresErreur; ++g) {
    const auto genre = static_cast<GenreErreur>(g);
    if (parGenre[static_cast<std::size_t>(g)] == 0) continue;
    auto* ligne = new QTreeWidgetItem(m_erreurs);
    ligne->setText(0, QStringLiteral("%1 (%2)").arg(NomGenreErreur(genre)).arg(parGenre[static_cast<std::size_t>(g)]));
    ligne->setFirstColumnSpanned(true);
    // Goes through the whole series again for each kind present, so mistakes keep the order of the
    // exercises within their group.
    for (const ExerciceJoue& exercice : bilan.Exercices()) {
      for (const ReponseDonnee& reponse : exercice.reponses) {
        if (reponse.erreur == genre) new QTreeWidgetItem(ligne, {Donnee(reponse), reponse.attendue});
      }
    }
    ligne->setExpanded(true);
  }
  // No row means that every count was zero; the congratulation fills what would be an empty tree.
  if (m_erreurs->topLevelItemCount() == 0) {
    new QTreeWidgetItem(m_erreurs, {QStringLiteral("Aucune erreur : bravo !")});
  }
  m_erreurs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  colonne->addWidget(m_erreurs, 2);

  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  colonne->addWidget(boutons);
  resize(560, 520);
}

}  // namespace tempora
