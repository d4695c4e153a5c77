// The seven options of the set-up dialog as they are drawn: their zones in
// three frames, their bullets and texts, and which one a click falls on.
#pragma once

#include <QPoint>
#include <array>

class QComboBox;
class QFont;
class QFontMetrics;
class QPainter;

namespace tempora {

class OptionsReglages {
 public:
  // Zone of an option's bullet and text, in twips of the dialog.
  struct Zone {
    int Gauche, Droite, Haut, Bas;
  };

  // Lays the options out for texts measured by `mesure`, and `listeTemps`
  // under option 4 (it is moved and sized there).
  void Place(const QFontMetrics& mesure, QComboBox* listeTemps);

  const Zone& ZoneOption(int option) const { return m_zones[static_cast<std::size_t>(option)]; }
  // Centre of an option's text in pixels, where a pupil would click.
  QPoint CentreOption(int option) const;
  // The option under a point in twips (strict on all sides), or 0.
  int OptionEn(int xTwips, int yTwips) const;
  bool Marquee(int option) const { return m_marquees[static_cast<std::size_t>(option)]; }
  void Marque(int option, bool marquee) { m_marquees[static_cast<std::size_t>(option)] = marquee; }

  // Tops of the three frames and their width, in twips.
  const std::array<int, 3>& Cadres() const { return m_cadres; }
  int LargeurCadres() const { return m_largeurCadres; }

  // The frames, bullets and texts in `police` of `taille` points; the tense and
  // verb options are greyed until a level is chosen.
  void Dessine(QPainter& p, const QFont& police, double taille, bool niveauChoisi) const;

 private:
  std::array<Zone, 8> m_zones{};
  std::array<bool, 8> m_marquees{};
  std::array<int, 3> m_cadres{};
  int m_largeurCadres = 0;
};

}  // namespace tempora
