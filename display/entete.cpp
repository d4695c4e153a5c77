// The main window's verb header, page of the chosen tense, tense commands and verb entry.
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

// Takes the typed verb from the entry field to a finished page and header. VerifieVerbe resolves
// the text, MontreVerbeTrouve runs the tense changes, and MontreTemps has the engine conjugate
// before it fills the labels and menu lines. They share m_conj, so VerbeCourant and
// FormePronominaleDe must be right before a tense is shown. A usage note or a verb without a model
// starts the return to the idle page inside ConjugueSurLaPage; the false that MontreTemps then
// returns keeps the caller from revealing the panel and tense menus.
QString Texte(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The text without its leading and trailing blanks (the blank character only).
QString SansBlancs(const QString& texte) {
  // Two indexes close in on the text: for "  aller " debut stops at 2 and fin at 7, giving mid(2,
  // 5). With blanks only, debut reaches fin and the result is empty.
  qsizetype debut = 0;
  qsizetype fin = texte.size();
  while (debut < fin && texte[debut] == QLatin1Char(' ')) ++debut;
  while (fin > debut && texte[fin - 1] == QLatin1Char(' ')) --fin;
  return texte.mid(debut, fin - debut);
}

// Where an arrow key leads from tense n, or -1 when it leads nowhere: up and down to the
// neighbouring tense, right and left to the first tense of the next or previous mood.
int TempsApresFleche(int touche, int n) {
  const auto mode = static_cast<std::size_t>(Description(TempsDIndice(n)).mode);
  switch (touche) {
    case Qt::Key_Up:
      return n > 0 ? n - 1 : -1;
    case Qt::Key_Down:
      return n < kNombreTemps - 1 ? n + 1 : -1;
    case Qt::Key_Right:
      // The bound is tested before the table is read, so the last mood gives -1.
      return mode + 1 < kPremierTempsDuMode.size() ? kPremierTempsDuMode[mode + 1] : -1;
    case Qt::Key_Left:
      // mode is unsigned: without the test, mood 0 minus 1 would wrap to a huge index. From the
      // middle of a mood this goes to the start of the previous mood, not of the current one.
      return mode > 0 ? kPremierTempsDuMode[mode - 1] : -1;
    default:
      return -1;
  }
}

const QString kTexteInconnu = QStringLiteral(
    "VERBE INCONNU !\n\nVérifiez l'orthographe dans la liste des verbes...");

}  // namespace

void F_CONJUG::DessinePanneauTemps() { I_Options->DessinePanneauTemps(); }

