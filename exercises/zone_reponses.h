// The level-1 answer area on the board: the forms found so far, one row per
// person, and the question of the person asked now.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace tempora {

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

  // The question: the beginning of the form asked, then the pupil's try.
  QLabel* Etiquette() const { return m_question; }
  // Shows `texte` as the question at the row of `personne`.
  void Demande(int personne, const QString& forme, const QString& texte);
  void SetEssai(const QString& texte);

  // The area's font, or a smaller one for a form too long for the area's width.
  QFont PoliceLigne(const QString& texte) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct LigneEcrite {
    QString texte;
    QColor couleur;
  };
  void DecritLignes();

  QPixmap m_fond;
  QColor m_couleur;
  std::array<LigneEcrite, 7> m_lignes;
  QLabel* m_question;
};

}  // namespace tempora
