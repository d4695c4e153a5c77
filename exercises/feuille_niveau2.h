// The level-2 sheet: the verb and tense to find, six boxes to complete, the
// accent bar, "Aide" and "OK", and the writing area where the correction goes.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace tempora {

class BarreAccents;
class BoutonImage;
class BoutonSouris;
class ZoneEcriture;

class FeuilleNiveau2 : public QWidget {
  Q_OBJECT

 public:
  explicit FeuilleNiveau2(QWidget* parent);

  void SetFond(const QPixmap& fond);  // the colour theme's picture

  QLabel* Titre() const { return m_titre; }
  QLabel* Texte() const { return m_texte; }
  ZoneEcriture* Ecriture() const { return m_ecriture; }
  QLineEdit* Case(int personne) const { return m_cases[static_cast<std::size_t>(personne)]; }
  BoutonSouris* BoutonOK() const { return m_boutonOK; }
  BoutonImage* BoutonAide() const { return m_boutonAide; }
  BarreAccents* Accents() const { return m_accents; }

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_fond;
  QLabel* m_titre;
  QLabel* m_texte;
  ZoneEcriture* m_ecriture;
  std::array<QLineEdit*, 7> m_cases{};
  BoutonImage* m_boutonAide;
  BoutonSouris* m_boutonOK;
  BarreAccents* m_accents;
};

}  // namespace tempora
