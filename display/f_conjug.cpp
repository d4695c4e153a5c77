// Building the main window: its controls, menus, button row and the routing of their events.
#include "f_conjug.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>

#include "attente.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "commun.h"
#include "dessin.h"
#include "porte_exercices.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "infobulle.h"
#include "liste_impression.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "reglages.h"
#include "surface_livre.h"

namespace tempora::affichage {

namespace {

QLabel* NouvelleEtiquette(QWidget* parent, const char* nom, const QFont& police, QColor couleur,
                          Qt::Alignment alignement) {
  auto* etiquette = new QLabel(parent);
  etiquette->setObjectName(QLatin1String(nom));
  etiquette->setFont(police);
  QPalette palette = etiquette->palette();
  palette.setColor(QPalette::WindowText, couleur);
  etiquette->setPalette(palette);
  etiquette->setAlignment(alignement | Qt::AlignVCenter);
  etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
  etiquette->hide();
  return etiquette;
}

// Tooltips of the button row: text and left edge relative to the button.
struct BulleBouton {
  const char* nom;
  const char16_t* texte;
  int decalage;
};
constexpr BulleBouton kBulles[] = {
    {"Bt_Quitte", u" Ferme le programme  ", -10},
    {"Bt_Aide", u" Ouvre l'Index de l'aide  ", -20},
    {"Bt_Exercice", u" Découvrir les verbes par des exercices  ", -20},
    {"Bt_Imprime", u" Imprime le verbe affiché  ", -20},
    {"Bt_Liste", u" Affiche la liste des verbes disponibles  ", -20},
    {"Bt_OK", u" Le logiciel va vérifier l'existence du verbe puis le conjuguer  ", -190},
    {"Bt_Efface", u" Permet de saisir un autre verbe  ", -100},
};

// A menu entry with its shortcut, running `signal` of the window.
QAction* Entree(F_CONJUG* fenetre, QMenu* menu, const QString& texte,
                void (F_CONJUG::*signal)(), const QKeySequence& raccourci) {
  QAction* action = menu->addAction(texte);
  action->setShortcut(raccourci);
  QObject::connect(action, &QAction::triggered, fenetre, signal);
  return action;
}

}  // namespace

F_CONJUG::F_CONJUG(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("F_CONJUG"));
  setWindowTitle(kTitreProgramme);
  setFont(PoliceInterface(8.25));

  CreeControles();
  CreeMenus();
  CreeBoutons();
  BrancheBoutons();
  BrancheExercices();

  Timer_Demarrage.setInterval(1000);
  Timer_Demarrage.setTimerType(Qt::PreciseTimer);
  connect(&Timer_Demarrage, &QTimer::timeout, this, &F_CONJUG::Demarrage);
  Timer_Vole.setInterval(10);
  Timer_Vole.setTimerType(Qt::PreciseTimer);
  connect(&Timer_Vole, &QTimer::timeout, this, &F_CONJUG::Vole);

  // The window sees every key before its controls (the arrow keys).
  qApp->installEventFilter(this);

  // The client area holds the book surface and the menu bar; the window never changes size.
  setFixedSize(kLargeurLivre + 1, kHauteurLivre + 2 + menuBar()->sizeHint().height());
  DessineLivre(EtatLivre::Couverture);
  new ListeEtImpression(*this);
}

F_CONJUG::~F_CONJUG() {
  qApp->removeEventFilter(this);
}

