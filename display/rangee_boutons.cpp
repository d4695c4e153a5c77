// The button row: its captions, places, keyboard reach and tooltips.
#include "rangee_boutons.h"

#include <QRegion>

#include "bouton.h"
#include "commun.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "infobulle.h"
#include "reglages.h"

namespace tempora::affichage {
namespace {

struct DescriptionBouton {
  const char* nom;
  const char16_t* legende;
  const char16_t* bulle;  // tooltip, also the accessible description
  int decalage;           // left edge of the tooltip strip relative to the button
};
// The order must follow the values of Bouton: they index this table through Description and, in
// the same way, m_boutons. Neither access checks its bounds.
constexpr std::array<DescriptionBouton, 7> kBoutons = {{
    {"boutonQuitter", u"Quitter", u" Ferme le programme  ", -10},
    {"boutonAide", u"Aide", u" Ouvre l'Index de l'aide  ", -20},
    {"boutonExercice", u"Exercice", u" Découvrir les verbes par des exercices  ", -20},
    {"boutonImprimer", u"Imprimer", u" Imprime le verbe affiché  ", -20},
    {"boutonListe", u"Liste", u" Affiche la liste des verbes disponibles  ", -20},
    {"boutonValider", u"Valider",
     u" Le logiciel va vérifier l'existence du verbe puis le conjuguer  ", -190},
    {"boutonEffacer", u"Effacer", u" Permet de saisir un autre verbe  ", -100},
}};

const DescriptionBouton& Description(Bouton bouton) {
  return kBoutons[static_cast<std::size_t>(bouton)];
}

}  // namespace

// The strip is given the book as parent, not the row, whose height and mask would clip it. It must
// exist before the loop, since Nouveau attaches each button to it. The row stays hidden until
// Place.
RangeeBoutons::RangeeBoutons(QWidget* livre) : QWidget(livre), m_bulle(new BandeInfo(livre)) {
  setObjectName(QStringLiteral("rangeeBoutons"));
  setGeometry(0, kHautBoutons, kLargeurLivre, kHauteurBouton);
  for (std::size_t k = 0; k < m_boutons.size(); ++k) m_boutons[k] = Nouveau(static_cast<Bouton>(k));
  hide();
}

BoutonImage* RangeeBoutons::Nouveau(Bouton role) {
  const DescriptionBouton& description = Description(role);
  auto* bouton = new BoutonImage(QString::fromUtf16(description.legende), this);
  bouton->setObjectName(QLatin1String(description.nom));
  bouton->setToolTip(QString::fromUtf16(description.bulle));
  // Reached with Tab only: a mouse click does not take the focus away from the widget that has it.
  bouton->setFocusPolicy(Qt::TabFocus);
  bouton->resize(kLargeurBouton, kHauteurBouton);
  // The strip's top is 40 pixels below the row's.
  m_bulle->Suit(bouton, QPoint(description.decalage, kHautInfoBulle - kHautBoutons));
  // Reports the press itself, without waiting for the release.
  connect(bouton, &QAbstractButton::pressed, this, [this, role] { emit Presse(role); });
  return bouton;
}

// Can be called again, for instance to pick up another theme background, but it also resets the
// enabled states: every button on, then Valider and Imprimer off.
void RangeeBoutons::Place() {
  const int largeur = kLargeurBouton;
  // Seven buttons leave eight gaps. With a book 700 wide and buttons of 80, 140 / 8 = 17.5 rounds
  // to 18, so the buttons start at 18, 116, 214 and so on; the rounding ends up in the right
  // margin, here 14.
  const int ecart = qRound((kLargeurLivre - 7.0 * largeur) / 8.0);
  const QPixmap& fond = FondTheme(ReglagesCourants().CouleurChoisie);
  QRegion masque;
  for (std::size_t k = 0; k < m_boutons.size(); ++k) {
    BoutonImage* bouton = m_boutons[k];
    bouton->move(ecart + static_cast<int>(k) * (largeur + ecart), 0);
    bouton->SetFond(fond);
    bouton->SetLargeurRelief(2);
    bouton->SetContour(false);
    bouton->SetLegendeGrasse(true);
    Active(static_cast<Bouton>(k), true);
    // Taken after the move, as the mask needs the final place of each button.
    masque += bouton->geometry();
  }
  Active(Bouton::Valider, false);
  Active(Bouton::Imprimer, false);
  // Between the buttons the mouse is over the book.
  setMask(masque);
  raise();
  show();
  // Raised after the row, which would otherwise cover it.
  m_bulle->raise();
}

// State and caption colour change together here; calling setEnabled directly on a button would
// leave the wrong colour. A disabled button also drops out of the Tab chain.
void RangeeBoutons::Active(Bouton role, bool actif) {
  BoutonImage* bouton = m_boutons[static_cast<std::size_t>(role)];
  bouton->setEnabled(actif);
  bouton->SetCouleurLegende(QColor(actif ? kRougeFonce : kGris));
}

bool RangeeBoutons::EstActif(Bouton bouton) const {
  return m_boutons[static_cast<std::size_t>(bouton)]->isEnabled();
}

void RangeeBoutons::MasqueBulle() { m_bulle->Masque(ReglagesCourants().InfoBulle); }

}  // namespace tempora::affichage
