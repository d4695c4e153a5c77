// The sound chooser.
#include "choix_sons.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include "attente.h"
#include "bouton.h"
#include "commun.h"
#include "dessin.h"
#include "message.h"
#include "reglages.h"

namespace tempora {

namespace {

// Lets the user give each sound event a WAV file, working on a copy of the settings until OK.
// Choosing an event loads its path from m_provisoires. Picking a file, folder or drive then goes
// through SetCheminSon, which updates the labels and that copy together. The folder tree and the
// file list have separate models, kept on the same folder through m_repertoire. Valide writes
// acceptable paths to the settings and Cancel drops the copy, but Test changes SonActive at once.
constexpr int kLargeurFenetre = 480, kHauteurFenetre = 360;
constexpr int kLargeurBouton = 73, kHauteurBouton = 41;

// Cuts after the last separator of either kind: "C:\sons/bip.wav" gives "bip.wav". A text without
// a separator comes back whole, and an empty one stays empty.
QString NomDeFichier(const QString& chemin) {
  const qsizetype dernier =
      std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
  return dernier < 0 ? chemin : chemin.mid(dernier + 1);
}

// Joins with Qt's slash, then converts to the platform's form: "C:/sons" and "bip.wav" give
// "C:\sons\bip.wav" on Windows.
QString Joint(const QString& dossier, const QString& nom) {
  return QDir::toNativeSeparators(QDir(dossier).filePath(nom));
}

// Falls back to the system's root folder when the path belongs to no valid volume, so the tree
// still gets a root.
QString RacineDe(const QString& dossier) {
  const QStorageInfo volume(dossier);
  return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}

QString TexteAide() {
  return QStringLiteral(
             "Vous avez envie de changer les sons entendus avec ce logiciel, "
             "cherchez-les sur votre disque en lisant les conseils suivants.") +
         QStringLiteral("\n") +
         QStringLiteral(
             "Cliquez à l'emplacement indiqué, puis choisir dans la liste "
             "l'option pour laquelle le son sera défini.") +
         QStringLiteral("\n\n") +
         QStringLiteral(
             "Du moment où l'option est désignée, les listes "
             "de répertoires ou fichiers sont disponibles, aller choisir sur le "
             "disque un son (fichier à extension .WAV) et appuyer sur "
             "\"Test\" pour écouter ce son. "
             "Le chemin (répertoire + sous-répertoire + nom du fichier) s'affiche en bleu "
             " au fur et à mesure des changements.") +
         QStringLiteral("\n\n") +
         QStringLiteral(
             "Une fois le son choisi, cliquer sur une autre option "
             "ou \"Valider\" pour enregistrer ces sons. "
             "Il est possible de définir les sons pour toutes les options "
             " ou pour une ou plusieurs (les sons choisis précédemment ne changent "
             " alors que pour ceux-ci).") +
         QStringLiteral("\n\n") +
         QStringLiteral(
             "Attention !!...en choisissant le chemin d'un disque amovible "
             "(CDROM ou disquette...), celui-ci devra être inséré à chaque "
             "utilisation du logiciel (il vaut donc mieux utiliser des sons "
             "disponibles sur un disque dur interne.");
}

}  // namespace

// Valide uses this as its filter: "C:\sons\bip.wav" passes, while "bip.wav" and the empty path do
// not and leave the saved setting alone.
bool CheminSonAcceptable(const QString& chemin) {
  return chemin.right(3).toUpper() == QLatin1String("WAV") &&
         (chemin.contains(QLatin1Char('\\')) || chemin.contains(QLatin1Char('/')));
}

F_SON::F_SON(QWidget* parent, const QPixmap& fond)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_sons(new QComboBox(this)),
      m_cheminSon(new QLabel(this)),
      m_fichierWav(new QLabel(this)),
      m_fichier1(new QListView(this)),
      m_repertoire1(new QTreeView(this)),
      m_lecteur1(new QComboBox(this)),
      m_test(new BoutonImage(QStringLiteral("Test"), this)),
      m_ok(new BoutonImage(QStringLiteral("OK"), this)),
      m_aide(new BoutonImage(QStringLiteral("Aide"), this)),
      m_annule(new BoutonImage(QStringLiteral("Annule"), this)),
      m_fichiers(new QFileSystemModel(this)),
      m_dossiers(new QFileSystemModel(this)),
      m_fond(fond) {
  setObjectName(QStringLiteral("F_SON"));
  setWindowTitle(QStringLiteral("Sélection des sons pour..."));
  setModal(true);
  setFixedSize(kLargeurFenetre, kHauteurFenetre);

  // 1. Load.
  JoueSon(SlotSon::AffichageSons);
  // A copy to work on: the choices below change it and not the settings, which is what makes
  // Cancel possible.
  m_provisoires = ReglagesCourants().FichiersWav;

  m_sons->setObjectName(QStringLiteral("Sons"));
  m_sons->setGeometry(12, 14, 456, 24);
  m_sons->setPlaceholderText(QStringLiteral(" Cliquer ici pour choisir une option ->"));
  // Slots count from 1 and list rows from 0, so row 0 holds slot 1. ChoisitEvenement relies on
  // this order.
  for (int slot = 1; slot <= kNombreSlots; ++slot)
    m_sons->addItem(NomEvenement(static_cast<SlotSon>(slot)));
  // No row is current at first, in step with m_position at -1, and the placeholder text shows.
  m_sons->setCurrentIndex(-1);

  m_cheminSon->setObjectName(QStringLiteral("CheminSon"));
  m_cheminSon->setGeometry(12, 46, 456, 34);
  m_cheminSon->setWordWrap(true);
  // Plain text keeps Qt from reading a file name that looks like markup as rich text.
  m_cheminSon->setTextFormat(Qt::PlainText);
  m_cheminSon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette bleu = m_cheminSon->palette();
  bleu.setColor(QPalette::WindowText, QColor(kBleu));
  m_cheminSon->setPalette(bleu);
  m_cheminSon->setText(
      QStringLiteral("Ici apparaîtront le chemin d'accès et le nom du fichier son."));

  m_fichierWav->setObjectName(QStringLiteral("FichierWav"));
  m_fichierWav->setGeometry(14, 90, 216, 20);
  m_fichierWav->setTextFormat(Qt::PlainText);
  m_fichierWav->setAutoFillBackground(true);

  m_fichiers->setObjectName(QStringLiteral("ModeleFichiers"));
  m_fichiers->setFilter(QDir::Files | QDir::NoDotAndDotDot);
  m_fichiers->setNameFilters({QStringLiteral("*.wav")});
  // Files that do not match the filter are hidden instead of being shown greyed.
  m_fichiers->setNameFilterDisables(false);
  m_fichier1->setObjectName(QStringLiteral("Fichier1"));
  m_fichier1->setModel(m_fichiers);
  m_fichier1->setGeometry(12, 120, 218, 170);

  m_dossiers->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
  m_repertoire1->setObjectName(QStringLiteral("Repertoire1"));
  m_repertoire1->setModel(m_dossiers);
  m_repertoire1->setHeaderHidden(true);
  // Column 0 holds the folder name; the model's other columns have no place in this narrow list.
  for (int colonne = 1; colonne < m_dossiers->columnCount(); ++colonne)
    m_repertoire1->hideColumn(colonne);
  m_repertoire1->setGeometry(248, 90, 220, 166);

  m_lecteur1->setObjectName(QStringLiteral("Lecteur1"));
  m_lecteur1->setGeometry(248, 264, 220, 26);
  RemplitLecteurs();

  const int hautBoutons = kHauteurFenetre - kHauteurBouton - 16;
  int gauche = 20;
  for (BoutonImage* bouton : {m_test, m_ok, m_aide, m_annule}) {
    bouton->setGeometry(gauche, hautBoutons, kLargeurBouton, kHauteurBouton);
    bouton->SetFond(m_fond);
    // Spreads four buttons between margins of 20 pixels: the step is (480 - 40 - 73) / 3 = 122, so
    // they start at 20, 142, 264 and 386.
    gauche += (kLargeurFenetre - 40 - kLargeurBouton) / 3;
  }
  m_test->setObjectName(QStringLiteral("Bt_Test"));
  m_ok->setObjectName(QStringLiteral("Bt_OK"));
  m_aide->setObjectName(QStringLiteral("Bt_Aide"));
  m_annule->setObjectName(QStringLiteral("Bt_Annule"));

  // The lists, "Test" and "OK" wait for an event to be chosen.
  ActiveChoix(false);

  const QString depart = DossierProgramme();
  m_dossiers->setRootPath(RacineDe(depart));
  m_repertoire1->setRootIndex(m_dossiers->index(RacineDe(depart)));
  // The starting folder is set up before the signals are connected. Otherwise the first
  // setCurrentIndex would run ChoisitRepertoire, which clears the path label and so its opening
  // hint.
  m_repertoire = QDir(depart).absolutePath();
  m_fichier1->setRootIndex(m_fichiers->setRootPath(m_repertoire));
  m_repertoire1->setCurrentIndex(m_dossiers->index(m_repertoire));
  m_repertoire1->scrollTo(m_repertoire1->currentIndex());
  MontreLecteur(RacineDe(m_repertoire));

  // The folders load and sort in the background, each step moving the rows: the current folder
  // is brought back in sight after each, until the user takes the list in hand.
  connect(m_dossiers, &QFileSystemModel::directoryLoaded, this, [this](const QString& charge) {
    // Only loads of a folder whose path begins the current one matter here. The zero timer lets
    // the view take in the new rows before it scrolls.
    if (m_repertoire.startsWith(charge)) QTimer::singleShot(0, this, &F_SON::GardeRepertoireEnVue);
  });
  connect(m_dossiers, &QAbstractItemModel::layoutChanged, this, &F_SON::GardeRepertoireEnVue);
  // The tree, its viewport and its scroll bar receive different input (keys, clicks and wheel,
  // dragging the bar), so all three are watched.
  for (QObject* prise :
       {static_cast<QObject*>(m_repertoire1), static_cast<QObject*>(m_repertoire1->viewport()),
        static_cast<QObject*>(m_repertoire1->verticalScrollBar())})
    prise->installEventFilter(this);
  // A tested file that Qt fails to decode, after "Test" has returned, still switches sounds off.
  connect(&LecteurCourant(), &LecteurSon::Refuse, this, [this](const QString& chemin) {
    // The refusal comes from a shared player, so its path is compared with the last one tested;
    // failures of other sounds are ignored.
    if (chemin == m_cheminTeste) ReglagesCourants().SonActive = 0;
  });
  // `activated` answers the user's choice and not setCurrentIndex, so the code can move the combo
  // boxes without triggering these slots.
  connect(m_sons, &QComboBox::activated, this, &F_SON::ChoisitEvenement);
  connect(m_fichier1, &QListView::clicked, this,
          [this](const QModelIndex& index) { ChoisitFichier(m_fichiers->fileName(index)); });
  connect(m_fichier1, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    // The file is chosen first, because the animated press emits `pressed` and so runs Test on the
    // current path.
    ChoisitFichier(m_fichiers->fileName(index));
    // Drawn pressed by Qt a moment, as if clicked.
    m_test->animateClick();
  });
  // Unlike `activated`, this signal also fires when the code moves the current row;
  // ChoisitRepertoire is written to bear that.
  connect(m_repertoire1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            if (index.isValid()) ChoisitRepertoire(m_dossiers->filePath(index));
          });
  connect(m_lecteur1, &QComboBox::activated, this,
          [this](int i) { ChoisitLecteur(m_lecteur1->itemData(i).toString()); });
  connect(m_test, &QAbstractButton::pressed, this, &F_SON::Test);
  connect(m_ok, &QAbstractButton::pressed, this, &F_SON::Valide);
  connect(m_aide, &QAbstractButton::pressed, this, &F_SON::Aide);
  connect(m_annule, &QAbstractButton::pressed, this, &F_SON::reject);

  CentreFenetre(*this);
}