void F_CONJUG::CreeControles() {
  auto* centre = new QWidget(this);
  setCentralWidget(centre);

  Picture1 = new SurfaceLivre(centre);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(0, 0);

  I_PageGauche = new CopiePage(Picture1);
  I_PageGauche->setObjectName(QStringLiteral("I_PageGauche"));
  I_PageGauche->setGeometry(kPageGauche);
  I_PageGauche->hide();
  I_PageDroite = new CopiePage(Picture1);
  I_PageDroite->setObjectName(QStringLiteral("I_PageDroite"));
  I_PageDroite->setGeometry(kPageDroite);
  I_PageDroite->hide();

  I_Options = new PanneauTemps(Picture1);
  I_Options->setObjectName(QStringLiteral("I_Options"));
  I_Options->setGeometry(kPanneau);
  I_Options->hide();

  I_CONJUG = new PageEcran(Picture1);
  I_CONJUG->setObjectName(QStringLiteral("I_CONJUG"));
  I_CONJUG->setGeometry(kPageConjug);
  // A conjugation may take the whole right-hand page when its lines need it.
  I_CONJUG->FixeLimites(kPageDroite.left(), kPageDroite.width(), kPageDroite.bottom());
  I_CONJUG->setMouseTracking(true);
  I_CONJUG->FixePolice(QFont(ReglagesCourants().PoliceChoisie, ReglagesCourants().TaillePolice));
  I_CONJUG->hide();

  Texte1 = new ChampVerbe(I_CONJUG);
  Texte1->setObjectName(QStringLiteral("Texte1"));
  Texte1->setContextMenuPolicy(Qt::NoContextMenu);
  Texte1->setFont(PoliceInterface(ReglagesCourants().TailleBase + 4));
  Texte1->setGeometry((kPageConjug.width() - kLargeurChamp) / 2, kHautChamp, kLargeurChamp,
                      kHauteurChamp);
  Texte1->hide();

  const QColor texteFenetre = palette().color(QPalette::WindowText);
  Et_Verbe = NouvelleEtiquette(Picture1, "Et_Verbe", QFont(QStringLiteral("Times New Roman"), 16),
                               QColor(kVert), Qt::AlignHCenter);
  Et_Groupe = NouvelleEtiquette(Picture1, "Et_Groupe", PoliceInterface(12), texteFenetre,
                                Qt::AlignHCenter);
  Et_Souligne = NouvelleEtiquette(Picture1, "Et_Souligne", PoliceInterface(14), texteFenetre,
                                  Qt::AlignHCenter);
  Et_Souligne->setText(QStringLiteral("*        *        *"));
  Et_Participe = NouvelleEtiquette(Picture1, "Et_Participe", PoliceInterface(8.25), texteFenetre,
                                   Qt::AlignLeft);
  Et_Auxiliaire = NouvelleEtiquette(Picture1, "Et_Auxiliaire", PoliceInterface(8.25),
                                    texteFenetre, Qt::AlignLeft);

  Ouvrir = new QPushButton(QStringLiteral("Cliquez ici !"), Picture1);
  Ouvrir->setObjectName(QStringLiteral("Ouvrir"));
  Ouvrir->setGeometry(kOuvrir);
  Ouvrir->setCursor(Qt::UpArrowCursor);
  Ouvrir->setDefault(true);
  Ouvrir->setAutoDefault(true);
  Ouvrir->hide();
  connect(Ouvrir, &QPushButton::clicked, this, &F_CONJUG::OuvreLivre);

  I_INFO = new BandeInfo(Picture1);
  MsgPatiente = new BandeAttente(centre);

  connect(Picture1, &SurfaceLivre::SourisBouge, this, &F_CONJUG::SourisSurLivre);
  connect(Picture1, &SurfaceLivre::MenuDemande, this, &F_CONJUG::OuvreMenuComplet);
  connect(I_Options, &PanneauTemps::TempsClique, this, &F_CONJUG::AfficheEntete);
  connect(I_Options, &PanneauTemps::MenuDemande, this, &F_CONJUG::OuvreMenuComplet);

  connect(Texte1, &ChampVerbe::EntreeFrappee, this, [this] {
    if (Bt_OK->isEnabled()) VerifieVerbe();
  });
  connect(Texte1, &ChampVerbe::CaractereRefuse, this, &F_CONJUG::CaractereRefuse);
  connect(Texte1, &ChampVerbe::SaisieTraitee, this, &F_CONJUG::EtatBoutonOK);
  connect(Texte1, &QLineEdit::textChanged, this, &F_CONJUG::EtatBoutonOK);
}

