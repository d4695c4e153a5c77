// The exercise set-up dialog.
#include "dialogue_reglages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <cmath>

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

const std::array<QString, 8> kTextes = {
    QString(),
    QStringLiteral("Niveau 1 (retrouver les terminaisons)"),
    QStringLiteral("Niveau 2 (tout retrouver...)"),
    QStringLiteral("Option 3 (imprimer des exercices)"),
    QStringLiteral("Temps choisi par l'utilisateur"),
    QStringLiteral("Temps choisi par l'ordinateur"),
    QStringLiteral("Verbe choisi :"),
    QStringLiteral("Verbe choisi par l'ordinateur"),
};

const QString kTitreAide = QStringLiteral("A quel temps conjuguer les verbes ?");

const QString kTexteAide = QStringLiteral(
    "1. CHOIX DU NIVEAU \n"
    "\n"
    "- \"Niveau 1...\" vous propose de retrouver les terminaisons des verbes (sur l'un des 3 "
    "boutons en bas de page au centre).\n"
    "- \"Niveau 2...\" vous propose de réécrire les verbes conjugués selon le temps affiché.\n"
    "- \"Option 3...\" vous propose d'imprimer les verbes conjugués selon le temps affiché.\n"
    "\n"
    "2. CHOIX DU TEMPS\n"
    "\n"
    "- \"Temps choisi par l'ordinateur\" : celui-ci définira quel temps sera utilisé : à chaque "
    "exercice -> un temps différent.\n"
    "- \"Temps choisi par l'utilisateur\" : vous choisirez le temps identique à chaque exercice.\n"
    "\n"
    "2. CHOIX DU VERBE\n"
    "\n"
    "- \"Verbe choisi par l'ordinateur\" : celui-ci définira quel verbe sera utilisé : à chaque "
    "exercice -> un verbe différent.\n"
    "- \"Verbe choisi :\" vous propose de choisir le verbe dans la liste.\n"
    "Plusieurs verbes ne peuvent être abordés dans les exercices, des messages viendront vous "
    "le rappeler.\n"
    "\n"
    "Lorsque vos choix sont faits, appuyer sur \"OK\".\n"
    "Pour changer le temps ou le niveau, appuyer sur \"Nouveau\" avec le bouton droit de la "
    "souris.");

// Bullet sizes, in twips, as on the tense panel.
constexpr int kRayonPuce = 90;
constexpr int kRayonCreux = 75;
constexpr int kRayonMarque = 30;

// Twips to pixels for the painter, without rounding the radii away.
double PxF(int twips) { return twips / static_cast<double>(kTwipsParPixel); }

void DessinePuce(QPainter& p, QPoint centre) {
  const QPointF c(PxF(centre.x()), PxF(centre.y()));
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(kBlanc));
  p.setBrush(QColor(kBlanc));
  p.drawEllipse(c, PxF(kRayonPuce), PxF(kRayonPuce));
  p.setBrush(Qt::NoBrush);
  p.setPen(QColor(kGris));
  p.drawEllipse(c, PxF(kRayonCreux), PxF(kRayonCreux));
  // The two arcs shade the upper-left half, so that the bullet looks sunken.
  constexpr double kDebut = 0.7, kFin = 4.1;
  const int debut = static_cast<int>(std::lround(kDebut * 180 / M_PI * 16));
  const int etendue = static_cast<int>(std::lround((kFin - kDebut) * 180 / M_PI * 16));
  p.drawArc(QRectF(c.x() - PxF(kRayonPuce), c.y() - PxF(kRayonPuce), 2 * PxF(kRayonPuce),
                   2 * PxF(kRayonPuce)),
            debut, etendue);
  p.setPen(QColor(kNoir));
  p.drawArc(QRectF(c.x() - PxF(kRayonCreux), c.y() - PxF(kRayonCreux), 2 * PxF(kRayonCreux),
                   2 * PxF(kRayonCreux)),
            debut, etendue);
  p.restore();
}

