// The level-2 sheet.
#include "feuille_niveau2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "barre_accents.h"
#include "bouton_souris.h"
#include "commun.h"
#include "dessin.h"
#include "polices_exercices.h"
#include "zone_ecriture.h"

namespace tempora {

namespace {

// Lays out a fixed-size sheet with six answer boxes and moves the keyboard focus between them. The
// constructor creates the child widgets and makes the sheet an event filter on each box, so
// eventFilter sees a key before the box does. Boxes and person names share the indexes 1 to 6;
// slot 0 stays empty so that a person's number can be used directly. Answers are not checked here:
// the accessors hand the widgets to the code that does so.
const std::array<QString, 7> kPersonnes = {
    QString(),
    QStringLiteral("Première personne du singulier"),
    QStringLiteral("Deuxième personne du singulier"),
    QStringLiteral("Troisième personne du singulier"),
    QStringLiteral("Première personne du pluriel"),
    QStringLiteral("Deuxième personne du pluriel"),
    QStringLiteral("Troisième personne du pluriel")};

}  // namespace

FeuilleNiveau2::FeuilleNiveau2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("feuilleNiveau2"));
  setFixedSize(Px(6135), Px(6735));

  m_titre = new QLabel(this);
  m_titre->setObjectName(QStringLiteral("titre"));
  m_titre->move(Px(360), Px(480));
  m_titre->setFont(PoliceInterface(12));
  m_titre->setStyleSheet(QStringLiteral("color: red; background: transparent;"));

  m_texte = new QLabel(this);
  m_texte->setObjectName(QStringLiteral("texte"));
  m_texte->move(Px(2040), Px(480));
  // Sheet width less the left edge of this label and a right margin of 360, the same margin as at
  // the left of the title: 3735 remain.
  m_texte->setFixedWidth(Px(6135 - 2040 - 360));
  m_texte->setWordWrap(true);
  m_texte->setFont(PoliceInterface(12));
  m_texte->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));

  m_ecriture = new ZoneEcriture(this);
  m_ecriture->setGeometry(Px(480), Px(1440), Px(5055), Px(4095));
  // Positions are relative to the writing area, which is the parent of the boxes. Tops are 600
  // apart for a height of 480: box 1 starts at 240, box 6 at 3240, with 120 between boxes.
  for (int k = 1; k <= 6; ++k) {
    auto* boite = new QLineEdit(m_ecriture);
    boite->setObjectName(QStringLiteral("case%1").arg(k));
    boite->setGeometry(Px(360), Px(240 + 600 * (k - 1)), Px(4335), Px(480));
    boite->setFrame(false);
    boite->setFont(PoliceExercice(13.5));
    boite->setStyleSheet(QStringLiteral("color: black; background: white;"));
    // Without this the arrow and Enter keys would never reach eventFilter.
    boite->installEventFilter(this);
    boite->setAccessibleName(kPersonnes[static_cast<std::size_t>(k)]);
    boite->setAccessibleDescription(QStringLiteral("Écris la forme du verbe à cette personne"));
    m_cases[static_cast<std::size_t>(k)] = boite;
  }
  // In the white space under the sixth box.
  m_accents = new BarreAccents(m_ecriture);
  // The top comes to 3750 and the bottom to 4080, just inside the area's height of 4095. Changing
  // the step or height of the boxes means changing this sum too.
  m_accents->setGeometry(Px(360), Px(240 + 600 * 5 + 480 + 30), Px(4335), Px(330));
  // Needs the loop above to have run, since the slot is null until then.
  m_accents->SetCible(m_cases[1]);
  m_titre->setAccessibleName(QStringLiteral("Consigne"));
  m_texte->setAccessibleName(QStringLiteral("Verbe et temps"));

  m_boutonAide = new BoutonImage(QStringLiteral("Aide"), this);
  m_boutonAide->setObjectName(QStringLiteral("boutonAide"));
  m_boutonOK = new BoutonSouris(QStringLiteral("OK"), this);
  m_boutonOK->setObjectName(QStringLiteral("boutonOK"));
  m_boutonAide->move(Px(960), Px(5640));
  m_boutonOK->move(Px(3360), Px(5640));
  for (BoutonImage* bouton :
       {static_cast<BoutonImage*>(m_boutonAide), static_cast<BoutonImage*>(m_boutonOK)}) {
    bouton->setFixedSize(Px(1815), Px(600));
    bouton->SetLegendeGrasse(true);
    bouton->SetTailleLegende(10);
  }
  // Reached with Tab but not by a click, so clicking for help leaves the cursor in the box being
  // filled.
  m_boutonAide->setFocusPolicy(Qt::TabFocus);
  m_boutonAide->setAccessibleDescription(QStringLiteral("Comment réaliser cet exercice"));
  m_boutonOK->setAccessibleDescription(
      QStringLiteral("Vérifie tes réponses, puis passe au verbe suivant ; avec Maj+Entrée, "
                     "change d'exercice"));
  // The sheet starts hidden and has to be shown explicitly.
  hide();
}

// The buttons get the same picture as the sheet, so all three must be changed together when the
// theme changes.
void FeuilleNiveau2::SetFond(const QPixmap& fond) {
  m_fond = fond;
  m_boutonAide->SetFond(fond);
  m_boutonOK->SetFond(fond);
  update();
}

bool FeuilleNiveau2::eventFilter(QObject* objet, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (int k = 1; k <= 6; ++k) {
      if (objet != m_cases[static_cast<std::size_t>(k)]) continue;
      const int touche = static_cast<QKeyEvent*>(event)->key();
      int pas = 0;
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Down) {
        pas = 1;
      } else if (touche == Qt::Key_Up) {
        pas = -1;
      } else {
        // Letters, left and right and other keys go on to the box for normal editing.
        return false;
      }
      // The boxes of persons the tense lacks (the imperative's) are hidden: skipped.
      for (int vers = k + pas; vers >= 1 && vers <= 6; vers += pas) {
        QLineEdit* boite = m_cases[static_cast<std::size_t>(vers)];
        // isHidden tells a box hidden on its own account, whereas isVisible would also be false
        // when a parent is hidden. With box 3 hidden, Down in box 2 goes to box 4.
        if (boite->isHidden()) continue;
        boite->setFocus();
        break;
      }
      // The key is consumed even when no box is left in that direction: the focus then stays where
      // it is, without wrapping round.
      return true;
    }
  }
  return QWidget::eventFilter(objet, event);
}

void FeuilleNiveau2::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The plain colour goes first, to show when there is no picture or through its transparent
  // parts; the relief comes last so that the picture does not cover it.
  p.fillRect(rect(), palette().window());
  if (!m_fond.isNull()) p.drawTiledPixmap(rect(), m_fond);
  DessineRelief(p, rect(), 10, kSouleve, true);
}

}  // namespace tempora
