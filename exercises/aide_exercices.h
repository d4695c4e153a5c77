// The quick help (F1) of the book and of each step of the exercises.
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

}  // namespace tempora
