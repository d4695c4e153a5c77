// The exercise screen: entering and leaving it, "Nouveau", the set-up dialog,
// the drawing of each exercise and the quick help.
#include "ecran_exercices.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "aide_exercices.h"
#include "attente.h"
#include "bouton_souris.h"
#include "commun.h"
#include "decor_classe.h"
#include "deroulement_serie.h"
#include "dessin.h"
#include "feuille_niveau2.h"
#include "fiche_exercices.h"
#include "hote_exercices.h"
#include "infobulle.h"
#include "message.h"
#include "reglages.h"
#include "sons.h"
#include "vue_niveau1.h"
#include "vue_niveau2.h"
#include "zone_reponses.h"

namespace tempora {
namespace {

// Ties the exercise screen together: classroom, buttons, captions, the two level views and the
// printed worksheet. EntreExercices opens it and acts as a right click on "Nouveau", which leads
// through the set-up dialog to NouvelExercice; this draws an exercise and starts what fits the
// level. m_etat is shared by the set-up, the drawing and the worksheet, and level 0 in it means
// that a set-up must come first. m_ouvert tells whether the screen is in use and is tested by the
// calls put off with a timer.
constexpr int kLargeurEcran = 793;
constexpr int kHauteurEcran = 553;

}  // namespace

// The order of creation matters: Qt stacks later children above earlier ones, the buttons cut
// their background out of m_decor, the level-1 view takes m_info, and m_fiche takes m_attente. The
// screen stays hidden until EntreExercices.
EcranExercices::EcranExercices(HoteExercices& hote, QWidget* parent,
                               std::optional<std::uint64_t> graine)
    : QWidget(parent), m_hote(hote), m_hasard(graine), m_verrou(this) {
  setObjectName(QStringLiteral("EcranExercices"));
  setGeometry(0, 0, kLargeurEcran, kHauteurEcran);
  setMouseTracking(true);

  m_temps = Legende(QStringLiteral("tempsExercice"));
  m_temps->setGeometry(0, Px(1020), Px(11850), 24);
  m_temps->setAccessibleName(QStringLiteral("Temps de l'exercice"));
  m_verbe = Legende(QStringLiteral("verbeExercice"));
  m_verbe->setGeometry(Px(4050), Px(5550), Px(3750), 24);
  m_verbe->setAccessibleName(QStringLiteral("Verbe de l'exercice"));

  m_decor = new DecorClasse(this);
  m_serie = new DeroulementSerie(m_hote, this);
  m_info = new BandeInfo(this);
  m_niveau1 = new VueNiveau1(*this, this, *m_info);
  CreeBoutons();
  m_niveau2 = new VueNiveau2(*this, this);
  connect(m_niveau2, &VueNiveau2::SuivantDemande, this, &EcranExercices::NouvelExercice);
  connect(m_niveau2, &VueNiveau2::NiveauQuitte, this, &EcranExercices::QuitteNiveau2);
  connect(m_niveau2, &VueNiveau2::AideDemandee, this, &EcranExercices::AideRapide);
  m_attente = new BandeAttente(this);
  m_fiche = std::make_unique<FicheExercices>(m_hote, m_etat, m_hasard, this, m_attente);
  // Puts the information band above the widgets created after it.
  m_info->raise();

  hide();
}

// Defined here, where FicheExercices is a complete type, as std::unique_ptr requires to delete it.
EcranExercices::~EcranExercices() = default;

QLabel* EcranExercices::Legende(const QString& nom) {
  auto* legende = new QLabel(this);
  legende->setObjectName(nom);
  // Lets clicks and moves over the caption go through to the screen.
  legende->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont police = PoliceInterface(12);
  police.setItalic(true);
  legende->setFont(police);
  legende->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  legende->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));
  legende->hide();
  return legende;
}

