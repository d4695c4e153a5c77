// The verb header, the tense panel, the tense commands and the verb entry of the main window.
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "analyse.h"
#include "attente.h"
#include "boite_propositions.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "commun.h"
#include "f_conjug.h"
#include "geometrie.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "recherche.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {
namespace {

QString Texte(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The text without its leading and trailing blanks (the blank character only).
QString SansBlancs(const QString& texte) {
  qsizetype debut = 0;
  qsizetype fin = texte.size();
  while (debut < fin && texte[debut] == QLatin1Char(' ')) ++debut;
  while (fin > debut && texte[fin - 1] == QLatin1Char(' ')) --fin;
  return texte.mid(debut, fin - debut);
}

// Where an arrow key leads from tense n, or -1 when it leads nowhere.
int TempsApresFleche(int touche, int n) {
  switch (touche) {
    case Qt::Key_Up:
      return n > 0 ? n - 1 : -1;
    case Qt::Key_Down:
      return n < kNombreTemps - 1 ? n + 1 : -1;
    case Qt::Key_Right:
      if (n <= 7) return 8;
      if (n <= 9) return 10;
      if (n <= 12) return 13;
      return -1;
    case Qt::Key_Left:
      if (n >= 13) return 10;
      if (n >= 10) return 8;
      if (n >= 8) return 0;
      return -1;
    default:
      return -1;
  }
}

const QString kTexteInconnu = QStringLiteral(
    "VERBE INCONNU !\n\nVérifiez l'orthographe dans la liste des verbes...");

}  // namespace

void F_CONJUG::DessinePanneauTemps() { I_Options->DessinePanneauTemps(); }

void F_CONJUG::AfficheEntete(int indice) {
  if (indice == m_conj.IndiceTemps && m_conj.IndiceTemps != 0) return;
  Sablier(1);
  m_conj.ChoisitTemps(indice);
  for (int i = 0; i < kNombreTemps; ++i) I_Options->MarquePuce(i, i == indice);

  if (Texte1->text().size() > 2) {
    JoueSon(SlotSon::ChangementTemps);
    m_conj.VerbeCourant = SansBlancs(Texte1->text()).toStdString();
    if (m_conj.VersImprimante) emit TitreTempsImprime(Texte(m_conj.TitreTemps));
    m_conj.ConjugueVerbe();
    if (m_conj.ConjugaisonAnnulee || m_conj.VersImprimante) return;

    const QString verbe = Texte(m_conj.VerbeCourant);
    Et_Verbe->setText(QStringLiteral("Verbe \"%1\"").arg(verbe));
    Et_Verbe->show();
    QString groupe;
    if (verbe == QStringLiteral("être") || verbe == QStringLiteral("avoir")) {
      groupe = QStringLiteral("Auxiliaire");
    } else if (m_conj.Groupe == 1) {
      groupe = QStringLiteral("1er groupe");
    } else {
      groupe = QStringLiteral("%1e groupe").arg(m_conj.Groupe);
    }
    if (!m_conj.FormePronominaleDe.empty() && m_conj.FormePronominaleDerivee()) {
      // The pronominal form of a plain entry says which verb it comes from.
      Et_Groupe->setText(
          groupe + QStringLiteral(", pronominal de « %1 »").arg(Texte(m_conj.FormePronominaleDe)));
      // The longer line stays centred on the group's place, smaller if the page needs it.
      const int centre = Et_Groupe->geometry().center().x();
      int largeur = 0;
      for (double taille = 12; taille >= 8; taille -= 1) {
        Et_Groupe->setFont(PoliceInterface(taille));
        largeur = Et_Groupe->sizeHint().width();
        if (largeur <= kPageDroite.width()) break;
      }
      largeur = std::min(largeur, kPageDroite.width());
      Et_Groupe->setGeometry(
          std::clamp(centre - largeur / 2, kPageDroite.left(), kPageDroite.right() - largeur),
          Et_Groupe->y(), largeur, Et_Groupe->height());
    } else {
      Et_Groupe->setText(groupe);
    }
    Et_Groupe->show();
    Info[2]->setText(groupe);

    const QString participe = Texte(m_conj.ParticipeEntete);
    if (!m_conj.Participe.empty()) {
      QString texte = QStringLiteral("Participe passé : ") + participe;
      if (participe == QStringLiteral("béni")) texte += QStringLiteral(" (ou \"bénit\")");
      Et_Participe->setText(texte);
      Et_Participe->show();
    }
    const QString auxiliaire = Texte(m_conj.TexteAuxiliaire());
    Et_Auxiliaire->setText(QStringLiteral("Auxiliaire : ") + auxiliaire);
    Et_Auxiliaire->show();
    Et_Souligne->show();
    // A long participle or a double auxiliary may need more than the design width.
    for (QLabel* etiquette : {Et_Participe, Et_Auxiliaire}) {
      etiquette->resize(std::clamp(etiquette->sizeHint().width(), 177, 225), etiquette->height());
    }

    const QString titre = Texte(m_conj.TitreTemps);
    Info[0]->setText(QStringLiteral("Verbe    ***  ") + verbe + QStringLiteral("  ***"));
    Info[1]->setText(titre.startsWith(QLatin1Char('I')) ? QStringLiteral("conjugué à l'") + titre
                                                         : QStringLiteral("conjugué au ") + titre);
    Info[3]->setText(QStringLiteral("Auxiliaire :      ") + auxiliaire);
    Info[4]->setText(QStringLiteral("Participe passé :  ") + participe);
  }
  Sablier(0);
}

void F_CONJUG::CocheTemps() {
  for (int i = 0; i < kNombreTemps; ++i) {
    M_Temps[static_cast<std::size_t>(i)]->setChecked(i == m_conj.IndiceTemps);
  }
}

void F_CONJUG::ToucheFleche(int touche) {
  if (I_Options->isHidden() || !I_Options->isVisible()) return;
  int n = 0;
  while (n < kNombreTemps && m_conj.TempsChoisi[static_cast<std::size_t>(n)] == 0) ++n;
  if (n == kNombreTemps) return;
  const int suivant = TempsApresFleche(touche, n);
  if (suivant >= 0) AfficheEntete(suivant);
}

bool F_CONJUG::VerbeAffiche() const { return Texte1->isHidden(); }

// ---- Verb entry -----------------------------------------------------------

void F_CONJUG::EtatBoutonOK() {
  const bool utilisable = Texte1->text().size() > 2;
  Bt_OK->setEnabled(utilisable);
  Bt_OK->SetCouleurLegende(QColor(utilisable ? kRougeFonce : kGris));
}

void F_CONJUG::CaractereRefuse() {
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Stop, kTitreProgramme,
                 QStringLiteral("Saisissez le VERBE en n'utilisant que les minuscules !"), false,
                 this);
}

