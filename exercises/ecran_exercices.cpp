// The exercise screen: entering and leaving it, "Nouveau", the drawing of each
// exercise and the quick help.
#include "ecran_exercices.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "attente.h"
#include "bouton_souris.h"
#include "commun.h"
#include "dessin.h"
#include "dialogue_reglages.h"
#include "hote_exercices.h"
#include "image_svg.h"
#include "infobulle.h"
#include "listverb.h"
#include "message.h"
#include "niveau1.h"
#include "niveau2.h"
#include "reglages.h"
#include "sons.h"

// The pictures are compiled into this static library: their registration must be
// called by name, and from outside any namespace.
static void ChargeImagesExercices() { Q_INIT_RESOURCE(exercices); }

namespace tempora {
namespace {

constexpr int kLargeurEcran = 793;
constexpr int kHauteurEcran = 553;

// Pictures are drawn at their own size, never stretched, and rendered at the screen's device
// pixel ratio.
QPixmap ImageSvg(const QString& chemin) { return RendSvg(chemin); }

QLabel* Etiquette(QWidget* parent, const char* nom) {
  auto* etiquette = new QLabel(parent);
  etiquette->setObjectName(QString::fromLatin1(nom));
  etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
  return etiquette;
}

const QString kTitreAideLivre = QStringLiteral("Comment utiliser ce logiciel...");
const QString kTexteAideLivre = QStringLiteral(
    "Une fois le programme démarré, vous allez pouvoir choisir, soit de découvrir la conjugaison "
    "des verbes, soit de tester vos connaissances dans ce domaine.\n"
    "Si vous choisissez la découverte, tapez le verbe dans l'emplacement désigné, puis appuyez "
    "sur \"Valider\"; vous pouvez aussi choisir le verbe dans la liste. Une fois le verbe "
    "affiché, vous pouvez utiliser les menus ou cliquer sur les options de temps proposées sur "
    "la page.\n"
    "Si vous désirez tester vos connaissances, choisissez le menu \"Exercice\" ou le bouton du "
    "même nom. Une autre \"fenêtre s'affiche\"... à vous de jouer.\n"
    "A chaque nouvelle \"fenêtre\" affichée, une aide contextuelle vous est proposée.\n"
    "\n"
    "Ouvrez l'Index de l'aide pour plus de détails.");

const QString kTitreAideExercice = QStringLiteral("Comment réaliser cet exercice...");
const QString kTexteAideNiveau0 = QStringLiteral(
    "Vous pouvez redéfinir l'exercice, en cliquant sur le bouton \"Nouveau\" ou sur \"OK\" dans "
    "les exercices de niveau 2, ou alors choisir \"Retour\" pour quitter les exercices. ");
const QString kTexteAideNiveau1 = QStringLiteral(
    "Vous devez retrouver la fin (terminaison) du verbe désigné grâce aux 3 propositions du bas "
    "de page : cliquez sur le bouton voulu.\n"
    "Lorsque l'exercice est fini, vous pouvez continuer en appuyant sur \"Nouveau\". Si vous ne "
    "connaissez pas le verbe, demandez \"Les réponses\".\n"
    "\n"
    "Vous pouvez redéfinir l'exercice, en cliquant du bouton droit de la souris sur \"Nouveau\", "
    "ou alors choisir \"Retour\" pour quitter les exercices. ");
const QString kTexteAideNiveau2 = QStringLiteral(
    "À vous de retrouver l'orthographe des verbes conjugués au temps indiqué. Cliquez sur le "
    "pronom et tapez au clavier le verbe conjugué selon les 6 différentes personnes.\n"
    "\n"
    "Cliquez sur \"OK\", avec le bouton gauche de la souris pour vérifier vos conjugaisons. Le "
    "corrigé apparaît : ce qui est en bleu était à la bonne place, ce qui est en rouge n'était "
    "pas juste... Cliquez sur \"Suite...\" pour travailler sur un autre verbe...\n"
    "\n"
    "Si vous voulez changer de niveau ou faire autre chose, cliquez du bouton droit sur "
    "\"Suite...\".");

}  // namespace

QString HoteExercices::ChoisitVerbe(QWidget* parent) {
  const std::optional<QString> verbe =
      ChoisitDansListe(ModeListe::Exercice, FondTheme(), nullptr, parent);
  return verbe.value_or(QString::fromStdString(kAucunVerbe));
}

EcranExercices::EcranExercices(HoteExercices& hote, QWidget* parent,
                               std::optional<std::uint64_t> graine)
    : QWidget(parent), m_hote(hote), m_hasard(graine) {
  ChargeImagesExercices();
  setObjectName(QStringLiteral("EcranExercices"));
  setGeometry(0, 0, kLargeurEcran, kHauteurEcran);
  setMouseTracking(true);

  I_Classe = ImageSvg(QStringLiteral(":/exercices/classe.svg"));
  for (int i : {1, 2}) {
    m_enfants[static_cast<std::size_t>(i)] =
        ImageSvg(QStringLiteral(":/exercices/enfants%1.svg").arg(i));
    m_grenouilles[static_cast<std::size_t>(i)] =
        ImageSvg(QStringLiteral(":/exercices/grenouille%1.svg").arg(i));
  }

  Et_TempsExercice = Etiquette(this, "Et_TempsExercice");
  Et_TempsExercice->setGeometry(0, Px(1020), Px(11850), 24);
  Et_VerbeExercice = Etiquette(this, "Et_VerbeExercice");
  Et_VerbeExercice->setGeometry(Px(4050), Px(5550), Px(3750), 24);
  for (QLabel* etiquette : {Et_TempsExercice, Et_VerbeExercice}) {
    QFont police = PoliceInterface(12);
    police.setItalic(true);
    etiquette->setFont(police);
    etiquette->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiquette->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));
    etiquette->hide();
  }

  I_Enfants = Etiquette(this, "I_Enfants");
  I_Enfants->move(60, 250);
  I_Frog = Etiquette(this, "I_Frog");
  I_Frog->move(630, 250);
  MontreEnfants(1);
  MontreGrenouille(1);

  I_CONJUG = new ZoneReponses(this);
  I_CONJUG->setGeometry(280, 136, 300, 200);
  I_CONJUG->setMouseTracking(true);
  I_CONJUG->Etiquette()->installEventFilter(this);
  constexpr std::array<int, 4> kGauchePropositions = {0, 187, 333, 478};
  for (int i = 1; i <= 3; ++i) {
    auto* boite = new CaseProposition(i, this);
    boite->move(kGauchePropositions[static_cast<std::size_t>(i)], 429);
    boite->hide();
    connect(boite, &CaseProposition::Choisie, this, &EcranExercices::ChoisitProposition);
    Bt_Propo[static_cast<std::size_t>(i)] = boite;
  }

  Bt_Ferme = new BoutonImage(QStringLiteral("Retour"), this);
  Bt_Ferme->setObjectName(QStringLiteral("Bt_Ferme"));
  Bt_Ferme->move(60, 440);
  Bt_Suivant = new BoutonSouris(QStringLiteral("Nouveau"), this);
  Bt_Suivant->setObjectName(QStringLiteral("Bt_Suivant"));
  Bt_Suivant->move(650, 440);
  Bt_Reponse = new BoutonImage(QStringLiteral("Les réponses"), this);
  Bt_Reponse->setObjectName(QStringLiteral("Bt_Reponse"));
  Bt_Reponse->move(650, 360);
  for (BoutonImage* bouton : {Bt_Ferme, static_cast<BoutonImage*>(Bt_Suivant), Bt_Reponse}) {
    bouton->setFixedSize(100, 33);
    bouton->SetLegendeGrasse(true);
    bouton->SetFond(CopieZone(I_Classe, QRect(200, 200, 100, 33)));
    bouton->hide();
  }
  connect(Bt_Ferme, &BoutonImage::Enfonce, this, [this] {
    Bt_Ferme->SetStyle(kEnfonce);
    Bt_Ferme->repaint();
    QuitteExercices();
    Bt_Ferme->SetStyle(kSouleve);
  });
  connect(Bt_Suivant, &BoutonSouris::EnfonceAvec, this, &EcranExercices::Nouveau);
  connect(Bt_Reponse, &BoutonImage::Enfonce, this, &EcranExercices::LesReponses);

  I_Niveau2 = new FeuilleNiveau2(this);
  connect(I_Niveau2->BoutonOK(), &BoutonSouris::EnfonceAvec, this, &EcranExercices::OKFeuille);
  connect(I_Niveau2->BoutonAide(), &BoutonImage::Enfonce, this, [this] {
    BoutonImage* aide = I_Niveau2->BoutonAide();
    aide->SetStyle(kEnfonce);
    aide->repaint();
    AideRapide();
    aide->SetStyle(kSouleve);
  });

  MsgPatiente = new BandeAttente(this);
  I_INFO = new BandeInfo(this);
  I_INFO->hide();

  TimerExercice.setInterval(300);
  connect(&TimerExercice, &QTimer::timeout, this, &EcranExercices::EtapeAnimation);
  hide();
}

