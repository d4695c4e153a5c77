// The exercise set-up dialog.
#include "dialogue_reglages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>

#include "aide_exercices.h"
#include "attente.h"
#include "bouton.h"
#include "commun.h"
#include "conjugaison.h"
#include "dessin.h"
#include "message.h"
#include "serie.h"
#include "temps.h"

namespace tempora {
namespace {

// Lets the pupil set the level, tense and verb of a series. The options are painted, not widgets:
// a click is turned into twips, OptionEn finds the option and ChoisitOption passes it to the
// method for its group. The level comes first, since the other options and OK stay closed while
// NiveauExercice is 0. Choices go into m_etat as they are made, whereas the engine's tense and the
// caption wait for Confirme, the one place that closes the dialog.
constexpr double kTailleTexte = 10.5;

}  // namespace

// The window flags ask for a title bar without a close button. `etat` and `moteur` are kept by
// reference and must outlive the dialog.
F_Exercice::F_Exercice(EtatExercices& etat, Conjugaison& moteur, QLabel* tempsExercice,
                       ChoixVerbe choixVerbe, const QPixmap& fondTheme, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_etat(etat),
      m_moteur(moteur),
      m_tempsExercice(tempsExercice),
      m_choixVerbe(std::move(choixVerbe)),
      m_fond(fondTheme) {
  const CurseurOccupe occupe;
  setObjectName(QStringLiteral("F_Exercice"));
  setWindowTitle(QStringLiteral("Conjuguer quel verbe à quel temps ?"));
  setModal(true);
  // Whatever the last series used, a level must be picked again before OK opens.
  m_etat.NiveauExercice = 0;
  setFont(PoliceInterface(kTailleTexte));

  ListeTemps = new QComboBox(this);
  ListeTemps->setObjectName(QStringLiteral("ListeTemps"));
  ListeTemps->setEditable(false);
  for (int i = 0; i < kNombreTemps; ++i) {
    ListeTemps->addItem(QString::fromStdString(TitreDuTemps(i)));
  }
  ListeTemps->setCurrentIndex(0);
  ListeTemps->setEnabled(false);
  // The list takes the keys while it has the focus; the filter lets F1, Enter and Escape act there
  // as in the rest of the dialog.
  ListeTemps->installEventFilter(this);

  Afficheverbe = new QLabel(QString::fromStdString(kAucunVerbe), this);
  Afficheverbe->setObjectName(QStringLiteral("Afficheverbe"));
  Afficheverbe->setFont(PoliceInterface(kTailleTexte, true));
  Afficheverbe->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));

  Bt_Aide = new BoutonImage(QStringLiteral("Aide"), this);
  Bt_Aide->setObjectName(QStringLiteral("Bt_Aide"));
  Bt_OK = new BoutonImage(QStringLiteral("OK"), this);
  Bt_OK->setObjectName(QStringLiteral("Bt_OK"));
  for (BoutonImage* bouton : {Bt_Aide, Bt_OK}) {
    bouton->setFixedSize(Px(1100), Px(450));
    bouton->SetLegendeGrasse(true);
    bouton->SetFond(m_fond);
  }
  Bt_OK->setEnabled(false);
  Bt_OK->SetCouleurLegende(QColor(kGris));
  connect(Bt_OK, &QAbstractButton::pressed, this, &F_Exercice::Confirme);
  connect(Bt_Aide, &QAbstractButton::pressed, this, &F_Exercice::Aide);

  Place();
  OffreImperatifs();
}

