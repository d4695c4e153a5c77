// The verb given on the command line: shown once the usual opening has reached the open book.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace tempora::affichage {
class FenetrePrincipale;
}

namespace tempora::app {

// Waits for the first idle page of `fenetre` (open book, verb field shown, pages at rest), then
// types `verbe` into the verb field and validates it, as a pupil would: a known verb is shown at
// the présent de l'indicatif, an unknown one gets the usual "VERBE INCONNU !" message. Acts once,
// then deletes itself.
class VerbeAuDemarrage : public QObject {
  Q_OBJECT

 public:
  VerbeAuDemarrage(affichage::FenetrePrincipale& fenetre, const QString& verbe);

 private:
  void EssaieDeValider();

  QPointer<affichage::FenetrePrincipale> m_fenetre;
  QString m_verbe;
  QMetaObject::Connection m_attente;
};

}  // namespace tempora::app
