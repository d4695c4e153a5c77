// The main window's verb-list, printing and PDF export commands.
#include "liste_impression.h"

#include <QAction>
#include <QMenu>

#include "attente.h"
#include "f_ressou.h"
#include "fenetre_principale.h"
#include "impression_verbe.h"
#include "listverb.h"
#include "reglages.h"

namespace tempora::affichage {

// The print job's view of the main window.
class ListeEtImpression::Fenetre : public FenetreImpression {
 public:
  // Adapter that lets the print job act on the window through the FenetreImpression interface. The
  // Conjugaison arguments below go unused because the job is built on the window's own state.
  explicit Fenetre(FenetrePrincipale& principale) : m_principale(principale) {}

  void MarqueTemps(Conjugaison&, Temps temps) override { m_principale.MarqueTempsImprime(temps); }
  void AffichePresent(Conjugaison&) override { m_principale.MontreTemps(Temps::PresentIndicatif); }
  QWidget* Parent() override { return &m_principale; }
  BandeAttente* Attente() override { return m_principale.Attente(); }

 private:
  FenetrePrincipale& m_principale;
};

// m_impression receives *m_fenetre, so m_fenetre must stay declared before it: members are built
// in declaration order and destroyed in reverse.
ListeEtImpression::ListeEtImpression(FenetrePrincipale& principale)
    : QObject(&principale),
      m_principale(principale),
      m_fenetre(std::make_unique<Fenetre>(principale)),
      m_impression(std::make_unique<ImpressionVerbe>(principale.Etat(), *m_fenetre)) {
  connect(&principale, &FenetrePrincipale::ListeDemandee, this,
          &ListeEtImpression::OuvreListeVerbes);
  connect(&principale, &FenetrePrincipale::ImpressionDemandee, this,
          &ListeEtImpression::ImprimeVerbe);

  m_exportePdf = new QAction(QStringLiteral("Exporter en PDF…"), &principale);
  m_exportePdf->setObjectName(QStringLiteral("M_ExportePdf"));
  // Takes the present state once; the ImpressionActivee connection below carries the later
  // changes.
  m_exportePdf->setEnabled(principale.ImpressionPossible());
  principale.AjouteAFichier(m_exportePdf);
  connect(m_exportePdf, &QAction::triggered, this, &ListeEtImpression::ExportePdf);
  connect(&principale, &FenetrePrincipale::ImpressionActivee, m_exportePdf, &QAction::setEnabled);
}

ListeEtImpression::~ListeEtImpression() = default;

void ListeEtImpression::OuvreListeVerbes() {
  Conjugaison& etat = m_principale.Etat();
  // The current tense is withdrawn before the index moves, otherwise the next tense would be the
  // one removed. The modulo wraps the last index, kNombreTemps - 1, back to 0.
  etat.TempsChoisi.Retire(TempsDIndice(etat.IndiceTemps));
  etat.IndiceTemps = (etat.IndiceTemps + 1) % kNombreTemps;
  const std::optional<QString> verbe =
      ChoisitDansListe(ModeListe::Conjugaison, FondTheme(ReglagesCourants().CouleurChoisie),
                       m_principale.Attente(), &m_principale);
  // No choice, or an empty one, leaves the field as it was. The check that follows looks at the
  // field and not at the choice, so a verb typed beforehand is still verified.
  if (verbe && !verbe->isEmpty()) m_principale.SaisitVerbe(*verbe);
  if (!m_principale.TexteSaisi().isEmpty()) m_principale.VerifieVerbe();
}

void ListeEtImpression::ImprimeVerbe() { m_impression->ImprimeVerbe(); }

void ListeEtImpression::ExportePdf() { m_impression->ExportePdf(); }

}  // namespace tempora::affichage
