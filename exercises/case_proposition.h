// One of the three level-1 proposal boxes: an ending to choose, crossed out
// when wrong and circled when right.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tempora {

class CaseProposition : public QWidget {
  Q_OBJECT

 public:
  CaseProposition(int indice, QWidget* parent);

  int Indice() const { return m_indice; }
  void SetFond(const QPixmap& fond);

  // Clears the box and writes a proposal (black, 18 points, 60 twips down).
  void Propose(const QString& texte);
  // Clears the box and writes one word of "Appuyer", "sur", "Nouveau" (grey, 12
  // points, 100 twips down).
  void Invite(const QString& texte);
  void Efface();
  QString Texte() const { return m_texte; }

  // Marks: a dark-red cross for a wrong proposal, a green ellipse for the right one.
  void Barre();
  void Entoure();
  bool EstBarree() const { return m_barree; }
  bool EstEntouree() const { return m_entouree; }

 signals:
  void Choisie(int indice);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second click of a double click is not a second choice.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Decrit();

  int m_indice;
  QPixmap m_fond;
  QString m_texte;
  bool m_invite = false;
  bool m_barree = false;
  bool m_entouree = false;
  // Reached by Tab: only then is the focus drawn and do the keys choose.
  bool m_focusClavier = false;
};

}  // namespace tempora