void F_CONJUG::CreeMenus() {
  QMenuBar* barre = menuBar();

  M_Fichier = barre->addMenu(QStringLiteral(" &Fichier    "));
  M_Fichier->setObjectName(QStringLiteral("M_Fichier"));
  M_Liste = Entree(this, M_Fichier, QStringLiteral("Liste des verbes"), &F_CONJUG::ListeDemandee, QKeySequence(Qt::CTRL | Qt::Key_L));
  M_Imprime = Entree(this, M_Fichier, QStringLiteral("Imprimer le verbe"), &F_CONJUG::ImpressionDemandee, QKeySequence(Qt::CTRL | Qt::Key_I));
  M_Exercice = Entree(this, M_Fichier, QStringLiteral("Exercice"), &F_CONJUG::ExerciceDemande, QKeySequence(Qt::CTRL | Qt::Key_E));
  M_Fichier->addSeparator();
  M_Quitte = Entree(this, M_Fichier, QStringLiteral("Quitter"), &F_CONJUG::QuitterDemande, QKeySequence(Qt::CTRL | Qt::Key_Q));
  M_Imprime->setEnabled(false);

  M_Options = barre->addMenu(QStringLiteral(" &Options"));
  M_Options->setObjectName(QStringLiteral("M_Options"));

  static constexpr std::array<const char16_t*, 4> kMenusTemps = {
      u" &Indicatif", u" I&mpératif", u" &Conditionnel", u" &Subjonctif"};
  for (std::size_t m = 0; m < MenusTemps.size(); ++m) {
    MenusTemps[m] = barre->addMenu(QString::fromUtf16(kMenusTemps[m]));
    MenusTemps[m]->setObjectName(QStringLiteral("MenusTemps%1").arg(m));
    connect(MenusTemps[m], &QMenu::aboutToShow, this, &F_CONJUG::CocheTemps);
  }
  for (int i = 0; i < kNombreTemps; ++i) {
    const DescriptionTemps& temps = kTemps[static_cast<std::size_t>(i)];
    QMenu* menu = MenusTemps[static_cast<std::size_t>(temps.mode)];
    QAction* action = menu->addAction(
        QString::fromUtf8(temps.nom.data(), static_cast<qsizetype>(temps.nom.size())));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, i] { AfficheEntete(i); });
    M_Temps[static_cast<std::size_t>(i)] = action;
  }
  ActiveMenusTemps(false);

  M_Propos = barre->addAction(QStringLiteral("A propos de..."), this, &F_CONJUG::AfficheTitre);
  M_Propos->setEnabled(false);

  M_MenuAide = barre->addMenu(QStringLiteral(" &Aide"));
  M_MenuAide->setObjectName(QStringLiteral("M_MenuAide"));
  M_AideRapide = Entree(this, M_MenuAide, QStringLiteral("Aide rapide"), &F_CONJUG::AideRapideDemandee, QKeySequence(Qt::Key_F1));
  M_Aide = Entree(this, M_MenuAide, QStringLiteral("Index de l'aide"), &F_CONJUG::AideDemandee, QKeySequence(Qt::CTRL | Qt::Key_A));
  M_MenuAide->addSeparator();
  M_Instruction = M_MenuAide->addAction(QStringLiteral("Configuration matérielle"), this,
                                        &F_CONJUG::ConfigurationDemandee);

  M_Retour = barre->addAction(QStringLiteral(" &Quitter l'exercice"), this,
                              &F_CONJUG::RetourExerciceDemande);
  M_Retour->setVisible(false);

  // A menu closed with Esc leaves the keyboard to the menu bar, where typed letters open the
  // menus ("aimer" then Enter would open "Aide rapide"): the keyboard goes back to the page.
  for (QAction* entree : barre->actions()) {
    if (QMenu* menu = entree->menu())
      connect(menu, &QMenu::aboutToHide, this, &F_CONJUG::RendLeClavier, Qt::QueuedConnection);
  }

  // Menus stay closed until the book has opened.
  M_Fichier->menuAction()->setEnabled(false);
  M_Options->menuAction()->setEnabled(false);

  // The pop-up menu of the book.
  MnuComplet = new QMenu(this);
  MnuComplet->setObjectName(QStringLiteral("MnuComplet"));
  QMenu* infos = MnuComplet->addMenu(QStringLiteral("Infos verbe"));
  Complet[0] = infos->menuAction();
  for (QAction*& ligne : Info) ligne = infos->addAction(QString());
  Complet[1] = MnuComplet->addSeparator();
  Complet[2] = MnuComplet->addAction(QStringLiteral("Imprimer"), this, &F_CONJUG::ImpressionDemandee);
  Complet[3] = MnuComplet->addAction(QStringLiteral("Liste des verbes"), this, &F_CONJUG::ListeDemandee);
  Complet[4] = MnuComplet->addSeparator();
  Complet[5] = MnuComplet->addAction(QStringLiteral("Définir les sons"), this, &F_CONJUG::SonsDemandes);
  Complet[6] = MnuComplet->addAction(QStringLiteral("Index de l'aide"), this, &F_CONJUG::AideDemandee);
  Complet[7] = MnuComplet->addSeparator();
  Complet[8] = MnuComplet->addAction(QStringLiteral("Quitter"), this, &F_CONJUG::QuitterDemande);
  Complet[0]->setEnabled(false);
  Complet[2]->setEnabled(false);
}

