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

constexpr double kTailleTexte = 10.5;

}  // namespace

DialogueExercice::DialogueExercice(EtatExercices& etat, Conjugaison& moteur, QLabel* tempsExercice,
                       ChoixVerbe choixVerbe, const QPixmap& fondTheme, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_etat(etat),
      m_moteur(moteur),
      m_tempsExercice(tempsExercice),
      m_choixVerbe(std::move(choixVerbe)),
      m_fond(fondTheme) {
  const CurseurOccupe occupe;
  setObjectName(QStringLiteral("dialogueExercice"));
  setWindowTitle(QStringLiteral("Conjuguer quel verbe à quel temps ?"));
  setModal(true);
  m_etat.NiveauExercice = 0;
  setFont(PoliceInterface(kTailleTexte));

  m_listeTemps = new QComboBox(this);
  m_listeTemps->setObjectName(QStringLiteral("listeTemps"));
  m_listeTemps->setEditable(false);
  for (int i = 0; i < kNombreTemps; ++i) {
    m_listeTemps->addItem(QString::fromStdString(TitreDuTemps(i)));
  }
  m_listeTemps->setCurrentIndex(0);
  m_listeTemps->setEnabled(false);
  m_listeTemps->installEventFilter(this);

  Afficheverbe = new QLabel(QString::fromStdString(kAucunVerbe), this);
  Afficheverbe->setObjectName(QStringLiteral("Afficheverbe"));
  Afficheverbe->setFont(PoliceInterface(kTailleTexte, true));
  Afficheverbe->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));

  m_boutonAide = new BoutonImage(QStringLiteral("Aide"), this);
  m_boutonAide->setObjectName(QStringLiteral("boutonAide"));
  m_boutonOk = new BoutonImage(QStringLiteral("OK"), this);
  m_boutonOk->setObjectName(QStringLiteral("boutonOk"));
  for (BoutonImage* bouton : {m_boutonAide, m_boutonOk}) {
    bouton->setFixedSize(Px(1100), Px(450));
    bouton->SetLegendeGrasse(true);
    bouton->SetFond(m_fond);
  }
  m_boutonOk->setEnabled(false);
  m_boutonOk->SetCouleurLegende(QColor(kGris));
  connect(m_boutonOk, &QAbstractButton::pressed, this, &DialogueExercice::Confirme);
  connect(m_boutonAide, &QAbstractButton::pressed, this, &DialogueExercice::Aide);

  Place();
  OffreImperatifs();
}

void DialogueExercice::Place() {
  m_options.Place(QFontMetrics(font()), m_listeTemps);
  const Zone& z6 = m_options.ZoneOption(kVerbeChoisi);
  const int largeurCadres = m_options.LargeurCadres();
  Afficheverbe->move(Px(z6.Droite + 200), Px(z6.Haut));
  Afficheverbe->setFixedWidth(Px(300 + largeurCadres - (z6.Droite + 200)) - 4);

  const int hautBoutons = m_options.Cadres()[2] + 1000 + 400;
  const int largeur = 300 + largeurCadres + 300;
  m_boutonAide->move(Px(largeur / 2 - 300) - m_boutonAide->width(), Px(hautBoutons));
  m_boutonOk->move(Px(largeur / 2 + 300), Px(hautBoutons));
  setFixedSize(Px(largeur), m_boutonOk->y() + m_boutonOk->height() + Px(400));
}

void DialogueExercice::AjouteChoixSerie(QWidget* choix) {
  choix->setParent(this);
  choix->setFont(font());
  const int haut = Px(m_options.Cadres()[2] + 1000 + 200);
  choix->setGeometry(Px(300), haut, Px(m_options.LargeurCadres()), choix->sizeHint().height());
  const int decalage = choix->height() + Px(200);
  for (QWidget* bouton : {static_cast<QWidget*>(m_boutonAide), static_cast<QWidget*>(m_boutonOk)}) {
    bouton->move(bouton->x(), bouton->y() + decalage);
  }
  setFixedSize(width(), height() + decalage);
  choix->show();
}

QPoint DialogueExercice::CentreOption(int option) const { return m_options.CentreOption(option); }

int DialogueExercice::OptionEn(int x, int y) const {
  const int option = m_options.OptionEn(x, y);
  if (option >= kTempsUtilisateur && m_etat.NiveauExercice == 0) return 0;
  return option;
}

void DialogueExercice::ChoisitOption(int option) {
  if (option >= kNiveau1 && option <= kOption3) {
    ChoisitNiveau(option);
  } else if (m_etat.NiveauExercice == 0) {
    return;
  } else if (option == kTempsUtilisateur || option == kTempsOrdinateur) {
    ChoisitModeTemps(option);
  } else if (option == kVerbeChoisi || option == kVerbeOrdinateur) {
    ChoisitModeVerbe(option);
  }
}

