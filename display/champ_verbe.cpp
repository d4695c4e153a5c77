// The verb field's key filter: the order of the two tests is the behaviour.
#include "champ_verbe.h"

#include <QKeyEvent>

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
  setAcceptDrops(false);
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
  if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
    touche->accept();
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
    emit CaractereRefuse();
    emit SaisieTraitee();
  } else if (code != kEntree) {
    QLineEdit::keyPressEvent(touche);
  } else {
    touche->accept();
  }
}

}  // namespace tempora::affichage
