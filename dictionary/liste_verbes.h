// The built-in verb list (resources/verbes.txt): its lookup, its blocks, its letter groups and
// the working window over it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tempora {

inline constexpr int kNombreEntrees = 6836;
inline constexpr int kNombreBlocs = 7;
inline constexpr int kNombreGroupes = 6;
// GroupeDeLettre's answer for a character that belongs to no group.
inline constexpr int kSansGroupe = 0;

// Entry numbers from `premier` to `dernier`, both included; empty when
// dernier < premier.
struct Plage {
  int premier;
  int dernier;
  constexpr int Taille() const { return dernier < premier ? 0 : dernier - premier + 1; }
  constexpr bool Contient(int numero) const { return numero >= premier && numero <= dernier; }
  constexpr bool Couvre(Plage autre) const {
    return autre.Taille() == 0 || (Contient(autre.premier) && Contient(autre.dernier));
  }
  friend constexpr bool operator==(Plage, Plage) = default;
};

// Block `bloc` is loaded as a whole, so it is the unit a window must cover.
inline constexpr std::array<Plage, kNombreBlocs + 1> kBlocs = {{
    {1, 0},  // no block 0
    {1, 999},
    {1000, 1999},
    {2000, 2999},
    {3000, 3999},
    {4000, 4999},
    {5000, 5999},
    {6000, 6836},
}};

// A letter group: where its verbs lie, the window it needs and the blocks
// that fill that window, in loading order (0 ends the list).
struct Groupe {
  Plage recherche;
  Plage fenetre;
  std::array<int, 3> blocs;
};

inline constexpr std::array<Groupe, kNombreGroupes + 1> kGroupes = {{
    {{1, 0}, {1, 0}, {0, 0, 0}},  // no group 0
    {{1, 1507}, {1, 1999}, {1, 2, 0}},
    {{1508, 3305}, {1000, 3999}, {2, 3, 4}},
    {{3306, 4098}, {3000, 4999}, {4, 5, 0}},
    {{4099, 5184}, {4000, 5999}, {5, 6, 0}},
    {{5185, 6383}, {5000, 6836}, {6, 7, 0}},
    {{6384, 6836}, {6000, 6836}, {7, 0, 0}},
}};

// Entry number `numero` (1..kNombreEntrees) of the list, "" for any other number.
std::string_view EntreeListe(int numero);

// The number of entry `texte` (its first, for an entry that stands twice), or 0
// when the list does not hold it. Exact text: case, accents and blanks count.
int NumeroDeLEntree(std::string_view texte);

// True for the second number of an entry that stands twice in a row.
bool EstDoublon(int numero);

// The one entry that stands out of alphabetical order (the verb-list window
// never lists it; the lookup finds it).
extern const int kEntreeHorsOrdre;

// The block (1..7) that holds entry `numero`, or 0 outside the list.
int BlocDuNumero(int numero);

// The group (1..6) of the first character of a verb part, given as its UTF-8
// text; kSansGroupe for every other character, upper-case letters included.
int GroupeDeLettre(std::string_view caractere);

// The group of a whole infinitive, through the first character of its verb
// part (after a leading "s'" or "se "); kSansGroupe when there is none.
int GroupeDuVerbe(std::string_view verbe);

// The working window on the list: slots numbered from Bas() to Haut(), each
// holding an entry or an empty text. One window exists at a time; every
// re-dimensioning empties all its slots. Slot texts point into the built-in
// list and stay valid for the whole run.
class ListeVerbes {
 public:
  // Before its first use the window has no slots.
  ListeVerbes() = default;

  Plage Fenetre() const { return m_fenetre; }
  bool Existe(int numero) const { return m_fenetre.Contient(numero); }
  // Text of slot `numero`; "" for an empty slot or one outside the window.
  std::string_view Texte(int numero) const {
    return Existe(numero) ? m_textes[static_cast<std::size_t>(numero - m_fenetre.premier)]
                          : std::string_view{};
  }

  // Sets the bounds; every slot of the new window is empty. Bounds with
  // haut < bas leave no slot.
  void Redimensionne(int bas, int haut);

  // Writes each entry of block `bloc` (1..7) into the slot of the same number.
  // Refuses (false, nothing written) an unknown block or one the window does
  // not cover whole.
  bool ChargeListeVerbes(int bloc);

  // Re-dimensions to the window of group `groupe` (1..6), loads its blocks and
  // gives its search range. An unknown group leaves the window untouched and
  // gives an empty range.
  Plage ChargeGroupe(int groupe);

  // Re-dimensions to exactly the block that holds `numero` and loads it; gives
  // the entry, or "" (window untouched) for a number outside the list.
  std::string_view ChargeBlocDe(int numero);

  // Back to the single slot 0, holding an empty text.
  void LibereListe();

 private:
  // Bounds without emptying the slots, for a caller that overwrites them all.
  void Redimensionne(Plage fenetre, bool vider);

  Plage m_fenetre{1, 0};
  std::vector<std::string_view> m_textes;
};

// The window shared by the program's windows and the lookup.
ListeVerbes& ListeVerbesCommune();

}  // namespace tempora
