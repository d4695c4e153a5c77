// The exercise screen: entering and leaving it, "Nouveau", the drawing of each
// exercise and the quick help.
#include "ecran_exercices.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <memory>
#include <utility>

#include "attente.h"
#include "bouton_souris.h"
#include "choix_serie.h"
#include "code_maitre.h"
#include "commun.h"
#include "dessin.h"
#include "dialogue_bilan.h"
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

  // Keys 1, 2 and 3 choose the proposals, for a pupil who would rather not aim.
  for (int i = 1; i <= 3; ++i) {
    auto* touche = new QShortcut(QKeySequence(Qt::Key_0 + i), this);
    touche->setContext(Qt::WindowShortcut);
    connect(touche, &QShortcut::activated, this, [this, i] {
      CaseProposition* boite = Bt_Propo[static_cast<std::size_t>(i)];
      if (m_ouvert && boite->isVisible() && boite->isEnabled()) ChoisitProposition(i);
    });
  }

  m_fichierRegistre =
      QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
          .filePath(QStringLiteral("registre.sqlite"));
  m_choixEleve = [](QWidget* parent, const QStringList& eleves) {
    bool ok = false;
    const QString nom = QInputDialog::getItem(parent, QStringLiteral("Qui fait la série ?"),
                                              QStringLiteral("Choisis ou écris ton prénom :"),
                                              eleves, 0, true, &ok);
    return ok ? nom : QString();
  };
  m_verifieMaitre = [this](QWidget* parent) {
    bool ok = false;
    if (m_reglagesSerie.empreinteCodeMaitre.isEmpty()) {
      const QString code = QInputDialog::getText(
          parent, QStringLiteral("Code du maître"),
          QStringLiteral("Choisissez le code qui protégera la partie du maître :"),
          QLineEdit::Password, QString(), &ok);
      if (!ok || code.isEmpty()) return false;
      const QString encore = QInputDialog::getText(parent, QStringLiteral("Code du maître"),
                                                   QStringLiteral("Tapez ce code une seconde fois :"),
                                                   QLineEdit::Password, QString(), &ok);
      if (!ok || encore != code) {
        MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                       QStringLiteral("Les deux codes diffèrent : aucun code n'est enregistré."),
                       false, parent);
        return false;
      }
      m_reglagesSerie.empreinteCodeMaitre = EmpreinteCodeMaitre(code);
      return true;
    }
    const QString code = QInputDialog::getText(parent, QStringLiteral("Code du maître"),
                                               QStringLiteral("Code du maître :"),
                                               QLineEdit::Password, QString(), &ok);
    if (!ok) return false;
    if (CodeMaitreJuste(code, m_reglagesSerie.empreinteCodeMaitre)) return true;
    MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                   QStringLiteral("Ce code n'est pas celui du maître."), false, parent);
    return false;
  };
  m_cheminReglagesSerie = CheminReglagesSerie();
  m_reglagesSerie = LitReglagesSerie(m_cheminReglagesSerie);
  m_choixFichierListe = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Liste de verbes"), QString(),
                                        QStringLiteral("Listes de verbes (*.txt);;Tous (*)"));
  };
  hide();
}

void EcranExercices::SetReglagesSerie(const ReglagesSerie& reglages, const QString& chemin) {
  m_reglagesSerie = reglages;
  m_cheminReglagesSerie = chemin;
}

void EcranExercices::ReponduPuis(SlotSon slot, std::function<void()> ensuite) {
  if (m_dureeImages <= 0) {
    JoueSonPuis(slot, this, std::move(ensuite));
    return;
  }
  // Without sound the picture would go as soon as it came: it stays its time.
  auto debut = std::make_shared<QElapsedTimer>();
  debut->start();
  JoueSonPuis(slot, this, [this, debut, ensuite = std::move(ensuite)] {
    const qint64 reste = m_dureeImages - debut->elapsed();
    if (reste <= 0) {
      ensuite();
    } else {
      QTimer::singleShot(static_cast<int>(reste), this, ensuite);
    }
  });
}

void EcranExercices::NoteReponse(int personne, const QString& donnee, const QString& attendue) {
  for (const ReponseDonnee& deja : m_exercice.reponses) {
    if (deja.personne == personne) return;  // the first try is the one that counts
  }
  const bool compose = kTemps[static_cast<std::size_t>(m_hote.Moteur().IndiceTemps)].compose;
  m_exercice.reponses.push_back({personne, donnee, attendue, ClasseErreur(donnee, attendue, compose)});
}

void EcranExercices::DitEchecRegistre() {
  // Once a series: the pupil goes on, the teacher learns where it failed.
  if (m_echecRegistreDit) return;
  m_echecRegistreDit = true;
  MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                 m_registre.Erreur() +
                     QStringLiteral("\nLes exercices continuent sans être enregistrés."),
                 false, window());
}