void MarquePuce(QPainter& p, QPoint centre, bool marquee) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QColor couleur(marquee ? kNoir : kBlanc);
  p.setPen(couleur);
  p.setBrush(couleur);
  p.drawEllipse(QPointF(PxF(centre.x()), PxF(centre.y())), PxF(kRayonMarque), PxF(kRayonMarque));
  p.restore();
}

QPoint CentrePuce(const F_Exercice::Zone& zone) { return {zone.Gauche + 100, zone.Haut + 120}; }

}  // namespace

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
  connect(Bt_OK, &BoutonImage::Enfonce, this, &F_Exercice::Confirme);
  connect(Bt_Aide, &BoutonImage::Enfonce, this, &F_Exercice::Aide);

  Place();
  OffreImperatifs();
}

void F_Exercice::Place() {
  const QFontMetrics mesure(font());
  int bas = 0;
  for (int i = 1; i <= 7; ++i) {
    Zone& z = ZonesOptions[static_cast<std::size_t>(i)];
    z.Gauche = 400;
    switch (i) {
      case 1:
        z.Haut = 1000;
        break;
      case 4:
        z.Haut = bas + 650;
        break;
      case 5:
        break;  // under the list, below
      case 6:
        z.Haut = bas + 650;
        break;
      default:
        z.Haut = bas + 150;
        break;
    }
    z.Droite =
        z.Gauche + 200 + Twips(mesure.horizontalAdvance(kTextes[static_cast<std::size_t>(i)]));
    z.Bas = z.Haut + Twips(mesure.height());
    bas = z.Bas;
    if (i == 4) {
      const int hautListe = z.Bas + 100;
      ListeTemps->move(Px(z.Gauche + 300), Px(hautListe));
      ListeTemps->setFixedWidth(ListeTemps->sizeHint().width() + 8);
      Zone& z5 = ZonesOptions[5];
      z5.Haut = hautListe + Twips(ListeTemps->sizeHint().height()) + 150;
    }
  }
  const Zone& z1 = ZonesOptions[1];
  const Zone& z6 = ZonesOptions[6];
  // The frames are as wide as the first option, or the tense list when it is wider.
  m_largeurCadres = std::max(z1.Droite + 200, Twips(ListeTemps->x() + ListeTemps->width()) - 100);
  m_cadres = {z1.Haut - 200, ZonesOptions[4].Haut - 200, z6.Haut - 200};

  Afficheverbe->move(Px(z6.Droite + 200), Px(z6.Haut));
  Afficheverbe->setFixedWidth(Px(300 + m_largeurCadres - (z6.Droite + 200)) - 4);

  const int hautBoutons = m_cadres[2] + 1000 + 400;
  const int largeur = 300 + m_largeurCadres + 300;
  Bt_Aide->move(Px(largeur / 2 - 300) - Bt_Aide->width(), Px(hautBoutons));
  Bt_OK->move(Px(largeur / 2 + 300), Px(hautBoutons));
  setFixedSize(Px(largeur), Bt_OK->y() + Bt_OK->height() + Px(400));
}

void F_Exercice::AjouteChoixSerie(QWidget* choix) {
  choix->setParent(this);
  choix->setFont(font());
  const int haut = Px(m_cadres[2] + 1000 + 200);
  choix->setGeometry(Px(300), haut, Px(m_largeurCadres), choix->sizeHint().height());
  const int decalage = choix->height() + Px(200);
  for (QWidget* bouton : {static_cast<QWidget*>(Bt_Aide), static_cast<QWidget*>(Bt_OK)}) {
    bouton->move(bouton->x(), bouton->y() + decalage);
  }
  setFixedSize(width(), height() + decalage);
  choix->show();
}

QPoint F_Exercice::CentreOption(int option) const {
  const Zone& z = ZoneOption(option);
  return {Px((z.Gauche + z.Droite) / 2), Px((z.Haut + z.Bas) / 2)};
}