// Measures are in twips and follow the font. With frames 6000 wide, the dialog is 6600 wide with
// its middle at 3300: "Aide" ends at 3000 and "OK" starts at 3600.
void F_Exercice::Place() {
  m_options.Place(QFontMetrics(font()), ListeTemps);
  const Zone& z6 = m_options.ZoneOption(kVerbeChoisi);
  const int largeurCadres = m_options.LargeurCadres();
  Afficheverbe->move(Px(z6.Droite + 200), Px(z6.Haut));
  // The label stops 4 pixels short of the frames' right edge. With frames 6000 wide and option 6
  // ending at 2000, it starts at 2200 and has 6300 - 2200 = 4100 twips, less those pixels.
  Afficheverbe->setFixedWidth(Px(300 + largeurCadres - (z6.Droite + 200)) - 4);

  const int hautBoutons = m_options.Cadres()[2] + 1000 + 400;
  const int largeur = 300 + largeurCadres + 300;
  Bt_Aide->move(Px(largeur / 2 - 300) - Bt_Aide->width(), Px(hautBoutons));
  Bt_OK->move(Px(largeur / 2 + 300), Px(hautBoutons));
  setFixedSize(Px(largeur), Bt_OK->y() + Bt_OK->height() + Px(400));
}

// Call it once, after the constructor has placed everything: it shifts the buttons from where they
// stand, so a second call would shift them again.
void F_Exercice::AjouteChoixSerie(QWidget* choix) {
  choix->setParent(this);
  choix->setFont(font());
  const int haut = Px(m_options.Cadres()[2] + 1000 + 200);
  choix->setGeometry(Px(300), haut, Px(m_options.LargeurCadres()), choix->sizeHint().height());
  // The buttons go down and the dialog grows by this same amount, which keeps the bottom margin.
  const int decalage = choix->height() + Px(200);
  for (QWidget* bouton : {static_cast<QWidget*>(Bt_Aide), static_cast<QWidget*>(Bt_OK)}) {
    bouton->move(bouton->x(), bouton->y() + decalage);
  }
  setFixedSize(width(), height() + decalage);
  // Needed because setParent hides a widget.
  choix->show();
}

QPoint F_Exercice::CentreOption(int option) const { return m_options.CentreOption(option); }

int F_Exercice::OptionEn(int x, int y) const {
  const int option = m_options.OptionEn(x, y);
  // Options 4 to 7 count as empty space until a level is chosen.
  if (option >= kTempsUtilisateur && m_etat.NiveauExercice == 0) return 0;
  return option;
}

void F_Exercice::ChoisitOption(int option) {
  if (option >= kNiveau1 && option <= kOption3) {
    ChoisitNiveau(option);
  } else if (m_etat.NiveauExercice == 0) {
    // Repeats the test of OptionEn, because this method can also be called directly with an option
    // number.
    return;
  } else if (option == kTempsUtilisateur || option == kTempsOrdinateur) {
    ChoisitModeTemps(option);
  } else if (option == kVerbeChoisi || option == kVerbeOrdinateur) {
    ChoisitModeVerbe(option);
  }
}

void F_Exercice::ChoisitNiveau(int niveau) {
  // Clicking the current level again keeps the tense and verb already set; another level puts both
  // back to their defaults.
  if (m_etat.NiveauExercice == niveau) return;
  m_etat.NiveauExercice = niveau;
  for (int i = kNiveau1; i <= kOption3; ++i) Marque(i, i == niveau);
  Bt_OK->setEnabled(true);
  Bt_OK->SetCouleurLegende(QColor(kRougeFonce));
  ListeTemps->setEnabled(true);
  Marque(kTempsUtilisateur, true);
  Marque(kVerbeOrdinateur, true);
  Marque(kTempsOrdinateur, false);
  Marque(kVerbeChoisi, false);
  // The state must agree with the marks just set: 0 is a tense from the list, kAucunVerbe a verb
  // drawn by the computer.
  m_etat.TempsAleatoire = 0;
  m_etat.VerbeChoisi = kAucunVerbe;
  AfficheVerbe();
  update();
}

void F_Exercice::ChoisitModeTemps(int option) {
  // Option 4 gives 0, the pupil's tense; option 5 gives 1, a drawn tense.
  m_etat.TempsAleatoire = option - kTempsUtilisateur;
  ListeTemps->setEnabled(option == kTempsUtilisateur);
  Marque(option, true);
  Marque(option == kTempsUtilisateur ? kTempsOrdinateur : kTempsUtilisateur, false);
}

