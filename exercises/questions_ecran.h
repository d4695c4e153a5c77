// The questions the exercise screen asks in dialogs of its own: who plays the
// series, the teacher's code, and a teacher's list file.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tempora {

struct ReglagesSerie;

// The pupil's name chosen from `eleves` or typed; empty when cancelled.
QString DemandeEleve(QWidget* parent, const QStringList& eleves);
// Asks for the teacher's code and checks it against `reglages`; on first use
// the code is chosen, typed twice, and its fingerprint kept there.
bool DemandeCodeMaitre(QWidget* parent, ReglagesSerie& reglages);
QString DemandeFichierListe(QWidget* parent);

}  // namespace tempora