void EcranExercices::CreeBoutons() {
  m_boutonRetour = new BoutonImage(QStringLiteral("Retour"), this);
  m_boutonRetour->setObjectName(QStringLiteral("boutonRetour"));
  m_boutonRetour->move(60, 440);
  m_boutonRetour->setAccessibleDescription(QStringLiteral("Quitte les exercices"));
  m_boutonNouveau = new BoutonSouris(QStringLiteral("Nouveau"), this);
  m_boutonNouveau->setObjectName(QStringLiteral("boutonNouveau"));
  m_boutonNouveau->move(650, 440);
  m_boutonNouveau->setAccessibleDescription(
      QStringLiteral("Un autre exercice ; avec Maj+Entrée, change d'exercice"));
  m_boutonReponses = new BoutonImage(QStringLiteral("Les réponses"), this);
  m_boutonReponses->setObjectName(QStringLiteral("boutonReponses"));
  m_boutonReponses->move(650, 360);
  m_boutonReponses->setAccessibleDescription(QStringLiteral("Montre toutes les formes"));
  for (BoutonImage* bouton :
       {m_boutonRetour, static_cast<BoutonImage*>(m_boutonNouveau), m_boutonReponses}) {
    bouton->setFixedSize(100, 33);
    bouton->SetLegendeGrasse(true);
    // The patch has the size of a button, 100 by 33, and is the same for all three, not the part
    // each one covers.
    bouton->SetFond(m_decor->Zone(QRect(200, 200, 100, 33)));
    bouton->hide();
  }
  // Reached with Tab only: a click on these buttons does not take the focus from the widget that
  // has it.
  m_boutonRetour->setFocusPolicy(Qt::TabFocus);
  m_boutonReponses->setFocusPolicy(Qt::TabFocus);
  connect(m_boutonRetour, &QAbstractButton::pressed, this, &EcranExercices::QuitteExercices);
  // Acts when the button goes down, not on release. "Nouveau" uses its own signal because it must
  // know which mouse button was used.
  connect(m_boutonNouveau, &BoutonSouris::EnfonceAvec, this, &EcranExercices::Nouveau);
  connect(m_boutonReponses, &QAbstractButton::pressed, this, &EcranExercices::LesReponses);
}

void EcranExercices::SetReglagesSerie(const ReglagesSerie& reglages, const QString& chemin) {
  m_serie->SetReglages(reglages, chemin);
}
const ReglagesSerie& EcranExercices::ReglagesDeSerie() const { return m_serie->Reglages(); }

// This and the accessors below only pass on to the object that holds the state; the screen keeps
// no copy that could differ.
void EcranExercices::SetFichierRegistre(const QString& chemin) { m_serie->SetFichierRegistre(chemin); }
Registre& EcranExercices::RegistreDesEleves() { return m_serie->RegistreDesEleves(); }
const QString& EcranExercices::Eleve() const { return m_serie->Eleve(); }
void EcranExercices::SetFichierFiches(const QString& chemin) { m_fiche->SetFichier(chemin); }
void EcranExercices::SetDureeImages(int millisecondes) { m_decor->SetDureeImages(millisecondes); }
const BilanSerie& EcranExercices::Bilan() const { return m_serie->Bilan(); }
DialogueBilan* EcranExercices::ResultatsAffiches() const { return m_serie->ResultatsAffiches(); }
int EcranExercices::PersonneDemandee() const { return m_niveau1->Personne(); }
ZoneReponses* EcranExercices::Reponses() const { return m_niveau1->Zone(); }
CaseProposition* EcranExercices::Proposition(int i) const { return m_niveau1->Proposition(i); }
FeuilleNiveau2* EcranExercices::Feuille() const { return m_niveau2->Feuille(); }
QTimer& EcranExercices::MinuterieExercice() { return m_niveau1->Minuterie(); }
int EcranExercices::ImageEnfants() const { return m_decor->ImageEnfants(); }
int EcranExercices::ImageGrenouille() const { return m_decor->ImageGrenouille(); }
Conjugaison& EcranExercices::Moteur() { return m_hote.Moteur(); }

// Counts only after NouvelExercice has announced the exercise to the series; otherwise FinExercice
// finds no verb and ignores the answers.
void EcranExercices::ExerciceFini(std::vector<ReponseDonnee> reponses) {
  m_serie->FinExercice(std::move(reponses));
}

// Changes the state and the caption's colour together, so a button that cannot be used also looks
// it.
void EcranExercices::ActiveBouton(BoutonImage* bouton, bool actif) {
  bouton->setEnabled(actif);
  bouton->SetCouleurLegende(QColor(actif ? kRougeFonce : kGris));
}

void EcranExercices::BloqueFenetre(bool bloque) {
  if (bloque) {
    m_verrou.Bloque();
  } else {
    m_verrou.Libere();
  }
}