void F_Exercice::ChoisitModeVerbe(int option) {
  // The old verb is dropped before the list opens, so the label does not show it while the pupil
  // chooses.
  m_etat.VerbeChoisi = kAucunVerbe;
  Marque(option, true);
  Marque(option == kVerbeChoisi ? kVerbeOrdinateur : kVerbeChoisi, false);
  AfficheVerbe();
  if (option == kVerbeChoisi && m_choixVerbe) {
    m_etat.VerbeChoisi = m_choixVerbe(this).toStdString();
  }
  // Shows the verb confirmed and opens the imperatives, which the first call had closed.
  AfficheVerbe();
}

void F_Exercice::AfficheVerbe() {
  Afficheverbe->setText(QString::fromStdString(m_etat.VerbeChoisi));
  OffreImperatifs();
}

void F_Exercice::OffreImperatifs() {
  auto* modele = qobject_cast<QStandardItemModel*>(ListeTemps->model());
  // Single entries can be disabled only through the standard item model, which a QComboBox has by
  // default; with another model nothing is restricted.
  if (modele == nullptr) return;
  const bool offerts = m_etat.VerbeChoisi != kAucunVerbe;
  for (int i = 0; i < kNombreTemps; ++i) {
    if (TempsImperatif(i)) modele->item(i)->setEnabled(offerts);
  }
  // An imperative selected for a chosen verb cannot stay once the computer draws the verb: the
  // list goes back to its first tense.
  if (!offerts && TempsImperatif(ListeTemps->currentIndex())) ListeTemps->setCurrentIndex(0);
}

void F_Exercice::Marque(int option, bool marquee) {
  m_options.Marque(option, marquee);
  update();
}

void F_Exercice::Confirme() {
  if (!Bt_OK->isEnabled()) return;
  CurseurOccupe occupe;
  setEnabled(false);
  // Emptied first, so the engine ends with exactly the listed tense, or with none when the
  // computer draws it; in that case the caption is left alone too.
  m_moteur.TempsChoisi.Vide();
  if (m_etat.TempsAleatoire == 0) {
    const int indice = ListeTemps->currentIndex();
    if (m_tempsExercice != nullptr) m_tempsExercice->setText(ListeTemps->currentText());
    m_moteur.TempsChoisi.Ajoute(TempsDIndice(indice));
    m_moteur.IndiceTemps = indice;
  }
  occupe.Relache();
  accept();
}

void F_Exercice::Aide() {
  // F1 opens it too: the button shows it was pressed while the help is up.
  Bt_Aide->SetOccupe(true);
  const TexteAide aide = AideReglages();
  AfficheMessage(aide.titre, aide.texte);
  Bt_Aide->SetOccupe(false);
}

// QDialog sends Escape and a request to close the window here; doing nothing keeps the dialog
// open.
void F_Exercice::reject() {}

bool F_Exercice::Touche(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    Aide();
    return true;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (Bt_OK->isEnabled()) Confirme();
    // Enter is used up even while OK is disabled, so neither the list nor QDialog acts on it.
    return true;
  }
  if (event->key() == Qt::Key_Escape) return true;
  return false;
}

bool F_Exercice::eventFilter(QObject* objet, QEvent* event) {
  if (objet == ListeTemps && event->type() == QEvent::KeyPress &&
      Touche(static_cast<QKeyEvent*>(event))) {
    // Returning true keeps the key from the list; the others, such as the arrows, still reach it.
    return true;
  }
  return QDialog::eventFilter(objet, event);
}

void F_Exercice::keyPressEvent(QKeyEvent* event) {
  if (!Touche(event)) QDialog::keyPressEvent(event);
}

void F_Exercice::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  const int option = OptionEn(Twips(position.x()), Twips(position.y()));
  if (option != 0) ChoisitOption(option);
}

void F_Exercice::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void F_Exercice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_fond.isNull()) {
    p.drawTiledPixmap(rect(), m_fond);
  }
  DessineBordure(p, rect(), 3);
  // The last argument is the condition under which OptionEn opens options 4 to 7, so the drawing
  // and the clicks agree.
  m_options.Dessine(p, font(), kTailleTexte, m_etat.NiveauExercice > 0);
}

}  // namespace tempora