void DialogueExercice::ChoisitNiveau(int niveau) {
  if (m_etat.NiveauExercice == niveau) return;
  m_etat.NiveauExercice = niveau;
  for (int i = kNiveau1; i <= kOption3; ++i) Marque(i, i == niveau);
  m_boutonOk->setEnabled(true);
  m_boutonOk->SetCouleurLegende(QColor(kRougeFonce));
  m_listeTemps->setEnabled(true);
  Marque(kTempsUtilisateur, true);
  Marque(kVerbeOrdinateur, true);
  Marque(kTempsOrdinateur, false);
  Marque(kVerbeChoisi, false);
  m_etat.TempsAleatoire = 0;
  m_etat.VerbeChoisi = kAucunVerbe;
  AfficheVerbe();
  update();
}

void DialogueExercice::ChoisitModeTemps(int option) {
  m_etat.TempsAleatoire = option - kTempsUtilisateur;
  m_listeTemps->setEnabled(option == kTempsUtilisateur);
  Marque(option, true);
  Marque(option == kTempsUtilisateur ? kTempsOrdinateur : kTempsUtilisateur, false);
}

void DialogueExercice::ChoisitModeVerbe(int option) {
  m_etat.VerbeChoisi = kAucunVerbe;
  Marque(option, true);
  Marque(option == kVerbeChoisi ? kVerbeOrdinateur : kVerbeChoisi, false);
  AfficheVerbe();
  if (option == kVerbeChoisi && m_choixVerbe) {
    m_etat.VerbeChoisi = m_choixVerbe(this).toStdString();
  }
  AfficheVerbe();
}

void DialogueExercice::AfficheVerbe() {
  Afficheverbe->setText(QString::fromStdString(m_etat.VerbeChoisi));
  OffreImperatifs();
}

void DialogueExercice::OffreImperatifs() {
  auto* modele = qobject_cast<QStandardItemModel*>(m_listeTemps->model());
  if (modele == nullptr) return;
  const bool offerts = m_etat.VerbeChoisi != kAucunVerbe;
  for (int i = 0; i < kNombreTemps; ++i) {
    if (TempsImperatif(i)) modele->item(i)->setEnabled(offerts);
  }
  if (!offerts && TempsImperatif(m_listeTemps->currentIndex())) m_listeTemps->setCurrentIndex(0);
}

void DialogueExercice::Marque(int option, bool marquee) {
  m_options.Marque(option, marquee);
  update();
}

void DialogueExercice::Confirme() {
  if (!m_boutonOk->isEnabled()) return;
  CurseurOccupe occupe;
  setEnabled(false);
  m_moteur.TempsChoisi.Vide();
  if (m_etat.TempsAleatoire == 0) {
    const int indice = m_listeTemps->currentIndex();
    if (m_tempsExercice != nullptr) m_tempsExercice->setText(m_listeTemps->currentText());
    m_moteur.TempsChoisi.Ajoute(TempsDIndice(indice));
    m_moteur.IndiceTemps = indice;
  }
  occupe.Relache();
  accept();
}

void DialogueExercice::Aide() {
  // F1 opens it too: the button shows it was pressed while the help is up.
  m_boutonAide->SetOccupe(true);
  const TexteAide aide = AideReglages();
  AfficheMessage(aide.titre, aide.texte);
  m_boutonAide->SetOccupe(false);
}

void DialogueExercice::reject() {}

bool DialogueExercice::Touche(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    Aide();
    return true;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (m_boutonOk->isEnabled()) Confirme();
    return true;
  }
  if (event->key() == Qt::Key_Escape) return true;
  return false;
}

bool DialogueExercice::eventFilter(QObject* objet, QEvent* event) {
  if (objet == m_listeTemps && event->type() == QEvent::KeyPress &&
      Touche(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(objet, event);
}

void DialogueExercice::keyPressEvent(QKeyEvent* event) {
  if (!Touche(event)) QDialog::keyPressEvent(event);
}

void DialogueExercice::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  const int option = OptionEn(Twips(position.x()), Twips(position.y()));
  if (option != 0) ChoisitOption(option);
}

void DialogueExercice::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void DialogueExercice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_fond.isNull()) {
    p.drawTiledPixmap(rect(), m_fond);
  }
  DessineBordure(p, rect(), 3);
  m_options.Dessine(p, font(), kTailleTexte, m_etat.NiveauExercice > 0);
}

}  // namespace tempora
