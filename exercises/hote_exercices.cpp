// What the exercise screen asks of the main window, as the program answers by default.
#include "hote_exercices.h"

#include "listverb.h"
#include "serie.h"

namespace tempora {

QString HoteExercices::ChoisitVerbe(QWidget* parent) {
  const std::optional<QString> verbe =
      ChoisitDansListe(ModeListe::Exercice, FondTheme(), nullptr, parent);
  return verbe.value_or(QString::fromStdString(kAucunVerbe));
}

}  // namespace tempora