EcranExercices::~EcranExercices() = default;

void EcranExercices::MontreEnfants(int image) {
  m_imageEnfants = image;
  I_Enfants->setPixmap(m_enfants[static_cast<std::size_t>(image)]);
  I_Enfants->adjustSize();
  I_Enfants->repaint();
}

void EcranExercices::MontreGrenouille(int image) {
  m_imageGrenouille = image;
  I_Frog->setPixmap(m_grenouilles[static_cast<std::size_t>(image)]);
  I_Frog->adjustSize();
  I_Frog->repaint();
}

void EcranExercices::ActiveBouton(BoutonImage* bouton, bool actif) {
  bouton->setEnabled(actif);
  bouton->SetCouleurLegende(QColor(actif ? kRougeFonce : kGris));
}

void EcranExercices::BloqueFenetre(bool bloque) {
  QWidget* fenetre = window();
  if (bloque) {
    if (!fenetre->isEnabled()) return;
    // A menu enabled again with its window takes its title with it: the mood
    // menus, greyed on this screen, would come back to life.
    m_menusGrises.clear();
    for (QMenu* menu : fenetre->findChildren<QMenu*>()) {
      if (!menu->menuAction()->isEnabled()) m_menusGrises.append(menu->menuAction());
    }
    fenetre->setEnabled(false);
    return;
  }
  fenetre->setEnabled(true);
  for (const QPointer<QAction>& titre : std::as_const(m_menusGrises)) {
    if (titre) titre->setEnabled(false);
  }
  m_menusGrises.clear();
}

