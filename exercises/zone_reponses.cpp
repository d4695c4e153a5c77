// The level-1 answer area on the board.
#include "zone_reponses.h"

#include <QLabel>
#include <QPainter>

#include "commun.h"
#include "polices_exercices.h"

namespace tempora {

// Holds one text and one colour per person and paints them as rows, with a child label over them
// for the question. The label and the painted rows share HautLigne() and PoliceLigne(), so a form
// found appears where it was asked and in the same size. A row keeps the colour current when it
// was written, which lets the animation recolour the board row by row.
ZoneReponses::ZoneReponses(QWidget* parent) : QWidget(parent), m_couleur(kGris) {
  setObjectName(QStringLiteral("zoneReponses"));
  setFont(PoliceExercice(15));
  setAccessibleName(QStringLiteral("Formes trouvées"));
  m_question = new QLabel(this);
  m_question->setObjectName(QStringLiteral("question"));
  m_question->setAccessibleName(QStringLiteral("Forme à compléter"));
  m_question->setFont(PoliceExercice(15));
  m_question->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  m_question->setMouseTracking(true);
  m_question->hide();
}

void ZoneReponses::SetFond(const QPixmap& fond) {
  m_fond = fond;
  update();
}

void ZoneReponses::EcritLigne(int personne, const QString& texte) {
  // `personne` indexes the array without a check and must be 1 to 6: place 0 exists but is not
  // painted.
  m_lignes[static_cast<std::size_t>(personne)] = {texte, m_couleur};
  DecritLignes();
  update();
}

void ZoneReponses::Efface() {
  m_lignes = {};
  DecritLignes();
  update();
}

void ZoneReponses::DecritLignes() {
  QStringList lignes;
  for (const LigneEcrite& ligne : m_lignes) {
    if (!ligne.texte.isEmpty()) lignes << ligne.texte;
  }
  setAccessibleDescription(lignes.join(QStringLiteral(", ")));
}

void ZoneReponses::Demande(int personne, const QString& forme, const QString& texte) {
  // The font is fitted to the whole form, not to the beginning shown, so the text keeps its size
  // when SetEssai() adds an ending. It is set first because SetEssai() measures the label with it.
  m_question->setFont(PoliceLigne(forme));
  SetEssai(texte);
  m_question->move(0, HautLigne(personne));
  m_question->show();
}

void ZoneReponses::SetEssai(const QString& texte) {
  m_question->setText(texte);
  m_question->adjustSize();
}

QFont ZoneReponses::PoliceLigne(const QString& texte) const {
  // A long compound subjunctive ("que nous eussions réapprovisionné") would be
  // cut at the area's edge.
  QFont police = font();
  const auto largeur = [&police, &texte] { return QFontMetrics(police).horizontalAdvance(texte); };
  if (largeur() <= width()) return police;
  // A first guess in proportion: 15 points for a text 400 pixels wide in an area of 300 gives
  // 11.25. Widths do not scale exactly with size, so the loop takes off half points until the text
  // fits or the size is down to 6 or less, where a very long text may still be cut. The font must
  // be sized in points, as pointSizeF() gives -1 otherwise.
  police.setPointSizeF(police.pointSizeF() * width() / largeur());
  while (largeur() > width() && police.pointSizeF() > 6) {
    police.setPointSizeF(police.pointSizeF() - 0.5);
  }
  return police;
}

void ZoneReponses::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_fond);
  for (int k = 1; k <= 6; ++k) {
    const LigneEcrite& ligne = m_lignes[static_cast<std::size_t>(k)];
    if (ligne.texte.isEmpty()) continue;
    const QFont police = PoliceLigne(ligne.texte);
    p.setFont(police);
    p.setPen(ligne.couleur);
    p.drawText(0, HautLigne(k) + QFontMetrics(police).ascent(), ligne.texte);
  }
}

}  // namespace tempora
