// Building the main window from its role widgets and routing their signals and the keyboard.
#include "fenetre_principale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>

#include "attente.h"
#include "champ_verbe.h"
#include "clavier_fenetre.h"
#include "commun.h"
#include "consultation.h"
#include "dessin.h"
#include "entete_du_verbe.h"
#include "etats_livre.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "liste_impression.h"
#include "menus_fenetre.h"
#include "message.h"
#include "options.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "porte_exercices.h"
#include "rangee_boutons.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {

// Assembles the window and then mostly forwards: the widgets made here are handed to helper
// objects for menus, verb consultation, book states and keyboard, and the public methods pass
// calls on to them. Construction order matters, because each helper receives pointers to widgets
// and helpers that must already exist. Menu entries and buttons meet in Execute, which turns
// nearly every command into a signal of the window for outside listeners to carry out. The first
// show event starts the opening of the book, and the close box only asks to quit until
// PermetFermeture has been called.
FenetrePrincipale::FenetrePrincipale(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("fenetrePrincipale"));
  setWindowTitle(kTitreProgramme);
  setAccessibleName(kTitreProgramme);
  setFont(PoliceInterface(8.25));

  // Must come first: the view structures below copy these widget pointers, so a widget made later
  // would reach the helpers as null.
  CreeControles();
  // The lambda reads IndiceTemps each time it is called, so the menus get the tense of that moment
  // and not the one at construction.
  m_menus = new MenusFenetre(menuBar(), this, [this] { return TempsDIndice(m_conj.IndiceTemps); });
  m_consultation =
      new ConsultationVerbe(m_conj, VueConsultation{this, m_champVerbe, m_page, m_entete,
                                                    m_panneauTemps, m_menus, m_boutons, m_attente});
  m_etats =
      new EtatsLivre(m_conj, VueLivre{this, m_livre, m_panneauTemps, m_page, m_champVerbe, m_entete,
                                      m_ouvrir, m_boutons, m_menus, m_consultation, m_attente});
  m_clavier = new ClavierFenetre(VueClavier{this, m_ouvrir, m_champVerbe, m_page, m_panneauTemps,
                                            m_boutons, m_consultation, m_etats});
  // Relie needs every widget and helper in place, since connecting a null sender or receiver makes
  // no link.
  Relie();
  BrancheExercices();

  // The client area holds the book and the menu bar; the window never changes size.
  setFixedSize(kLargeurLivre + 1, kHauteurLivre + 2 + menuBar()->sizeHint().height());
  // Goes through m_etats, so it cannot move above the creation of that helper.
  DessineLivre(EtatLivre::Couverture);
  // No pointer is kept because the object makes itself a child of this window, which then deletes
  // it. It has to come after the menus: its constructor adds an entry to the Fichier menu and asks
  // whether printing is possible.
  new ListeEtImpression(*this);
}

// Defined here and not in the header, where PorteExercices is only declared: the unique_ptr needs
// the complete type to delete it.
FenetrePrincipale::~FenetrePrincipale() = default;

// Parents decide the coordinates: the panel, page, heading, open button and button row lie on the
// book, the verb field lies on the page, and the wait strip belongs to the central widget. Hiding
// the page therefore hides the field with it.
void FenetrePrincipale::CreeControles() {
  auto* centre = new QWidget(this);
  setCentralWidget(centre);

  m_livre = new Livre(centre);
  m_livre->move(0, 0);

  m_panneauTemps = new PanneauTemps(m_livre);
  m_panneauTemps->setGeometry(kPanneau);
  m_panneauTemps->hide();

  m_page = new PageEcran(m_livre);
  m_page->setObjectName(QStringLiteral("page"));
  m_page->setAccessibleName(QStringLiteral("Page de conjugaison"));
  m_page->setGeometry(kPageConjug);
  // A conjugation may take the whole right-hand page when its lines need it.
  m_page->FixeLimites(kPageDroite.left(), kPageDroite.width(), kPageDroite.bottom());
  // Without tracking, Qt reports mouse moves over the page only while a button is held down.
  m_page->setMouseTracking(true);
  m_page->FixePolice(QFont(ReglagesCourants().PoliceChoisie, ReglagesCourants().TaillePolice));
  m_page->hide();

  m_champVerbe = new ChampVerbe(m_page);
  m_champVerbe->setFont(PoliceInterface(ReglagesCourants().TailleBase + 4));
  // Relative to the page, not the book: (300 - 217) / 2 gives left 41 in whole pixels, and top 96
  // plus height 37 ends at 133, inside the page's initial height of 137.
  m_champVerbe->setGeometry((kPageConjug.width() - kLargeurChamp) / 2, kHautChamp, kLargeurChamp,
                            kHauteurChamp);
  m_champVerbe->hide();

  m_entete = new EnteteDuVerbe(m_livre);

  m_ouvrir = new QPushButton(QStringLiteral("Cliquez ici !"), m_livre);
  m_ouvrir->setObjectName(QStringLiteral("ouvrir"));
  m_ouvrir->setAccessibleDescription(QStringLiteral("Ouvre le livre"));
  m_ouvrir->setGeometry(kOuvrir);
  m_ouvrir->setCursor(Qt::UpArrowCursor);
  m_ouvrir->setDefault(true);
  m_ouvrir->setAutoDefault(true);
  m_ouvrir->hide();

  m_boutons = new RangeeBoutons(m_livre);
  m_attente = new BandeAttente(centre);
}

