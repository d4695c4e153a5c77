// The error report.
#include "erreur.h"

#include <QCoreApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "attente.h"
#include "message.h"
#include "sons.h"

namespace tempora {

namespace {
// The handler is a local static, built on first use, so it can be replaced or called whatever the
// order in which other statics are initialised.
std::function<void(int)>& Fin() {
  static std::function<void(int)> fin = [](int code) {
    // exit() only asks the event loop to stop; std::exit() then ends the process without returning
    // to the code that reported the error.
    QCoreApplication::exit(code);
    std::exit(code);
  };
  return fin;
}
}  // namespace

void DefinitFinProgramme(std::function<void(int)> fin) { Fin() = std::move(fin); }

GenreErreur GenreErreurCourante() {
  const std::exception_ptr courante = std::current_exception();
  // Outside a catch block there is nothing to classify, and rethrowing a null exception_ptr is
  // undefined.
  if (!courante) return GenreErreur::Inattendue;
  try {
    // Rethrowing lets the catch clauses sort the exception by its type; nothing leaves this
    // function, since the last clause catches the rest.
    std::rethrow_exception(courante);
  } catch (const std::bad_alloc&) {
    return GenreErreur::Memoire;
  } catch (const ValeurProprieteInvalide&) {
    return GenreErreur::ValeurPropriete;
  } catch (const FichierIntrouvable&) {
    return GenreErreur::FichierIntrouvable;
  } catch (const std::system_error& e) {
    // filesystem_error derives from system_error.
    if (e.code() == std::errc::no_such_file_or_directory) return GenreErreur::FichierIntrouvable;
    // A system_error with another code falls out of the try block and counts as unexpected.
    if (e.code() == std::errc::not_enough_memory) return GenreErreur::Memoire;
  } catch (...) {
  }
  return GenreErreur::Inattendue;
}

QString MessageErreur(GenreErreur genre) {
  switch (genre) {
    case GenreErreur::Memoire:
      return QStringLiteral(
          "Mémoire insuffisante, fermez d'autres applications pour continuer sans problème.");
    case GenreErreur::FichierIntrouvable:
      return QStringLiteral("Un fichier n'a pas été trouvé, veuillez réinstaller le programme.");
    case GenreErreur::ValeurPropriete:
      return {};
    case GenreErreur::Inattendue:
      break;
  }
  return QStringLiteral("Erreur inattendue !\nVeuillez réinstaller le programme.");
}

void SignaleErreur(GenreErreur genre) {
  JoueSon(SlotSon::MessageErreur);
  // Must come before the box: this kind has an empty message, and its caller carries on.
  if (genre == GenreErreur::ValeurPropriete) return;
  MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("ERREUR"), MessageErreur(genre));
  Fin()(EXIT_FAILURE);
}

void SignaleErreur() { SignaleErreur(GenreErreurCourante()); }

}  // namespace tempora
