// A series as it is played: each exercise with the answers the pupil gave and
// the right ones, the score, and the mistakes sorted by kind. No widget here.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "temps.h"

namespace tempora {

enum class GenreErreur { Terminaison, Accent, Auxiliaire, Accord, Radical };
inline constexpr int kNombreGenresErreur = 5;

// "terminaison", "accent", "auxiliaire", "accord", "radical".
QString NomGenreErreur(GenreErreur genre);

// What kind of mistake `donnee` is against `attendue` (both tidied as the
// correction tidies them); nullopt when they are equal. Tried in this order:
// the same letters but for accents; in a compound tense, the participle right
// (but for its agreement) and the auxiliary wrong; everything right but the
// participle's agreement; the first wrong letter inside the ending (the last
// three letters, as level 1 asks them) and at most three letters given in its
// place; otherwise the stem.
std::optional<GenreErreur> ClasseErreur(const QString& donnee, const QString& attendue,
                                        bool compose);

struct ReponseDonnee {
  int personne = 0;   // 1..6
  QString donnee;     // empty when the pupil gave none ("Les réponses")
  QString attendue;
  std::optional<GenreErreur> erreur;
  bool Juste() const { return !erreur.has_value() && donnee == attendue; }
};

struct ExerciceJoue {
  QString verbe;
  Temps temps = Temps::PresentIndicatif;
  int niveau = 1;
  std::vector<ReponseDonnee> reponses;
  bool Juste() const;
};

class BilanSerie {
 public:
  // `longueur` 0: a series without end, never finished.
  explicit BilanSerie(int longueur = 0) : m_longueur(longueur) {}

  int Longueur() const { return m_longueur; }
  void Ajoute(ExerciceJoue exercice) { m_exercices.push_back(std::move(exercice)); }
  bool Finie() const { return m_longueur > 0 && Nombre() >= m_longueur; }
  int Nombre() const { return static_cast<int>(m_exercices.size()); }
  const std::vector<ExerciceJoue>& Exercices() const { return m_exercices; }

  // Exercises with every person right.
  int Score() const;
  // Wrong answers of the series counted by kind, indexed by GenreErreur.
  std::array<int, kNombreGenresErreur> ErreursParGenre() const;

 private:
  int m_longueur;
  std::vector<ExerciceJoue> m_exercices;
};

}  // namespace tempora