void EcranExercices::DebutSerie() {
  m_echecRegistreDit = false;
  if (!m_registre.Ok()) {
    if (!m_reglagesSerie.hoteServeur.isEmpty()) {
      QString erreur;
      const QString motDePasse = MotDePasseServeur(m_reglagesSerie.fichierMotDePasse, &erreur);
      if (!erreur.isEmpty()) {
        MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme, erreur, false, window());
      }
      m_registre.OuvreServeur({m_reglagesSerie.hoteServeur, m_reglagesSerie.portServeur,
                               m_reglagesSerie.baseServeur, m_reglagesSerie.utilisateurServeur},
                              motDePasse);
    } else {
      m_registre.OuvreFichier(m_fichierRegistre);
    }
    if (!m_registre.Ok()) DitEchecRegistre();
  }
  m_eleve = m_choixEleve ? m_choixEleve(window(), m_registre.Eleves()).simplified() : QString();
  m_paires = m_eleve.isEmpty() ? std::vector<PaireARevoir>{}
                               : PairesARevoir(m_registre.Historique(m_eleve));
}

bool EcranExercices::TirePaireManquee() {
  if (m_eleve.isEmpty() || m_paires.empty() || m_etat.VerbeChoisi != kAucunVerbe) return false;
  Conjugaison& moteur = m_hote.Moteur();
  std::optional<Temps> tempsFixe;
  if (m_etat.TempsAleatoire != 1) tempsFixe = moteur.TempsChoisi.Premier();
  const std::optional<PaireARevoir> paire = TirePaireARevoir(m_paires, m_hasard, tempsFixe);
  if (!paire) return false;
  // The pair is drawn as a verb and a tense the pupil would have chosen.
  EtatExercices etat = m_etat;
  etat.VerbeChoisi = paire->verbe.toStdString();
  etat.TempsAleatoire = 0;
  const EnsembleTemps choisis = moteur.TempsChoisi;
  moteur.TempsChoisi = {paire->temps};
  const auto reponses = [this](Conjugaison& m) { return m_hote.ConstruitReponses(m); };
  const bool pret = TireExercice(moteur, etat, m_hasard, reponses) == IssueTirage::Pret;
  moteur.TempsChoisi = choisis;
  if (pret) m_etat.PersonneCourante = etat.PersonneCourante;
  return pret;
}

void EcranExercices::FinExercice() {
  if (m_bilan.Longueur() == 0 || m_exercice.verbe.isEmpty()) return;
  std::sort(m_exercice.reponses.begin(), m_exercice.reponses.end(),
            [](const ReponseDonnee& a, const ReponseDonnee& b) { return a.personne < b.personne; });
  if (!m_eleve.isEmpty() && m_registre.Ok()) {
    if (m_registre.EnregistreExercice(m_eleve, m_exercice, QDateTime::currentDateTimeUtc(),
                                      static_cast<int>(m_chronometre.elapsed()))) {
      m_paires = PairesARevoir(m_registre.Historique(m_eleve));
    } else {
      DitEchecRegistre();
    }
  }
  m_bilan.Ajoute(std::move(m_exercice));
  m_exercice = {};
  if (!m_bilan.Finie()) return;
  auto* resultats = new DialogueBilan(m_bilan, window());
  resultats->setAttribute(Qt::WA_DeleteOnClose);
  m_resultats = resultats;
  m_bilan = BilanSerie(m_reglagesSerie.longueur);
  resultats->open();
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
  auto* choix = new ChoixSerie(m_reglagesSerie, m_choixFichierListe);
  choix->SetVerifieMaitre(m_verifieMaitre);
  reglages.AjouteChoixSerie(choix);
  CentreFenetre(reglages);
  if (m_observateurReglages) m_observateurReglages(reglages);
  reglages.exec();

  if (!m_cheminReglagesSerie.isEmpty()) {
    QString erreur;
    if (!EcritReglagesSerie(m_cheminReglagesSerie, m_reglagesSerie, &erreur)) {
      MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme, erreur, false, window());
    }
  }
  const VerbesDeSerie tirage = VerbesATirer(m_reglagesSerie);
  // Refused lines were told when the list was chosen; a list gone since is told now.
  if (tirage.listeRemplacee) {
    MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Liste de verbes"), tirage.message,
                   false, window());
  }
  m_etat.VerbesATirer = tirage.verbes;
  // Worksheets are printed, not scored.
  m_bilan = BilanSerie(m_etat.NiveauExercice == 3 ? 0 : m_reglagesSerie.longueur);
  m_exercice = {};
  if (m_bilan.Longueur() > 0) {
    DebutSerie();
  } else {
    m_eleve.clear();
  }
}

void EcranExercices::NouvelExercice() {
  if (m_etat.NiveauExercice == 2) ActiveBouton(Bt_Suivant, false);
  JoueSon(SlotSon::NouvelExercice);
  MontreEnfants(1);
  Sablier(1);
  Conjugaison& moteur = m_hote.Moteur();
  const auto reponses = [this](Conjugaison& m) { return m_hote.ConstruitReponses(m); };
  const IssueTirage issue =
      TirePaireManquee() ? IssueTirage::Pret : TireExercice(moteur, m_etat, m_hasard, reponses);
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

  m_exercice = {};
  m_chronometre.start();
  m_exercice.verbe = QString::fromStdString(moteur.VerbeCourant);
  m_exercice.temps = TempsDIndice(moteur.IndiceTemps);
  m_exercice.niveau = m_etat.NiveauExercice;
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
  AfficheMessage(titre, texte, {.placement = PlacementMessage::CoinEcran});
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
