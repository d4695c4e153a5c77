// Level 2 on the screen: the sheet to complete, "OK" and its correction row by
// row with the children's or the frog's reaction to each, then "Suite...".
#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "attente.h"
#include "modele_niveau2.h"

class QPixmap;
class QWidget;

namespace tempora {

class FeuilleNiveau2;
class SalleExercices;

class VueNiveau2 : public QObject {
  Q_OBJECT

 public:
  // The sheet is drawn centred on `ecran`.
  VueNiveau2(SalleExercices& salle, QWidget* ecran);

  void SetFond(const QPixmap& fond);  // the colour theme's picture
  // Shows the sheet of the exercise drawn, to be answered.
  void Commence();
  // Hides the sheet and clears what the correction wrote.
  void Ferme();

  FeuilleNiveau2* Feuille() const { return m_feuille; }

 signals:
  // "Suite..." with the left button: the next exercise.
  void SuivantDemande();
  // "Suite..." with the right button: the sheet is gone, back to the set-up.
  void NiveauQuitte();
  void AideDemandee();

 private:
  void OK(Qt::MouseButton bouton);
  void Corrige();
  // Writes row `indice` of the correction, then, once its sound is over, the
  // next row; after the last, gives the window back.
  void CorrigeLigne(std::size_t indice);

  SalleExercices& m_salle;
  QWidget* m_ecran;
  ModeleNiveau2 m_modele;
  FeuilleNiveau2* m_feuille;
  std::vector<ModeleNiveau2::LigneCorrigee> m_lignes;
  std::optional<CurseurOccupe> m_sablier;  // from OK to the next exercise or the corrected sheet
};

}  // namespace tempora
