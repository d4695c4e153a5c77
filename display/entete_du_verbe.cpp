// The verb header: its lines, their places, and the long group line of a derived pronominal form.
#include "entete_du_verbe.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "commun.h"
#include "dessin.h"
#include "geometrie.h"

namespace tempora::affichage {
namespace {

// Builds the header as a set of labels laid over the book and fills them for one verb. The
// constructor creates the labels hidden and lets Vide place them; Montre then writes and shows
// them, and PlaceGroupe fits the longer group line. Montre restores neither the group's size and
// font nor the hidden state of an unused participle line, so Vide has to run before passing from
// one verb to another.
QLabel* NouvelleLigne(QWidget* parent, const char* nom, const QFont& police, QColor couleur,
                      Qt::Alignment alignement) {
  auto* ligne = new QLabel(parent);
  ligne->setObjectName(QLatin1String(nom));
  ligne->setFont(police);
  QPalette palette = ligne->palette();
  palette.setColor(QPalette::WindowText, couleur);
  ligne->setPalette(palette);
  ligne->setAlignment(alignement | Qt::AlignVCenter);
  ligne->hide();
  return ligne;
}

QFont PoliceDuVerbe() { return QFont(QStringLiteral("Times New Roman"), 16); }

QFont PoliceDesFormes() {
  QFont police = PoliceInterface(10);
  police.setItalic(true);
  return police;
}

}  // namespace

EnteteDuVerbe::EnteteDuVerbe(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("enteteVerbe"));
  // The overlay covers the whole book and would otherwise take the clicks meant for the widgets
  // beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, kLargeurLivre, kHauteurLivre);
  setAccessibleName(QStringLiteral("En-tête du verbe"));
  const QColor texte = palette().color(QPalette::WindowText);
  m_verbe = NouvelleLigne(this, "verbe", PoliceDuVerbe(), QColor(kVert), Qt::AlignHCenter);
  m_groupe = NouvelleLigne(this, "groupe", PoliceInterface(12), texte, Qt::AlignHCenter);
  m_formes = NouvelleLigne(this, "formes", PoliceDesFormes(), texte, Qt::AlignHCenter);
  m_etoiles = NouvelleLigne(this, "etoiles", PoliceInterface(14), texte, Qt::AlignHCenter);
  m_etoiles->setText(QStringLiteral("*        *        *"));
  m_etoiles->setAccessibleName(QStringLiteral("Séparateur"));
  m_participe = NouvelleLigne(this, "participe", PoliceInterface(8.25), texte, Qt::AlignLeft);
  m_auxiliaire = NouvelleLigne(this, "auxiliaire", PoliceInterface(8.25), texte, Qt::AlignLeft);
  // NouvelleLigne gives no geometry, so the places come from here. Vide touches all six labels and
  // must follow their creation.
  Vide();
}

void EnteteDuVerbe::Vide() {
  m_verbe->setGeometry(kPageDroite.left(), 60, kPageDroite.width(), 30);
  m_verbe->setFont(PoliceDuVerbe());
  m_groupe->setGeometry(440, 120, 257, 24);
  m_groupe->setFont(PoliceInterface(12));
  // Between the verb's name and its group, where the page has room.
  m_formes->setGeometry(kPageDroite.left(), 92, kPageDroite.width(), 22);
  m_etoiles->setGeometry(440, 150, 257, 26);
  m_etoiles->setFont(PoliceInterface(14));
  m_participe->setGeometry(500, 336, 177, 16);
  m_auxiliaire->setGeometry(500, 368, 177, 16);
  for (QLabel* ligne : {m_auxiliaire, m_participe, m_groupe, m_formes, m_verbe, m_etoiles}) {
    ligne->hide();
  }
  // The stars are left out: their text is written once, in the constructor, and Montre only shows
  // them again.
  for (QLabel* ligne : {m_auxiliaire, m_participe, m_groupe, m_formes, m_verbe}) ligne->clear();
  SurligneParticipe(false);
}

