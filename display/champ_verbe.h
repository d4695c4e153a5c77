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

// Every way text enters the field goes through the typing rule: keys, the paste
// shortcuts (Ctrl+V, Shift+Insert), the middle-button paste of the X11
// selection, text dropped on the field and text committed by an input method.
// Text that arrives whole is taken as if its characters were typed one after
// the other: each refused one is dropped, and the refusal is reported once.
// Control characters (a line break in pasted text) are refused there.
class ChampVerbe : public QLineEdit {
  Q_OBJECT

 public:
  explicit ChampVerbe(QWidget* parent = nullptr);

  // Puts `texte` in at the caret (over the selection) through the typing rule,
  // as a paste does.
  void InsereFiltre(const QString& texte);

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
  void inputMethodEvent(QInputMethodEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void dragEnterEvent(QDragEnterEvent* evenement) override;
  void dragMoveEvent(QDragMoveEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;

 private:
  // Hidden while a verb is shown, the field may keep the focus: nothing may reach it then.
  bool Ferme() const;
  // What of `texte` the rule lets in, in a field that holds `longueur` characters before it.
  static QString Admis(const QString& texte, qsizetype longueur, bool& refus);
  void Refuse();
};

}  // namespace tempora::affichage