int F_Exercice::OptionEn(int x, int y) const {
  for (int i = 1; i <= 7; ++i) {
    const Zone& z = ZoneOption(i);
    if (z.Gauche < x && x < z.Droite && z.Haut < y && y < z.Bas) {
      if (i >= kTempsUtilisateur && m_etat.NiveauExercice == 0) return 0;
      return i;
    }
  }
  return 0;
}

void F_Exercice::ChoisitOption(int option) {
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

void F_Exercice::ChoisitNiveau(int niveau) {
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
  m_etat.TempsAleatoire = 0;
  m_etat.VerbeChoisi = kAucunVerbe;
  AfficheVerbe();
  update();
}

void F_Exercice::ChoisitModeTemps(int option) {
  m_etat.TempsAleatoire = option - kTempsUtilisateur;
  ListeTemps->setEnabled(option == kTempsUtilisateur);
  Marque(option, true);
  Marque(option == kTempsUtilisateur ? kTempsOrdinateur : kTempsUtilisateur, false);
}

void F_Exercice::ChoisitModeVerbe(int option) {
  m_etat.VerbeChoisi = kAucunVerbe;
  Marque(option, true);
  Marque(option == kVerbeChoisi ? kVerbeOrdinateur : kVerbeChoisi, false);
  AfficheVerbe();
  if (option == kVerbeChoisi && m_choixVerbe) {
    m_etat.VerbeChoisi = m_choixVerbe(this).toStdString();
  }
  AfficheVerbe();
}

void F_Exercice::AfficheVerbe() {
  Afficheverbe->setText(QString::fromStdString(m_etat.VerbeChoisi));
  OffreImperatifs();
}

void F_Exercice::OffreImperatifs() {
  auto* modele = qobject_cast<QStandardItemModel*>(ListeTemps->model());
  if (modele == nullptr) return;
  const bool offerts = m_etat.VerbeChoisi != kAucunVerbe;
  for (int i = 0; i < kNombreTemps; ++i) {
    if (TempsImperatif(i)) modele->item(i)->setEnabled(offerts);
  }
  if (!offerts && TempsImperatif(ListeTemps->currentIndex())) ListeTemps->setCurrentIndex(0);
}

void F_Exercice::Marque(int option, bool marquee) {
  m_marquees[static_cast<std::size_t>(option)] = marquee;
  update();
}

void F_Exercice::Confirme() {
  if (!Bt_OK->isEnabled()) return;
  Bt_OK->SetStyle(kEnfonce);
  Bt_OK->repaint();
  CurseurOccupe occupe;
  setEnabled(false);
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
  Bt_Aide->SetStyle(kEnfonce);
  Bt_Aide->repaint();
  AfficheMessage(kTitreAide, kTexteAide);
  Bt_Aide->SetStyle(kSouleve);
}

void F_Exercice::reject() {}

bool F_Exercice::Touche(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    Aide();
    return true;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (Bt_OK->isEnabled()) Confirme();
    return true;
  }
  if (event->key() == Qt::Key_Escape) return true;
  return false;
}

bool F_Exercice::eventFilter(QObject* objet, QEvent* event) {
  if (objet == ListeTemps && event->type() == QEvent::KeyPress &&
      Touche(static_cast<QKeyEvent*>(event))) {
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
  for (std::size_t k = 0; k < m_cadres.size(); ++k) {
    DessineCadre(p, Px(300), Px(m_cadres[k]), Px(m_largeurCadres), Px(k == 2 ? 1000 : 1400));
  }
  p.setFont(font());
  for (int i = 1; i <= 7; ++i) {
    const Zone& z = ZoneOption(i);
    const bool vivante = i <= kOption3 || m_etat.NiveauExercice > 0;
    DessinePuce(p, CentrePuce(z));
    MarquePuce(p, CentrePuce(z), PuceMarquee(i));
    EcritTexte(p, kTextes[static_cast<std::size_t>(i)], Px(z.Gauche + 300), Px(z.Haut), 0,
               kTailleTexte, QColor(vivante ? kBleu : kGris));
  }
}

}  // namespace tempora
