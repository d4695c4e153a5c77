// The built-in verb list: its content, blocks, letter ranges, groups and working window.
#include "liste_verbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "texte.h"

namespace tempora {
namespace {

// ---- Content ---------------------------------------------------------------

struct Bord {
  int numero;
  // A view, not a copy: the text comes from a literal or from the list itself and has to outlive
  // the Bord.
  std::string_view entree;
};

// Blocks begin at round thousands, except the first, which starts at 1, and the last stops at the
// end of the list. Both ends are looked up, so 999 must give block 1 and 1000 block 2.
TEST(ListeVerbes, BlocsCommencentEtFinissentOuIlFaut) {
  const std::vector<std::pair<Bord, Bord>> blocs = {
      {{1, "abaisser"}, {999, "chambouler"}},        {{1000, "chambrer"}, {1999, "dépaver"}},
      {{2000, "dépayser"}, {2999, "s'entradmirer"}}, {{3000, "s'entraider"}, {3999, "interférer"}},
      {{4000, "interfolier"}, {4999, "pomper"}},     {{5000, "pomponner"}, {5999, "saboter"}},
      {{6000, "sabouler"}, {6836, "zyeuter"}},
  };
  for (int b = 1; b <= kNombreBlocs; ++b) {
    const auto& [premier, dernier] = blocs[static_cast<std::size_t>(b - 1)];
    SCOPED_TRACE("bloc " + std::to_string(b));
    EXPECT_EQ(kBlocs[b], (Plage{premier.numero, dernier.numero}));
    EXPECT_EQ(EntreeListe(premier.numero), premier.entree);
    EXPECT_EQ(EntreeListe(dernier.numero), dernier.entree);
    EXPECT_EQ(BlocDuNumero(premier.numero), b);
    EXPECT_EQ(BlocDuNumero(dernier.numero), b);
  }
  // A number off either end gives block 0 and an empty text rather than a failure.
  EXPECT_EQ(BlocDuNumero(0), 0);
  EXPECT_EQ(BlocDuNumero(kNombreEntrees + 1), 0);
  EXPECT_EQ(EntreeListe(0), "");
  EXPECT_EQ(EntreeListe(kNombreEntrees + 1), "");
}

// The first character of an entry's verb part, folded the way letter ranges
// are counted ("é" and "ê" with "e", "ô" with "o").
std::string Initiale(std::string_view entree) {
  // Premiers counts characters, not bytes, so an accented letter comes out whole: "s'écrier" loses
  // its pronoun, gives "é" and then "e". Another accented initial would be returned unfolded and
  // fail the letter test.
  const std::string lettre(Premiers(PartieVerbe(entree), 1));
  if (lettre == "é" || lettre == "ê") return "e";
  if (lettre == "ô") return "o";
  return lettre;
}

struct PlageLettre {
  const char* lettre;
  int premier;
  int dernier;
  const char* premiereEntree;  // "" where only the numbers are known
  const char* derniereEntree;
};

// The ranges must follow one another and end at kNombreEntrees, so together they cover each number
// once. No row exists for x or y, because no entry starts with them.
TEST(ListeVerbes, ChaqueLettreOccupeUnePlageContinue) {
  const PlageLettre lettres[] = {
      {"a", 1, 520, "abaisser", "azurer"},
      {"b", 521, 835, "babiller", "buvoter"},
      {"c", 836, 1507, "cabaler", "cylindrer"},
      {"d", 1508, 2448, "dactylographier", "dynamiter"},
      {"e", 2449, 3305, "ébahir", "exulter"},
      {"f", 3306, 3561, "", ""},
      {"g", 3562, 3760, "", ""},
      {"h", 3761, 3854, "", ""},
      {"i", 3855, 4049, "", ""},
      {"j", 4050, 4095, "", ""},
      {"k", 4096, 4098, "kidnapper", "klaxonner"},
      {"l", 4099, 4219, "", ""},
      {"m", 4220, 4513, "", ""},
      {"n", 4514, 4578, "", ""},
      {"o", 4579, 4673, "", ""},
      {"p", 4674, 5164, "", ""},
      {"q", 5165, 5184, "quadriller", "quotter"},
      {"r", 5185, 5995, "rabâcher", "rythmer"},
      {"s", 5996, 6383, "sabler", "systématiser"},
      {"t", 6384, 6678, "tabasser", "tyranniser"},
      {"u", 6679, 6691, "", ""},
      {"v", 6692, 6822, "", ""},
      {"w", 6823, 6823, "warranter", "warranter"},
      {"z", 6824, 6836, "zébrer", "zyeuter"},
  };
  int suivant = 1;
  for (const PlageLettre& l : lettres) {
    SCOPED_TRACE(l.lettre);
    EXPECT_EQ(l.premier, suivant) << "the letters leave no gap";
    suivant = l.dernier + 1;
    for (int n = l.premier; n <= l.dernier; ++n) {
      ASSERT_EQ(Initiale(EntreeListe(n)), l.lettre) << n << " " << EntreeListe(n);
    }
    if (*l.premiereEntree != '\0') {
      EXPECT_EQ(EntreeListe(l.premier), l.premiereEntree);
      EXPECT_EQ(EntreeListe(l.dernier), l.derniereEntree);
    }
  }
  EXPECT_EQ(suivant, kNombreEntrees + 1);
}

TEST(ListeVerbes, LesGroupesReunissentLesPlagesDeLeursLettres) {
  // The empty first row stands in for group 0, so the index is the group number.
  const std::vector<std::vector<std::string>> lettres = {{},
                                                         {"a", "b", "c"},
                                                         {"d", "e"},
                                                         {"f", "g", "h", "i", "j", "k"},
                                                         {"l", "m", "n", "o", "p", "q"},
                                                         {"r", "s"},
                                                         {"t", "u", "v", "w", "z"}};
  for (int g = 1; g <= kNombreGroupes; ++g) {
    const Plage recherche = kGroupes[g].recherche;
    const auto& attendues = lettres[static_cast<std::size_t>(g)];
    // This loop proves that a range holds no foreign letter, the next one that no entry is left
    // out of its range; only both together make the ranges exact.
    for (int n = recherche.premier; n <= recherche.dernier; ++n) {
      ASSERT_NE(std::find(attendues.begin(), attendues.end(), Initiale(EntreeListe(n))),
                attendues.end())
          << "group " << g << " holds " << EntreeListe(n);
    }
  }
  // Every entry lies in the range of the group of its own initial.
  for (int n = 1; n <= kNombreEntrees; ++n) {
    ASSERT_TRUE(kGroupes[GroupeDuVerbe(EntreeListe(n))].recherche.Contient(n)) << EntreeListe(n);
  }
}

// Sort key of the list: the verb part, accents folded, hyphens and apostrophes dropped.
std::string CleDeTri(std::string_view entree) {
  // "s'écrier" gives "ecrier" and "crapaüter" gives "crapauter"; a character not listed here goes
  // into the key unchanged.
  static const std::map<std::string, char> sansAccent = {{"â", 'a'}, {"ç", 'c'}, {"é", 'e'},
                                                         {"ê", 'e'}, {"î", 'i'}, {"ï", 'i'},
                                                         {"ô", 'o'}, {"û", 'u'}, {"ü", 'u'}};
  std::string cle;
  std::string_view reste = PartieVerbe(entree);
  while (!reste.empty()) {
    const std::string c(Premiers(reste, 1));
    reste.remove_prefix(c.size());
    if (c == "-" || c == "'") continue;
    const auto it = sansAccent.find(c);
    cle += it != sansAccent.end() ? std::string(1, it->second) : c;
  }
  return cle;
}

TEST(ListeVerbes, EstEnOrdreAlphabetiqueSaufLeNumero422) {
  EXPECT_EQ(EntreeListe(421), "asseoir");
  EXPECT_EQ(EntreeListe(422), "avérer");
  EXPECT_EQ(EntreeListe(423), "assermenter");
  EXPECT_EQ(EntreeListe(419), "assener");
  EXPECT_EQ(EntreeListe(420), "asséner");
  for (int n = 1; n < kNombreEntrees; ++n) {
    // Both pairs that contain avérer are skipped: "averer" sorts after "assermenter", so 422 and
    // 423 would fail. The line after the loop compares 421 with 423 instead, as if 422 were not
    // there.
    if (n == 421 || n == 422) continue;
    // Equal keys are allowed: assener and asséner both give "assener", and doubled infinitives
    // stand side by side.
    ASSERT_LE(CleDeTri(EntreeListe(n)), CleDeTri(EntreeListe(n + 1)))
        << n << " " << EntreeListe(n) << " / " << EntreeListe(n + 1);
  }
  EXPECT_LE(CleDeTri(EntreeListe(421)), CleDeTri(EntreeListe(423)));
}

TEST(ListeVerbes, SeizeInfinitifsOccupentDeuxNumeros) {
  const Bord doubles[] = {
      {56, "accoler"},      {228, "alimenter"}, {345, "apponter"},   {559, "bambocher"},
      {1148, "coaliser"},   {1394, "cotonner"}, {1711, "décreuser"}, {2081, "déroger"},
      {2343, "diffracter"}, {3077, "épierrer"}, {4166, "liguer"},    {4694, "palabrer"},
      {4871, "pétiller"},   {4901, "piger"},    {4917, "pioncer"},   {5247, "rajuster"},
  };
  std::map<std::string_view, std::vector<int>> numeros;
  for (int n = 1; n <= kNombreEntrees; ++n) numeros[EntreeListe(n)].push_back(n);
  EXPECT_EQ(numeros.size(), 6820u);
  std::vector<Bord> trouves;
  for (const auto& [entree, liste] : numeros) {
    if (liste.size() == 1) continue;
    ASSERT_EQ(liste.size(), 2u) << entree;
    // Numbers were added in rising order, so liste[0] is the smaller one, the one the table above
    // gives.
    EXPECT_EQ(liste[1], liste[0] + 1) << entree << " stands twice but not in a row";
    trouves.push_back({liste[0], entree});
  }
  ASSERT_EQ(trouves.size(), std::size(doubles));
  // The map runs in byte order, where "é" comes after "z": épierrer would be last, while the table
  // has it tenth, by number.
  std::sort(trouves.begin(), trouves.end(),
            [](const Bord& a, const Bord& b) { return a.numero < b.numero; });
  for (std::size_t i = 0; i < trouves.size(); ++i) {
    EXPECT_EQ(trouves[i].numero, doubles[i].numero);
    EXPECT_EQ(EntreeListe(doubles[i].numero), doubles[i].entree);
  }
}

TEST(ListeVerbes, EntreesPronominales) {
  int avecApostrophe = 0;
  int avecSe = 0;
  std::set<std::string_view> simples;
  for (int n = 1; n <= kNombreEntrees; ++n) {
    // The plain entries are gathered in a pass of their own, so that the second pass can find a
    // plain verb whichever of the two comes first in the list.
    if (!EstPronominal(EntreeListe(n))) simples.insert(EntreeListe(n));
  }
  std::set<std::string> aussiSimples;
  for (int n = 1; n <= kNombreEntrees; ++n) {
    const std::string_view entree = EntreeListe(n);
    if (!EstPronominal(entree)) continue;
    const std::string_view partie = PartieVerbe(entree);
    const std::string initiale(Premiers(partie, 1));
    // initiale[0] is a single byte, so the search finds only unaccented letters and the accented
    // ones are compared whole. h counts as elided throughout: an entry with "se" before an h would
    // fail.
    const bool voyelleOuH = std::string("aeiouyh").find(initiale[0]) != std::string::npos ||
                            initiale == "é" || initiale == "ê";
    if (CommencePar(entree, "s'")) {
      ++avecApostrophe;
      EXPECT_TRUE(voyelleOuH) << entree;
    } else {
      ++avecSe;
      EXPECT_FALSE(voyelleOuH) << entree;
    }
    if (simples.count(partie) != 0) aussiSimples.insert(std::string(partie));
  }
  EXPECT_EQ(avecApostrophe, 97);
  EXPECT_EQ(avecSe, 95);
  // Eleven verbs are listed both with and without the pronoun; the other 181 pronominal entries
  // (97 + 95 - 11) have no plain entry.
  EXPECT_EQ(aussiSimples, (std::set<std::string>{"avérer", "débrailler", "démener", "désister",
                                                 "ébattre", "efforcer", "émacier", "empresser",
                                                 "enfuir", "dégrouiller", "insurger"}));
}

TEST(ListeVerbes, EntreesBienFormees) {
  const std::set<std::string> permis = {"â", "ç", "é", "ê", "î", "ï", "ô", "û", "ü", "'", " ", "-"};
  std::vector<int> avecU;
  for (int n = 1; n <= kNombreEntrees; ++n) {
    const std::string_view entree = EntreeListe(n);
    const std::size_t longueur = NombreCaracteres(entree);
    EXPECT_GE(longueur, 4u) << entree;
    EXPECT_LE(longueur, 19u) << entree;
    EXPECT_NE(entree.front(), ' ') << n;
    EXPECT_NE(entree.back(), ' ') << n;
    for (std::string_view reste = entree; !reste.empty();) {
      const std::string c(Premiers(reste, 1));
      reste.remove_prefix(c.size());
      // The size test comes first, so that c[0] is judged only when it is the whole character. The
      // blank is in permis, hence the separate check of where it stands.
      EXPECT_TRUE((c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') || permis.count(c) != 0)
          << entree << " holds " << c;
      if (c == "ü") avecU.push_back(n);
    }
    // A blank only ever follows the pronoun "se".
    if (entree.find(' ') != std::string_view::npos) {
      EXPECT_TRUE(CommencePar(entree, "se ")) << entree;
    }
  }
  ASSERT_EQ(avecU.size(), 1u);
  EXPECT_EQ(EntreeListe(avecU[0]), "crapaüter");
  EXPECT_EQ(avecU[0], 1438);
  EXPECT_EQ(GroupeDuVerbe("crapaüter"), 1);
}

// ---- Letter groups ---------------------------------------------------------

TEST(GroupeDeLettre, LettresDuTableau) {
  // x and y have a group although no entry begins with them, so a typed word can still be placed.
  const std::map<std::string, int> groupes = {
      {"a", 1}, {"b", 1}, {"c", 1}, {"â", 1}, {"d", 2}, {"e", 2}, {"é", 2}, {"ê", 2},
      {"f", 3}, {"g", 3}, {"h", 3}, {"i", 3}, {"î", 3}, {"j", 3}, {"k", 3}, {"l", 4},
      {"m", 4}, {"n", 4}, {"o", 4}, {"ô", 4}, {"p", 4}, {"q", 4}, {"r", 5}, {"s", 5},
      {"t", 6}, {"u", 6}, {"v", 6}, {"w", 6}, {"x", 6}, {"y", 6}, {"z", 6}, {"û", 6}};
  for (const auto& [lettre, groupe] : groupes) EXPECT_EQ(GroupeDeLettre(lettre), groupe) << lettre;
  // Only the accented letters of the table above count; other accented letters, capitals, signs,
  // two letters at once and a lone byte of a UTF-8 pair have no group.
  for (const char* autre :
       {"A", "É", "à", "ç", "è", "ï", "ü", "ù", "-", "'", " ", "", "1", "ab", "\xC3", "\xFF"}) {
    EXPECT_EQ(GroupeDeLettre(autre), kSansGroupe) << autre;
  }
}

TEST(GroupeDeLettre, GroupeDuVerbePasseLePronom) {
  EXPECT_EQ(GroupeDuVerbe("s'écrier"), 2);
  EXPECT_EQ(GroupeDuVerbe("se blottir"), 1);
  EXPECT_EQ(GroupeDuVerbe("s'hypertrophier"), 3);
  // Without a blank after it "se" is no pronoun but a word in s, hence group 5. "se " leaves
  // nothing behind the pronoun, and a second blank leaves a part that starts with a blank; neither
  // has a group.
  EXPECT_EQ(GroupeDuVerbe("se"), 5);
  EXPECT_EQ(GroupeDuVerbe("se "), kSansGroupe);
  EXPECT_EQ(GroupeDuVerbe("s'"), kSansGroupe);
  EXPECT_EQ(GroupeDuVerbe("se  blottir"), kSansGroupe);
  EXPECT_EQ(GroupeDuVerbe("Aimer"), kSansGroupe);
  EXPECT_EQ(GroupeDuVerbe("yoyoter"), 6);
}

// ---- The working window ----------------------------------------------------

// Every slot of the window holds the entry of its number.
void VerifiePlein(const ListeVerbes& liste) {
  // A window without slots passes unseen, so bounds need a check of their own.
  const Plage f = liste.Fenetre();
  for (int n = f.premier; n <= f.dernier; ++n) {
    ASSERT_EQ(liste.Texte(n), EntreeListe(n)) << n;
  }
}

// No slot exists yet, so a block has nowhere to go and its load is refused.
TEST(ListeVerbesFenetre, SansEmplacementAvantLePremierUsage) {
  ListeVerbes liste;
  EXPECT_EQ(liste.Fenetre().Taille(), 0);
  EXPECT_FALSE(liste.Existe(0));
  EXPECT_FALSE(liste.Existe(1));
  EXPECT_EQ(liste.Texte(1), "");
  EXPECT_FALSE(liste.ChargeListeVerbes(1));
}

// The window is made of the whole blocks that the search range touches. Group 2 searches 1508 to
// 3305, which lies in blocks 2 to 4, so the window runs from 1000 to 3999. ChargeGroupe returns
// the narrower search range, not the window.
TEST(ListeVerbesFenetre, ChargeGroupeRemplitLaFenetreDuGroupe) {
  const struct {
    int groupe;
    Plage recherche;
    Plage fenetre;
  } cas[] = {
      {1, {1, 1507}, {1, 1999}},       {2, {1508, 3305}, {1000, 3999}},
      {3, {3306, 4098}, {3000, 4999}}, {4, {4099, 5184}, {4000, 5999}},
      {5, {5185, 6383}, {5000, 6836}}, {6, {6384, 6836}, {6000, 6836}},
  };
  // Last minus first plus one, so group 5 has 6836 - 5000 + 1 = 1837 slots.
  const int tailles[] = {1999, 3000, 2000, 2000, 1837, 837};
  ListeVerbes liste;
  for (const auto& c : cas) {
    SCOPED_TRACE("groupe " + std::to_string(c.groupe));
    EXPECT_EQ(liste.ChargeGroupe(c.groupe), c.recherche);
    EXPECT_EQ(liste.Fenetre(), c.fenetre);
    EXPECT_EQ(liste.Fenetre().Taille(), tailles[c.groupe - 1]);
    VerifiePlein(liste);
    // Numbers just outside the window read as empty, even where the list has an entry, as at 2000
    // for group 1.
    EXPECT_EQ(liste.Texte(c.fenetre.premier - 1), "");
    EXPECT_EQ(liste.Texte(c.fenetre.dernier + 1), "");
  }
  // Group 1 needs both sides of the block boundary.
  liste.ChargeGroupe(1);
  EXPECT_EQ(liste.Texte(999), "chambouler");
  EXPECT_EQ(liste.Texte(1000), "chambrer");
  // Group 5 reaches the end of the list, past its own letters.
  liste.ChargeGroupe(5);
  EXPECT_EQ(liste.Texte(6836), "zyeuter");
}

TEST(ListeVerbesFenetre, GroupeInconnuNeToucheRien) {
  ListeVerbes liste;
  liste.ChargeGroupe(6);
  for (int groupe : {0, 7, -1}) {
    EXPECT_EQ(liste.ChargeGroupe(groupe).Taille(), 0) << groupe;
    EXPECT_EQ(liste.Fenetre(), (Plage{6000, 6836}));
    EXPECT_EQ(liste.Texte(6000), "sabouler");
  }
}

TEST(ListeVerbesFenetre, RedimensionnerVideLaFenetre) {
  ListeVerbes liste;
  liste.ChargeGroupe(1);
  // The new bounds lie inside the loaded window, yet nothing is carried over; the block must be
  // loaded again.
  liste.Redimensionne(1, 999);
  for (int n = 1; n <= 999; ++n) ASSERT_EQ(liste.Texte(n), "") << n;
  ASSERT_TRUE(liste.ChargeListeVerbes(1));
  VerifiePlein(liste);
  // The same bounds again still empty the slots.
  liste.Redimensionne(1, 999);
  EXPECT_EQ(liste.Texte(1), "");
}

TEST(ListeVerbesFenetre, UnBlocNeSeChargeQueDansUneFenetreQuiLeCouvre) {
  ListeVerbes liste;
  // One slot short of block 1, which ends at 999: the load is refused whole and not even slot 1 is
  // filled.
  liste.Redimensionne(1, 998);
  EXPECT_FALSE(liste.ChargeListeVerbes(1));
  EXPECT_EQ(liste.Texte(1), "");
  // Slot 1 is missing now, so block 1 is refused again, while 1000 to 1999 fits to the last slot.
  liste.Redimensionne(2, 1999);
  EXPECT_FALSE(liste.ChargeListeVerbes(1));
  EXPECT_TRUE(liste.ChargeListeVerbes(2));
  EXPECT_EQ(liste.Texte(1000), "chambrer");
  EXPECT_EQ(liste.Texte(2), "");
  for (int bloc : {0, 8, -3}) EXPECT_FALSE(liste.ChargeListeVerbes(bloc)) << bloc;
  // A window wider than the list takes any block; the slots outside stay empty.
  liste.Redimensionne(-5, 7000);
  EXPECT_TRUE(liste.ChargeListeVerbes(7));
  EXPECT_EQ(liste.Texte(6836), "zyeuter");
  EXPECT_EQ(liste.Texte(6837), "");
  EXPECT_EQ(liste.Texte(5999), "");
}

TEST(ListeVerbesFenetre, UnBlocSeulPourUnNumero) {
  ListeVerbes liste;
  const struct {
    int numero;
    const char* entree;
    Plage fenetre;
  } cas[] = {
      {1, "abaisser", {1, 999}}, {999, "chambouler", {1, 999}},   {1000, "chambrer", {1000, 1999}},
      {422, "avérer", {1, 999}}, {6836, "zyeuter", {6000, 6836}}, {5247, "rajuster", {5000, 5999}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(liste.ChargeBlocDe(c.numero), c.entree);
    EXPECT_EQ(liste.Fenetre(), c.fenetre);
    VerifiePlein(liste);
  }
  // A number outside the list changes nothing: the window expected is that of the last row above,
  // 5247, so reordering the rows changes this check.
  for (int numero : {0, kNombreEntrees + 1}) {
    EXPECT_EQ(liste.ChargeBlocDe(numero), "");
    EXPECT_EQ(liste.Fenetre(), (Plage{5000, 5999}));
  }
}

TEST(ListeVerbesFenetre, LibereListeLaisseLeSeulEmplacementZero) {
  ListeVerbes liste;
  liste.ChargeGroupe(2);
  liste.LibereListe();
  // One slot remains, numbered 0 and empty, so this state differs from a new list, whose window
  // has size 0.
  EXPECT_EQ(liste.Fenetre(), (Plage{0, 0}));
  EXPECT_TRUE(liste.Existe(0));
  EXPECT_EQ(liste.Texte(0), "");
  EXPECT_EQ(liste.Texte(1000), "");
}

}  // namespace
}  // namespace tempora