void FenetrePrincipale::Relie() {
  connect(m_ouvrir, &QPushButton::clicked, this, &FenetrePrincipale::OuvreLivre);
  connect(m_livre, &Livre::SourisBouge, m_clavier, &ClavierFenetre::SourisSurLivre);
  connect(m_livre, &Livre::MenuDemande, this, &FenetrePrincipale::OuvreMenuDuLivre);
  connect(m_livre, &Livre::Decolle, this, [] { JoueSon(SlotSon::NouveauVerbe); });
  // One signal is linked to another here, so the window re-emits what EtatsLivre announces and
  // listeners need not know that helper. ImpressionActivee is relayed the same way.
  connect(m_etats, &EtatsLivre::PageDeRepos, this, &FenetrePrincipale::PageDeRepos);
  // The panel and the Temps menu both end in MontreTemps, so a tense is shown by the same path
  // whichever was used. The returned bool is dropped on this route.
  connect(m_panneauTemps, &PanneauTemps::TempsClique, this, &FenetrePrincipale::MontreTemps);
  connect(m_panneauTemps, &PanneauTemps::MenuDemande, this, &FenetrePrincipale::OuvreMenuDuLivre);
  connect(m_boutons, &RangeeBoutons::Presse, this, &FenetrePrincipale::Appuie);
  connect(m_menus, &MenusFenetre::Demande, this, &FenetrePrincipale::Execute);
  connect(m_menus, &MenusFenetre::TempsDemande, this, &FenetrePrincipale::MontreTemps);
  connect(m_menus, &MenusFenetre::ImpressionActivee, this, &FenetrePrincipale::ImpressionActivee);
  connect(m_menus, &MenusFenetre::MenuFerme, m_clavier, &ClavierFenetre::RendLeClavier);
  connect(m_consultation, &ConsultationVerbe::RetourDemande, this,
          &FenetrePrincipale::RetourDepart);

  connect(m_champVerbe, &ChampVerbe::EntreeFrappee, this, [this] {
    // Enter obeys the button's state, so text for which Valider is disabled cannot be submitted
    // from the keyboard either.
    if (m_boutons->EstActif(Bouton::Valider)) VerifieVerbe();
  });
  connect(m_champVerbe, &ChampVerbe::CaractereRefuse, m_consultation,
          &ConsultationVerbe::SignaleCaractereRefuse);
  connect(m_champVerbe, &ChampVerbe::SaisieTraitee, m_consultation,
          &ConsultationVerbe::EtatBoutonValider);
  // textChanged also fires when code sets the text, so the Valider button follows a verb placed by
  // the program as well as one typed.
  connect(m_champVerbe, &QLineEdit::textChanged, m_consultation,
          &ConsultationVerbe::EtatBoutonValider);
}

// Shared by the menus and the button row. Apart from APropos, handled on the spot, a command only
// emits a signal, so it has no effect until something is connected to it.
void FenetrePrincipale::Execute(Commande commande) {
  switch (commande) {
    case Commande::Liste:
      emit ListeDemandee();
      break;
    case Commande::Imprimer:
      emit ImpressionDemandee();
      break;
    case Commande::Exercice:
      emit ExerciceDemande();
      break;
    case Commande::Quitter:
      emit QuitterDemande();
      break;
    case Commande::APropos:
      AfficheTitre();
      break;
    case Commande::AideRapide:
      emit AideRapideDemandee();
      break;
    case Commande::Aide:
      emit AideDemandee();
      break;
    case Commande::Configuration:
      emit ConfigurationDemandee();
      break;
    case Commande::RetourExercice:
      emit RetourExerciceDemande();
      break;
    case Commande::Sons:
      emit SonsDemandes();
      break;
  }
}

// Valider and Effacer act on the verb page and are ignored while an exercise is open; the other
// buttons become commands whatever the state.
void FenetrePrincipale::Appuie(Bouton bouton) {
  switch (bouton) {
    case Bouton::Quitter:
      Execute(Commande::Quitter);
      break;
    case Bouton::Aide:
      Execute(Commande::Aide);
      break;
    case Bouton::Exercice:
      Execute(Commande::Exercice);
      break;
    case Bouton::Imprimer:
      Execute(Commande::Imprimer);
      break;
    case Bouton::Liste:
      Execute(Commande::Liste);
      break;
    case Bouton::Valider:
      if (!ExerciceOuvert()) VerifieVerbe();
      break;
    case Bouton::Effacer:
      if (!ExerciceOuvert()) RetourDepart();
      break;
  }
}

