// Helpers of the model tests: the forms a model leaves in the slots, and readable test names.
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conjugaison.h"
#include "surface_texte.h"

namespace tempora::test {

// Conjugates `verbe` in tense `temps` with no page attached.
inline void Conjugue(Conjugaison& c, std::string_view verbe, int temps) {
  c.VerbeCourant = std::string(verbe);
  c.ChoisitTemps(temps);
  c.ConjugueVerbe();
}

// The simple forms left for the chosen tense, stem + slot, joined by blanks:
// persons 1..6, or the three imperative persons (slots 1..3) for tense 8.
inline std::string FormesSimples(const Conjugaison& c, int temps) {
  std::string formes;
  const std::size_t dernier = temps == 8 ? 3 : 6;
  for (std::size_t k = 1; k <= dernier; ++k) {
    if (k > 1) formes += ' ';
    formes += c.Radical + c.Terminaisons[k];
  }
  return formes;
}

// The lines written on a text page, each with its runs of blanks reduced to
// one and no blank at either end: the words and their order, not the columns.
inline std::vector<std::string> LignesEcrites(std::string_view verbe, int temps) {
  SurfaceTexte page;
  Conjugaison c;
  c.BranchePage(&page);
  Conjugue(c, verbe, temps);
  std::vector<std::string> lignes = page.Lignes();
  for (std::string& ligne : lignes) {
    std::string resserree;
    for (char caractere : ligne) {
      if (caractere == ' ' && (resserree.empty() || resserree.back() == ' ')) continue;
      resserree += caractere;
    }
    if (!resserree.empty() && resserree.back() == ' ') resserree.pop_back();
    ligne = std::move(resserree);
  }
  return lignes;
}

// What a tense that a verb lacks shows on the screen page.
inline const std::vector<std::string> kFormeInexistante = {"", "cette forme n'existe pas", "", "",
                                                           "ou n'est plus employée !"};

inline constexpr std::array<std::string_view, kNombreTemps> kNomsCourts = {
    "present",      "imparfait",   "passe_simple", "futur",      "passe_compose",
    "pqp",          "passe_ant",   "futur_ant",    "imperatif",  "imperatif_passe",
    "conditionnel", "cond_passe1", "cond_passe2",  "subjonctif", "subj_imparfait",
    "subj_passe",   "subj_pqp"};

// A GoogleTest name for a verb and a tense: accents flattened, other signs as "_".
inline std::string NomDeCas(std::string_view verbe, int temps) {
  static constexpr std::array<std::pair<std::string_view, char>, 12> kAccents = {{
      {"é", 'e'},
      {"è", 'e'},
      {"ê", 'e'},
      {"ë", 'e'},
      {"â", 'a'},
      {"à", 'a'},
      {"î", 'i'},
      {"ï", 'i'},
      {"ô", 'o'},
      {"û", 'u'},
      {"ù", 'u'},
      {"ç", 'c'},
  }};
  std::string nom;
  for (std::size_t i = 0; i < verbe.size();) {
    bool remplace = false;
    for (const auto& [accent, lettre] : kAccents) {
      if (verbe.substr(i, accent.size()) == accent) {
        nom += lettre;
        i += accent.size();
        remplace = true;
        break;
      }
    }
    if (remplace) continue;
    const unsigned char c = static_cast<unsigned char>(verbe[i++]);
    nom += (c < 0x80 && std::isalnum(c)) ? static_cast<char>(c) : '_';
  }
  if (temps >= 0) nom.append("_").append(kNomsCourts[static_cast<std::size_t>(temps)]);
  return nom;
}

}  // namespace tempora::test
