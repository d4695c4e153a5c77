// A picture button of the program: theme background, optional icon, caption, hand-drawn relief.
// It acts on mouse-down (signal Enfonce); the owner draws it pressed while its action runs (SetStyle).
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tempora {

class BoutonImage : public QWidget {
  Q_OBJECT

 public:
  explicit BoutonImage(const QString& legende, QWidget* parent = nullptr);

  QString Legende() const { return m_legende; }
  void SetLegende(const QString& legende);
  void SetCouleurLegende(QColor couleur);  // dark red when usable, grey when not, by convention
  void SetLegendeGrasse(bool gras);
  void SetTailleLegende(double points);
  void SetIcone(const QPixmap& icone);     // drawn left of the caption
  void SetFond(const QPixmap& fond);       // drawn from the top-left corner, never stretched
  void SetStyle(int style);                // kSouleve or kEnfonce
  int Style() const { return m_style; }
  void SetContour(bool contour);           // black outline inside the relief
  void SetLargeurRelief(int n);

  // What a mouse-down on the button or its caption does; also used to press it from code.
  void Appuie();

 signals:
  void Enfonce();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString m_legende;
  QColor m_couleur;
  bool m_gras = false;
  double m_taille = 8.25;
  QPixmap m_icone;
  QPixmap m_fond;
  int m_style = 1;
  bool m_contour = false;
  int m_largeur = 2;
};

}  // namespace tempora
