// The box shown for a typed word that is no verb of the list but that the program can read:
// what it found, in sentences, and one button per verb it proposes.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "analyse.h"

class QLabel;
class QPushButton;

namespace tempora::affichage {

class BoitePropositions : public QDialog {
  Q_OBJECT

 public:
  // At most kNombreMax proposals get a button, in the order given.
  static constexpr std::size_t kNombreMax = 8;

  BoitePropositions(const QString& mot, std::vector<Proposition> propositions,
                    QWidget* parent = nullptr);

  // The proposal chosen, or nullptr when the box was closed without a choice.
  const Proposition* Choix() const;

  QLabel* Explication() const { return m_texte; }
  const std::vector<QPushButton*>& Boutons() const { return m_boutons; }
  QPushButton* BoutonAnnuler() const { return m_annuler; }

  // The sentences the box reads to the pupil.
  static QString Texte(const QString& mot, const std::vector<Proposition>& propositions);
  // A button's caption: the verb, and where it was found ("être (présent de l'indicatif, nous)").
  static QString Legende(const Proposition& proposition);

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  std::vector<Proposition> m_propositions;
  QLabel* m_texte = nullptr;
  std::vector<QPushButton*> m_boutons;
  QPushButton* m_annuler = nullptr;
  int m_choix = -1;
};

}  // namespace tempora::affichage
