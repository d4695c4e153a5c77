// The screen page: columns, lines and their painting.
#include "page_ecran.h"

#include <QFontMetrics>
#include <QPainter>

#include "geometrie.h"

namespace tempora::affichage {

PageEcran::PageEcran(QWidget* parent)
    : QWidget(parent), m_police(QStringLiteral("Arial"), 13), m_couleur(QColor(kRougeFonce)) {
  // Transparent: the book under the page shows through, as if printed on it.
  setAttribute(Qt::WA_TranslucentBackground);
  Efface();
}

PageEcran::Ligne& PageEcran::LigneCourante() {
  if (m_lignes.size() <= m_ligne) m_lignes.resize(m_ligne + 1);
  return m_lignes[m_ligne];
}

void PageEcran::Ecrit(std::string_view texte) {
  const QString morceau = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  LigneCourante().push_back({m_x, morceau});
  m_x += QFontMetrics(m_police).horizontalAdvance(morceau);
  update();
}

void PageEcran::Tab(int colonne) {
  const int cible = (colonne - 1) * LargeurColonne();
  if (m_x > cible) {
    LigneCourante();
    ++m_ligne;
  }
  LigneCourante();
  m_x = cible;
}

void PageEcran::FinLigne() {
  LigneCourante();
  ++m_ligne;
  m_x = 0;
}

void PageEcran::LigneVide() { FinLigne(); }

void PageEcran::Efface() {
  m_lignes.clear();
  m_textes.clear();
  m_ligne = 0;
  m_x = 0;
  update();
}

void PageEcran::FixePolice(const QFont& police) {
  m_police = police;
  update();
}

void PageEcran::FixeCouleur(const QColor& couleur) {
  m_couleur = couleur;
  update();
}

void PageEcran::EcritTexte(const QString& texte, int x, int y, int taille, const QColor& couleur) {
  m_textes.push_back({texte, x, y, taille, couleur, m_italique});
  update();
}

int PageEcran::LargeurColonne() const { return QFontMetrics(m_police).averageCharWidth(); }

int PageEcran::HauteurLigne() const { return QFontMetrics(m_police).height(); }

QString PageEcran::TexteLigne(std::size_t ligne) const {
  QStringList morceaux;
  if (ligne < m_lignes.size()) {
    for (const Morceau& morceau : m_lignes[ligne]) morceaux << morceau.texte;
  }
  return morceaux.join(QLatin1Char('\t'));
}

void PageEcran::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::TextAntialiasing);

  for (const TexteLibre& libre : m_textes) {
    QFont police = m_police;
    police.setPointSize(libre.taille);
    police.setItalic(libre.italique);
    const QFontMetrics mesure(police);
    const int x =
        libre.x == 1 ? (width() - mesure.horizontalAdvance(libre.texte)) / 2 : libre.x;
    peintre.save();
    peintre.setFont(police);
    peintre.setPen(libre.couleur);
    peintre.drawText(x, libre.y + mesure.ascent(), libre.texte);
    peintre.restore();
  }

  peintre.setFont(m_police);
  peintre.setPen(m_couleur);
  const QFontMetrics mesure(m_police);
  int haut = 0;
  for (const Ligne& ligne : m_lignes) {
    for (const Morceau& morceau : ligne) {
      peintre.drawText(morceau.x, haut + mesure.ascent(), morceau.texte);
    }
    haut += mesure.height();
  }
}

}  // namespace tempora::affichage
