// The verb field's key filter: the order of the two tests is the behaviour.
#include "champ_verbe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace tempora::affichage {
namespace {

constexpr int kRetourArriere = 8;
constexpr int kEntree = 13;
constexpr int kBlanc = 32;
constexpr int kApostrophe = 39;
constexpr int kTrait = 45;
constexpr int kOCirconflexe = 244;  // ô
constexpr int kUCirconflexe = 251;  // û

constexpr bool Minuscule(int code) { return code >= 'a' && code <= 'z'; }
// à á â ã ä å æ ç è é ê ë ì í î ï
constexpr bool AccentueeAdmise(int code) { return code >= 224 && code <= 239; }

}  // namespace

bool CaractereAccepte(int code, int longueur) {
  const bool premier = longueur >= 1 || Minuscule(code) || AccentueeAdmise(code) ||
                       code == kOCirconflexe || code == kUCirconflexe || code == kTrait;
  const bool caractere = code == kOCirconflexe || code == kUCirconflexe || code == kApostrophe ||
                         Minuscule(code) || AccentueeAdmise(code) || code == kRetourArriere ||
                         code == kBlanc || code == kEntree || code == kTrait;
  return premier && caractere;
}

int CodeFrappe(const QKeyEvent& touche) {
  switch (touche.key()) {
    case Qt::Key_Backspace:
      return kRetourArriere;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEntree;
    default:
      break;
  }
  const QString texte = touche.text();
  if (texte.isEmpty()) return -1;
  const char16_t unite = texte.front().unicode();
  return unite <= 0xFF ? unite : 256;
}

ChampVerbe::ChampVerbe(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(true);
  // The context menu's "Coller" would be one more way around the rule.
  setContextMenuPolicy(Qt::NoContextMenu);
}

bool ChampVerbe::Ferme() const {
  return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QString ChampVerbe::Admis(const QString& texte, qsizetype longueur, bool& refus) {
  QString admis;
  for (const QChar c : texte) {
    const int code = c.unicode() <= 0xFF ? c.unicode() : 256;
    if (code >= kBlanc && CaractereAccepte(code, static_cast<int>(longueur + admis.size()))) {
      admis += c;
    } else {
      refus = true;
    }
  }
  return admis;
}

void ChampVerbe::Refuse() {
  emit CaractereRefuse();
  emit SaisieTraitee();
}

void ChampVerbe::InsereFiltre(const QString& texte) {
  if (Ferme() || isReadOnly()) return;
  bool refus = false;
  const QString admis = Admis(texte, text().size() - selectedText().size(), refus);
  if (!admis.isEmpty()) insert(admis);
  if (refus) Refuse();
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
  const int code = CodeFrappe(*touche);
  if (code == kEntree) emit EntreeFrappee();
  if (code < 0) {
    QLineEdit::keyPressEvent(touche);
    return;
  }
  // Enter may have hidden the field: the rule still judges the key, as typed.
  if (!CaractereAccepte(code, static_cast<int>(text().size()))) {
    touche->accept();
    Refuse();
  } else if (code != kEntree) {
    QLineEdit::keyPressEvent(touche);
  } else {
    touche->accept();
  }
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
  filtre.setCommitString(Admis(evenement->commitString(), longueur, refus),
                         evenement->replacementStart(), evenement->replacementLength());
  QLineEdit::inputMethodEvent(&filtre);
  evenement->accept();
  if (refus) Refuse();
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
