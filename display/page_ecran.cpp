// The screen page: columns, lines and their painting.
#include "page_ecran.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "commun.h"
#include "geometrie.h"

namespace tempora::affichage {
namespace {

// Weights per thousand of the blank and of the letters a to z.
constexpr int kPoidsBlanc = 166;
// Entry 0 is the letter a and entry 25 the letter z; LargeurMoyenneCaractere relies on that order
// when it adds the index to 'a'.
constexpr std::array<int, 26> kPoidsLettres = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                               56, 56, 17, 4,  49, 56, 71, 31, 10, 18, 3, 18, 2};
// Checked at compile time because LargeurMoyenneCaractere divides by a fixed 1000: weights with
// another total would scale every column.
static_assert(kPoidsBlanc + [] {
  int somme = 0;
  for (int poids : kPoidsLettres) somme += poids;
  return somme;
}() == 1000);

}  // namespace

double LargeurMoyenneCaractere(const QFont& police) {
  const QFontMetricsF mesure(police);
  double somme = kPoidsBlanc * mesure.horizontalAdvance(QLatin1Char(' '));
  for (std::size_t k = 0; k < kPoidsLettres.size(); ++k) {
    somme += kPoidsLettres[k] * mesure.horizontalAdvance(QLatin1Char(static_cast<char>('a' + k)));
  }
  // At least one pixel, so that the columns Tab computes stay apart whatever the font.
  return std::max(1.0, somme / 1000.0);
}

// For 13 points, 13 * 20 / 15 = 17.33, rounded to 17 pixels. Qt wants a pixel size above zero,
// hence the floor of 1. The returned font no longer has a point size.
QFont PolicePage(QFont police, double points) {
  // One point is 20 twips.
  police.setPixelSize(std::max(1, qRound(points * 20 / kTwipsParPixel)));
  return police;
}

PageEcran::PageEcran(QWidget* parent) : QWidget(parent), m_couleur(QColor(kRougeFonce)) {
  // Transparent: the book under the page shows through, as if printed on it.
  setAttribute(Qt::WA_TranslucentBackground);
  FixePolice(QFont(QStringLiteral("Arial"), 13));
  Efface();
}

// Creates the lines up to m_ligne on demand. The reference holds only until the next call that
// adds a line, since the vector may then move its contents.
PageEcran::Ligne& PageEcran::LigneCourante() {
  if (m_lignes.size() <= m_ligne) {
    m_lignes.resize(m_ligne + 1);
    const int hauteur = static_cast<int>(m_lignes.size()) * HauteurLigne();
    // The page only grows here when a lower limit is set. That row is included, hence the + 1:
    // with y() at 100 and a limit of 399, the page gets at most 300 rows.
    if (m_limiteBas > 0 && hauteur > height()) {
      setGeometry(x(), y(), width(), std::min(hauteur, m_limiteBas - y() + 1));
    }
  }
  return m_lignes[m_ligne];
}

void PageEcran::Ecrit(std::string_view texte) {
  const QString morceau = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  Ligne& ligne = LigneCourante();
  // Text written right behind a piece (a stem and its ending) joins that piece.
  if (!ligne.empty() && m_x == m_finMorceau) {
    ligne.back().texte += morceau;
  } else {
    // Each piece starts on a whole pixel, and the position is then counted from there: at 22.5 a
    // piece 40 wide is placed at 23 and ends at 63.
    ligne.push_back({qRound(m_x), morceau});
  }
  // The position is where the piece, drawn whole from its place, ends.
  m_x = ligne.back().x + LargeurTexte(ligne.back().texte);
  // The same value goes into both members, so the exact comparison above is reliable: they stay
  // equal until Tab or FinLigne resets the mark to -1.
  m_finMorceau = m_x;
  if (m_x > m_plusLongue) {
    m_plusLongue = m_x;
    Ajuste();
  }
  update();
}

void PageEcran::Tab(int colonne) {
  m_finMorceau = -1;
  const double cible = (colonne - 1) * m_colonne;
  if (m_x > cible) {
    LigneCourante();
    ++m_ligne;
  }
  LigneCourante();
  m_x = cible;
}

// The line is created even if nothing was written on it, so it keeps its index and its height when
// painted. The next one appears only once something needs it.
void PageEcran::FinLigne() {
  m_finMorceau = -1;
  LigneCourante();
  ++m_ligne;
  m_x = 0;
}

void PageEcran::LigneVide() { FinLigne(); }

// With limits 315 wide and a widest line of 380, the scale stops at 0.85 and the result is 323,
// beyond LargeurUtile.
int PageEcran::PositionHorizontale() const {
  const double position = Deborde() ? std::max(m_x, m_plusLongue) : m_x;
  return qRound(position * m_echelle);
}

int PageEcran::LargeurUtile() const { return m_limiteLargeur > 0 ? m_limiteLargeur : width(); }

