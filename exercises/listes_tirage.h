// The verbs a series draws from: the built-in lists (common verbs, their groups,
// the auxiliaries) and a teacher's own list file, checked against the dictionary.
// Plain C++: the window only reads the file and shows the message.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tempora {

enum class ListeTirage : int {
  Dictionnaire,     // every verb of the dictionary
  Courants,         // the built-in common verbs
  PremierGroupe,    // the common verbs of each group
  DeuxiemeGroupe,
  TroisiemeGroupe,
  Auxiliaires,      // être and avoir
  Personnelle,      // the teacher's list file
};

struct DescriptionListe {
  ListeTirage liste;
  std::string_view nom;  // as the set-up dialog offers it
};

inline constexpr std::array<DescriptionListe, 7> kListesTirage = {{
    {ListeTirage::Dictionnaire, "tout le dictionnaire"},
    {ListeTirage::Courants, "les verbes courants"},
    {ListeTirage::PremierGroupe, "les verbes courants du 1er groupe"},
    {ListeTirage::DeuxiemeGroupe, "les verbes courants du 2e groupe"},
    {ListeTirage::TroisiemeGroupe, "les verbes courants du 3e groupe"},
    {ListeTirage::Auxiliaires, "les auxiliaires"},
    {ListeTirage::Personnelle, "ma liste de verbes..."},
}};

// What a new installation draws from.
inline constexpr ListeTirage kListeParDefaut = ListeTirage::Courants;

// The built-in common verbs, most used first.
std::span<const std::string_view> VerbesCourants();

// The verbs of a built-in list, in the order of the common verbs. Empty for
// Dictionnaire (the whole dictionary is drawn by number) and Personnelle.
std::vector<std::string> VerbesDeLaListe(ListeTirage liste);

enum class RaisonRefus {
  Inconnu,      // not in the dictionary
  Pronominal,   // exercises leave pronominal verbs out
  Incomplet,    // no model, or a présent without its six persons (falloir)
};

struct LigneRefusee {
  int numero;  // 1-based line number in the file
  std::string texte;
  RaisonRefus raison;
};

struct ListeLue {
  std::vector<std::string> verbes;  // accepted, in file order, each once
  std::vector<LigneRefusee> refusees;
};

// Reads a list file's text: one verb a line, blanks around ignored, empty lines
// and lines starting with '#' skipped, a UTF-8 byte order mark and CR line ends
// accepted. Each verb must be a dictionary entry (exact spelling) that the
// exercises can conjugate in all six persons.
ListeLue LitListeVerbes(std::string_view contenu);

// The French message naming each refused line and why; empty when none was.
std::string MessageLignesRefusees(std::string_view fichier,
                                  const std::vector<LigneRefusee>& refusees);

}  // namespace tempora