void EcranExercices::EntreExercices() {
  if (m_ouvert) return;
  // Tested before anything changes, so a refusal leaves the book on show. A display with 256
  // colours is refused, one with 65536 passes.
  if (ReglagesCourants().NombreCouleurs < 1000) {
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Problème d'affichage !"),
                   QStringLiteral("Votre écran n'affiche pas un nombre suffisant de couleurs, vous "
                                  "ne pouvez pas accéder à la page d'exercices : vous devez avoir "
                                  "un affichage en 65000 couleurs au moins."),
                   false, window());
    return;
  }
  m_hote.CacheLivre();
  CurseurOccupe occupe;
  m_ouvert = true;
  show();
  raise();
  m_decor->MontreEnfants(1);
  m_decor->MontreGrenouille(1);
  m_decor->Montre(true);
  for (BoutonImage* bouton :
       {m_boutonRetour, static_cast<BoutonImage*>(m_boutonNouveau), m_boutonReponses}) {
    // Clears a pressed look that may remain from the last visit.
    bouton->SetOccupe(false);
    bouton->show();
  }
  ActiveBouton(m_boutonNouveau, true);
  // "Les réponses" waits for a level-1 exercise: before one, it would show the
  // answers of an exercise that is not on the screen.
  ActiveBouton(m_boutonReponses, false);
  // Taken at each entry, so a theme changed since the last one is followed.
  m_niveau2->SetFond(m_hote.FondTheme());
  m_attente->SetFond(m_hote.FondTheme());
  PreparePageExercice();
  // The set-up dialog opened by the next call waits for the pupil, who must not be left with a
  // busy cursor.
  occupe.Relache();
  Nouveau(Qt::RightButton);
}

void EcranExercices::PreparePageExercice() { m_niveau1->Prepare(); }

// A right click goes through the set-up dialog, while a left click draws again with the current
// settings, unless the level is 0.
void EcranExercices::Nouveau(Qt::MouseButton bouton) {
  if (m_occupe) return;
  // Entering the screen and the menu run it too: pressed while the set-up dialog is up.
  m_boutonNouveau->SetOccupe(true);
  if (bouton == Qt::RightButton) m_etat.NiveauExercice = 0;
  // A level-1 question under way must be finished first, so that it is not replaced before its
  // answers are in.
  if (m_niveau1->QuestionEnCours()) {
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Stop, kTitreProgramme,
                   QStringLiteral("Finir d'abord l'exercice (éventuellemnt avec la touche \"Les "
                                  "réponses\")"),
                   false, window());
  } else {
    PreparePageExercice();
    JoueSon(SlotSon::AffichageLivre);
    // The dialog closes only once a level is chosen, so NouvelExercice has one to work with.
    if (m_etat.NiveauExercice == 0) m_serie->Regle(m_etat, m_temps);
    NouvelExercice();
  }
  m_boutonNouveau->SetOccupe(false);
}

// Also run by the level-2 view for its next exercise, without passing through Nouveau: the busy
// and question tests made there do not apply here.
void EcranExercices::NouvelExercice() {
  // At level 2 the view itself asks for the next exercise; the button comes back in QuitteNiveau2,
  // or in AbandonneTirage if the draw fails.
  if (m_etat.NiveauExercice == 2) ActiveBouton(m_boutonNouveau, false);
  JoueSon(SlotSon::NouvelExercice);
  m_decor->MontreEnfants(1);
  CurseurOccupe occupe;
  Conjugaison& moteur = m_hote.Moteur();
  // The draw gets the host's way of building the answers as a function, so the series needs no
  // knowledge of how they are made.
  const auto reponses = [this](Conjugaison& m) { return m_hote.ConstruitReponses(m); };
  const IssueTirage issue = m_serie->Tire(moteur, m_etat, m_hasard, reponses);
  m_temps->setText(QString::fromStdString(moteur.TitreTemps));
  // Released before the messages below, which wait for the pupil.
  occupe.Relache();

  if (issue == IssueTirage::VerbeRefuse) {
    AbandonneTirage();
    MessageSysteme(IconeSysteme::Information, kNomProgramme,
                   QStringLiteral("Choisir un autre verbe dans la liste car celui-ci ne peut être "
                                  "abordé dans cet exercice..."),
                   false, window());
    // Only the verb is replaced: level and tense stay, so the next left click on "Nouveau" tries
    // the new verb without the set-up dialog.
    m_etat.VerbeChoisi = m_hote.ChoisitVerbe(window()).toStdString();
    return;
  }
  if (issue == IssueTirage::AucunVerbe) {
    AbandonneTirage();
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                   QStringLiteral("Aucun verbe ne peut être abordé à ce temps dans cet exercice : "
                                  "choisissez un autre temps."),
                   false, window());
    // Back to the set-up dialog once this call has unwound.
    QTimer::singleShot(0, this, [this] {
      // The pupil may have left the screen before the timer fires; the dialog must not then open
      // over the book.
      if (m_ouvert) Nouveau(Qt::RightButton);
    });
    return;
  }

  // Comes after both failure exits, so a failed draw never joins the series, and before the views
  // start, so the clock is running when the first answer comes.
  m_serie->DebutExercice(moteur, m_etat.NiveauExercice);
  m_verbe->setText(QStringLiteral("verbe : ") + QString::fromStdString(moteur.VerbeCourant));
  m_verbe->show();
  m_temps->show();
  switch (m_etat.NiveauExercice) {
    case 1:
      // A sheet left by a level-2 exercise would otherwise stay over the level-1 page.
      m_niveau2->Feuille()->hide();
      m_niveau1->Commence();
      break;
    case 2:
      m_niveau2->Commence();
      break;
    case 3:
      // Level 3 has no view of its own: the worksheet is printed, then the set-up dialog comes
      // back.
      ImprimeExercice();
      break;
    default:
      break;
  }
}

