// The verb field: its validator, and the ways text enters it routed through the rule.
#include "champ_verbe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace tempora::affichage {

bool CaractereAdmis(QChar c, bool champVide) {
  const char16_t u = c.unicode();
  // à á â ã ä å æ ç è é ê ë ì í î ï, ô, û
  const bool lettre =
      (u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xEF) || u == u'ô' || u == u'û';
  if (lettre || u == u'-') return true;
  return !champVide && (u == u'\'' || u == u' ');
}

QValidator::State ValidateurVerbe::validate(QString& texte, int&) const {
  for (const QChar c : texte) {
    if (!CaractereAdmis(c, false)) return Invalid;
  }
  if (m_longueurAvant == 0 && !texte.isEmpty() && !CaractereAdmis(texte.front(), true)) {
    return Invalid;
  }
  return Acceptable;
}

QString ValidateurVerbe::Admis(const QString& texte, qsizetype longueur, bool& refus) {
  QString admis;
  for (const QChar c : texte) {
    if (CaractereAdmis(c, longueur + admis.size() == 0)) {
      admis += c;
    } else {
      refus = true;
    }
  }
  return admis;
}

ChampVerbe::ChampVerbe(QWidget* parent)
    : QLineEdit(parent), m_validateur(new ValidateurVerbe(this)) {
  setObjectName(QStringLiteral("champVerbe"));
  setAccessibleName(QStringLiteral("Verbe à conjuguer"));
  setAccessibleDescription(
      QStringLiteral("Tapez l'infinitif en minuscules puis appuyez sur Entrée."));
  setAcceptDrops(true);
  // The context menu's "Coller" would be one more way around the rule.
  setContextMenuPolicy(Qt::NoContextMenu);
  setValidator(m_validateur);
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& texte) { m_validateur->FixeLongueurAvant(texte.size()); });
  connect(this, &QLineEdit::inputRejected, this, [this] {
    emit CaractereRefuse();
    emit SaisieTraitee();
  });
}

bool ChampVerbe::Ferme() const {
  return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void ChampVerbe::InsereFiltre(const QString& texte) {
  if (Ferme() || isReadOnly()) return;
  bool refus = false;
  const QString admis = ValidateurVerbe::Admis(texte, text().size() - selectedText().size(), refus);
  if (!admis.isEmpty()) insert(admis);
  if (refus) emit inputRejected();
}

void ChampVerbe::Pose(const QString& texte) {
  // setText runs the validator, which would report the refusal of what nobody typed.
  setValidator(nullptr);
  setText(texte);
  setValidator(m_validateur);
}

bool ChampVerbe::event(QEvent* evenement) {
  // Menu shortcuts (Ctrl+A, Ctrl+L...) come before the field's own editing keys.
  if (evenement->type() == QEvent::ShortcutOverride &&
      (static_cast<QKeyEvent*>(evenement)->modifiers() & Qt::ControlModifier)) {
    evenement->ignore();
    return false;
  }
  return QLineEdit::event(evenement);
}

void ChampVerbe::keyPressEvent(QKeyEvent* touche) {
  // Hidden while a verb is shown, the field may keep the focus: its text is the verb every tense
  // change conjugates, so nothing typed then may reach it. The key stops here: the window has
  // already seen it (the arrow keys) and must not take it a second time.
  if (Ferme()) {
    touche->accept();
    return;
  }
  if (touche->matches(QKeySequence::Paste)) {
    touche->accept();
    InsereFiltre(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    return;
  }
  const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
  if (entree) emit EntreeFrappee();
  // Enter may have hidden the field: it is still judged as typed into the text it found.
  if (entree || touche->key() == Qt::Key_Backspace) {
    touche->accept();
    if (text().isEmpty()) {
      emit inputRejected();
    } else if (!entree) {
      QLineEdit::keyPressEvent(touche);
    }
    return;
  }
  QLineEdit::keyPressEvent(touche);
}

void ChampVerbe::inputMethodEvent(QInputMethodEvent* evenement) {
  if (Ferme()) {
    evenement->accept();
    return;
  }
  if (evenement->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(evenement);
    return;
  }
  bool refus = false;
  const qsizetype longueur = text().size() - selectedText().size() - evenement->replacementLength();
  QInputMethodEvent filtre(evenement->preeditString(), evenement->attributes());
  filtre.setCommitString(ValidateurVerbe::Admis(evenement->commitString(), longueur, refus),
                         evenement->replacementStart(), evenement->replacementLength());
  QLineEdit::inputMethodEvent(&filtre);
  evenement->accept();
  if (refus) emit inputRejected();
}

void ChampVerbe::mouseReleaseEvent(QMouseEvent* evenement) {
  // The X11 selection, pasted by the middle button, goes through the rule too.
  if (evenement->button() == Qt::MiddleButton) {
    evenement->accept();
    QClipboard* pressePapiers = QGuiApplication::clipboard();
    if (pressePapiers->supportsSelection()) {
      deselect();
      InsereFiltre(pressePapiers->text(QClipboard::Selection));
    }
    return;
  }
  QLineEdit::mouseReleaseEvent(evenement);
}

void ChampVerbe::dragEnterEvent(QDragEnterEvent* evenement) {
  if (Ferme() || !evenement->mimeData()->hasText()) {
    evenement->ignore();
    return;
  }
  QLineEdit::dragEnterEvent(evenement);
}

void ChampVerbe::dragMoveEvent(QDragMoveEvent* evenement) {
  if (Ferme() || !evenement->mimeData()->hasText()) {
    evenement->ignore();
    return;
  }
  QLineEdit::dragMoveEvent(evenement);
}

void ChampVerbe::dropEvent(QDropEvent* evenement) {
  if (Ferme() || !evenement->mimeData()->hasText()) {
    evenement->ignore();
    return;
  }
  // A copy at the place of the drop, whatever the source proposed: text dragged out of the
  // field itself is not removed from it.
  evenement->setDropAction(Qt::CopyAction);
  evenement->accept();
  deselect();
  setCursorPosition(cursorPositionAt(evenement->position().toPoint()));
  const QString texte = evenement->mimeData()->text();
  setFocus(Qt::OtherFocusReason);
  InsereFiltre(texte);
}

}  // namespace tempora::affichage
