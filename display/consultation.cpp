// The verb lookup, the header and page of each tense, and the arrow keys between tenses.
#include "consultation.h"

#include <QKeyEvent>

#include "analyse.h"
#include "attente.h"
#include "boite_propositions.h"
#include "champ_verbe.h"
#include "commun.h"
#include "dessin.h"
#include "entete_du_verbe.h"
#include "geometrie.h"
#include "menus_fenetre.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "rangee_boutons.h"
#include "recherche.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {
namespace {

// The text without its leading and trailing blanks (the blank character only).
QString SansBlancs(const QString& texte) {
  qsizetype debut = 0;
  qsizetype fin = texte.size();
  while (debut < fin && texte[debut] == QLatin1Char(' ')) ++debut;
  while (fin > debut && texte[fin - 1] == QLatin1Char(' ')) --fin;
  return texte.mid(debut, fin - debut);
}

// Where an arrow key leads from `temps`: up and down to the neighbouring tense, right and left
// to the first tense of the next or previous mood.
std::optional<Temps> TempsApresFleche(int touche, Temps temps) {
  const int n = Indice(temps);
  const auto mode = static_cast<std::size_t>(Description(temps).mode);
  int suivant = -1;
  switch (touche) {
    case Qt::Key_Up:
      suivant = n - 1;
      break;
    case Qt::Key_Down:
      suivant = n < kNombreTemps - 1 ? n + 1 : -1;
      break;
    case Qt::Key_Right:
      suivant = mode + 1 < kPremierTempsDuMode.size() ? kPremierTempsDuMode[mode + 1] : -1;
      break;
    case Qt::Key_Left:
      suivant = mode > 0 ? kPremierTempsDuMode[mode - 1] : -1;
      break;
    default:
      break;
  }
  if (suivant < 0) return std::nullopt;
  return TempsDIndice(suivant);
}

// The three lines of the idle page.
constexpr std::array<std::pair<const char16_t*, int>, 3> kConsignes = {{
    {u"Saisir le VERBE puis", 0},
    {u"taper <Entrée> ou le ", 30},
    {u"choisir dans la liste.", 60},
}};
constexpr int kTailleConsignes = 13;

// What the page says once a conjugation has not fitted it: one line, in the largest size from
// kTailleConseil down that fits the page's width.
constexpr char16_t kConseilTropLarge[] = u"Réduire la taille ou changer de police (Options).";
constexpr int kTailleConseil = 10;
constexpr int kTailleConseilMin = 6;

const QString kTexteInconnu =
    QStringLiteral("VERBE INCONNU !\n\nVérifiez l'orthographe dans la liste des verbes...");

}  // namespace

ConsultationVerbe::ConsultationVerbe(Conjugaison& conj, const VueConsultation& vue)
    : QObject(vue.fenetre), m_conj(conj), m_vue(vue) {}

bool ConsultationVerbe::MontreTemps(Temps temps) {
  const int indice = Indice(temps);
  if (indice == m_conj.IndiceTemps && m_conj.IndiceTemps != 0) return true;
  const CurseurOccupe occupe;
  m_conj.ChoisitTemps(temps);
  m_vue.panneau->Marque(temps);

  if (m_vue.champ->text().size() > 2) {
    JoueSon(SlotSon::ChangementTemps);
    m_conj.VerbeCourant = SansBlancs(m_vue.champ->text()).toStdString();
    const ResultatConjugaison resultat = ConjugueSurLaPage();
    if (resultat == ResultatConjugaison::Note || resultat == ResultatConjugaison::SansModele) {
      return false;
    }
    const QString verbe = EnQString(m_conj.VerbeCourant);
    // As the chosen forms have it: the auxiliary in use named first, the participle in the
    // 1990 spelling when that is chosen.
    const EnteteVerbe entete =
        FormesChoisies::Entete(m_conj.Entete(), m_conj.VerbeCourant, m_conj.Formes);
    m_vue.entete->Montre(verbe, entete, EnQString(entete.pronominalDe),
                         EnQString(TexteFormes(m_conj.Formes)));
    m_vue.menus->EcritInfos(
        verbe, EnQString(m_conj.TitreTemps), EnQString(TexteGroupe(entete.groupe)),
        EnQString(entete.texteAuxiliaire),
        EnQString(m_conj.Formes.rectifiee ? entete.participe : std::string(m_conj.ParticipeEntete)));
  }
  return true;
}