void PageEcran::FixeLimites(int gauche, int largeur, int bas) {
  m_limiteGauche = gauche;
  m_limiteLargeur = largeur;
  m_limiteBas = bas;
}

// Changes nothing on the page. It tests against the smallest scale allowed, not the current one:
// limits 315 wide accept text ending up to about 368 pixels, since 314 / 0.85 is 369.4 and one
// pixel is kept back.
bool PageEcran::Tient(std::string_view texte) const {
  const QString morceau = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  const double echelle = m_limiteLargeur > 0 ? kEchelleMinimale : 1.0;
  // A pixel to spare: pieces are placed at whole pixels.
  return (m_x + LargeurTexte(morceau) + 1) * echelle <= LargeurUtile() - 1;
}

bool PageEcran::Deborde() const {
  const double echelle = m_limiteLargeur > 0 ? kEchelleMinimale : 1.0;
  return m_plusLongue * echelle > LargeurUtile() - 1;
}

void PageEcran::Ajuste() {
  if (m_limiteLargeur <= 0 || m_plusLongue <= width() - 1) return;
  const int droite = m_limiteGauche + m_limiteLargeur;
  // One pixel more than the line, to satisfy the test at the top that the widest line ends by
  // width() - 1.
  const int largeur = static_cast<int>(std::ceil(m_plusLongue)) + 1;
  if (largeur <= m_limiteLargeur) {
    // Keeps the left edge while the right side has room. With limits from 300 to 615 and a width
    // of 235, a page at 340 stays there, but one at 382 moves to 380. The page must not start left
    // of m_limiteGauche, as std::clamp needs ordered bounds.
    const int gauche = std::clamp(droite - largeur, m_limiteGauche, x());
    setGeometry(gauche, y(), largeur, height());
    return;
  }
  setGeometry(m_limiteGauche, y(), m_limiteLargeur, height());
  // A line of 326 pixels in limits of 315 gives 314 / 326, about 0.96. The scale applies to all
  // the engine's lines, not just the long one.
  m_echelle = std::max(kEchelleMinimale, (m_limiteLargeur - 1) / m_plusLongue);
}

// Geometry, limits, font, colour and italic state survive, so a page that Ajuste widened stays
// wide until its owner places it again.
void PageEcran::Efface() {
  m_lignes.clear();
  m_textes.clear();
  m_ligne = 0;
  m_x = 0;
  m_finMorceau = -1;
  m_plusLongue = 0;
  m_echelle = 1;
  m_surlignee.reset();
  update();
}

void PageEcran::Surligne(std::optional<std::size_t> ligne) {
  m_surlignee = ligne;
  update();
}

// A font already sized in pixels reports no positive point size and is used as it is. Set the font
// before writing: pieces already placed keep the offsets measured with the former one.
void PageEcran::FixePolice(const QFont& police) {
  m_police = police;
  m_dessin = police.pointSizeF() > 0 ? PolicePage(police, police.pointSizeF()) : police;
  m_colonne = LargeurMoyenneCaractere(m_dessin);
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

int PageEcran::HauteurLigne() const { return QFontMetrics(m_dessin).height(); }

double PageEcran::LargeurTexte(const QString& texte) const {
  return QFontMetricsF(m_dessin).horizontalAdvance(texte);
}

QString PageEcran::TexteLigne(std::size_t ligne) const {
  QStringList morceaux;
  if (ligne < m_lignes.size()) {
    for (const Morceau& morceau : m_lignes[ligne]) morceaux << morceau.texte;
  }
  return morceaux.join(QLatin1Char('\t'));
}

// Free texts come first, in their own sizes and never condensed; the engine's lines are painted
// over them. drawText wants a baseline, so the ascent is added to each top.
void PageEcran::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::TextAntialiasing);

  for (const TexteLibre& libre : m_textes) {
    QFont police = PolicePage(m_dessin, libre.taille);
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

  peintre.save();
  peintre.setFont(m_dessin);
  peintre.setPen(m_couleur);
  if (m_echelle < 1) peintre.scale(m_echelle, 1);
  const QFontMetrics mesure(m_dessin);
  // The index is checked here, not in Surligne, so a line that does not exist is simply not
  // marked. The width is divided by the scale because the painter multiplies by it: 315 / 0.9 =
  // 350 units cover 315 pixels.
  if (m_surlignee && *m_surlignee < m_lignes.size()) {
    peintre.fillRect(QRectF(0, static_cast<double>(*m_surlignee) * mesure.height(),
                            width() / m_echelle, mesure.height()),
                     QColor(kJauneClair));
  }
  int haut = 0;
  for (const Ligne& ligne : m_lignes) {
    for (const Morceau& morceau : ligne) {
      peintre.drawText(morceau.x, haut + mesure.ascent(), morceau.texte);
    }
    haut += mesure.height();
  }
  peintre.restore();
}

}  // namespace tempora::affichage
