// The main window's keyboard and pointer, seen before its controls: Enter on
// "Cliquez ici !", the arrow keys among the tenses, the keyboard given back
// after a menu, the buttons' bubble hidden when the pointer crosses the book.
#pragma once

#include <QObject>

class QMainWindow;
class QPushButton;

namespace tempora::affichage {

class ChampVerbe;
class ConsultationVerbe;
class EtatsLivre;
class PageEcran;
class PanneauTemps;
class RangeeBoutons;

// The window's controls it reads or gives the keyboard to, all owned by the window.
struct VueClavier {
  QMainWindow* fenetre;
  QPushButton* ouvrir;
  ChampVerbe* champ;
  PageEcran* page;
  PanneauTemps* panneau;
  RangeeBoutons* boutons;
  ConsultationVerbe* consultation;
  const EtatsLivre* etats;
};

class ClavierFenetre : public QObject {
  Q_OBJECT

 public:
  explicit ClavierFenetre(const VueClavier& vue);
  ~ClavierFenetre() override;

  // The pointer moved over the book: the bubble goes, except during start-up.
  void SourisSurLivre();
  // A menu has closed: the keyboard back to the verb field, or to the window.
  void RendLeClavier();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  VueClavier m_vue;
};

}  // namespace tempora::affichage
