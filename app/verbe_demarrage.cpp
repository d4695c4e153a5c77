// Showing the command line's verb after the opening.
#include "verbe_demarrage.h"

#include <QTimer>

#include "fenetre_principale.h"

namespace tempora::app {

VerbeAuDemarrage::VerbeAuDemarrage(affichage::FenetrePrincipale& fenetre, const QString& verbe)
    : QObject(&fenetre), m_fenetre(&fenetre), m_verbe(verbe.trimmed().toLower()) {
  // The idle page is ready at the end of the flight: act after that.
  m_attente = connect(&fenetre, &affichage::FenetrePrincipale::PageDeRepos, this,
                      [this] { QTimer::singleShot(0, this, &VerbeAuDemarrage::EssaieDeValider); });
}

void VerbeAuDemarrage::EssaieDeValider() {
  affichage::FenetrePrincipale& fenetre = *m_fenetre;
  if (!fenetre.AuRepos()) return;
  disconnect(m_attente);
  fenetre.SaisitVerbe(m_verbe);
  deleteLater();
  fenetre.VerifieVerbe();
}

}  // namespace tempora::app
