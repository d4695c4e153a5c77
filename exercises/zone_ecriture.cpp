// The white writing area of the level-2 sheet.
#include "zone_ecriture.h"

#include <QPainter>

#include "commun.h"
#include "polices_exercices.h"

namespace tempora {

namespace {
// Keeps what has been written in two lists, corrected rows and wrong answers, and redraws
// everything from them at each paint. Every change to the lists goes through Decrit() and
// update(), so the text given to screen readers and the picture stay in step. The two lists are
// linked by position alone: no index ties an answer to its row.
const QString kTaReponse = QStringLiteral("ta réponse : ");
}

ZoneEcriture::ZoneEcriture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("zoneEcriture"));
  setFont(PoliceExercice(13.5));
  setAccessibleName(QStringLiteral("Corrigé"));
}

void ZoneEcriture::Ecrit(QPoint position, std::vector<Lettre> lettres) {
  m_traces.push_back({position, std::move(lettres)});
  Decrit();
  update();
}

void ZoneEcriture::EcritReponse(QPoint position, const QString& texte) {
  m_reponses.emplace_back(position, texte);
  Decrit();
  update();
}

QStringList ZoneEcriture::Reponses() const {
  QStringList textes;
  // The texts come back as the pupil gave them; the introductory words are added only when drawing
  // and describing.
  for (const auto& reponse : m_reponses) textes << reponse.second;
  return textes;
}

void ZoneEcriture::Efface() {
  m_traces.clear();
  m_reponses.clear();
  Decrit();
  update();
}

std::vector<ZoneEcriture::Lettre> ZoneEcriture::LettresEn(QPoint position) const {
  // Only an exact position matches, and the earliest row wins if two were written at the same
  // place.
  for (const Trace& trace : m_traces) {
    if (trace.position == position) return trace.lettres;
  }
  return {};
}

void ZoneEcriture::Decrit() {
  // A screen reader reads the corrected rows, each with the answer written under it.
  QStringList lignes;
  for (const Trace& trace : m_traces) {
    QString ligne;
    for (const Lettre& lettre : trace.lettres) ligne += lettre.c;
    for (const auto& [position, texte] : m_reponses) {
      // An answer belongs to a row when it has the same x and lies below it by less than Px(600);
      // the limit keeps answers written under later rows out of this one.
      if (position.x() == trace.position.x() && position.y() > trace.position.y() &&
          position.y() - trace.position.y() < Px(600)) {
        ligne += QStringLiteral(" (") + kTaReponse + texte + ')';
      }
    }
    lignes << ligne;
  }
  setAccessibleDescription(lignes.join(QStringLiteral(", ")));
}

void ZoneEcriture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  const QFontMetrics mesure(font());
  for (const Trace& trace : m_traces) {
    // Centred in the height of the box it replaces, as the typed text stood.
    int x = trace.position.x() + 2;
    // drawText() expects the baseline, hence the ascent. If Px(480) were 32 and the font 20 high
    // with an ascent of 16, the baseline would be 6 + 16 = 22 pixels below the row's top.
    const int y = trace.position.y() + (Px(480) - mesure.height()) / 2 + mesure.ascent();
    for (const Lettre& lettre : trace.lettres) {
      p.setPen(lettre.couleur);
      p.drawText(x, y, QString(lettre.c));
      // Each letter has its own pen and so its own call; the advance of the one just drawn places
      // the next.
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
    p.drawText(position.x() + 2, position.y() + ascent, kTaReponse + texte);
  }
}

}  // namespace tempora
