// The verb field and the typing rule that judges every character entering it.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace tempora::affichage {

// May `c` be typed into the field? The first character of an empty field is a
// lower-case letter, one of "à" to "ï", "ô", "û" or the hyphen; after it the
// apostrophe and the blank are taken too. The caret position plays no part.
bool CaractereAdmis(QChar c, bool champVide);

// The typing rule as the field's validator. It knows the length of the text
// the field held before the change, which decides what a first character is.
class ValidateurVerbe : public QValidator {
  Q_OBJECT

 public:
  explicit ValidateurVerbe(QObject* parent = nullptr) : QValidator(parent) {}
  State validate(QString& texte, int& position) const override;
  void FixeLongueurAvant(qsizetype longueur) { m_longueurAvant = longueur; }
  // What of `texte` the rule lets in after `longueur` characters, taken as if
  // typed one after the other; `refus` is set when something was dropped.
  static QString Admis(const QString& texte, qsizetype longueur, bool& refus);

 private:
  qsizetype m_longueurAvant = 0;
};

// Every way text enters the field goes through the rule: keys, the paste
// shortcuts, the middle-button paste of the X11 selection, text dropped on the
// field and text committed by an input method. Text that arrives whole is
// taken as if its characters were typed: each refused one is dropped, and the
// refusal (inputRejected) is reported once. Enter and Backspace on an empty
// field are refused too.
class ChampVerbe : public QLineEdit {
  Q_OBJECT

 public:
  explicit ChampVerbe(QWidget* parent = nullptr);

  // Puts `texte` in at the caret (over the selection) through the rule, as a paste does.
  void InsereFiltre(const QString& texte);
  // The program's own text (a verb from the list, with a "ü" the rule refuses): not judged.
  void Pose(const QString& texte);

 signals:
  // Enter pressed (before the rule looks at it).
  void EntreeFrappee();
  // A character was refused and dropped (from inputRejected).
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

  ValidateurVerbe* m_validateur;
};

}  // namespace tempora::affichage
