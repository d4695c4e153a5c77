// The verb header over the right-hand page: the verb's name, the forms shown, its group, the stars,
// its participle and auxiliary.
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
  // names the plain verb a pronominal form comes from; `formes`, when not empty,
  // names the forms the page shows ("forme négative, féminin").
  void Montre(const QString& verbe, const EnteteVerbe& entete, const QString& pronominalDe,
              const QString& formes = {});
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
  QString Formes() const;

 private:
  void PlaceGroupe();

  QLabel* m_verbe;
  QLabel* m_groupe;
  QLabel* m_formes;  // the chosen forms, under the verb's name
  QLabel* m_etoiles;
  QLabel* m_participe;
  QLabel* m_auxiliaire;
};

// The engine's UTF-8 text as the screen's.
inline QString EnQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace tempora::affichage
