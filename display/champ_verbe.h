// The verb field Texte1 and the typing rule it applies to every character.
#pragma once

#include <QLineEdit>

namespace tempora::affichage {

// Typing rule of the verb field: may a character of code `code` (Latin-1:
// 8 Backspace, 13 Enter, 32 blank...) be typed into a field of `longueur`
// characters? An empty field takes only a lower-case letter, one of "à" to "ï",
// "ô", "û" or the hyphen; any other field also the apostrophe, the blank,
// Backspace and Enter. The caret position plays no part.
bool CaractereAccepte(int code, int longueur);

// Latin-1 code of the character a key press types, -1 when it types none
// (arrows, function keys), 256 for a character outside Latin-1.
int CodeFrappe(const QKeyEvent& touche);

class ChampVerbe : public QLineEdit {
  Q_OBJECT

 public:
  explicit ChampVerbe(QWidget* parent = nullptr);

 signals:
  // Enter pressed (before the typing rule looks at it).
  void EntreeFrappee();
  // A character was refused; it has been dropped.
  void CaractereRefuse();
  // After a refused character (the change handler runs then too).
  void SaisieTraitee();

 protected:
  bool event(QEvent* evenement) override;
  void keyPressEvent(QKeyEvent* touche) override;
};

}  // namespace tempora::affichage
