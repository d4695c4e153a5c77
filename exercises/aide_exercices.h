// The quick help (F1) of the book, of each step of the exercises and of their set-up.
#pragma once

#include <QString>

namespace tempora {

struct TexteAide {
  QString titre;
  QString texte;
};

// The help of the book when the exercise screen is closed, otherwise that of
// `niveau` (0 while setting up, 1 or 2).
TexteAide AideDe(bool exercicesOuverts, int niveau);
// The help of the set-up dialog (its button and F1).
TexteAide AideReglages();

}  // namespace tempora
