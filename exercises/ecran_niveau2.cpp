// Level 2: the sheet of six boxes, its correction letter by letter and "Suite...".
#include <QLabel>
#include <QLineEdit>

#include "attente.h"
#include "barre_accents.h"
#include "bouton_souris.h"
#include "commun.h"
#include "dessin.h"
#include "ecran_exercices.h"
#include "hote_exercices.h"
#include "alignement.h"
#include "message.h"
#include "niveau2.h"
#include "regles.h"
#include "serie.h"
#include "sons.h"

namespace tempora {
namespace {

const QString kOK = QStringLiteral("OK");
const QString kSuite = QStringLiteral("Suite...");

QString FormeAttendue(const Conjugaison& moteur, int personne) {
  const auto k = static_cast<std::size_t>(personne);
  return QString::fromStdString(moteur.ReponsesExercice[k] + moteur.Terminaisons[k]);
}

}  // namespace

void EcranExercices::PrepareFeuille() {
  Sablier(1);
  const Conjugaison& moteur = m_hote.Moteur();
  I_Niveau2->BoutonOK()->SetLegende(kOK);
  I_Niveau2->Titre()->setText(QStringLiteral("Trouver :\n      au :"));
  I_Niveau2->Titre()->adjustSize();
  I_Niveau2->Texte()->setText(QString::fromStdString(moteur.VerbeCourant) + '\n' +
                              QString::fromStdString(moteur.TitreTemps).toLower());
  I_Niveau2->Texte()->adjustSize();
  ActiveBouton(Bt_Reponse, false);
  // The imperative asks three persons: the boxes of the others stay hidden.
  const int temps = moteur.IndiceTemps;
  for (int k = 1; k <= 6; ++k) {
    QLineEdit* boite = I_Niveau2->Case(k);
    const bool demandee = PersonneDemandee(temps, k);
    boite->setText(demandee ? Preremplissage(FormeAttendue(moteur, k), k, TempsImperatif(temps))
                            : QString());
    boite->setVisible(demandee);
  }
  I_Niveau2->Ecriture()->Efface();
  I_Niveau2->Accents()->show();
  I_Niveau2->BoutonOK()->SetStyle(kSouleve);
  I_Niveau2->BoutonAide()->SetStyle(kSouleve);
  I_Niveau2->move((width() - I_Niveau2->width()) / 2, (height() - I_Niveau2->height()) / 2);
  I_Niveau2->show();
  I_Niveau2->raise();
  QLineEdit* premiere = I_Niveau2->Case(PersonneApres(temps, 0));
  I_Niveau2->Accents()->SetCible(premiere);
  premiere->setFocus();
  premiere->end(false);
  Sablier(0);
}

void EcranExercices::OKFeuille(Qt::MouseButton bouton) {
  BoutonSouris* ok = I_Niveau2->BoutonOK();
  ok->SetStyle(kEnfonce);
  ok->repaint();
  QLineEdit* premiere = I_Niveau2->Case(1);
  premiere->setText(RangeJe(premiere->text()));
  const bool suite = ok->Legende() == kSuite;

  if (bouton == Qt::RightButton) {
    if (!suite) {
      JoueSon(SlotSon::MessageErreur);
      MessageSysteme(IconeSysteme::Stop, kTitreProgramme,
                     QStringLiteral("Finir d'abord l'exercice en appuyant sur <OK> avec le bouton "
                                    "gauche de la souris !"),
                     false, window());
    } else {
      I_Niveau2->hide();
      m_etat.NiveauExercice = 0;
      Et_TempsExercice->clear();
      Et_VerbeExercice->clear();
      ActiveBouton(Bt_Suivant, true);
    }
    ok->SetStyle(kSouleve);
    return;
  }

  Sablier(1);
  if (suite) {
    NouvelExercice();
    ok->SetLegende(kOK);
    BloqueFenetre(false);
    Sablier(0);
    ok->SetStyle(kSouleve);
    return;
  }
  // The window comes back, and the button up, once the last row's sound is over.
  CorrigeFeuille();
}

void EcranExercices::CorrigeFeuille() {
  I_Niveau2->BoutonOK()->SetLegende(kSuite);
  I_Niveau2->Titre()->setText(QStringLiteral("Corrigé :\n      au :"));
  I_Niveau2->Titre()->adjustSize();
  BloqueFenetre(true);
  I_Niveau2->Accents()->hide();
  for (int k = 1; k <= 6; ++k) {
    QLineEdit* boite = I_Niveau2->Case(k);
    boite->setText(RangeReponse(boite->text()));
  }

  CorrigeLigne(PersonneApres(m_hote.Moteur().IndiceTemps, 0));
}

// Corrects row k, then, once its sound is over, the next row of the tense
// (0 past the last one).
void EcranExercices::CorrigeLigne(int k) {
  const Conjugaison& moteur = m_hote.Moteur();
  if (k == 0) {
    FinExercice();
    Sablier(0);
    BloqueFenetre(false);
    I_Niveau2->BoutonOK()->SetStyle(kSouleve);
    return;
  }
  ZoneEcriture* ecriture = I_Niveau2->Ecriture();
  QLineEdit* boite = I_Niveau2->Case(k);
  boite->hide();
  const QString attendu = FormeAttendue(moteur, k);
  const QString saisie = boite->text();
  // The row is the expected form; its colours follow the answer aligned on it.
  std::vector<ZoneEcriture::Lettre> lettres;
  const bool juste = saisie == attendu;
  NoteReponse(k, saisie, attendu);
  for (const LettreCorrigee& lettre : LettresAlignees(saisie, attendu)) {
    lettres.push_back({lettre.lettre, QColor(lettre.juste ? kBleu : kRougeFonce)});
  }
  ecriture->Ecrit(boite->pos(), std::move(lettres));
  // The pupil's own answer stays in sight, small, under the corrected row.
  if (!juste) ecriture->EcritReponse(boite->pos() + QPoint(0, boite->height() - 4), saisie);
  const int suivante = PersonneApres(moteur.IndiceTemps, k);
  // Each row is heard to its end before the next one is written.
  if (!juste) {
    MontreGrenouille(2);
    ecriture->repaint();
    ReponduPuis(SlotSon::ReponseFausse, [this, suivante] {
      MontreGrenouille(1);
      CorrigeLigne(suivante);
    });
  } else {
    MontreEnfants(2);
    ecriture->repaint();
    ReponduPuis(SlotSon::ReponseJuste, [this, suivante] {
      MontreEnfants(1);
      CorrigeLigne(suivante);
    });
  }
}

}  // namespace tempora