void FenetrePrincipale::RetourDepart() { m_etats->RetourDepart(); }
void FenetrePrincipale::AfficheTitre() { m_etats->AfficheTitre(); }
void FenetrePrincipale::OuvreLivre() { m_etats->OuvreLivre(); }
void FenetrePrincipale::FermeLeLivre() { m_etats->FermeLeLivre(); }
void FenetrePrincipale::RouvreLeLivre() { m_etats->RouvreLeLivre(); }
void FenetrePrincipale::ChangeTheme() { m_etats->ChangeTheme(); }
void FenetrePrincipale::DessineLivre(EtatLivre etat) { m_etats->DessineLivre(etat); }

bool FenetrePrincipale::MontreTemps(Temps temps) { return m_consultation->MontreTemps(temps); }

ResultatConjugaison FenetrePrincipale::ConjugueSurLaPage() {
  return m_consultation->ConjugueSurLaPage();
}

void FenetrePrincipale::MarqueTempsImprime(Temps temps) {
  m_consultation->MarqueTempsImprime(temps);
}

void FenetrePrincipale::VerifieVerbe() { m_consultation->VerifieVerbe(); }

void FenetrePrincipale::SaisitVerbe(const QString& verbe) { m_champVerbe->Pose(verbe); }

QString FenetrePrincipale::TexteSaisi() const { return m_champVerbe->text(); }

// isHidden looks at the field's own hidden flag, so hiding the page or the window does not change
// the answer. It is also true straight after CreeControles, which hides the field before a verb
// has been chosen.
bool FenetrePrincipale::VerbeAffiche() const { return m_champVerbe->isHidden(); }

// Uses isVisible, unlike VerbeAffiche: the field and all its parents must be on show, so the
// answer is false while the window itself is hidden. One typed character is enough to end the idle
// state.
bool FenetrePrincipale::AuRepos() const {
  return EtatDuLivre() == EtatLivre::LivreOuvert && !EnVol() && !ExerciceOuvert() &&
         m_champVerbe->isVisible() && m_champVerbe->text().isEmpty();
}

// Works on a copy of the current font so that the size survives the change of family. QFontInfo
// reports the font actually matched, which differs from the request when that family is not
// installed.
QString FenetrePrincipale::FixePolicePage(const QString& nom) {
  QFont police = m_page->Police();
  police.setFamily(nom);
  m_page->FixePolice(police);
  return NomDeFamille(QFontInfo(police).family());
}

// Counterpart of FixePolicePage: the family is kept and only the point size changes. Qt requires a
// size above zero.
void FenetrePrincipale::FixeTaillePage(int taille) {
  QFont police = m_page->Police();
  police.setPointSize(taille);
  m_page->FixePolice(police);
}

QFont FenetrePrincipale::PoliceDeLaPage() const { return m_page->Police(); }

QMenu* FenetrePrincipale::MenuOptions() const { return m_menus->MenuOptions(); }

void FenetrePrincipale::InsereMenu(QMenu* menu) { m_menus->InsereAvantTemps(menu); }

void FenetrePrincipale::AjouteAFichier(QAction* action) { m_menus->AjouteAFichier(action); }

bool FenetrePrincipale::ImpressionPossible() const { return m_menus->ImpressionActive(); }

// Qt sends this event at each showing, for instance after a restore, so m_charge limits the start
// sequence to the first one.
void FenetrePrincipale::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  if (m_charge) return;
  // Loading the window: the cover, then the book opens in two ticks.
  m_charge = true;
  CentreFenetre(*this);
  m_etats->Demarre();
  // While the cover lies there, the pictures of the next states are made ready,
  // so that the book opens without a pause.
  QTimer::singleShot(0, this, [this] {
    // The same colour count must be used as in Livre::Dessine, because it selects the slot of the
    // picture store. The returned pictures are ignored; the calls serve to fill those slots.
    const long couleurs = ReglagesCourants().NombreCouleurs;
    ImageDuLivre(ImageLivre::PageTitre, couleurs);
    ImageDuLivre(ImageLivre::LivreOuvert, couleurs);
    m_attente->SetFond(FondTheme(ReglagesCourants().CouleurChoisie));
  });
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement) {
  // The window is only ever closed by the end of the program; until the quit
  // sequence is connected, the close box simply closes it.
  if (m_fermeturePermise ||
      !isSignalConnected(QMetaMethod::fromSignal(&FenetrePrincipale::QuitterDemande))) {
    evenement->accept();
    return;
  }
  // The close is refused first, then turned into a request. The window goes away only on a later
  // close, once PermetFermeture has been called. During an exercise the close box does nothing.
  evenement->ignore();
  if (!ExerciceOuvert()) emit QuitterDemande();
}

void FenetrePrincipale::changeEvent(QEvent* evenement) {
  // ActivationChange arrives both when the window gains and when it loses activation; the second
  // test keeps only the gain.
  if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) emit FenetreActivee();
  QMainWindow::changeEvent(evenement);
}

void FenetrePrincipale::OuvreMenuDuLivre(const QPoint& global) {
  // Right clicks on the book and on the tense panel both arrive here, in screen coordinates. No
  // pop-up opens while the button row is hidden.
  if (m_boutons->isHidden()) return;
  m_menus->OuvreMenuLivre(global);
}

}  // namespace tempora::affichage