BoutonImage* F_CONJUG::NouveauBouton(const QString& legende, const char* nom) {
  auto* bouton = new BoutonImage(legende, Picture1);
  bouton->setObjectName(QLatin1String(nom));
  bouton->resize(kLargeurBouton, kHauteurBouton);
  bouton->setMouseTracking(true);
  bouton->hide();
  return bouton;
}

void F_CONJUG::CreeBoutons() {
  Bt_Quitte = NouveauBouton(QStringLiteral("Quitter"), "Bt_Quitte");
  Bt_Aide = NouveauBouton(QStringLiteral("Aide"), "Bt_Aide");
  Bt_Exercice = NouveauBouton(QStringLiteral("Exercice"), "Bt_Exercice");
  Bt_Imprime = NouveauBouton(QStringLiteral("Imprimer"), "Bt_Imprime");
  Bt_Liste = NouveauBouton(QStringLiteral("Liste"), "Bt_Liste");
  Bt_OK = NouveauBouton(QStringLiteral("Valider"), "Bt_OK");
  Bt_Efface = NouveauBouton(QStringLiteral("Effacer"), "Bt_Efface");
}

void F_CONJUG::Presse(BoutonImage* bouton, const std::function<void()>& action, bool horsExercice) {
  bouton->SetStyle(kEnfonce);
  bouton->repaint();
  if (!horsExercice || !ExerciceOuvert()) action();
  bouton->SetStyle(kSouleve);
}

void F_CONJUG::BrancheBoutons() {
  const auto relie = [this](BoutonImage* bouton, std::function<void()> action,
                            bool horsExercice = false) {
    connect(bouton, &BoutonImage::Enfonce, this,
            [this, bouton, action, horsExercice] { Presse(bouton, action, horsExercice); });
  };
  relie(Bt_Quitte, [this] { emit QuitterDemande(); });
  relie(Bt_Aide, [this] { emit AideDemandee(); });
  relie(Bt_Exercice, [this] { emit ExerciceDemande(); });
  relie(Bt_Imprime, [this] { emit ImpressionDemandee(); });
  relie(Bt_Liste, [this] { emit ListeDemandee(); });
  relie(Bt_OK, [this] { VerifieVerbe(); }, true);
  relie(Bt_Efface, [this] { RetourDepart(); }, true);
}

void F_CONJUG::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  if (m_charge) return;
  // Loading the window: the cover, then the book opens in two ticks.
  m_charge = true;
  CentreFenetre(*this);
  Sablier(0);
  m_ticsDemarrage = 0;
  Timer_Demarrage.start();
  // While the cover lies there, the pictures of the next states are made ready,
  // so that the book opens without a pause.
  QTimer::singleShot(0, this, [this] {
    const long couleurs = ReglagesCourants().NombreCouleurs;
    ImageDuLivre(ImageLivre::PageTitre, couleurs);
    ImageDuLivre(ImageLivre::LivreOuvert, couleurs);
    MsgPatiente->SetFond(FondTheme(ReglagesCourants().CouleurChoisie));
  });
}

