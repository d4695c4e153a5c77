// The level-2 sheet I_Niveau2: the verb and tense, six boxes to complete, and the
// corrected forms drawn letter by letter in their place.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;

namespace tempora {

class BarreAccents;
class BoutonImage;
class BoutonSouris;

// The white writing area I_EcritExercice; it keeps what the correction drew.
class ZoneEcriture : public QWidget {
  Q_OBJECT

 public:
  explicit ZoneEcriture(QWidget* parent);

  struct Lettre {
    QChar c;
    QColor couleur;
  };
  // Writes `lettres` on one line with its top-left corner at `position`.
  void Ecrit(QPoint position, std::vector<Lettre> lettres);
  // Writes the pupil's answer small and grey with its top-left corner at
  // `position`, beside the correction.
  void EcritReponse(QPoint position, const QString& texte);
  // Every answer so written, in order.
  QStringList Reponses() const;
  void Efface();
  // The colours drawn at a place, letter by letter (empty when nothing is there).
  std::vector<Lettre> LettresEn(QPoint position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Trace {
    QPoint position;
    std::vector<Lettre> lettres;
  };
  std::vector<Trace> m_traces;
  std::vector<std::pair<QPoint, QString>> m_reponses;
};

class FeuilleNiveau2 : public QWidget {
  Q_OBJECT

 public:
  explicit FeuilleNiveau2(QWidget* parent);

  void SetFond(const QPixmap& fond);  // the colour theme's picture

  QLabel* Titre() const { return Et_TitreExercice; }
  QLabel* Texte() const { return Et_TexteExercice; }
  ZoneEcriture* Ecriture() const { return I_EcritExercice; }
  QLineEdit* Case(int personne) const { return Rep[static_cast<std::size_t>(personne)]; }
  BoutonSouris* BoutonOK() const { return Bt_OKExercice; }
  BoutonImage* BoutonAide() const { return Bt_AideExercice; }
  BarreAccents* Accents() const { return m_accents; }

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_fond;
  QLabel* Et_TitreExercice;
  QLabel* Et_TexteExercice;
  ZoneEcriture* I_EcritExercice;
  std::array<QLineEdit*, 7> Rep{};
  BoutonImage* Bt_AideExercice;
  BoutonSouris* Bt_OKExercice;
  BarreAccents* m_accents;
};

}  // namespace tempora