bool F_CONJUG::MontreTemps(int indice) {
  // Index 0 is let through because each new verb is first shown at that tense, even when it is
  // already the chosen one.
  if (indice == m_conj.IndiceTemps && m_conj.IndiceTemps != 0) return true;
  Sablier(1);
  m_conj.ChoisitTemps(indice);
  for (int i = 0; i < kNombreTemps; ++i) I_Options->MarquePuce(i, i == indice);

  // With one or two characters the tense is still chosen and marked, but nothing is conjugated and
  // the result is true.
  if (Texte1->text().size() > 2) {
    JoueSon(SlotSon::ChangementTemps);
    // The field keeps its text while hidden, so each change of tense reads the verb from it again.
    // Code that replaces the verb must therefore update the field as well as VerbeCourant.
    m_conj.VerbeCourant = SansBlancs(Texte1->text()).toStdString();
    const ResultatConjugaison resultat = ConjugueSurLaPage();
    // RetourDepart has already run in these two cases, so the header must stay empty. TropLarge
    // goes on: the header is still filled above the advice.
    if (resultat == ResultatConjugaison::Note || resultat == ResultatConjugaison::SansModele) {
      return false;
    }

    const QString verbe = Texte(m_conj.VerbeCourant);
    Et_Verbe->setText(QStringLiteral("Verbe \"%1\"").arg(verbe));
    Et_Verbe->show();
    const EnteteVerbe entete = m_conj.Entete();
    const QString groupe = Texte(TexteGroupe(entete.groupe));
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
      if (!entete.varianteParticipe.empty()) {
        texte += QStringLiteral(" (ou \"%1\")").arg(Texte(entete.varianteParticipe));
      }
      Et_Participe->setText(texte);
      Et_Participe->show();
    }
    const QString auxiliaire = Texte(m_conj.TexteAuxiliaire());
    Et_Auxiliaire->setText(QStringLiteral("Auxiliaire : ") + auxiliaire);
    Et_Auxiliaire->show();
    Et_Souligne->show();
    // A long participle or a double auxiliary may need more than the design width.
    for (QLabel* etiquette : {Et_Participe, Et_Auxiliaire}) {
      // 177 is the least width and 225 the most: a text needing 140 gets 177, one needing 200 gets
      // 200, one needing 260 is held at 225.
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
  return true;
}

ResultatConjugaison F_CONJUG::ConjugueSurLaPage() {
  // The margins depend on both the verb and the tense, so the two must be set in the engine before
  // this call.
  PreparePagePour(MargesPourVerbe(m_conj.VerbeCourant, m_conj.IndiceTemps));
  const ResultatConjugaison resultat = m_conj.ConjugueSur(*I_CONJUG, Support::Ecran);
  switch (resultat) {
    case ResultatConjugaison::Note:
      // The note is read from the engine before RetourDepart, which also puts the engine back to
      // its start.
      AfficheNote(m_conj.DerniereNote());
      RetourDepart();
      break;
    case ResultatConjugaison::SansModele:
      RetourDepart();
      break;
    case ResultatConjugaison::TropLarge:
      SignaleTropLarge();
      break;
    case ResultatConjugaison::Ecrite:
      break;
  }
  return resultat;
}

void F_CONJUG::MarqueTempsImprime(Temps temps) {
  Sablier(1);
  m_conj.ChoisitTemps(temps);
  for (int i = 0; i < kNombreTemps; ++i) I_Options->MarquePuce(i, i == Indice(temps));
  JoueSon(SlotSon::ChangementTemps);
}

void F_CONJUG::CocheTemps() {
  for (int i = 0; i < kNombreTemps; ++i) {
    M_Temps[static_cast<std::size_t>(i)]->setChecked(i == m_conj.IndiceTemps);
  }
}

void F_CONJUG::ToucheFleche(int touche) {
  if (I_Options->isHidden() || !I_Options->isVisible()) return;
  // No tense chosen means no starting point, and the key does nothing.
  const std::optional<Temps> choisi = m_conj.TempsChoisi.Premier();
  if (!choisi) return;
  const int suivant = TempsApresFleche(touche, Indice(*choisi));
  if (suivant >= 0) AfficheEntete(suivant);
}

// The field's explicit hidden flag serves as the state. VidePage sets it too, so the answer is
// also true on the title page and while the pages fly.
bool F_CONJUG::VerbeAffiche() const { return Texte1->isHidden(); }

// ---- Verb entry -----------------------------------------------------------

void F_CONJUG::EtatBoutonOK() {
  // Same threshold as in MontreTemps: "ir" leaves the button grey, "lire" enables it.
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
  MsgPatiente->Patienter(false, Texte(m_conj.VerbeCourant));
  Bt_OK->setEnabled(false);
  Bt_OK->SetCouleurLegende(QColor(kGris));

  const QString verbe = SansBlancs(Texte1->text());
  m_conj.VerbeCourant = verbe.toStdString();

  if (m_conj.VerbeCourant == kVerbeDepartir) {
    AfficheMessage(kTitreProgramme, Texte(kNoteDepartir));
    // The second pass reads its verb from the field, so the field has to be changed before the
    // call. As the verb is then a different one, the recursion goes one level deep.
    Texte1->setText(Texte(kVerbeSeDepartir));
    m_conj.VerbeCourant = std::string(kVerbeSeDepartir);
    VerifieVerbe();
    return;
  }

  // Otherwise the origin of the previous verb could end up in the group line of this one.
  m_conj.FormePronominaleDe.clear();
  // The list comes first, so a pronominal verb with an entry of its own is not treated as derived
  // from a plain one.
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
      // MontreTemps takes the verb from the field again, so the typed word must be replaced there
      // before the verb is shown.
      Texte1->setText(Texte(choix.verbe));
      m_conj.VerbeCourant = choix.verbe;
      m_conj.FormePronominaleDe = choix.pronominalDe;
      // A proposal without a reading, or whose reading names no tense, opens at index 0 with
      // person 0, which means no highlight.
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
  // The présent first, as for any verb shown; the page may go back to idle on the way.
  bool montre = MontreTemps(Indice(Temps::PresentIndicatif));
  // Passing through the présent also moves the engine off the previous verb's tense. If that tense
  // is the one wanted now, the early return in MontreTemps would otherwise leave the old page
  // standing.
  if (montre && indice != Indice(Temps::PresentIndicatif)) montre = MontreTemps(indice);
  // When false, the flight to the idle page is already under way, and showing the panel now would
  // interfere with it.
  if (montre) {
    ActiveImpression(true);
    I_Options->show();
    Texte1->hide();
    ActiveMenusTemps(true);
    if (personne != 0) SurligneForme(personne);
  }
  Sablier(0);
}

void F_CONJUG::SurligneForme(int personne) {
  const Forme* forme = m_conj.Valeur.Rang(personne);
  // A person without a form in this tense leaves the page unmarked.
  if (forme == nullptr) return;
  // The page holds the form in pieces at their columns: compared without blanks.
  const auto sansBlancs = [](QString texte) {
    texte.remove(QLatin1Char(' '));
    texte.remove(QLatin1Char('\t'));
    return texte;
  };
  const QString cherche = sansBlancs(Texte(forme->Texte()));
  // The first equal line is marked and the search ends. If no line matches, as when the page holds
  // the advice instead of the forms, nothing is marked.
  for (std::size_t i = 0; i < I_CONJUG->Lignes().size(); ++i) {
    if (sansBlancs(I_CONJUG->TexteLigne(i)) == cherche) {
      I_CONJUG->Surligne(i);
      return;
    }
  }
}

}  // namespace tempora::affichage
