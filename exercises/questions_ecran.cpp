// The questions the exercise screen asks in dialogs of its own.
#include "questions_ecran.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "code_maitre.h"
#include "commun.h"
#include "message.h"
#include "reglages_serie.h"

namespace tempora {

// Asks each question in modal dialogs and hands the answer back to the caller. Cancelling yields
// an empty string or false. The teacher's code is kept and compared through its fingerprint in
// `reglages`, which is changed in memory and not written to disk here.
QString DemandeEleve(QWidget* parent, const QStringList& eleves) {
  bool ok = false;
  const QString nom = QInputDialog::getItem(parent, QStringLiteral("Qui fait la série ?"),
                                            QStringLiteral("Choisis ou écris ton prénom :"),
                                            eleves, 0, true, &ok);
  return ok ? nom : QString();
}

bool DemandeCodeMaitre(QWidget* parent, ReglagesSerie& reglages) {
  bool ok = false;
  // An empty fingerprint means that no code has been chosen yet; choosing one now also counts as a
  // correct entry and returns true.
  if (reglages.empreinteCodeMaitre.isEmpty()) {
    const QString code = QInputDialog::getText(
        parent, QStringLiteral("Code du maître"),
        QStringLiteral("Choisissez le code qui protégera la partie du maître :"),
        QLineEdit::Password, QString(), &ok);
    // An empty code is refused in the same way as a cancel.
    if (!ok || code.isEmpty()) return false;
    const QString encore = QInputDialog::getText(parent, QStringLiteral("Code du maître"),
                                                 QStringLiteral("Tapez ce code une seconde fois :"),
                                                 QLineEdit::Password, QString(), &ok);
    // The fingerprint is set only after two identical entries, so a typing slip is noticed before
    // it becomes the code; until then `reglages` is untouched.
    if (!ok || encore != code) {
      MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                     QStringLiteral("Les deux codes diffèrent : aucun code n'est enregistré."),
                     false, parent);
      return false;
    }
    reglages.empreinteCodeMaitre = EmpreinteCodeMaitre(code);
    return true;
  }
  const QString code = QInputDialog::getText(parent, QStringLiteral("Code du maître"),
                                             QStringLiteral("Code du maître :"),
                                             QLineEdit::Password, QString(), &ok);
  if (!ok) return false;
  if (CodeMaitreJuste(code, reglages.empreinteCodeMaitre)) return true;
  MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                 QStringLiteral("Ce code n'est pas celui du maître."), false, parent);
  return false;
}

// Returns an empty string when the dialog is cancelled; the chosen file is neither opened nor
// checked here.
QString DemandeFichierListe(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Liste de verbes"), QString(),
                                      QStringLiteral("Listes de verbes (*.txt);;Tous (*)"));
}

}  // namespace tempora
