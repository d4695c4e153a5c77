// The conjugation page: the screen's page surface, painted on the right-hand page.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "surface_page.h"

namespace tempora::affichage {

// Width of an average character of `police`, in pixels and unrounded: the letters
// and the blank weighted by their frequency in text, the classic measure of a
// font's average width. (The average that the font files of metric-compatible
// free fonts carry is taken over every glyph; it is a quarter wider than that of
// the fonts they stand in for, and ordinary verbs would no longer fit.) It is
// not rounded to whole pixels either: for Arial 13 it is 7.5 pixels, and a
// column of 8 put the participle of "ils se sont lamentés" 11 pixels too far
// right.
double LargeurMoyenneCaractere(const QFont& police);

// The page font for a size in points, drawn at the size those points have on
// the reference screen of the book (96 dots per inch: 15 twips to the pixel),
// whatever the screen's own DPI: the book and its pages are measured in pixels,
// so the text must be too. Arial 13 is drawn at 17 pixels to the em everywhere
// (22 on a 120 dpi screen that Qt does not scale).
QFont PolicePage(QFont police, double points);

// Lines written by the engine are kept as pieces placed at pixel offsets, so
// that the page can be painted again at any time and read back by tests.
class PageEcran : public QWidget, public SurfacePage {
  Q_OBJECT

 public:
  struct Morceau {
    int x;  // pixels from the page's left edge
    QString texte;
  };
  using Ligne = std::vector<Morceau>;

  // A line written with EcritTexte: centred (x = 1) or at x, top y, in its own size.
  struct TexteLibre {
    QString texte;
    int x;
    int y;
    int taille;
    QColor couleur;
    bool italique;
  };

  explicit PageEcran(QWidget* parent = nullptr);

  // SurfacePage: columns count from 1; one column is the average character
  // width of the page font.
  void Ecrit(std::string_view texte) override;
  void Tab(int colonne) override;
  void FinLigne() override;
  void LigneVide() override;
  // Where the page would draw the current position. When a line already
  // written cannot fit at all (see FixeLimites), the end of the widest line
  // is reported instead, so that the engine's check, which reads the position
  // after the last line only, sees any line that does not fit.
  int PositionHorizontale() const override;
  // The width of the limits when they are set, else the page's own width.
  int LargeurUtile() const override;
  // Measured in the page font, condensed as far as the limits allow.
  bool Tient(std::string_view texte) const override;

  // The horizontal span, in the parent's coordinates, that the page may take
  // (the right-hand page of the book). The window places the page for each
  // conjugation where the engine puts it: 215 to 275 of the 315 pixels of the
  // right-hand page, which leaves no room for the compound lines of many
  // pronominal verbs ("ils se sont lamentés" needs 234 pixels where "se
  // lamenter" gets 233). A line longer than that place makes the page wider,
  // first to the right, then to the left, up to these limits. A line longer
  // than the limits (at Arial 13, only those of s'autosuggestionner in the
  // compound subjunctive: "que nous nous fussions autosuggestionnés" is 326
  // pixels wide even with single blanks) is drawn condensed, down to
  // kEchelleMinimale of its width; only a line that would need more does not
  // fit. Without limits (the default) the page keeps its geometry.
  // With `bas` (the lowest row of pixels the page may reach), a page with more
  // lines than its height holds grows downwards up to there: a long form may
  // continue on a line of its own.
  void FixeLimites(int gauche, int largeur, int bas = 0);
  static constexpr double kEchelleMinimale = 0.85;
  // Horizontal scale of the engine's lines (1 unless condensed).
  double Echelle() const { return m_echelle; }
  // True when a line written since Efface cannot fit even condensed.
  bool Deborde() const;

  // Clears everything written (and the highlight), back to column 1 of the first line.
  void Efface();
  // Marks line `ligne` (from 0) with a highlight behind its text, or none.
  void Surligne(std::optional<std::size_t> ligne);
  std::optional<std::size_t> LigneSurlignee() const { return m_surlignee; }
  // Font of the engine's lines (PoliceChoisie, TaillePolice) and their colour.
  void FixePolice(const QFont& police);
  // The font as given, its size in points.
  const QFont& Police() const { return m_police; }
  // The font the page draws and measures with: Police() sized in pixels by PolicePage.
  const QFont& PoliceDessinee() const { return m_dessin; }
  void FixeCouleur(const QColor& couleur);
  void FixeItalique(bool italique) { m_italique = italique; }
  // EcritTexte on this page, in the page font with the current italic state;
  // `taille` is in points.
  void EcritTexte(const QString& texte, int x, int y, int taille, const QColor& couleur);

  double LargeurColonne() const { return m_colonne; }
  int HauteurLigne() const;
  // What the page holds. Trailing lines that were only ended stay as empty lines.
  // Piece positions and widths are those of the font, before any condensing.
  const std::vector<Ligne>& Lignes() const { return m_lignes; }
  const std::vector<TexteLibre>& TextesLibres() const { return m_textes; }
  // One line as plain text, pieces joined by a Tab character (tests read it).
  QString TexteLigne(std::size_t ligne) const;
  // Width of a piece's text in the page font.
  double LargeurTexte(const QString& texte) const;

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  Ligne& LigneCourante();
  // Widens, moves or condenses the page for its widest line (see FixeLimites).
  void Ajuste();

  QFont m_police;
  QFont m_dessin;
  double m_colonne = 1;
  QColor m_couleur;
  bool m_italique = false;
  std::vector<Ligne> m_lignes;
  std::size_t m_ligne = 0;
  double m_x = 0;
  double m_finMorceau = -1;  // where the last piece of the current line ends
  double m_plusLongue = 0;   // end of the widest line written since Efface
  double m_echelle = 1;
  int m_limiteGauche = 0;
  int m_limiteLargeur = 0;  // 0: no limits
  int m_limiteBas = 0;      // 0: the page keeps its height
  std::vector<TexteLibre> m_textes;
  std::optional<std::size_t> m_surlignee;
};

}  // namespace tempora::affichage
