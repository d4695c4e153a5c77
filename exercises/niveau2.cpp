// The level-2 sheet.
#include "niveau2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "barre_accents.h"
#include "bouton_souris.h"
#include "commun.h"
#include "dessin.h"
#include "polices_exercices.h"

namespace tempora {

// Builds and paints the level-2 sheet: labels, six input boxes, an accent bar and two buttons,
// laid out in twips converted by Px. The boxes are children of the white writing area, which keeps
// lists of coloured letters and of small grey answers and redraws them at each paint until Efface.
// The sheet filters its boxes' key presses to move the focus between them.
ZoneEcriture::ZoneEcriture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("I_EcritExercice"));
  setFont(PoliceExercice(13.5));
}

void ZoneEcriture::Ecrit(QPoint position, std::vector<Lettre> lettres) {
  m_traces.push_back({position, std::move(lettres)});
  update();
}

void ZoneEcriture::EcritReponse(QPoint position, const QString& texte) {
  m_reponses.emplace_back(position, texte);
  update();
}

QStringList ZoneEcriture::Reponses() const {
  QStringList textes;
  for (const auto& reponse : m_reponses) textes << reponse.second;
  return textes;
}

void ZoneEcriture::Efface() {
  m_traces.clear();
  m_reponses.clear();
  update();
}

std::vector<ZoneEcriture::Lettre> ZoneEcriture::LettresEn(QPoint position) const {
  // The position must match exactly the one given to Ecrit; if two lines share it, the first
  // written is returned.
  for (const Trace& trace : m_traces) {
    if (trace.position == position) return trace.lettres;
  }
  return {};
}

void ZoneEcriture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  const QFontMetrics mesure(font());
  for (const Trace& trace : m_traces) {
    // Centred in the height of the box it replaces, as the typed text stood.
    int x = trace.position.x() + 2;
    // Px(480) is the height given to the input boxes, so position must be the top-left corner of
    // the box being replaced.
    const int y = trace.position.y() + (Px(480) - mesure.height()) / 2 + mesure.ascent();
    for (const Lettre& lettre : trace.lettres) {
      p.setPen(lettre.couleur);
      p.drawText(x, y, QString(lettre.c));
      // Each letter is drawn separately to have its own colour, so x moves on by that letter's
      // width.
      x += mesure.horizontalAdvance(lettre.c);
    }
  }
  QFont petite = font();
  petite.setPointSizeF(7.5);
  petite.setItalic(true);
  p.setFont(petite);
  p.setPen(QColor(kGris));
  const int ascent = QFontMetrics(petite).ascent();
  for (const auto& [position, texte] : m_reponses) {
    p.drawText(position.x() + 2, position.y() + ascent, QStringLiteral("ta réponse : ") + texte);
  }
}

