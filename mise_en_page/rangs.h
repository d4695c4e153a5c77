// The rows of a tense, shared by the layout on any page and the sentence rows of the text
// surface, which are written apart.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "mise_en_page.h"
#include "surface_texte.h"

namespace tempora::rangs {

constexpr std::string_view kBarre = "/";

// `texte` from the current position; when the page cannot hold it, the words that do not fit
// go on to the next line, from column `suite`.
template <typename Page>
void EcritCoupe(std::string_view texte, int suite, Page& page) {
  if (page.Tient(texte)) return page.Ecrit(texte);
  bool debutDeLigne = true;
  while (!texte.empty()) {
    std::size_t blanc = texte.find(' ');
    // The question mark stays with its word.
    if (blanc != std::string_view::npos && texte.substr(blanc + 1, 1) == "?") {
      blanc = texte.find(' ', blanc + 1);
    }
    const std::string_view mot = texte.substr(0, blanc);
    texte = blanc == std::string_view::npos ? std::string_view() : texte.substr(blanc + 1);
    if (!debutDeLigne && !page.Tient(std::string(" ").append(mot))) {
      page.FinLigne();
      page.Tab(suite);
      debutDeLigne = true;
    }
    if (!debutDeLigne) page.Ecrit(" ");
    page.Ecrit(mot);
    debutDeLigne = false;
  }
}

// The text of a row, or of its part behind the subject, cut to the page from column `suite`.
// The texts are built in one buffer kept from row to row.
template <typename Page>
[[gnu::noinline]] void EcritRangCoupe(const Forme& forme, bool sujet, int suite, Page& page) {
  thread_local std::string texte;
  texte.clear();
  forme.AjouteTexte(texte, sujet);
  EcritCoupe(texte, suite, page);
}

// The same on a pen, passed and given back by value: the caller's own, whose address is
// never taken, stays in registers.
[[gnu::noinline]] inline PlumeTexte PlumeRangCoupe(const Forme& forme, bool sujet, int suite,
                                                   PlumeTexte plume) {
  EcritRangCoupe(forme, sujet, suite, plume);
  return plume;
}

template <typename Page>
void EcritCoupeSur(const Forme& forme, bool sujet, int suite, Page& page) {
  if constexpr (std::is_same_v<Page, PlumeTexte>) {
    page = PlumeRangCoupe(forme, sujet, suite, page);
  } else {
    EcritRangCoupe(forme, sujet, suite, page);
  }
}

// A row written as a sentence: behind its subject in the verb's column, or whole from the
// left edge (`entiere`). Inlined where a pen writes it, for the pen to stay in registers. A
// page that holds any line (kCoupe false) takes the pieces as they come; another one needs the
// whole text to cut it.
template <bool kCoupe = true, typename Page>
[[gnu::always_inline]] inline void EcritPhrase(bool entiere, CasMiseEnPage cas, const Forme& forme,
                                               const ColonnesPage& c, Page& page) {
  const auto parcourt = [&](bool sujet) {
    forme.Parcourt([&page](std::string_view morceau) { page.Ecrit(morceau); }, sujet);
  };
  if (entiere) {
    if constexpr (kCoupe) {
      return EcritCoupeSur(forme, true, c.TabVerbe, page);
    } else {
      return parcourt(true);
    }
  }
  const bool subjonctif =
      cas == CasMiseEnPage::Subjonctif || cas == CasMiseEnPage::SubjonctifCompose;
  const bool imperatif = cas == CasMiseEnPage::Imperatif || cas == CasMiseEnPage::ImperatifPasse;
  if (subjonctif) {
    page.Ecrit(forme.que);
    page.Tab(c.TabPronomSubj);
  }
  if (!imperatif) page.Ecrit(forme.pronom);
  const int colonne = subjonctif ? c.TabVerbeSubj : c.TabVerbe;
  page.Tab(colonne);
  if constexpr (kCoupe) {
    EcritCoupeSur(forme, false, colonne, page);
  } else {
    parcourt(false);
  }
}

// The same where the tense tells how its rows stand.
template <bool kCoupe = true, typename Page>
[[gnu::always_inline]] inline void EcritPhrase(const TempsConjugue& temps, CasMiseEnPage cas,
                                               const Forme& forme, const ColonnesPage& c,
                                               Page& page) {
  EcritPhrase<kCoupe>(temps.disposition == DispositionRangs::PhraseEntiere, cas, forme, c, page);
}

// The row that closes a complete tense: the one the screen leaves open.
inline int DernierRang(CasMiseEnPage cas) {
  switch (cas) {
    case CasMiseEnPage::ImperatifPasse: return 5;
    case CasMiseEnPage::Imperatif:
    case CasMiseEnPage::Inexistant: return 0;
    case CasMiseEnPage::Simple:
    case CasMiseEnPage::Compose:
    case CasMiseEnPage::Subjonctif:
    case CasMiseEnPage::SubjonctifCompose: return 6;
  }
  return 0;
}

// A reciprocal verb's singular rows show "/" (in the imperative, the 2nd singular's).
inline bool Barre(const TempsConjugue& temps, CasMiseEnPage cas, int rang) {
  if (!temps.reciproque) return false;
  return cas == CasMiseEnPage::Imperatif ? rang == 2 : rang <= 3;
}

// The rows of a tense that has forms; `ecritForme(cas, forme)` writes the row of a form.
// Always inlined: a text pen passed by reference to a call would have to live in memory.
template <typename Page, typename EcritForme>
[[gnu::always_inline]] inline void EcritRangs(const TempsConjugue& temps,
                                              const ColonnesPage& colonnes, Support support,
                                              Page& page, EcritForme&& ecritForme) {
  const CasMiseEnPage cas = Description(temps.temps).cas;
  const int dernier = temps.troisiemesPersonnesSeules ? 0 : DernierRang(cas);
  for (int rang = 1; rang <= temps.rangs; ++rang) {
    const Forme* forme = temps.Rang(rang);
    if (forme != nullptr) {
      ecritForme(cas, *forme);
    } else if (Barre(temps, cas, rang)) {
      page.Tab(colonnes.TabVerbePron);
      page.Ecrit(kBarre);
    } else {
      page.LigneVide();
      continue;
    }
    if (rang == dernier && support == Support::Ecran) continue;
    page.FinLigne();
  }
}

// The sentence rows of a tense that has forms, with a pen of their own. Out of line, in a file
// of their own: the rows in columns keep the inlining they have without them.
void EcritPhrasesTexte(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                       SurfaceTexte& page);

}  // namespace tempora::rangs