void EcranExercices::EntreExercices() {
  if (m_ouvert) return;
  if (ReglagesCourants().NombreCouleurs < 1000) {
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Problème d'affichage !"),
                   QStringLiteral("Votre écran n'affiche pas un nombre suffisant de couleurs, vous "
                                  "ne pouvez pas accéder à la page d'exercices : vous devez avoir "
                                  "un affichage en 65000 couleurs au moins."),
                   false, window());
    return;
  }
  m_etat.PersonneCourante = 0;
  m_hote.CacheLivre();
  Sablier(1);
  m_ouvert = true;
  show();
  raise();
  MontreEnfants(1);
  MontreGrenouille(1);
  I_Enfants->show();
  I_Frog->show();
  for (BoutonImage* bouton : {Bt_Ferme, static_cast<BoutonImage*>(Bt_Suivant), Bt_Reponse}) {
    bouton->SetStyle(kSouleve);
    bouton->show();
  }
  ActiveBouton(Bt_Suivant, true);
  // "Les réponses" waits for a level-1 exercise: before one, it would show the
  // answers of an exercise that is not on the screen.
  ActiveBouton(Bt_Reponse, false);
  I_Niveau2->SetFond(m_hote.FondTheme());
  MsgPatiente->SetFond(m_hote.FondTheme());
  PreparePageExercice();
  Sablier(0);
  Nouveau(Qt::RightButton);
}

void EcranExercices::PreparePageExercice() {
  I_CONJUG->hide();
  I_CONJUG->Efface();
  I_CONJUG->SetCouleurTexte(QColor(kGris));
  I_CONJUG->setGeometry(280, 136, 300, 200);
  I_CONJUG->SetFond(CopieZone(I_Classe, I_CONJUG->geometry()));
  for (int i = 1; i <= 3; ++i) {
    CaseProposition* boite = Bt_Propo[static_cast<std::size_t>(i)];
    boite->Efface();
    boite->hide();
  }
  I_CONJUG->show();
}

void EcranExercices::Nouveau(Qt::MouseButton bouton) {
  if (m_occupe) return;
  Bt_Suivant->SetStyle(kEnfonce);
  Bt_Suivant->repaint();
  if (bouton == Qt::RightButton) m_etat.NiveauExercice = 0;
  if (!I_CONJUG->Etiquette()->isHidden()) {
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Stop, kTitreProgramme,
                   QStringLiteral("Finir d'abord l'exercice (éventuellemnt avec la touche \"Les "
                                  "réponses\")"),
                   false, window());
  } else {
    PreparePageExercice();
    JoueSon(SlotSon::AffichageLivre);
    if (m_etat.NiveauExercice == 0) OuvreReglages();
    NouvelExercice();
  }
  Bt_Suivant->SetStyle(kSouleve);
}

void EcranExercices::OuvreReglages() {
  F_Exercice reglages(
      m_etat, m_hote.Moteur(), Et_TempsExercice,
      [this](QWidget* parent) { return m_hote.ChoisitVerbe(parent); }, m_hote.FondTheme(),
      window());
  CentreFenetre(reglages);
  if (m_observateurReglages) m_observateurReglages(reglages);
  reglages.exec();
}

