// The book: its picture for each state, the mouse over it, and the flight of the pages back to the
// idle page.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace tempora::affichage {

// Which picture lies on the book surface.
enum class EtatLivre { Couverture, PageTitre, LivreOuvert, Exercice };

// A picture of a page taken for the flight. It keeps its colours while the
// book surface is disabled (a label would grey its picture out).
class CopiePage : public QWidget {
  Q_OBJECT

 public:
  explicit CopiePage(QWidget* parent = nullptr);
  void setPixmap(const QPixmap& image);
  void clear();
  const QPixmap& pixmap() const { return m_image; }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  QPixmap m_image;
};

class Livre : public QWidget {
  Q_OBJECT

 public:
  explicit Livre(QWidget* parent = nullptr);

  // Clears the surface and draws the picture of `etat` at the colour depth of
  // the settings (the exercise screen draws its own picture).
  void Dessine(EtatLivre etat);
  EtatLivre Etat() const { return m_etat; }
  const QPixmap& Image() const { return m_image; }

  // Before a flight: pictures of the right-hand page (when `pageDroite`) and
  // of the left-hand one (when `panneau` is visible) are put over them, and
  // `panneau` is hidden.
  void PrendCopies(QWidget* panneau, bool pageDroite);
  // The copies fly to the upper right and the upper left, `panneau` with the
  // left one. The hidden panel is the clock: a flight lasts 10 ms for each
  // step of 60 pixels its left edge takes to pass kFinDuVol, none when it is
  // already past (out of sight), and Atterrit is then emitted at once.
  void Envole(QWidget* panneau);
  bool EnVol() const { return m_vol.state() == QAbstractAnimation::Running; }
  // Steps of the last flight (8 from the panel's place on the book).
  int PasDuDernierVol() const { return m_pasDernierVol; }
  // Ends a flight at once where it stands (the exercise screen takes the book).
  void TermineLeVol();

 signals:
  void SourisBouge();
  void MenuDemande(const QPoint& global);
  // A flight of at least one step has started (its sound).
  void Decolle();
  // The flight is over: the copies are gone, the panel is back at its place, hidden.
  void Atterrit();

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  // A control of the book hidden or disabled with the focus (the verb field once a verb is shown)
  // keeps it: handed on by Qt, it would land on the first button that Tab reaches, which Enter
  // would then press. The pupil's own Tab moves it on as usual.
  bool focusNextPrevChild(bool suivant) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Avance(const QVariant& pas);
  void Pose();

  QPixmap m_image;
  EtatLivre m_etat = EtatLivre::Couverture;
  CopiePage* m_copieGauche;
  CopiePage* m_copieDroite;
  QPointer<QWidget> m_panneau;
  QPoint m_departPanneau;
  QVariantAnimation m_vol;
  int m_pasDernierVol = 0;
  bool m_toucheTab = false;  // a Tab key is being delivered
};

}  // namespace tempora::affichage
