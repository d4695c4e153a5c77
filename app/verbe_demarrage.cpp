// Showing the command line's verb after the opening.
#include "verbe_demarrage.h"

#include <QEvent>
#include <QTimer>

#include "champ_verbe.h"
#include "f_conjug.h"

namespace tempora::app {

VerbeAuDemarrage::VerbeAuDemarrage(affichage::F_CONJUG& fenetre, const QString& verbe)
    : QObject(&fenetre), m_fenetre(&fenetre), m_verbe(verbe.trimmed().toLower()) {
  fenetre.Texte1->installEventFilter(this);
}

bool VerbeAuDemarrage::eventFilter(QObject* objet, QEvent* evenement) {
  // The field is shown at the end of the flight to the idle page, then cleared: act after that.
  if (evenement->type() == QEvent::Show) {
    QTimer::singleShot(0, this, &VerbeAuDemarrage::EssaieDeValider);
  }
  return QObject::eventFilter(objet, evenement);
}

void VerbeAuDemarrage::EssaieDeValider() {
  affichage::F_CONJUG& fenetre = *m_fenetre;
  const bool repos = fenetre.Livre() == affichage::EtatLivre::LivreOuvert && !fenetre.EnVol() &&
                     !fenetre.ExerciceOuvert() && fenetre.Texte1->isVisible() &&
                     fenetre.Texte1->text().isEmpty();
  if (!repos) return;
  fenetre.Texte1->removeEventFilter(this);
  fenetre.Texte1->setText(m_verbe);
  deleteLater();
  fenetre.VerifieVerbe();
}

}  // namespace tempora::app
