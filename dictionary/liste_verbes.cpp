// Reading the built-in verb list block by block into the working window.
#include "liste_verbes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "liste_verbes_donnees.h"
#include "texte.h"

namespace tempora {
namespace {

using donnees::kIndex;

constexpr auto kEntrees = static_cast<std::size_t>(kNombreEntrees);

// One offset more than there are entries: entry n runs from offset n - 1 up to offset n, so the
// last entry also needs an end.
static_assert(donnees::kDebuts.size() == kEntrees + 1);
static_assert(donnees::kDebuts.back() + 1 == sizeof donnees::kTextes,
              "the offsets end where the entries' bytes do");

// Entry number `numero`, from 1 to kNombreEntrees.
constexpr std::string_view Entree(std::size_t numero) {
  // The number is not checked: 0 would index before the table. Callers outside the compile-time
  // checks pass numbers already known to be in range.
  const std::uint32_t debut = donnees::kDebuts[numero - 1];
  return {donnees::kTextes + debut, donnees::kDebuts[numero] - debut};
}

static_assert(
    [] {
      for (std::size_t numero = 1; numero <= kEntrees; ++numero) {
        const std::string_view entree = Entree(numero);
        if (entree.empty() || entree.front() == ' ' || entree.back() == ' ') return false;
      }
      return true;
    }(),
    "no entry is empty or has blanks around it");
static_assert(
    [] {
      // The strict comparison proves both the order and the absence of repeats. NumeroDeLEntree's
      // binary search relies on it.
      for (std::size_t i = 1; i < kIndex.size(); ++i) {
        if (!(Entree(kIndex[i - 1]) < Entree(kIndex[i]))) return false;
      }
      return kIndex.size() + donnees::kDoublons.size() == kEntrees;
    }(),
    "the index holds every distinct entry once, in byte order");
static_assert(kBlocs[1].premier == 1 && kBlocs[kNombreBlocs].dernier == kNombreEntrees);
static_assert(
    [] {
      // Together with the check on both ends, this puts every number from 1 to 6836 in exactly one
      // block.
      for (int b = 2; b <= kNombreBlocs; ++b) {
        if (kBlocs[b].premier != kBlocs[b - 1].dernier + 1) return false;
      }
      return true;
    }(),
    "the blocks follow each other without gap");
static_assert(
    [] {
      for (int g = 1; g <= kNombreGroupes; ++g) {
        const Groupe& groupe = kGroupes[g];
        if (!groupe.fenetre.Couvre(groupe.recherche)) return false;
        int couverts = 0;
        for (int bloc : groupe.blocs) {
          if (bloc == 0) continue;
          if (!groupe.fenetre.Couvre(kBlocs[bloc])) return false;
          couverts += kBlocs[bloc].Taille();
        }
        // As blocks don't overlap and each lies inside the window, equal sizes mean no gap. Group
        // 5 has 1000 + 837 = 1837 entries for the window 5000 to 6836.
        if (couverts != groupe.fenetre.Taille()) return false;
      }
      return true;
    }(),
    "each group's blocks fill its window exactly");

struct LettreGroupe {
  // A string view rather than a char, because an accented letter takes two bytes in UTF-8.
  std::string_view lettre;
  int groupe;
};

// Of the accented letters, only these select a group. One row per group.
// clang-format off
constexpr LettreGroupe kLettres[] = {
    {"a", 1}, {"b", 1}, {"c", 1}, {"â", 1},
    {"d", 2}, {"e", 2}, {"é", 2}, {"ê", 2},
    {"f", 3}, {"g", 3}, {"h", 3}, {"i", 3}, {"î", 3}, {"j", 3}, {"k", 3},
    {"l", 4}, {"m", 4}, {"n", 4}, {"o", 4}, {"ô", 4}, {"p", 4}, {"q", 4},
    {"r", 5}, {"s", 5},
    {"t", 6}, {"u", 6}, {"v", 6}, {"w", 6}, {"x", 6}, {"y", 6}, {"z", 6}, {"û", 6},
};
// clang-format on

}  // namespace

const int kEntreeHorsOrdre = donnees::kHorsOrdre;

int NumeroDeLEntree(std::string_view texte) {
  const auto trouve =
      std::lower_bound(kIndex.begin(), kIndex.end(), texte,
                       [](std::uint16_t numero, std::string_view t) { return Entree(numero) < t; });
  // lower_bound gives the first entry not less than `texte`, which may be a different one, hence
  // the equality test. An empty text lands on the first entry, differs from it and gives 0.
  return trouve != kIndex.end() && Entree(*trouve) == texte ? *trouve : 0;
}

bool EstDoublon(int numero) {
  return std::find(donnees::kDoublons.begin(), donnees::kDoublons.end(), numero) !=
         donnees::kDoublons.end();
}

std::string_view EntreeListe(int numero) {
  // The test comes before the cast, which would turn a negative number into a huge index.
  if (numero < 1 || numero > kNombreEntrees) return {};
  return Entree(static_cast<std::size_t>(numero));
}

int BlocDuNumero(int numero) {
  for (int bloc = 1; bloc <= kNombreBlocs; ++bloc) {
    if (kBlocs[bloc].Contient(numero)) return bloc;
  }
  return 0;
}

int GroupeDeLettre(std::string_view caractere) {
  for (const LettreGroupe& l : kLettres) {
    if (l.lettre == caractere) return l.groupe;
  }
  return kSansGroupe;
}

int GroupeDuVerbe(std::string_view verbe) {
  // A text that is empty or starts with an unlisted character matches no row and gives
  // kSansGroupe.
  return GroupeDeLettre(Premiers(PartieVerbe(verbe), 1));
}

void ListeVerbes::Redimensionne(int bas, int haut) { Redimensionne({bas, haut}, true); }

void ListeVerbes::Redimensionne(Plage fenetre, bool vider) {
  m_fenetre = fenetre;
  // Keeping the capacity means that rebuilding the window on every lookup
  // allocates nothing once the widest window has been seen.
  const auto taille = static_cast<std::size_t>(m_fenetre.Taille());
  if (vider) {
    m_textes.assign(taille, std::string_view{});
  } else {
    // Slots kept this way hold stale texts: going from a window at 1 to one at 1000, the first
    // slot would still show entry 1. The caller must therefore overwrite them all.
    m_textes.resize(taille);
  }
}

bool ListeVerbes::ChargeListeVerbes(int bloc) {
  if (bloc < 1 || bloc > kNombreBlocs) return false;
  const Plage numeros = kBlocs[bloc];
  // Full cover keeps every index below within the vector. In the window 1000 to 3999, entry 2000
  // goes to index 1000.
  if (!m_fenetre.Couvre(numeros)) return false;
  for (int numero = numeros.premier; numero <= numeros.dernier; ++numero) {
    m_textes[static_cast<std::size_t>(numero - m_fenetre.premier)] =
        Entree(static_cast<std::size_t>(numero));
  }
  return true;
}

Plage ListeVerbes::ChargeGroupe(int groupe) {
  // A loop from 1 to 0 does not run, so callers can use this range without a separate test.
  if (groupe < 1 || groupe > kNombreGroupes) return {1, 0};
  const Groupe& g = kGroupes[groupe];
  // The group's blocks fill its window exactly (checked above), so no slot
  // keeps a text of the previous window.
  Redimensionne(g.fenetre, false);
  for (int bloc : g.blocs) {
    // The result can be ignored, since the compile-time checks prove that the window covers each
    // block listed.
    if (bloc != 0) ChargeListeVerbes(bloc);
  }
  return g.recherche;
}

std::string_view ListeVerbes::ChargeBlocDe(int numero) {
  const int bloc = BlocDuNumero(numero);
  if (bloc == 0) return {};
  Redimensionne(kBlocs[bloc].premier, kBlocs[bloc].dernier);
  ChargeListeVerbes(bloc);
  // The view points into the built-in texts, not the slots, so it outlives the next reload. Number
  // 6500 loads block 7, entries 6000 to 6836.
  return Texte(numero);
}

// The range 0 to 0 has one slot, unlike the initial 1 to 0, which has none. No entry is numbered
// 0, so Texte gives "" for every entry.
void ListeVerbes::LibereListe() { Redimensionne(0, 0); }

ListeVerbes& ListeVerbesCommune() {
  // Created on the first call and shared by all callers, so a load made through one reference
  // replaces the window seen through the others.
  static ListeVerbes liste;
  return liste;
}

}  // namespace tempora
