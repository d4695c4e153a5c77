// The row of seven buttons under the book, and the tooltips they show.
#pragma once

#include <QWidget>
#include <array>

namespace tempora {
class BandeInfo;
class BoutonImage;
}  // namespace tempora

namespace tempora::affichage {

// The buttons in the row's order.
enum class Bouton { Quitter, Aide, Exercice, Imprimer, Liste, Valider, Effacer };

class RangeeBoutons : public QWidget {
  Q_OBJECT

 public:
  // The row and its tooltip strip lie on `livre`.
  explicit RangeeBoutons(QWidget* livre);

  // Draws the row in the theme of the settings, every button usable but
  // "Valider" and "Imprimer", and shows it.
  void Place();
  // "Valider" and "Imprimer" change state with the page: usable in dark red, or grey.
  void Active(Bouton bouton, bool actif);
  bool EstActif(Bouton bouton) const;
  // The mouse left the buttons for the book.
  void MasqueBulle();

 signals:
  // The mouse went down on `bouton`, or Space or Enter on it once reached by Tab; Qt draws it
  // pressed meanwhile.
  void Presse(Bouton bouton);

 private:
  BoutonImage* Nouveau(Bouton bouton);

  std::array<BoutonImage*, 7> m_boutons{};
  BandeInfo* m_bulle;
};

}  // namespace tempora::affichage