void EcranExercices::AbandonneTirage() {
  // No exercise to show: "Nouveau" must be usable again, the sheet of a former
  // level-2 exercise must not stay up with nothing behind it.
  m_niveau2->Feuille()->hide();
  // Undoes what NouvelExercice did to the button at level 2; without it the pupil could not ask
  // for another exercise.
  ActiveBouton(m_boutonNouveau, true);
  m_verbe->hide();
}

void EcranExercices::LesReponses() {
  if (m_occupe) return;
  m_niveau1->LesReponses();
}

void EcranExercices::QuitteNiveau2() {
  // With level 0, the next press on "Nouveau" opens the set-up dialog, whichever mouse button is
  // used.
  m_etat.NiveauExercice = 0;
  m_temps->clear();
  m_verbe->clear();
  ActiveBouton(m_boutonNouveau, true);
}

void EcranExercices::QuitteExercices() {
  // While the level-2 sheet is up, "Retour" does nothing: that level is left through its own view
  // first. isHidden() looks at the sheet's own state, whether or not its parent is visible.
  if (m_occupe || !m_niveau2->Feuille()->isHidden()) return;
  m_decor->Montre(false);
  // The screen object is used again, so the next entry must not find the level or the tense mode
  // of this visit.
  m_etat.TempsAleatoire = 0;
  m_etat.NiveauExercice = 0;
  m_niveau2->Ferme();
  m_niveau1->Ferme();
  for (BoutonImage* bouton :
       {m_boutonRetour, static_cast<BoutonImage*>(m_boutonNouveau), m_boutonReponses}) {
    bouton->hide();
  }
  for (QLabel* legende : {m_temps, m_verbe}) {
    legende->hide();
    // Emptied as well as hidden, so the old tense and verb do not show when the captions return.
    legende->clear();
  }
  m_info->hide();
  // From here on, a timer call still waiting finds the screen closed and does nothing.
  m_ouvert = false;
  hide();
  JoueSon(SlotSon::AffichageLivre);
  // Answers the CacheLivre of EntreExercices; each visit hides the book once and shows it once.
  m_hote.MontreLivre();
}

void EcranExercices::ImprimeExercice() {
  // The worksheet takes the font family of the level-1 answer zone, so both share the same
  // lettering.
  m_fiche->Imprime(m_niveau1->Zone()->font().family());
  // "Nouveau" with the right button, once this job has unwound: the set-up
  // dialog comes back and the next exercise is drawn.
  QTimer::singleShot(0, this, [this] {
    if (m_ouvert) Nouveau(Qt::RightButton);
  });
}

void EcranExercices::AideRapide() {
  // The text depends on whether the screen is open and on the level, so level 0 can have its own
  // help.
  const TexteAide aide = AideDe(m_ouvert, m_etat.NiveauExercice);
  AfficheMessage(aide.titre, aide.texte, {.placement = PlacementMessage::CoinEcran});
}

void EcranExercices::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking, set in the constructor, brings moves here with no button held: the pointer is
  // over the screen itself or a caption that lets the mouse through, so the information band is
  // put away.
  m_info->Masque(ReglagesCourants().InfoBulle);
  QWidget::mouseMoveEvent(event);
}

void EcranExercices::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Only the classroom is painted here; the children, the frog and the controls are child widgets,
  // which Qt draws over it.
  m_decor->Dessine(p);
}

}  // namespace tempora
