// Level 1 on the screen.
#include "vue_niveau1.h"

#include <QLabel>
#include <QShortcut>

#include "attente.h"
#include "case_proposition.h"
#include "commun.h"
#include "decor_classe.h"
#include "infobulle.h"
#include "salle_exercices.h"
#include "sons.h"
#include "source_aleatoire.h"
#include "zone_reponses.h"

namespace tempora {
namespace {

// Runs an exercise as a chain of callbacks: a question is put, m_modele judges the choice, and the
// end of the answer's sound either lets the pupil try again or calls PersonneSuivante(). When the
// model has nobody left to ask, or LesReponses() is called, the timer takes over and
// EtapeAnimation() writes one form per tick. The busy flag of m_salle closes Choisit() while a
// reaction runs, and m_sablier keeps the busy cursor across returns to the event loop. Prepare()
// has to come before each new exercise, since it puts back the grey text colour that the animation
// tests.
const QColor kVertAnimation(0, 128, 0);
const std::array<QString, 3> kInvitation = {QStringLiteral("Appuyer"), QStringLiteral("sur"),
                                            QStringLiteral("Nouveau")};
// The height sets the row spacing in ZoneReponses: 200 / 23 gives 8, so rows are 4 x 8 = 32 pixels
// apart and the sixth starts 160 pixels down.
const QRect kPlaceZone(280, 136, 300, 200);

}  // namespace

VueNiveau1::VueNiveau1(SalleExercices& salle, QWidget* ecran, BandeInfo& info)
    : QObject(ecran), m_salle(salle) {
  m_zone = new ZoneReponses(ecran);
  m_zone->setGeometry(kPlaceZone);
  m_zone->setMouseTracking(true);
  m_zone->Etiquette()->setToolTip(
      QStringLiteral(" Choisir une terminaison grâce aux 3 boutons ci-dessous "));
  info.Suit(m_zone->Etiquette(), QPoint(20, 20));
  constexpr std::array<int, 3> kGauche = {187, 333, 478};
  for (int i = 1; i <= 3; ++i) {
    auto* boite = new CaseProposition(i, ecran);
    boite->move(kGauche[static_cast<std::size_t>(i - 1)], 429);
    boite->hide();
    connect(boite, &CaseProposition::Choisie, this, &VueNiveau1::Choisit);
    m_propositions[static_cast<std::size_t>(i - 1)] = boite;

    // Keys 1, 2 and 3 choose the proposals, for a pupil who would rather not aim.
    auto* touche = new QShortcut(QKeySequence(Qt::Key_0 + i), ecran);
    touche->setContext(Qt::WindowShortcut);
    connect(touche, &QShortcut::activated, this, [this, boite, i] {
      // The key calls Choisit() without passing through the box, so the box's state is tested
      // here: a hidden proposal, or one disabled after a wrong answer, must not be judged.
      if (boite->isVisible() && boite->isEnabled()) Choisit(i);
    });
  }

  m_animation.setInterval(300);
  connect(&m_animation, &QTimer::timeout, this, &VueNiveau1::EtapeAnimation);
}

void VueNiveau1::Prepare() {
  m_zone->hide();
  m_zone->Efface();
  m_zone->SetCouleurTexte(QColor(kGris));
  m_zone->setGeometry(kPlaceZone);
  // The background is cut out at the area's own geometry, so setGeometry() has to come first or
  // the picture would not line up with the scene around it.
  m_zone->SetFond(m_salle.Decor().Zone(m_zone->geometry()));
  for (CaseProposition* boite : m_propositions) {
    boite->Efface();
    boite->hide();
  }
  m_zone->show();
}

void VueNiveau1::Commence() {
  m_modele.Commence(QuestionExercice::De(m_salle.Moteur()));
  PersonneSuivante();
}

// isHidden() tells whether the label itself was hidden, so the answer stays true even when the
// screen around it is not showing. The first animation step and Ferme() hide the label, which ends
// the question.
bool VueNiveau1::QuestionEnCours() const { return !m_zone->Etiquette()->isHidden(); }

void VueNiveau1::Ferme() {
  m_animation.stop();
  m_sablier.reset();
  // Row 0 means that no row is written yet; without this, an animation stopped halfway would make
  // the next one start in the middle.
  m_ligneAnimation = 0;
  m_modele.Commence({});
  m_zone->hide();
  m_zone->Efface();
  for (CaseProposition* boite : m_propositions) {
    boite->Efface();
    boite->hide();
  }
  m_zone->Etiquette()->hide();
  m_zone->Etiquette()->clear();
}

void VueNiveau1::PersonneSuivante() {
  if (m_animation.isActive()) return;
  m_sablier.emplace();
  m_salle.ActiveReponses(true);
  const QuestionExercice& question = m_modele.Question();
  // Read before the model moves on further down: at this point it still names the person just
  // found, whose complete form is now written on the board. With 0 there is no form to write yet.
  const int trouvee = m_modele.Personne();
  if (trouvee > 0) m_zone->EcritLigne(trouvee, question.Forme(trouvee));
  m_salle.Decor().MontreEnfants(1);
  // The imperative asks three persons: the others' rows stay empty.
  const auto arrangement = [this] {
    SourceAleatoire& hasard = m_salle.Hasard();
    hasard.Amorce();
    return hasard.Entier(3);
  };
  if (!m_modele.PersonneSuivante(arrangement)) {
    m_animation.start();
    return;
  }
  const int personne = m_modele.Personne();
  m_zone->Demande(personne, question.Forme(personne), question.Debut(personne));
  for (int i = 1; i <= 3; ++i) {
    CaseProposition* boite = Proposition(i);
    boite->setEnabled(true);
    boite->SetFond(m_salle.Decor().Zone(QRect(300, 200, boite->width(), boite->height())));
    boite->Propose(m_modele.Proposition(i));
    boite->show();
  }
  m_sablier.reset();
}

void VueNiveau1::Choisit(int i) {
  if (m_salle.Occupee()) return;
  CaseProposition* boite = Proposition(i);
  const QPoint place = boite->pos();
  boite->move(place + QPoint(1, 1));
  boite->repaint();

  // Once the sixth ending is found the exercise is over, even before the first
  // step of the animation: a second click would judge it again, and wrongly.
  const ModeleNiveau1::Verdict verdict = m_modele.Choisit(i);
  if (verdict == ModeleNiveau1::Verdict::Ignore) {
    boite->move(place);
    m_sablier.reset();
    return;
  }
  m_salle.SetOccupee(true);
  m_sablier.emplace();
  m_zone->SetEssai(m_modele.Essai(i));
  // The box stays pressed, and the other buttons wait, until the answer's sound is over.
  const auto relache = [this, boite, place] {
    m_salle.SetOccupee(false);
    boite->move(place);
    m_sablier.reset();
  };
  DecorClasse& decor = m_salle.Decor();
  if (verdict == ModeleNiveau1::Verdict::Fausse) {
    decor.MontreGrenouille(2);
    decor.ReagitPuis(SlotSon::ReponseFausse, [this, boite, relache] {
      m_zone->SetEssai(m_modele.Question().Debut(m_modele.Personne()));
      boite->Barre();
      boite->repaint();
      // Disabled, the box cannot be chosen by its key either. The same person is still asked, with
      // the boxes left, until PersonneSuivante() enables all three again.
      boite->setEnabled(false);
      m_salle.Decor().MontreGrenouille(1);
      relache();
    });
  } else {
    boite->Entoure();
    boite->repaint();
    decor.MontreEnfants(2);
    decor.ReagitPuis(SlotSon::ReponseJuste, [this, relache] {
      // The next question is set up while the room is still marked busy, so no choice gets in
      // between; relache() then opens the room and moves the box back by its one pixel.
      PersonneSuivante();
      relache();
    });
  }
}

void VueNiveau1::LesReponses() {
  m_modele.Abandonne();
  m_animation.start();
}

void VueNiveau1::EtapeAnimation() {
  m_animation.setInterval(500);
  // The text colour doubles as the mark of a started animation: it is grey after Prepare() and
  // green from the first step on, so the window is locked once and not at every tick.
  if (m_zone->CouleurTexte() != kVertAnimation) {
    m_sablier.emplace();
    m_salle.ActiveReponses(false);
    m_zone->Etiquette()->hide();
    m_zone->SetCouleurTexte(kVertAnimation);
    m_salle.BloqueFenetre(true);
  }
  // Taken before m_ligneAnimation advances, as 0 is seen by the first tick alone; that tick also
  // turns the boxes into the invitation, unless its row is already the last.
  const bool premiere = m_ligneAnimation == 0;
  const int ligne = m_ligneAnimation = m_modele.LigneApres(m_ligneAnimation);
  m_zone->EcritLigne(ligne, m_modele.Question().Forme(ligne));
  m_zone->repaint();
  JoueSon(SlotSon::ChangementTemps);
  if (m_modele.LigneApres(ligne) == 0) {
    // The persons left when "Les réponses" was pressed count as not found.
    m_salle.ExerciceFini(m_modele.Reponses());
    m_ligneAnimation = 0;
    m_animation.stop();
    m_salle.BloqueFenetre(false);
    m_modele.Termine();
    m_sablier.reset();
  } else if (premiere) {
    for (int i = 1; i <= 3; ++i) {
      CaseProposition* boite = Proposition(i);
      boite->setEnabled(true);
      boite->Invite(kInvitation[static_cast<std::size_t>(i - 1)]);
      boite->show();
    }
  }
}

}  // namespace tempora