void EnteteDuVerbe::CacheEtoiles() { m_etoiles->hide(); }

void EnteteDuVerbe::SurligneParticipe(bool surligne) {
  // The palette colour alone would not be seen: the label paints its Window colour only when it
  // fills its background.
  m_participe->setAutoFillBackground(surligne);
  QPalette couleurs = m_participe->palette();
  couleurs.setColor(QPalette::Window,
                    surligne ? QColor(kJauneClair) : palette().color(QPalette::Window));
  m_participe->setPalette(couleurs);
}

void EnteteDuVerbe::Montre(const QString& verbe, const EnteteVerbe& entete,
                           const QString& pronominalDe, const QString& formes) {
  m_verbe->setText(QStringLiteral("Verbe \"%1\"").arg(verbe));
  m_verbe->show();
  m_formes->setText(formes);
  m_formes->setVisible(!formes.isEmpty());
  // Every form chosen at once makes a long line: smaller, down to what stays readable.
  QFont police = PoliceDesFormes();
  // Each call starts again from the full size, so a short list regains it after a long one. The
  // size drops by half a point at a time and stops at 7, whether or not the text fits by then. An
  // empty text measures 0 and never shrinks.
  while (police.pointSizeF() > 7 &&
         QFontMetrics(police).horizontalAdvance(formes) > m_formes->width()) {
    police.setPointSizeF(police.pointSizeF() - 0.5);
  }
  m_formes->setFont(police);
  SurligneParticipe(false);
  const QString groupe = EnQString(TexteGroupe(entete.groupe));
  if (!pronominalDe.isEmpty()) {
    m_groupe->setText(groupe + QStringLiteral(", pronominal de « %1 »").arg(pronominalDe));
    PlaceGroupe();
  } else {
    m_groupe->setText(groupe);
  }
  m_groupe->show();

  const std::string participe = LigneParticipe(entete);
  // Without a participle the label is not touched and stays as Vide left it, empty and hidden.
  if (!participe.empty()) {
    m_participe->setText(EnQString(participe));
    m_participe->show();
  }
  m_auxiliaire->setText(EnQString(LigneAuxiliaire(entete)));
  m_auxiliaire->show();
  m_etoiles->show();
  // A long participle or a double auxiliary may need more than the design width.
  for (QLabel* ligne : {m_participe, m_auxiliaire}) {
    // Width only, between 177 and 225: a text needing 190 gets 190, one needing 240 is held at
    // 225.
    ligne->resize(std::clamp(ligne->sizeHint().width(), 177, 225), ligne->height());
  }
}

void EnteteDuVerbe::PlaceGroupe() {
  // The longer line stays centred on the group's place, smaller if the page needs it.
  const int centre = m_groupe->geometry().center().x();
  int largeur = 0;
  // Sizes 12, 11, 10, 9 and 8 are tried in turn and the first that fits is kept. If none does,
  // size 8 stays and the width is cut to the page's.
  for (double taille = 12; taille >= 8; taille -= 1) {
    m_groupe->setFont(PoliceInterface(taille));
    largeur = m_groupe->sizeHint().width();
    if (largeur <= kPageDroite.width()) break;
  }
  largeur = std::min(largeur, kPageDroite.width());
  m_groupe->setGeometry(
      std::clamp(centre - largeur / 2, kPageDroite.left(), kPageDroite.right() - largeur),
      m_groupe->y(), largeur, m_groupe->height());
}

// These return the whole line as displayed, so Verbe() gives Verbe "aller" and not the bare verb;
// after Vide they are empty.
QString EnteteDuVerbe::Verbe() const { return m_verbe->text(); }
QString EnteteDuVerbe::Groupe() const { return m_groupe->text(); }
QString EnteteDuVerbe::Participe() const { return m_participe->text(); }
QString EnteteDuVerbe::Auxiliaire() const { return m_auxiliaire->text(); }
QString EnteteDuVerbe::Formes() const { return m_formes->text(); }

}  // namespace tempora::affichage
