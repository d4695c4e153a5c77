// Level 1 on the screen: the board where the forms are written, the three
// proposal boxes under it, the reactions to each choice and the final animation.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <optional>

#include "attente.h"
#include "modele_niveau1.h"

class QWidget;

namespace tempora {

class BandeInfo;
class CaseProposition;
class SalleExercices;
class ZoneReponses;

class VueNiveau1 : public QObject {
  Q_OBJECT

 public:
  // The board and the boxes are drawn on `ecran`; `info` shows the board's tooltip.
  VueNiveau1(SalleExercices& salle, QWidget* ecran, BandeInfo& info);

  // An empty board and no proposals, before any exercise.
  void Prepare();
  // Asks the first person of the exercise drawn.
  void Commence();
  // "Les réponses": the animation writes every form.
  void LesReponses();
  // Leaving the screen: everything stops and is cleared.
  void Ferme();

  // A person is being asked (the exercise is not over).
  bool QuestionEnCours() const;
  int Personne() const { return m_modele.Personne(); }

  ZoneReponses* Zone() const { return m_zone; }
  CaseProposition* Proposition(int i) const { return m_propositions[static_cast<std::size_t>(i - 1)]; }
  QTimer& Minuterie() { return m_animation; }

 private:
  void PersonneSuivante();
  void Choisit(int i);
  void EtapeAnimation();

  SalleExercices& m_salle;
  ModeleNiveau1 m_modele;
  ZoneReponses* m_zone;
  std::array<CaseProposition*, 3> m_propositions{};
  int m_ligneAnimation = 0;
  QTimer m_animation;
  // From a question or an answer to what it waits for: the next question, the answer's sound,
  // the end of the animation.
  std::optional<CurseurOccupe> m_sablier;
};

}  // namespace tempora