void F_CONJUG::VerifieVerbe() {
  MsgPatiente->raise();
  MsgPatiente->Patienter(m_conj.VersImprimante, Texte(m_conj.VerbeCourant));
  Bt_OK->setEnabled(false);
  Bt_OK->SetCouleurLegende(QColor(kGris));
  if (m_conj.VersImprimante) return;

  const QString verbe = SansBlancs(Texte1->text());
  m_conj.VerbeCourant = verbe.toStdString();

  if (m_conj.VerbeCourant == kVerbeDepartir) {
    AfficheMessage(kAnnuleNonVisible, kCentreEcran, kTitreProgramme, Texte(kNoteDepartir), kAGauche,
                   0, 0, 8, QColor(kNoir));
    Texte1->setText(Texte(kVerbeSeDepartir));
    m_conj.VerbeCourant = std::string(kVerbeSeDepartir);
    VerifieVerbe();
    return;
  }

  m_conj.FormePronominaleDe.clear();
  if (ChercheVerbe(m_conj.VerbeCourant).Trouve()) {
    MontreVerbeTrouve(0);
    return;
  }
  if (const std::optional<VerbeConnu> connu = VerbeOuFormePronominale(m_conj.VerbeCourant)) {
    m_conj.FormePronominaleDe = connu->pronominalDe;
    MontreVerbeTrouve(0);
    return;
  }

  // The forms index is built here the first time, behind the wait strip.
  std::vector<Proposition> propositions = Analyseur::Commun().Propose(m_conj.VerbeCourant);
  Sablier(0);
  MsgPatiente->hide();
  JoueSon(SlotSon::MessageErreur);
  if (!propositions.empty()) {
    BoitePropositions boite(verbe, std::move(propositions), this);
    if (boite.exec() == QDialog::Accepted && boite.Choix() != nullptr) {
      const Proposition choix = *boite.Choix();
      Texte1->setText(Texte(choix.verbe));
      m_conj.VerbeCourant = choix.verbe;
      m_conj.FormePronominaleDe = choix.pronominalDe;
      const bool uneForme = choix.lecture && choix.lecture->temps;
      MontreVerbeTrouve(uneForme ? Indice(*choix.lecture->temps) : 0,
                        uneForme ? choix.lecture->personne : 0);
      return;
    }
    // Nothing chosen: the word stays in the field, to be put right.
    EtatBoutonOK();
    Texte1->setFocus();
    return;
  }

  MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Impossible de conjuguer"), kTexteInconnu,
                 false, this);
  RetourDepart();
}

void F_CONJUG::MontreVerbeTrouve(int indice, int personne) {
  MsgPatiente->hide();
  AfficheEntete(0);
  if (indice != 0 && !m_conj.ConjugaisonAnnulee) AfficheEntete(indice);
  if (!m_conj.ConjugaisonAnnulee) {
    ActiveImpression(true);
    I_Options->show();
    Texte1->hide();
    ActiveMenusTemps(true);
    if (personne != 0) SurligneForme(personne);
  }
  m_conj.ConjugaisonAnnulee = false;
  Sablier(0);
}

void F_CONJUG::SurligneForme(int personne) {
  const Forme* forme = m_conj.Valeur.Rang(personne);
  if (forme == nullptr) return;
  // The page holds the form in pieces at their columns: compared without blanks.
  const auto sansBlancs = [](QString texte) {
    texte.remove(QLatin1Char(' '));
    texte.remove(QLatin1Char('\t'));
    return texte;
  };
  const QString cherche = sansBlancs(Texte(forme->Texte()));
  for (std::size_t i = 0; i < I_CONJUG->Lignes().size(); ++i) {
    if (sansBlancs(I_CONJUG->TexteLigne(i)) == cherche) {
      I_CONJUG->Surligne(i);
      return;
    }
  }
}

}  // namespace tempora::affichage
