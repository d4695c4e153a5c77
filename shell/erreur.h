// The last-resort error report SignaleErreur: error sound, message titled "ERREUR", end of the program.
// Call SignaleErreur() inside a catch block; it classifies the exception being handled.
#pragma once

#include <functional>
#include <stdexcept>

#include <QString>

namespace tempora {

enum class GenreErreur {
  Memoire,             // no memory, or none for a drawing surface's image
  FichierIntrouvable,
  ValeurPropriete,     // an invalid property value: reported by nobody, the program goes on
  Inattendue,
};

// Thrown where a value the windows cannot take must not stop the program.
class ValeurProprieteInvalide : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Thrown when a file the program needs is missing.
class FichierIntrouvable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Kind of the exception being handled (std::bad_alloc, FichierIntrouvable, ValeurProprieteInvalide,
// a std::system_error or filesystem_error for a missing file; anything else is unexpected).
GenreErreur GenreErreurCourante();

// The message for a kind; empty for ValeurPropriete.
QString MessageErreur(GenreErreur genre);

// Reports a failure and ends the program; returns (silently) only for ValeurPropriete.
void SignaleErreur(GenreErreur genre);
void SignaleErreur();  // in a catch block: the exception being handled

// How the program ends after a report (tests replace it; by default the process exits with status 1).
void DefinitFinProgramme(std::function<void(int)> fin);

}  // namespace tempora
