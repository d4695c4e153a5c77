// Level 1: the six persons asked one after another, three endings offered for
// each, and the green animation of the whole answer at the end.
#include <QLabel>

#include "attente.h"
#include "bouton.h"
#include "commun.h"
#include "dessin.h"
#include "ecran_exercices.h"
#include "hote_exercices.h"
#include "image_svg.h"
#include "niveau1.h"
#include "regles.h"
#include "serie.h"
#include "sons.h"

namespace tempora {
namespace {

// This colour doubles as a state flag: EtapeAnimation takes any other text colour to mean that the
// animation has not begun.
const QColor kVertAnimation(0, 128, 0);
// Entry 0 is a filler so that the index matches boxes 1 to 3. Entry 1, once copied into
// m_propositions[1], also marks the exercise as over for ChoisitProposition.
const std::array<QString, 4> kInvitation = {QString(), QStringLiteral("Appuyer"),
                                            QStringLiteral("sur"), QStringLiteral("Nouveau")};

QString Debut(const Conjugaison& moteur, int personne) {
  return QString::fromStdString(moteur.ReponsesExercice[static_cast<std::size_t>(personne)]);
}

QString Terminaison(const Conjugaison& moteur, int personne) {
  return QString::fromStdString(moteur.Terminaisons[static_cast<std::size_t>(personne)]);
}

QString FormeEntiere(const Conjugaison& moteur, int personne) {
  return Debut(moteur, personne) + Terminaison(moteur, personne);
}

}  // namespace

// Writes the row of the person just found, if there is one, then sets up the next.
// PersonneCourante at 0 means nobody has been asked yet, so no row is written. While the
// animation's timer runs the call does nothing.
void EcranExercices::PersonneSuivante() {
  if (TimerExercice.isActive()) return;
  Sablier(1);
  ActiveBouton(Bt_Reponse, true);
  const Conjugaison& moteur = m_hote.Moteur();
  // A reference, so the assignment further down moves the screen's state on to the next person.
  int& personne = m_etat.PersonneCourante;
  if (personne > 0) I_CONJUG->EcritLigne(personne, FormeEntiere(moteur, personne));
  MontreEnfants(1);
  // The imperative asks three persons: the others' rows stay empty.
  const int suivante = PersonneApres(moteur.IndiceTemps, personne);
  // Nobody is left to ask: the timer takes over and PersonneCourante keeps the last person until
  // the animation ends.
  if (suivante == 0) {
    TimerExercice.start();
    return;
  }

  personne = suivante;
  QLabel* etiquette = I_CONJUG->Etiquette();
  etiquette->setFont(I_CONJUG->PoliceLigne(FormeEntiere(moteur, personne)));
  etiquette->setText(Debut(moteur, personne));
  etiquette->adjustSize();
  etiquette->move(0, I_CONJUG->HautLigne(personne));
  etiquette->show();

  m_hasard.Amorce();
  const auto propositions =
      PropositionsDistinctes(Terminaison(moteur, personne), m_hasard.Entier(3));
  for (int i = 1; i <= 3; ++i) {
    CaseProposition* boite = Bt_Propo[static_cast<std::size_t>(i)];
    // Kept per box, because ChoisitProposition judges a click by the box's number. The drawn list
    // counts from 0, the boxes from 1.
    m_propositions[static_cast<std::size_t>(i)] = propositions[static_cast<std::size_t>(i - 1)];
    // A wrong answer for the previous person may have left this box disabled.
    boite->setEnabled(true);
    boite->SetFond(CopieZone(I_Classe, QRect(300, 200, boite->width(), boite->height())));
    boite->Propose(m_propositions[static_cast<std::size_t>(i)]);
    boite->show();
  }
  Sablier(0);
}

// Judges the ending in box i by completing the label: "chant" with "ons" gives "chantons", which
// is compared with the whole expected form. A wrong try leaves the same person asked with that box
// disabled; a right one moves on through PersonneSuivante.
void EcranExercices::ChoisitProposition(int i) {
  if (m_occupe) return;
  CaseProposition* boite = Bt_Propo[static_cast<std::size_t>(i)];
  const QPoint place = boite->pos();
  boite->move(place + QPoint(1, 1));
  boite->repaint();

  // Once the sixth ending is found the exercise is over, even before the first
  // step of the animation: a second click would judge it again, and wrongly.
  if (m_propositions[1] == kInvitation[1] || TimerExercice.isActive()) {
    boite->move(place);
    Sablier(0);
    return;
  }
  m_occupe = true;
  Sablier(1);
  const Conjugaison& moteur = m_hote.Moteur();
  const int personne = m_etat.PersonneCourante;
  QLabel* etiquette = I_CONJUG->Etiquette();
  const QString essai = etiquette->text() + m_propositions[static_cast<std::size_t>(i)];
  etiquette->setText(essai);
  etiquette->adjustSize();
  // The box stays pressed, and the other buttons wait, until the answer's sound is over.
  const auto relache = [this, boite, place] {
    m_occupe = false;
    boite->move(place);
    Sablier(0);
  };
  NoteReponse(personne, essai, FormeEntiere(moteur, personne));
  if (essai != FormeEntiere(moteur, personne)) {
    MontreGrenouille(2);
    ReponduPuis(SlotSon::ReponseFausse, [this, boite, personne, relache] {
      QLabel* etiquette = I_CONJUG->Etiquette();
      etiquette->setText(Debut(m_hote.Moteur(), personne));
      etiquette->adjustSize();
      boite->Barre();
      boite->repaint();
      boite->setEnabled(false);
      MontreGrenouille(1);
      relache();
    });
  } else {
    boite->Entoure();
    boite->repaint();
    MontreEnfants(2);
    ReponduPuis(SlotSon::ReponseJuste, [this, relache] {
      // The next person is set up before m_occupe falls, so no click is judged halfway. After the
      // last person the timer is already running by then, and its test above refuses further
      // clicks.
      PersonneSuivante();
      relache();
    });
  }
}

// Only starts the timer; the rows are written by EtapeAnimation.
void EcranExercices::LesReponses() {
  if (m_occupe) return;
  Bt_Reponse->SetStyle(kEnfonce);
  Bt_Reponse->repaint();
  TimerExercice.start();
  Bt_Reponse->SetStyle(kSouleve);
}

// Writes one row per tick. With three persons asked, the first tick also blocks the window and
// puts the invitation in the boxes, and the third closes the exercise and stops the timer.
void EcranExercices::EtapeAnimation() {
  TimerExercice.setInterval(500);
  if (I_CONJUG->CouleurTexte() != kVertAnimation) {
    Sablier(1);
    ActiveBouton(Bt_Reponse, false);
    I_CONJUG->Etiquette()->hide();
    I_CONJUG->SetCouleurTexte(kVertAnimation);
    BloqueFenetre(true);
  }
  const int temps = m_hote.Moteur().IndiceTemps;
  // Must be read before the next line advances m_ligneAnimation.
  const bool premiere = m_ligneAnimation == 0;
  const int ligne = m_ligneAnimation = PersonneApres(temps, m_ligneAnimation);
  I_CONJUG->EcritLigne(ligne, FormeEntiere(m_hote.Moteur(), ligne));
  I_CONJUG->repaint();
  JoueSon(SlotSon::ChangementTemps);
  if (PersonneApres(temps, ligne) == 0) {
    // The persons left when "Les réponses" was pressed count as not found.
    for (int k = PersonneApres(temps, 0); k != 0; k = PersonneApres(temps, k)) {
      NoteReponse(k, QString(), FormeEntiere(m_hote.Moteur(), k));
    }
    FinExercice();
    // Back to 0, so that the next animation starts from its first row.
    m_ligneAnimation = 0;
    TimerExercice.stop();
    BloqueFenetre(false);
    m_etat.PersonneCourante = 0;
    Sablier(0);
  } else if (premiere) {
    for (int i = 1; i <= 3; ++i) {
      CaseProposition* boite = Bt_Propo[static_cast<std::size_t>(i)];
      // Replacing the endings makes ChoisitProposition ignore clicks even after the timer has
      // stopped.
      m_propositions[static_cast<std::size_t>(i)] = kInvitation[static_cast<std::size_t>(i)];
      boite->setEnabled(true);
      boite->Invite(kInvitation[static_cast<std::size_t>(i)]);
      boite->show();
    }
  }
}

}  // namespace tempora
