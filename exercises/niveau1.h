// The level-1 widgets: the answer area I_CONJUG with its label Et_AfficheExercice,
// and the proposal boxes Bt_Propo(1..3).
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace tempora {

// The answer area: the classroom under it as background, and the forms already
// written, one row per person.
class ZoneReponses : public QWidget {
  Q_OBJECT

 public:
  explicit ZoneReponses(QWidget* parent);

  void SetFond(const QPixmap& fond);  // what the area covers of the screen's picture

  // h: the area's height divided by 23; row k (1..6) starts 4 x h x (k - 1) down.
  int HauteurLigne() const { return height() / 23; }
  int HautLigne(int personne) const { return 4 * HauteurLigne() * (personne - 1); }

  // Text colour of what is written next (grey, or dark green during the animation).
  void SetCouleurTexte(QColor couleur) { m_couleur = couleur; }
  QColor CouleurTexte() const { return m_couleur; }
  // Writes `texte` at the row of `personne` in the current text colour.
  void EcritLigne(int personne, const QString& texte);
  QString Ligne(int personne) const { return m_lignes[static_cast<std::size_t>(personne)].texte; }
  QColor CouleurLigne(int personne) const {
    return m_lignes[static_cast<std::size_t>(personne)].couleur;
  }
  void Efface();

  QLabel* Etiquette() const { return Et_AfficheExercice; }

  // The area's font, or a smaller one for a form too long for the area's width.
  QFont PoliceLigne(const QString& texte) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct LigneEcrite {
    QString texte;
    QColor couleur;
  };
  QPixmap m_fond;
  QColor m_couleur;
  std::array<LigneEcrite, 7> m_lignes;
  QLabel* Et_AfficheExercice;
};

// One of the three proposal boxes.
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
  void mousePressEvent(QMouseEvent* event) override;
  // The second click of a double click is not a second choice.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_indice;
  QPixmap m_fond;
  QString m_texte;
  bool m_invite = false;
  bool m_barree = false;
  bool m_entouree = false;
};

}  // namespace tempora