FeuilleNiveau2::FeuilleNiveau2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("I_Niveau2"));
  setFixedSize(Px(6135), Px(6735));

  Et_TitreExercice = new QLabel(this);
  Et_TitreExercice->setObjectName(QStringLiteral("Et_TitreExercice"));
  Et_TitreExercice->move(Px(360), Px(480));
  Et_TitreExercice->setFont(PoliceInterface(12));
  Et_TitreExercice->setStyleSheet(QStringLiteral("color: red; background: transparent;"));

  Et_TexteExercice = new QLabel(this);
  Et_TexteExercice->setObjectName(QStringLiteral("Et_TexteExercice"));
  Et_TexteExercice->move(Px(2040), Px(480));
  // Leaves 360 twips free on the right, the same margin as to the left of the title: 6135 - 2040 -
  // 360 = 3735.
  Et_TexteExercice->setFixedWidth(Px(6135 - 2040 - 360));
  Et_TexteExercice->setWordWrap(true);
  Et_TexteExercice->setFont(PoliceInterface(12));
  Et_TexteExercice->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));

  I_EcritExercice = new ZoneEcriture(this);
  I_EcritExercice->setGeometry(Px(480), Px(1440), Px(5055), Px(4095));
  for (int k = 1; k <= 6; ++k) {
    auto* boite = new QLineEdit(I_EcritExercice);
    boite->setObjectName(QStringLiteral("Rep%1").arg(k));
    // Tops go from 240 to 3240 twips in steps of 600, which leaves 120 between boxes 480 high.
    // Rep[0] stays null, so the person's number is the index.
    boite->setGeometry(Px(360), Px(240 + 600 * (k - 1)), Px(4335), Px(480));
    boite->setFrame(false);
    boite->setFont(PoliceExercice(13.5));
    boite->setStyleSheet(QStringLiteral("color: black; background: white;"));
    // Lets eventFilter see the keys before the box does.
    boite->installEventFilter(this);
    Rep[static_cast<std::size_t>(k)] = boite;
  }
  // In the white space under the sixth box.
  m_accents = new BarreAccents(I_EcritExercice);
  // The top is 240 + 3000 + 480 + 30 = 3750 twips, and the 330 of height end at 4080, just inside
  // the area's 4095.
  m_accents->setGeometry(Px(360), Px(240 + 600 * 5 + 480 + 30), Px(4335), Px(330));
  m_accents->SetCible(Rep[1]);

  Bt_AideExercice = new BoutonImage(QStringLiteral("Aide"), this);
  Bt_AideExercice->setObjectName(QStringLiteral("Bt_AideExercice"));
  Bt_OKExercice = new BoutonSouris(QStringLiteral("OK"), this);
  Bt_OKExercice->setObjectName(QStringLiteral("Bt_OKExercice"));
  Bt_AideExercice->move(Px(960), Px(5640));
  Bt_OKExercice->move(Px(3360), Px(5640));
  for (BoutonImage* bouton :
       {static_cast<BoutonImage*>(Bt_AideExercice), static_cast<BoutonImage*>(Bt_OKExercice)}) {
    bouton->setFixedSize(Px(1815), Px(600));
    bouton->SetLegendeGrasse(true);
    bouton->SetTailleLegende(10);
  }
  // The sheet starts hidden and has to be shown explicitly.
  hide();
}

void FeuilleNiveau2::SetFond(const QPixmap& fond) {
  m_fond = fond;
  Bt_AideExercice->SetFond(fond);
  Bt_OKExercice->SetFond(fond);
  update();
}

bool FeuilleNiveau2::eventFilter(QObject* objet, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (int k = 1; k <= 6; ++k) {
      if (objet != Rep[static_cast<std::size_t>(k)]) continue;
      const int touche = static_cast<QKeyEvent*>(event)->key();
      int pas = 0;
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Down) {
        pas = 1;
      } else if (touche == Qt::Key_Up) {
        pas = -1;
      } else {
        // Any other key goes on to the box, so typing works as usual.
        return false;
      }
      // The boxes of persons the tense lacks (the imperative's) are hidden: skipped.
      for (int vers = k + pas; vers >= 1 && vers <= 6; vers += pas) {
        QLineEdit* boite = Rep[static_cast<std::size_t>(vers)];
        // isHidden looks at the box's own state, whereas isVisible would also be false whenever
        // the sheet itself is not shown. From box 2 with box 3 hidden, Down reaches box 4.
        if (boite->isHidden()) continue;
        boite->setFocus();
        break;
      }
      // The key is consumed even when no box is left in that direction: Enter in box 6 keeps the
      // focus there.
      return true;
    }
  }
  return QWidget::eventFilter(objet, event);
}

void FeuilleNiveau2::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Gives the sheet a plain background when there is no theme picture.
  p.fillRect(rect(), palette().window());
  if (!m_fond.isNull()) p.drawTiledPixmap(rect(), m_fond);
  DessineRelief(p, rect(), 10, kSouleve, true);
}

}  // namespace tempora
