// The conjugation page I_CONJUG: the screen's page surface, painted on the right-hand page.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

#include "surface_page.h"

namespace tempora::affichage {

// Width of an average character of `police`, in pixels: the letters and the
// blank weighted by their frequency in text, the classic measure of a font's
// average width. (The average that the font files of metric-compatible free
// fonts carry is taken over every glyph; it is a quarter wider than that of
// the fonts they stand in for, and ordinary verbs would no longer fit.)
int LargeurMoyenneCaractere(const QFont& police);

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
  int PositionHorizontale() const override { return m_x; }
  int LargeurUtile() const override { return width(); }

  // Clears everything written, back to column 1 of the first line.
  void Efface();
  // Font of the engine's lines (PoliceChoisie, TaillePolice) and their colour.
  void FixePolice(const QFont& police);
  const QFont& Police() const { return m_police; }
  void FixeCouleur(const QColor& couleur);
  void FixeItalique(bool italique) { m_italique = italique; }
  // EcritTexte on this page, in the page font with the current italic state.
  void EcritTexte(const QString& texte, int x, int y, int taille, const QColor& couleur);

  int LargeurColonne() const;
  int HauteurLigne() const;
  // What the page holds. Trailing lines that were only ended stay as empty lines.
  const std::vector<Ligne>& Lignes() const { return m_lignes; }
  const std::vector<TexteLibre>& TextesLibres() const { return m_textes; }
  // One line as plain text, pieces joined by a Tab character (tests read it).
  QString TexteLigne(std::size_t ligne) const;

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  Ligne& LigneCourante();

  QFont m_police;
  QColor m_couleur;
  bool m_italique = false;
  std::vector<Ligne> m_lignes;
  std::size_t m_ligne = 0;
  int m_x = 0;
  int m_finMorceau = -1;  // where the last piece of the current line ends
  std::vector<TexteLibre> m_textes;
};

}  // namespace tempora::affichage
