// Looking up a typed infinitive: trimming, exact comparison, the "départir" case, the list's data.
#include "recherche.h"

#include <gtest/gtest.h>

#include <string>

namespace tempora {
namespace {

// Feeds each entry of the list back as typed text, so the lookup is checked against the list
// itself and not against a copied table. ASSERT ends the test at the first bad entry, which keeps
// one broken rule from printing thousands of failures.
TEST(ChercheVerbe, TrouveChaqueEntreeASonPremierNumero) {
  for (int n = 1; n <= kNombreEntrees; ++n) {
    const std::string_view entree = EntreeListe(n);
    const RechercheVerbe r = ChercheVerbe(entree);
    ASSERT_TRUE(r.Trouve()) << entree;
    // Holds only while plain "départir" is no entry of the list, since that text raises the flag.
    ASSERT_FALSE(r.renvoiDepartir);
    ASSERT_EQ(r.verbe, entree);
    // A doubled entry is found at its first number.
    const int attendu = (n > 1 && EntreeListe(n - 1) == entree) ? n - 1 : n;
    // The expected number looks back one entry, so it fits pairs: with three equal entries in a
    // row, the third would expect n - 1 although the first number is n - 2.
    ASSERT_EQ(r.numero, attendu) << entree;
  }
}

struct CasRecherche {
  const char* nom;
  // A std::string and not a const char*, because the "octet_nul" row holds a zero byte: cut there,
  // the text would shrink to "aimer" and be found at 207.
  std::string texte;
  int numero;  // 0: unknown
  // Filled even when the text is unknown: the input without its outer blanks, so "se " gives
  // number 0 and "se".
  std::string verbe;
};

class ChercheVerbeCas : public testing::TestWithParam<CasRecherche> {};

TEST_P(ChercheVerbeCas, Repond) {
  const CasRecherche& c = GetParam();
  const RechercheVerbe r = ChercheVerbe(c.texte);
  EXPECT_EQ(r.numero, c.numero);
  EXPECT_EQ(r.verbe, c.verbe);
  // Covers "se départir" typed in full too: it is found at 1995 like an ordinary entry, without
  // the flag.
  EXPECT_FALSE(r.renvoiDepartir);
}

// The lambda at the end names each test after nom, which must therefore be unique in this table
// and hold only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Recherche, ChercheVerbeCas,
    testing::Values(
        CasRecherche{"aimer", "aimer", 207, "aimer"},
        CasRecherche{"blancs_autour", "  aimer ", 207, "aimer"},
        CasRecherche{"premier", "abaisser", 1, "abaisser"},
        CasRecherche{"dernier", "zyeuter", 6836, "zyeuter"},
        CasRecherche{"numero_422", "avérer", 422, "avérer"},
        CasRecherche{"pronominal_de_averer", "s'avérer", 503, "s'avérer"},
        CasRecherche{"fin_du_bloc_1", "chambouler", 999, "chambouler"},
        CasRecherche{"debut_du_bloc_2", "chambrer", 1000, "chambrer"},
        CasRecherche{"u_trema", "crapaüter", 1438, "crapaüter"},
        CasRecherche{"s_apostrophe", "s'écrier", 2542, "s'écrier"},
        CasRecherche{"sans_son_pronom", "écrier", 0, "écrier"},
        CasRecherche{"se_blanc", "se blottir", 689, "se blottir"},
        CasRecherche{"se_deux_blancs", "se  blottir", 0, "se  blottir"},
        CasRecherche{"s_apostrophe_h", "s'hypertrophier", 3851, "s'hypertrophier"},
        CasRecherche{"majuscule", "Aimer", 0, "Aimer"},
        CasRecherche{"tout_en_majuscules", "AIMER", 0, "AIMER"},
        CasRecherche{"accent_manquant", "ceder", 0, "ceder"},
        CasRecherche{"accent_en_trop", "aimér", 0, "aimér"},
        CasRecherche{"initiale_y", "yoyoter", 0, "yoyoter"},
        CasRecherche{"initiale_x", "xérographier", 0, "xérographier"},
        CasRecherche{"initiale_a_grave", "àimer", 0, "àimer"},
        CasRecherche{"initiale_trait_d_union", "-aimer", 0, "-aimer"},
        CasRecherche{"tabulation", "aimer\t", 0, "aimer\t"}, CasRecherche{"vide", "", 0, ""},
        CasRecherche{"blancs_seuls", "    ", 0, ""}, CasRecherche{"se_seul", "se ", 0, "se"},
        CasRecherche{"s_apostrophe_seul", "s'", 0, "s'"},
        CasRecherche{"octet_nul", std::string("aimer\0", 6), 0, std::string("aimer\0", 6)},
        CasRecherche{"utf8_coupe", "\xC3", 0, "\xC3"},
        CasRecherche{"binaire", "\xFF\xFE\x01z", 0, "\xFF\xFE\x01z"},
        CasRecherche{"tres_long", std::string(100000, 'a'), 0, std::string(100000, 'a')},
        CasRecherche{"se_departir", "se départir", 1995, "se départir"}),
    [](const testing::TestParamInfo<CasRecherche>& info) { return std::string(info.param.nom); });

TEST(ChercheVerbe, DepartirDevientSeDepartirApresSaNote) {
  for (const char* texte : {"départir", "  départir  "}) {
    const RechercheVerbe r = ChercheVerbe(texte);
    EXPECT_TRUE(r.renvoiDepartir) << texte;
    EXPECT_EQ(r.verbe, "se départir");
    EXPECT_EQ(r.numero, 1995);
  }
  EXPECT_EQ(kNoteDepartir, "Ce verbe est plutôt utilisé à la forme pronominale : \"se départir\"");
  // Near misses: a capital, a missing letter or an extra one leaves the flag down.
  for (const char* texte : {"Départir", "départi", "départirs"}) {
    EXPECT_FALSE(ChercheVerbe(texte).renvoiDepartir) << texte;
  }
}

TEST(ChercheVerbe, LaissePasLaFenetreDeTravail) {
  ListeVerbes& liste = ListeVerbesCommune();
  liste.ChargeGroupe(6);
  // Entries 2542 and 1 both lie outside the window 6000 to 6836, so a lookup that loaded their
  // groups into the shared list would fail the two checks below.
  ChercheVerbe("s'écrier");
  ChercheVerbe("abaisser");
  EXPECT_EQ(liste.Fenetre(), (Plage{6000, 6836}));
  EXPECT_EQ(liste.Texte(6836), "zyeuter");
}

TEST(ListeDesVerbes, DoublonsEtEntreeHorsOrdreCommeDonnees) {
  int doublons = 0;
  for (int n = 1; n <= kNombreEntrees; ++n) {
    // For entry 1 the test n > 1 cuts the comparison short, so EntreeListe(0) is never asked for.
    EXPECT_EQ(EstDoublon(n), n > 1 && EntreeListe(n) == EntreeListe(n - 1)) << n;
    // A repeated entry is found at its first number.
    EXPECT_EQ(NumeroDeLEntree(EntreeListe(n)), EstDoublon(n) ? n - 1 : n) << n;
    doublons += EstDoublon(n) ? 1 : 0;
  }
  EXPECT_EQ(doublons, 16);
  // Entry 422 breaks the order of the list, and the next check makes sure that a lookup still
  // reaches it.
  EXPECT_EQ(EntreeListe(kEntreeHorsOrdre), "avérer");
  EXPECT_EQ(NumeroDeLEntree("avérer"), kEntreeHorsOrdre);
  EXPECT_EQ(NumeroDeLEntree("accoler"), 56);
  EXPECT_EQ(NumeroDeLEntree("zzz"), 0);
  // A beginning of "abaisser" and the same word with one letter more both miss: an entry matches
  // only as a whole.
  EXPECT_EQ(NumeroDeLEntree("abaiss"), 0);
  EXPECT_EQ(NumeroDeLEntree("abaissers"), 0);
  EXPECT_EQ(NumeroDeLEntree(""), 0);
}

TEST(SansBlancsAutour, NOteQueLeCaractereBlanc) {
  EXPECT_EQ(SansBlancsAutour("  se blottir  "), "se blottir");
  // Tab and newline stay, which is why the "tabulation" row above finds nothing for "aimer\t".
  EXPECT_EQ(SansBlancsAutour("\taimer\n"), "\taimer\n");
  EXPECT_EQ(SansBlancsAutour("   "), "");
  EXPECT_EQ(SansBlancsAutour(""), "");
}

}  // namespace
}  // namespace tempora