void F_CONJUG::closeEvent(QCloseEvent* evenement) {
  // The window is only ever closed by the end of the program; until the quit
  // sequence is connected, the close box simply closes it.
  if (m_fermeturePermise ||
      !isSignalConnected(QMetaMethod::fromSignal(&F_CONJUG::QuitterDemande))) {
    evenement->accept();
    return;
  }
  evenement->ignore();
  if (!ExerciceOuvert()) emit QuitterDemande();
}

void F_CONJUG::changeEvent(QEvent* evenement) {
  if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) emit FenetreActivee();
  QMainWindow::changeEvent(evenement);
}

bool F_CONJUG::eventFilter(QObject* objet, QEvent* evenement) {
  // The window sees the events of its own widgets first, whoever receives them.
  auto* widget = qobject_cast<QWidget*>(objet);
  if (widget == nullptr || widget->window() != this) return false;
  switch (evenement->type()) {
    case QEvent::KeyPress: {
      // Only at the key's first delivery: to the focus widget, or, when the
      // application has none (window not active, e.g. no window manager), to
      // the window or its own focus widget, which still get keys.
      QWidget* focus = QApplication::focusWidget();
      if (widget == focus || (focus == nullptr && (widget == this || widget == focusWidget()))) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // "Cliquez ici !" is the window's default button: Enter presses it
        // while it is shown. (Qt's default-button flag acts only in a dialog.)
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && Ouvrir->isVisible() &&
            Ouvrir->isEnabled()) {
          Ouvrir->click();
          return true;
        }
        // The arrow keys are never consumed.
        ToucheFleche(touche);
      }
      break;
    }
    case QEvent::MouseMove:
      if (widget == I_CONJUG || widget == I_Options) {
        SourisSurLivre();
      } else if (auto* bouton = qobject_cast<BoutonImage*>(widget)) {
        // The move belongs to the button alone: the book under it must not
        // take the tooltip away again.
        MontreInfoBulle(bouton);
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

void F_CONJUG::MontreInfoBulle(QObject* controle) {
  for (const BulleBouton& bulle : kBulles) {
    if (controle->objectName() != QLatin1String(bulle.nom)) continue;
    const auto* bouton = static_cast<QWidget*>(controle);
    InfoBulle(bouton, *I_INFO, QString::fromUtf16(bulle.texte), bouton->x() + bulle.decalage,
              kHautInfoBulle);
    return;
  }
}

void F_CONJUG::SourisSurLivre() {
  if (Timer_Demarrage.isActive()) return;
  MasqueInfoBulle(*I_INFO, ReglagesCourants().InfoBulle);
}

void F_CONJUG::OuvreMenuComplet(const QPoint& global) {
  if (Bt_Efface->isHidden()) return;
  MnuComplet->popup(global);
}

void F_CONJUG::RendLeClavier() {
  // Queued: Qt gives the menu bar the keyboard after the menu has hidden. A submenu closed with
  // Esc leaves its parent menu open, which keeps the keyboard.
  if (QApplication::activePopupWidget() != nullptr || focusWidget() != menuBar()) return;
  if (Texte1->isVisible()) {
    Texte1->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

void F_CONJUG::ActiveMenusTemps(bool actifs) {
  for (QMenu* menu : MenusTemps) menu->menuAction()->setEnabled(actifs);
}

void F_CONJUG::ActiveImpression(bool active) {
  Bt_Imprime->setEnabled(active);
  Bt_Imprime->SetCouleurLegende(QColor(active ? kRougeFonce : kGris));
  M_Imprime->setEnabled(active);
  Complet[0]->setEnabled(active);
  Complet[2]->setEnabled(active);
}

}  // namespace tempora::affichage
