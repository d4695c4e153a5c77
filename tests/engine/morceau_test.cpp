// The short in-place text of a form's pieces, checked against std::string doing the same edits,
// across the length where a text leaves its place for the heap.
#include "morceau.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tempora {
namespace {

// One edit, done on both texts.
using Edition = std::function<void(Morceau&, std::string&)>;

Edition Assigne(std::string texte) {
  return [texte](Morceau& m, std::string& s) {
    m.assign(texte);
    s.assign(texte);
  };
}
Edition Ajoute(std::string texte) {
  return [texte](Morceau& m, std::string& s) {
    m.append(texte);
    s.append(texte);
  };
}
Edition Prefixe(std::string texte) {
  return [texte](Morceau& m, std::string& s) {
    m.prepend(texte);
    s.insert(0, texte);
  };
}
Edition Insere(std::size_t position, std::string texte) {
  return [position, texte](Morceau& m, std::string& s) {
    m.insert(position, texte);
    s.insert(position, texte);
  };
}
Edition Pousse(char c) {
  return [c](Morceau& m, std::string& s) {
    m.push_back(c);
    s.push_back(c);
  };
}
Edition Retire() {
  return [](Morceau& m, std::string& s) {
    m.pop_back();
    s.pop_back();
  };
}
Edition Coupe(std::size_t taille) {
  return [taille](Morceau& m, std::string& s) {
    m.resize(taille);
    s.resize(taille);
  };
}
Edition Vide() {
  return [](Morceau& m, std::string& s) {
    m.clear();
    s.clear();
  };
}
// The piece given a part of its own text.
Edition PartieDeSoi(std::size_t debut, std::size_t longueur) {
  return [debut, longueur](Morceau& m, std::string& s) {
    m.assign(std::string_view(m).substr(debut, longueur));
    s = s.substr(debut, longueur);
  };
}
// From another piece, which copies a fixed length while both are short.
Edition AssigneMorceau(std::string texte) {
  return [texte](Morceau& m, std::string& s) {
    m.assign(Morceau(texte));
    s.assign(texte);
  };
}
Edition AjouteMorceau(std::string texte) {
  return [texte](Morceau& m, std::string& s) {
    m.append(Morceau(texte));
    s.append(texte);
  };
}
Edition AjouteSoi() {
  return [](Morceau& m, std::string& s) {
    m.append(m);
    s.append(std::string(s));
  };
}
// A table's ending, which goes in by one fixed copy while the piece leaves room for its slot.
Edition AssigneFin(FinCourte fin) {
  return [fin](Morceau& m, std::string& s) {
    m.assign(fin);
    s.assign(fin.vue());
  };
}
Edition AjouteFin(FinCourte fin) {
  return [fin](Morceau& m, std::string& s) {
    m.append(fin);
    s.append(fin.vue());
  };
}
// Copied and moved through other pieces, and back.
Edition CopieEtDeplace() {
  return [](Morceau& m, std::string&) {
    Morceau copie(m);
    Morceau autre("x");
    autre = copie;
    Morceau deplace(std::move(autre));
    m = "";
    m = std::move(deplace);
  };
}

const std::string kLong(Morceau::kEnPlace + 5, 'l');
const std::string kJuste(Morceau::kEnPlace, 'j');

struct Cas {
  const char* nom;
  std::vector<Edition> editions;
};

class MorceauTest : public testing::TestWithParam<Cas> {};

TEST_P(MorceauTest, FaitCommeUneChaine) {
  Morceau morceau;
  std::string attendu;
  int etape = 0;
  for (const Edition& edition : GetParam().editions) {
    edition(morceau, attendu);
    ++etape;
    ASSERT_EQ(std::string_view(morceau), attendu) << "étape " << etape;
    ASSERT_EQ(morceau.size(), attendu.size()) << "étape " << etape;
    ASSERT_EQ(morceau.empty(), attendu.empty()) << "étape " << etape;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, MorceauTest,
    testing::Values(
        Cas{"court", {Assigne("aim"), Ajoute("ons"), Prefixe("n'"), Ajoute(" pas"), Retire(),
                      Coupe(3), Pousse('s'), Vide(), Ajoute("é")}},
        Cas{"mots_de_toutes_tailles",
            {Assigne("a"), Assigne("ab"), Assigne("abcd"), Assigne("abcdefgh"),
             Assigne("abcdefghijklmnop"), Assigne("abcdefghijklmnopqrstuvwxyz0123456"),
             Assigne(kJuste)}},
        Cas{"plein_puis_un_de_plus", {Assigne(kJuste), Pousse('+'), Ajoute("++"), Retire()}},
        Cas{"long_d_emblee", {Assigne(kLong), Ajoute("-t-il"), Prefixe("ne "), Coupe(10)}},
        Cas{"depasse_en_ajoutant", {Assigne(kJuste.substr(3)), Ajoute("abcdef"), Ajoute("g")}},
        Cas{"depasse_en_prefixant", {Assigne(kJuste.substr(1)), Prefixe("ne ")}},
        Cas{"insere_au_milieu", {Assigne("aimes"), Insere(4, "-t-"), Insere(5, kLong)}},
        Cas{"revient_en_place", {Assigne(kLong), Assigne("court"), Ajoute("e"), Vide(),
                                 Assigne(kLong), Vide(), Pousse('a')}},
        Cas{"partie_de_soi", {Assigne(kLong + "fin"), PartieDeSoi(kLong.size() - 2, 5),
                              Assigne("abcdefghij"), PartieDeSoi(2, 6)}},
        // A 16-byte ending behind 31 bytes fills the place exactly; one more byte on either
        // side goes another way.
        Cas{"morceau_a_morceau",
            {AssigneMorceau(kJuste), AssigneMorceau("aim"), AjouteMorceau("erions"),
             AssigneMorceau(std::string(31, 'a')), AjouteMorceau(std::string(16, 'b')),
             AssigneMorceau(std::string(32, 'a')), AjouteMorceau(std::string(15, 'b')),
             AssigneMorceau(std::string(31, 'a')), AjouteMorceau(std::string(17, 'b')),
             AssigneMorceau(std::string(30, 'a')), AjouteMorceau(std::string(16, 'b')),
             AjouteMorceau("c"),
             AssigneMorceau("court"), AjouteMorceau(kLong), AssigneMorceau(kLong),
             AssigneMorceau("é")}},
        // 31 bytes leave room for a whole slot; past that the ending is copied by its length.
        Cas{"fins_de_table",
            {AssigneFin("ons"), AjouteFin(""), Assigne(std::string(31, 'a')),
             AjouteFin("abcdefghijklmno"), AjouteFin("p"), AjouteFin("q"), AssigneFin("ez"),
             Assigne(kLong), AjouteFin("-vous"), AssigneFin("aient"), AjouteFin("-nous")}},
        Cas{"ajoute_soi", {Assigne("ab"), AjouteSoi(), AjouteSoi(), AjouteSoi(), AjouteSoi()}},
        Cas{"copie_et_deplace", {Assigne("court"), CopieEtDeplace(), Assigne(kLong),
                                 CopieEtDeplace(), Ajoute("!"), CopieEtDeplace()}}),
    [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

TEST(Morceau, UnDeplaceResteUtilisable) {
  Morceau source(kLong);
  Morceau cible(std::move(source));
  source.append("encore");  // NOLINT: a moved-from piece is empty and may be written again
  EXPECT_EQ(source, "encore");
  EXPECT_EQ(cible, kLong);
}

}  // namespace
}  // namespace tempora