void F_SON::GardeRepertoireEnVue() {
  if (m_repertoireSuivi)
    m_repertoire1->scrollTo(m_repertoire1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool F_SON::eventFilter(QObject* objet, QEvent* evenement) {
  switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      // One-way: once the user has acted, later background loads no longer move the list. The
      // event itself still goes on to its target.
      m_repertoireSuivi = false;
      break;
    default:
      break;
  }
  return QDialog::eventFilter(objet, evenement);
}

void F_SON::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_fond.isNull()) p.drawPixmap(0, 0, m_fond);
  CadreControle(p, m_fichierWav->geometry(), 1, kEnfonce);
}

void F_SON::RemplitLecteurs() {
  m_lecteur1->clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // A drive without a medium, such as an empty CD drive, is not ready and is left out.
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString racine = volume.rootPath();
    QString nom = QDir::toNativeSeparators(racine);
    if (!volume.displayName().isEmpty() && volume.displayName() != racine)
      nom += QStringLiteral("  [") + volume.displayName() + QLatin1Char(']');
    // The root is kept as item data in Qt's form, since the visible text has converted separators
    // and perhaps a name.
    m_lecteur1->addItem(nom, racine);
  }
}

void F_SON::MontreLecteur(const QString& racine) {
  int i = m_lecteur1->findData(racine);
  // A root that is not in the list, for instance of a volume skipped by RemplitLecteurs, is added
  // so that the box can show it.
  if (i < 0) {
    m_lecteur1->addItem(QDir::toNativeSeparators(racine), racine);
    i = m_lecteur1->count() - 1;
  }
  m_lecteur1->setCurrentIndex(i);
}

