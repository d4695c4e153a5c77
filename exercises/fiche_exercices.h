// The worksheets of option 3: asked for, laid out and sent to the printer or a
// PDF file.
#pragma once

#include <QString>

class QWidget;

namespace tempora {

class BandeAttente;
class HoteExercices;
class Imprimante;
class SourceAleatoire;
struct EtatExercices;

class FicheExercices {
 public:
  // Draws with the screen's `etat` and `hasard`; its messages open over the
  // window of `ecran`, its wait strip is `attente`.
  FicheExercices(HoteExercices& hote, EtatExercices& etat, SourceAleatoire& hasard, QWidget* ecran,
                 BandeAttente* attente);

  // Where worksheets go: a PDF file when set, otherwise the default printer (or,
  // when there is none, a PDF file the user names).
  void SetFichier(const QString& chemin) { m_fichier = chemin; }

  // Asks whether to print the exercise just drawn; on yes, prints it with more
  // drawn alike and their key, in `police` when the printer has it. Returns
  // once the job is over or refused.
  void Imprime(const QString& police);

 private:
  void Ecrit(Imprimante& imprimante, const QString& police);
  void Fin();

  HoteExercices& m_hote;
  EtatExercices& m_etat;
  SourceAleatoire& m_hasard;
  QWidget* m_ecran;
  BandeAttente* m_attente;
  QString m_fichier;
};

}  // namespace tempora
