// The hourglass pointer (Sablier) and the wait strip MsgPatiente of the main window (Patienter).
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace tempora {

// 1: the whole application shows the hourglass; any other value: the default pointer again.
void Sablier(int valeur);

// The wait strip: 281 by 65 pixels, theme picture as background, raised outlined relief, centred text lines.
class BandeAttente : public QWidget {
  Q_OBJECT

 public:
  explicit BandeAttente(QWidget* parent);

  void SetFond(const QPixmap& fond);  // the colour theme's picture, drawn from the top-left corner

  // Shows the strip centred in its parent with "Veuillez patienter, SVP...", or while printing
  // "Impression du verbe " + the verb in capitals; repaints at once. The caller hides it when done.
  void Patienter(bool versImprimante, const QString& verbeCourant);

  // Adds a centred line with its top `hautTwips` from the top of the strip (8 points, black), repainted at once.
  void EcritLigne(const QString& texte, int hautTwips);

  QStringList Lignes() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Ligne {
    QString texte;
    int haut;  // pixels
  };
  QPixmap m_fond;
  std::vector<Ligne> m_lignes;
};

}  // namespace tempora