ResultatConjugaison ConsultationVerbe::ConjugueSurLaPage() {
  PreparePagePour(MargesPourVerbe(m_conj.VerbeCourant, m_conj.IndiceTemps));
  const ResultatConjugaison resultat = m_conj.ConjugueSur(*m_vue.page, Support::Ecran);
  switch (resultat) {
    case ResultatConjugaison::Note:
      AfficheNote(m_conj.DerniereNote());
      emit RetourDemande();
      break;
    case ResultatConjugaison::SansModele:
      emit RetourDemande();
      break;
    case ResultatConjugaison::TropLarge:
      SignaleTropLarge();
      break;
    case ResultatConjugaison::Ecrite: {
      // A screen reader reads the six forms as the page shows them, one a line.
      QStringList lignes;
      for (std::size_t i = 0; i < m_vue.page->Lignes().size(); ++i) {
        lignes << m_vue.page->TexteLigne(i).replace(QLatin1Char('\t'), QLatin1Char(' '));
      }
      m_vue.page->setAccessibleDescription(lignes.join(QLatin1Char('\n')).trimmed());
      break;
    }
  }
  return resultat;
}

void ConsultationVerbe::MarqueTempsImprime(Temps temps) {
  m_conj.ChoisitTemps(temps);
  m_vue.panneau->Marque(temps);
  JoueSon(SlotSon::ChangementTemps);
}

void ConsultationVerbe::ToucheFleche(int touche) {
  if (m_vue.panneau->isHidden() || !m_vue.panneau->isVisible()) return;
  const std::optional<Temps> choisi = m_conj.TempsChoisi.Premier();
  if (!choisi) return;
  if (const std::optional<Temps> suivant = TempsApresFleche(touche, *choisi)) MontreTemps(*suivant);
}

void ConsultationVerbe::PreparePage() {
  PageEcran& page = *m_vue.page;
  page.hide();
  page.Efface();
  QFont police = page.Police();
  police.setBold(false);
  police.setPointSize(ReglagesCourants().TaillePolice);
  page.FixePolice(police);
  page.setGeometry(kPageConjug);
  m_vue.champ->setFont(PoliceInterface(ReglagesCourants().TailleBase + 4));
  m_vue.champ->move((page.width() - m_vue.champ->width()) / 2, kHautChamp);
}

void ConsultationVerbe::PreparePagePour(const MargesPage& marges) {
  PreparePage();
  // The page now holds a conjugation (or, behind a usage note, nothing): the verb field, which
  // would stand off-centre and cut by the page's new edges, comes back with the idle page.
  m_vue.champ->hide();
  PageEcran& page = *m_vue.page;
  page.FixeCouleur(QColor(kRougeFonce));
  page.setGeometry(kPageDroite.left() + marges.retraitGauche, page.y(),
                   kPageDroite.width() - marges.retraitLargeur, page.height());
  page.show();
}

void ConsultationVerbe::AfficheNote(std::string_view texte) {
  AfficheMessage(kTitreProgramme, EnQString(texte));
}

void ConsultationVerbe::SignaleTropLarge() {
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Stop, QStringLiteral("Affichage impossible !"),
                 QStringLiteral("Affichage impossible dans cette police, veuillez sélectionner une "
                                "autre police de caractères ou diminuer la taille de la police "
                                "actuelle!"),
                 false, m_vue.fenetre);
  PreparePage();
  PageEcran& page = *m_vue.page;
  const QString conseil = QString::fromUtf16(kConseilTropLarge);
  int taille = kTailleConseil;
  QFont police = PolicePage(page.Police(), taille);
  police.setItalic(true);
  while (taille > kTailleConseilMin &&
         QFontMetrics(police).horizontalAdvance(conseil) > page.width() - 2) {
    police = PolicePage(police, --taille);
  }
  page.FixeItalique(true);
  page.EcritTexte(conseil, kCentre, 0, taille, QColor(kNoir));
  page.FixeItalique(false);
  page.show();
}

void ConsultationVerbe::SignaleCaractereRefuse() {
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Stop, kTitreProgramme,
                 QStringLiteral("Saisissez le VERBE en n'utilisant que les minuscules !"), false,
                 m_vue.fenetre);
}

void ConsultationVerbe::EcritConsignes() {
  PageEcran& page = *m_vue.page;
  page.FixeItalique(true);
  PreparePage();
  page.show();
  QStringList consignes;
  for (const auto& [texte, haut] : kConsignes) {
    consignes << QString::fromUtf16(texte);
    page.EcritTexte(consignes.back(), kCentre, haut, kTailleConsignes, QColor(kNoir));
  }
  page.setAccessibleDescription(consignes.join(QLatin1Char(' ')));
  page.FixeItalique(false);
}