void F_SON::ChoisitEvenement(int position) {
  if (position < 0 || position >= kNombreSlots) return;
  // Must come before SetCheminSon, which writes into the slot of m_position: in the other order
  // the new event's path would overwrite the previous event's.
  m_position = position;
  SetCheminSon(m_provisoires[static_cast<std::size_t>(position)]);
  ActiveChoix(true);
}

void F_SON::ActiveChoix(bool actif) {
  for (QWidget* w : {static_cast<QWidget*>(m_fichier1), static_cast<QWidget*>(m_repertoire1),
                     static_cast<QWidget*>(m_lecteur1), static_cast<QWidget*>(m_test),
                     static_cast<QWidget*>(m_ok)})
    w->setEnabled(actif);
  for (BoutonImage* bouton : {m_test, m_ok})
    bouton->SetCouleurLegende(QColor(actif ? kRougeFonce : kGris));
}

// The single place where the path changes, keeping the full path, the bare file name and the
// current event's entry in step. Before an event is chosen, m_position is -1 and only the labels
// change.
void F_SON::SetCheminSon(const QString& chemin) {
  m_cheminSon->setText(chemin);
  if (m_position >= 0) m_provisoires[static_cast<std::size_t>(m_position)] = chemin;
  m_fichierWav->setText(NomDeFichier(chemin));
}

