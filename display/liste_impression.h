// The verb-list window, verb printing and the PDF export, answering the main window's requests.
#pragma once

#include <QObject>
#include <memory>

class QAction;

namespace tempora {
class ImpressionVerbe;
}  // namespace tempora

namespace tempora::affichage {

class FenetrePrincipale;

// A child of the main window: opens the verb-list window on "Liste des
// verbes", prints on "Imprimer le verbe" (each tense through the window's
// MontreTemps), and adds "Exporter en PDF…" to the Fichier menu, usable
// whenever "Imprimer le verbe" is.
class ListeEtImpression : public QObject {
  Q_OBJECT

 public:
  explicit ListeEtImpression(FenetrePrincipale& fenetre);
  ~ListeEtImpression() override;

  QAction* M_ExportePdf() const { return m_exportePdf; }

  // The opening steps of the verb-list window (OuvreListeVerbes): the tense
  // index moves on so that the présent is drawn again, the window is shown
  // over the wait strip, then the verb field is checked.
  void OuvreListeVerbes();
  void ImprimeVerbe();
  void ExportePdf();

 private:
  class Fenetre;

  FenetrePrincipale& m_principale;
  std::unique_ptr<Fenetre> m_fenetre;
  std::unique_ptr<ImpressionVerbe> m_impression;
  QAction* m_exportePdf;
};

}  // namespace tempora::affichage