void EcranExercices::NouvelExercice() {
  if (m_etat.NiveauExercice == 2) ActiveBouton(Bt_Suivant, false);
  JoueSon(SlotSon::NouvelExercice);
  MontreEnfants(1);
  Sablier(1);
  Conjugaison& moteur = m_hote.Moteur();
  const IssueTirage issue = TireExercice(moteur, m_etat, m_hasard, [this](Conjugaison& m) {
    return m_hote.ConstruitReponses(m);
  });
  Et_TempsExercice->setText(QString::fromStdString(moteur.TitreTemps));
  Sablier(0);

  if (issue == IssueTirage::VerbeRefuse) {
    AbandonneTirage();
    MessageSysteme(IconeSysteme::Information, kNomProgramme,
                   QStringLiteral("Choisir un autre verbe dans la liste car celui-ci ne peut être "
                                  "abordé dans cet exercice..."),
                   false, window());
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
      if (m_ouvert) Nouveau(Qt::RightButton);
    });
    return;
  }

  Et_VerbeExercice->setText(QStringLiteral("verbe : ") +
                            QString::fromStdString(moteur.VerbeCourant));
  Et_VerbeExercice->show();
  Et_TempsExercice->show();
  switch (m_etat.NiveauExercice) {
    case 1:
      I_Niveau2->hide();
      PersonneSuivante();
      break;
    case 2:
      PrepareFeuille();
      break;
    case 3:
      ImprimeExercice();
      break;
    default:
      break;
  }
}

void EcranExercices::AbandonneTirage() {
  // No exercise to show: "Nouveau" must be usable again, the sheet of a former
  // level-2 exercise must not stay up with nothing behind it.
  Sablier(0);
  I_Niveau2->hide();
  ActiveBouton(Bt_Suivant, true);
  Et_VerbeExercice->hide();
}

void EcranExercices::QuitteExercices() {
  if (m_occupe || !I_Niveau2->isHidden()) return;
  TimerExercice.stop();
  m_ligneAnimation = 0;
  I_Enfants->hide();
  I_Frog->hide();
  m_etat.PersonneCourante = 0;
  m_etat.TempsAleatoire = 0;
  m_etat.NiveauExercice = 0;
  I_Niveau2->hide();
  I_Niveau2->Ecriture()->Efface();
  I_CONJUG->hide();
  I_CONJUG->Efface();
  for (int i = 1; i <= 3; ++i) {
    Bt_Propo[static_cast<std::size_t>(i)]->Efface();
    Bt_Propo[static_cast<std::size_t>(i)]->hide();
  }
  for (BoutonImage* bouton : {Bt_Ferme, static_cast<BoutonImage*>(Bt_Suivant), Bt_Reponse}) {
    bouton->hide();
  }
  for (QLabel* etiquette : {Et_TempsExercice, Et_VerbeExercice, I_CONJUG->Etiquette()}) {
    etiquette->hide();
    etiquette->clear();
  }
  I_INFO->hide();
  m_ouvert = false;
  hide();
  JoueSon(SlotSon::AffichageLivre);
  m_hote.MontreLivre();
}

void EcranExercices::AideRapide() {
  QString titre = kTitreAideLivre;
  QString texte = kTexteAideLivre;
  if (m_ouvert) {
    titre = kTitreAideExercice;
    switch (m_etat.NiveauExercice) {
      case 1:
        texte = kTexteAideNiveau1;
        break;
      case 2:
        texte = kTexteAideNiveau2;
        break;
      default:
        texte = kTexteAideNiveau0;
        break;
    }
  }
  AfficheMessage(kAnnuleNonVisible, kCoinEcran, titre, texte, kAGauche, 0, 0, 8, QColor(kNoir));
}

bool EcranExercices::eventFilter(QObject* objet, QEvent* event) {
  QLabel* etiquette = I_CONJUG->Etiquette();
  if (objet == etiquette && event->type() == QEvent::MouseMove) {
    const QPoint coin = etiquette->pos() + I_CONJUG->pos();
    InfoBulle(etiquette, *I_INFO,
              QStringLiteral(" Choisir une terminaison grâce aux 3 boutons ci-dessous "),
              coin.x() + 20, coin.y() + 20);
    return true;  // the screen below would hide it again
  }
  return QWidget::eventFilter(objet, event);
}

void EcranExercices::mouseMoveEvent(QMouseEvent* event) {
  MasqueInfoBulle(*I_INFO, ReglagesCourants().InfoBulle);
  QWidget::mouseMoveEvent(event);
}

void EcranExercices::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, I_Classe);
}

}  // namespace tempora
