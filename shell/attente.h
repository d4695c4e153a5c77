// The hourglass pointer (CurseurOccupe) and the wait strip MsgPatiente of the main window
// (Patienter).
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace tempora {

// While it lives, the whole application shows the hourglass. Guards nest: the normal pointer
// comes back with the end of the last one. Relache ends a guard before its scope does.
class CurseurOccupe {
 public:
  CurseurOccupe();
  ~CurseurOccupe();
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;

  void Relache();

 private:
  bool m_pose = true;
};

// A box that waits for the user is no long step: while it lives, the pointer is the normal one,
// even inside a step that shows the hourglass, which comes back after it.
class CurseurNormal {
 public:
  CurseurNormal();
  ~CurseurNormal();
  CurseurNormal(const CurseurNormal&) = delete;
  CurseurNormal& operator=(const CurseurNormal&) = delete;

 private:
  bool m_pose = false;
};

// The wait strip: 281 by 65 pixels, theme picture as background, raised outlined relief, centred
// text lines.
class BandeAttente : public QWidget {
  Q_OBJECT

 public:
  explicit BandeAttente(QWidget* parent);

  void SetFond(const QPixmap& fond);  // the colour theme's picture, drawn from the top-left corner

  // Shows the strip centred in its parent with "Veuillez patienter, SVP...", or while printing
  // "Impression du verbe " + the verb in capitals; repaints at once. The caller hides it when done.
  // The hourglass lasts as long as the strip.
  void Patienter(bool versImprimante, const QString& verbeCourant);

  // Adds a centred line with its top `hautTwips` from the top of the strip (8 points, black),
  // repainted at once.
  void EcritLigne(const QString& texte, int hautTwips);

  QStringList Lignes() const;

  void setVisible(bool visible) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Ligne {
    QString texte;
    int haut;  // pixels
  };
  QPixmap m_fond;
  std::vector<Ligne> m_lignes;
  std::optional<CurseurOccupe> m_sablier;
};

}  // namespace tempora