void F_SON::ChoisitFichier(const QString& nom) { SetCheminSon(Joint(m_repertoire, nom)); }

void F_SON::ChoisitRepertoire(const QString& dossier) {
  const QString absolu = QDir(dossier).absolutePath();
  if (absolu != m_repertoire) {
    // Stored before the tree's current row moves: that move calls this method again through
    // currentChanged, and the nested call then finds the same folder and stops there.
    m_repertoire = absolu;
    m_fichier1->setRootIndex(m_fichiers->setRootPath(m_repertoire));
    const QModelIndex index = m_dossiers->index(m_repertoire);
    if (m_repertoire1->currentIndex() != index) m_repertoire1->setCurrentIndex(index);
  }
  // A change of folder, or choosing the same one again, drops the file. The current event's entry
  // becomes empty, so OK keeps its saved sound unless a new file is picked.
  SetCheminSon(QString());
}

bool F_SON::ChoisitLecteur(const QString& racine) {
  const QFileInfo info(racine);
  if (racine.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(racine).exists()) {
    // The box may already show the refused drive, so it is put back on the drive of the current
    // folder, which has not changed.
    MontreLecteur(RacineDe(m_repertoire));
    return false;
  }
  // The tree is rooted on the new drive before ChoisitRepertoire looks up and selects a folder in
  // it.
  m_dossiers->setRootPath(racine);
  m_repertoire1->setRootIndex(m_dossiers->index(racine));
  MontreLecteur(racine);
  ChoisitRepertoire(racine);
  return true;
}

void F_SON::Test() {
  QString chemin = m_cheminSon->text();
  if (chemin.right(3).toUpper() != QLatin1String("WAV")) return;
  // A path that already names a file is played as it is: rebuilding it from the directory list
  // would point the event at a file that may not exist there.
  if (!QFileInfo(chemin).isFile()) {
    // For a path that names no file, the name is tried in the current folder. SetCheminSon also
    // stores the result, so the test changes what OK would save for this event.
    SetCheminSon(Joint(m_repertoire, m_fichierWav->text()));
    chemin = m_cheminSon->text();
  }
  if (m_fichierWav->text().isEmpty()) return;
  // Noted before playing starts, so that a refusal reported during or after the call can be
  // matched to this file.
  m_cheminTeste = chemin;
  // A file that starts playing switches sounds on and a failure switches them off, whatever button
  // later closes the window.
  ReglagesCourants().SonActive = JoueFichierSon(chemin, ModeSon::Asynchrone) ? 1 : 0;
}

// Goes through the slots one by one: an entry that is empty or has no folder leaves its setting as
// it was, without blocking the others. Events not visited get back the path they were loaded with.
void F_SON::Valide() {
  auto& fichiers = ReglagesCourants().FichiersWav;
  for (std::size_t i = 0; i < fichiers.size(); ++i)
    if (CheminSonAcceptable(m_provisoires[i])) fichiers[i] = m_provisoires[i];
  accept();
}

void F_SON::Aide() {
  AfficheMessage(QStringLiteral("Définir un son pour..."), TexteAide(),
                 {.placement = PlacementMessage::CoinEcran});
}

// Replaces the saved paths at once, without a window or a confirmation, and leaves the other
// settings as they are.
void ChoisitSonsParDefaut() { ReglagesCourants().FichiersWav = ReglagesParDefaut().FichiersWav; }

bool OuvreChoixSons(QWidget* parent, const QPixmap& fond) {
  CurseurOccupe occupe;
  F_SON choix(parent, fond);
  // The hourglass covers the building of the window, where drives and folders are read. Without
  // this release it would stay for the whole dialog, since exec returns only on closing.
  occupe.Relache();
  return choix.exec() == QDialog::Accepted;
}

}  // namespace tempora
