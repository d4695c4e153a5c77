// Level 2 on the screen.
#include "vue_niveau2.h"

#include <QLabel>
#include <QLineEdit>

#include "attente.h"
#include "barre_accents.h"
#include "bouton_souris.h"
#include "commun.h"
#include "conjugaison.h"
#include "decor_classe.h"
#include "dessin.h"
#include "feuille_niveau2.h"
#include "message.h"
#include "salle_exercices.h"
#include "sons.h"
#include "zone_ecriture.h"

namespace tempora {
namespace {

// Takes one sheet from question to correction with a single button, whose meaning depends on the
// state kept in m_modele: OK() asks the model what a press amounts to, then refuses, leaves, moves
// on or corrects. Corrige() reads the boxes once and stores the judged rows in m_lignes;
// CorrigeLigne() then plays them one after the other, each sound's callback starting the next row.
// During that chain the button stays occupied, the window locked and m_sablier set, and the call
// past the last row releases all three.
const QString kOK = QStringLiteral("OK");
const QString kSuite = QStringLiteral("Suite...");

}  // namespace

VueNiveau2::VueNiveau2(SalleExercices& salle, QWidget* ecran)
    : QObject(ecran), m_salle(salle), m_ecran(ecran), m_feuille(new FeuilleNiveau2(ecran)) {
  // This signal carries the mouse button, which OK() needs: the right button does not get the same
  // treatment as the left one.
  connect(m_feuille->BoutonOK(), &BoutonSouris::EnfonceAvec, this, &VueNiveau2::OK);
  connect(m_feuille->BoutonAide(), &QAbstractButton::pressed, this, &VueNiveau2::AideDemandee);
}

void VueNiveau2::SetFond(const QPixmap& fond) { m_feuille->SetFond(fond); }

void VueNiveau2::Ferme() {
  m_sablier.reset();
  m_feuille->hide();
  m_feuille->Ecriture()->Efface();
}

void VueNiveau2::Commence() {
  const CurseurOccupe occupe;
  const Conjugaison& moteur = m_salle.Moteur();
  m_modele.Commence(QuestionExercice::De(moteur));
  m_feuille->BoutonOK()->setText(kOK);
  m_feuille->Titre()->setText(QStringLiteral("Trouver :\n      au :"));
  m_feuille->Titre()->adjustSize();
  m_feuille->Texte()->setText(QString::fromStdString(moteur.VerbeCourant) + '\n' +
                              QString::fromStdString(moteur.TitreTemps).toLower());
  m_feuille->Texte()->adjustSize();
  m_salle.ActiveReponses(false);
  // The imperative asks three persons: the boxes of the others stay hidden.
  for (int k = 1; k <= 6; ++k) {
    QLineEdit* boite = m_feuille->Case(k);
    boite->setText(m_modele.Preremplissage(k));
    // This also brings back the boxes that CorrigeLigne() hid one by one during the previous
    // correction.
    boite->setVisible(m_modele.Demandee(k));
  }
  m_feuille->Ecriture()->Efface();
  m_feuille->Accents()->show();
  m_feuille->BoutonOK()->SetOccupe(false);
  m_feuille->move((m_ecran->width() - m_feuille->width()) / 2,
                  (m_ecran->height() - m_feuille->height()) / 2);
  m_feuille->show();
  m_feuille->raise();
  QLineEdit* premiere = m_feuille->Case(m_modele.PremiereCase());
  m_feuille->Accents()->SetCible(premiere);
  premiere->setFocus();
  // Puts the cursor after any prefilled text without selecting it, so that typing continues the
  // text instead of replacing it.
  premiere->end(false);
}

void VueNiveau2::OK(Qt::MouseButton bouton) {
  BoutonSouris* ok = m_feuille->BoutonOK();
  // Pressed until the answer is dealt with; a correction keeps it so while its lines are played.
  ok->SetOccupe(true);
  QLineEdit* premiere = m_feuille->Case(1);
  // Done at every press, before the model gives its verdict, so the correction reads the first box
  // in its tidied form.
  premiere->setText(RangeJe(premiere->text()));

  switch (m_modele.OK(bouton == Qt::RightButton)) {
    case ModeleNiveau2::SuiteOK::Refuse:
      JoueSon(SlotSon::MessageErreur);
      MessageSysteme(IconeSysteme::Stop, kTitreProgramme,
                     QStringLiteral("Finir d'abord l'exercice en appuyant sur <OK> avec le bouton "
                                    "gauche de la souris !"),
                     false, m_ecran->window());
      ok->SetOccupe(false);
      return;
    case ModeleNiveau2::SuiteOK::QuitteNiveau:
      m_feuille->hide();
      emit NiveauQuitte();
      ok->SetOccupe(false);
      return;
    case ModeleNiveau2::SuiteOK::Suivant:
      // The cursor covers whatever the receivers of the signal do before emit returns; the button
      // is released only after that, so it stays pressed while they work.
      m_sablier.emplace();
      emit SuivantDemande();
      ok->setText(kOK);
      m_salle.BloqueFenetre(false);
      m_sablier.reset();
      ok->SetOccupe(false);
      return;
    case ModeleNiveau2::SuiteOK::Corrige:
      m_sablier.emplace();
      // The window comes back, and the button up, once the last row's sound is over.
      Corrige();
      return;
  }
}

void VueNiveau2::Corrige() {
  m_feuille->BoutonOK()->setText(kSuite);
  m_feuille->Titre()->setText(QStringLiteral("Corrigé :\n      au :"));
  m_feuille->Titre()->adjustSize();
  m_salle.BloqueFenetre(true);
  m_feuille->Accents()->hide();
  // Seven places for six persons: the index is the person's number and place 0 stays empty, which
  // avoids a shift by one between boxes and answers.
  std::array<QString, 7> cases;
  for (int k = 1; k <= 6; ++k) cases[static_cast<std::size_t>(k)] = m_feuille->Case(k)->text();
  cases = ModeleNiveau2::Range(cases);
  for (int k = 1; k <= 6; ++k) m_feuille->Case(k)->setText(cases[static_cast<std::size_t>(k)]);
  // Kept in a member because the rows are still read by sound callbacks after this method has
  // returned.
  m_lignes = m_modele.Corrige(cases);
  CorrigeLigne(0);
}

// Plays the list by calling itself from the sound's callback. With three rows, the calls for 0, 1
// and 2 each write one and the call for 3 closes the correction; an empty list closes it at once.
void VueNiveau2::CorrigeLigne(std::size_t indice) {
  if (indice >= m_lignes.size()) {
    m_salle.ExerciceFini(m_modele.Reponses());
    m_sablier.reset();
    m_salle.BloqueFenetre(false);
    m_feuille->BoutonOK()->SetOccupe(false);
    return;
  }
  const ModeleNiveau2::LigneCorrigee& ligne = m_lignes[indice];
  ZoneEcriture* ecriture = m_feuille->Ecriture();
  QLineEdit* boite = m_feuille->Case(ligne.personne);
  // A hidden box keeps its position, so the corrected row can be written exactly where the box
  // stood.
  boite->hide();
  // The row is the expected form; its colours follow the answer aligned on it.
  std::vector<ZoneEcriture::Lettre> lettres;
  for (const LettreCorrigee& lettre : ligne.lettres) {
    lettres.push_back({lettre.lettre, QColor(lettre.juste ? kBleu : kRougeFonce)});
  }
  ecriture->Ecrit(boite->pos(), std::move(lettres));
  const bool juste = ligne.reponse.Juste();
  // The pupil's own answer stays in sight, small, under the corrected row.
  if (!juste) {
    // Same x as the row and a little lower: ZoneEcriture::Decrit() relies on this offset to attach
    // the answer to its row, so a change here must stay within the distance it accepts.
    ecriture->EcritReponse(boite->pos() + QPoint(0, boite->height() - 4), ligne.reponse.donnee);
  }
  DecorClasse& decor = m_salle.Decor();
  // Each row is heard to its end before the next one is written.
  if (!juste) {
    decor.MontreGrenouille(2);
    // Draws at once, where the update() made by the writing area would wait for the event loop;
    // the row is thus on screen before the reaction to it begins.
    ecriture->repaint();
    decor.ReagitPuis(SlotSon::ReponseFausse, [this, indice] {
      m_salle.Decor().MontreGrenouille(1);
      CorrigeLigne(indice + 1);
    });
  } else {
    decor.MontreEnfants(2);
    ecriture->repaint();
    decor.ReagitPuis(SlotSon::ReponseJuste, [this, indice] {
      m_salle.Decor().MontreEnfants(1);
      CorrigeLigne(indice + 1);
    });
  }
}

}  // namespace tempora