void ConsultationVerbe::EtatBoutonValider() {
  // Two letters already make a form a pupil may look up: "eu", "vu", "va".
  m_vue.boutons->Active(Bouton::Valider, m_vue.champ->text().size() >= 2);
}

void ConsultationVerbe::VerifieVerbe() {
  m_vue.attente->raise();
  m_vue.attente->Patienter(false, EnQString(m_conj.VerbeCourant));
  m_vue.boutons->Active(Bouton::Valider, false);

  const QString verbe = SansBlancs(m_vue.champ->text());
  m_conj.VerbeCourant = verbe.toStdString();

  if (m_conj.VerbeCourant == kVerbeDepartir) {
    AfficheMessage(kTitreProgramme, EnQString(kNoteDepartir));
    m_vue.champ->Pose(EnQString(kVerbeSeDepartir));
    m_conj.VerbeCourant = std::string(kVerbeSeDepartir);
    VerifieVerbe();
    return;
  }

  m_conj.FormePronominaleDe.clear();
  if (ChercheVerbe(m_conj.VerbeCourant).Trouve()) {
    MontreVerbeTrouve(Temps::PresentIndicatif);
    return;
  }
  if (const std::optional<VerbeConnu> connu = VerbeOuFormePronominale(m_conj.VerbeCourant)) {
    m_conj.FormePronominaleDe = connu->pronominalDe;
    MontreVerbeTrouve(Temps::PresentIndicatif);
    return;
  }

  // The forms index is built here the first time, behind the wait strip.
  std::vector<Proposition> propositions = Analyseur::Commun().Propose(m_conj.VerbeCourant);
  m_vue.attente->hide();
  JoueSon(SlotSon::MessageErreur);
  if (!propositions.empty()) {
    BoitePropositions boite(verbe, std::move(propositions), m_vue.fenetre);
    if (boite.exec() == QDialog::Accepted && boite.Choix() != nullptr) {
      const Proposition choix = *boite.Choix();
      m_vue.champ->Pose(EnQString(choix.verbe));
      // Putting the verb in the field asked for Valider again; it is being shown now.
      m_vue.boutons->Active(Bouton::Valider, false);
      m_conj.VerbeCourant = choix.verbe;
      m_conj.FormePronominaleDe = choix.pronominalDe;
      const bool uneForme = choix.lecture && choix.lecture->temps;
      // A participle is shown where it is used: the passé composé, its header line marked.
      const bool unParticipe = choix.lecture && !choix.lecture->temps;
      MontreVerbeTrouve(uneForme      ? *choix.lecture->temps
                        : unParticipe ? Temps::PasseCompose
                                      : Temps::PresentIndicatif,
                        uneForme ? choix.lecture->personne : 0);
      if (unParticipe && m_vue.panneau->isVisible()) m_vue.entete->SurligneParticipe(true);
      return;
    }
    // Nothing chosen: the word stays in the field, to be put right.
    EtatBoutonValider();
    m_vue.champ->setFocus();
    return;
  }

  MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Impossible de conjuguer"),
                 kTexteInconnu, false, m_vue.fenetre);
  emit RetourDemande();
}

void ConsultationVerbe::MontreVerbeTrouve(Temps temps, int personne) {
  m_vue.attente->hide();
  // The présent first, as for any verb shown; the page may go back to idle on the way.
  bool montre = MontreTemps(Temps::PresentIndicatif);
  if (montre && temps != Temps::PresentIndicatif) montre = MontreTemps(temps);
  if (montre) {
    m_vue.boutons->Active(Bouton::Imprimer, true);
    m_vue.menus->ActiveImpression(true);
    m_vue.panneau->show();
    m_vue.champ->hide();
    m_vue.menus->ActiveTemps(true);
    if (personne != 0) SurligneForme(personne);
  }
}

void ConsultationVerbe::SurligneForme(int personne) {
  const Forme* forme = m_conj.Valeur.Rang(personne);
  if (forme == nullptr) return;
  // The page holds the form in pieces at their columns: compared without blanks.
  const auto sansBlancs = [](QString texte) {
    texte.remove(QLatin1Char(' '));
    texte.remove(QLatin1Char('\t'));
    return texte;
  };
  const QString cherche = sansBlancs(EnQString(forme->Texte()));
  PageEcran& page = *m_vue.page;
  for (std::size_t i = 0; i < page.Lignes().size(); ++i) {
    if (sansBlancs(page.TexteLigne(i)) == cherche) {
      page.Surligne(i);
      return;
    }
  }
}

}  // namespace tempora::affichage
