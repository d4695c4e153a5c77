// The verb header over the right-hand page: the verb's name, its group, the stars, its participle
// and auxiliary.
#pragma once

#include <QWidget>

#include "valeurs.h"

class QLabel;

namespace tempora::affichage {

// Lies over the whole book, transparent to the mouse, so that its lines keep
// the book's coordinates.
class EnteteDuVerbe : public QWidget {
  Q_OBJECT

 public:
  explicit EnteteDuVerbe(QWidget* parent = nullptr);

  // Writes and shows the header of `verbe`; `pronominalDe`, when not empty,
  // names the plain verb a pronominal form comes from.
  void Montre(const QString& verbe, const EnteteVerbe& entete, const QString& pronominalDe);
  // Hides and empties the lines, back at their places and sizes.
  void Vide();
  // Hides the row of stars (the book closes).
  void CacheEtoiles();
  // Marks the participle line as the page marks a found form (a participle the
  // pupil typed); writing the header again takes the mark away.
  void SurligneParticipe(bool surligne);

  QString Verbe() const;
  QString Groupe() const;
  QString Participe() const;
  QString Auxiliaire() const;

 private:
  void PlaceGroupe();

  QLabel* m_verbe;
  QLabel* m_groupe;
  QLabel* m_etoiles;
  QLabel* m_participe;
  QLabel* m_auxiliaire;
};

// The engine's UTF-8 text as the screen's.
inline QString EnQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace tempora::affichage
