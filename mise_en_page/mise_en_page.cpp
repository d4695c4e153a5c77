// Lines of a conjugation on a page surface, and the rows as plain texts.
#include "mise_en_page.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "rangs.h"
#include "surface_texte.h"
#include "texte.h"

namespace tempora {

using rangs::Barre;
using rangs::EcritPhrase;
using rangs::EcritRangs;
using rangs::kBarre;

namespace {

constexpr std::string_view kRetraitPlusEmployee = "     ";  // screen: five blanks in front
constexpr int kColonnePlusEmployeeImprimante = 6;

template <typename Page>
void EcritInexistant(Support support, Page& page) {
  page.LigneVide();
  page.Ecrit(kFormeInexistante);
  page.FinLigne();
  page.LigneVide();
  if (support == Support::Imprimante) {
    page.Tab(kColonnePlusEmployeeImprimante);
    page.Ecrit(kPlusEmployee);
  } else {
    page.LigneVide();
    page.Ecrit(kRetraitPlusEmployee);
    page.Ecrit(kPlusEmployee);
  }
  page.FinLigne();
}

// The sentence that says why a form cannot be made, in lines of a few words: it stands
// where "cette forme n'existe pas" would, and must fit the narrowest page.
constexpr std::size_t kCaracteresParLigneAbsence = 24;

// The lines of `phrase`, cut to kCaracteresParLigneAbsence.
std::vector<std::string> CoupeAbsence(std::string_view phrase) {
  std::vector<std::string> lignes;
  std::string ligne;
  while (!phrase.empty()) {
    const std::size_t blanc = phrase.find(' ');
    const std::string_view mot = phrase.substr(0, blanc);
    phrase = blanc == std::string_view::npos ? std::string_view() : phrase.substr(blanc + 1);
    if (!ligne.empty() &&
        NombreCaracteres(ligne) + 1 + NombreCaracteres(mot) > kCaracteresParLigneAbsence) {
      lignes.push_back(std::move(ligne));
      ligne.clear();
    }
    if (!ligne.empty()) ligne.push_back(' ');
    ligne.append(mot);
  }
  lignes.push_back(std::move(ligne));
  return lignes;
}

// The lines of an absence sentence, kept from call to call: a run over the dictionary meets
// the same few sentences (one for each kind of tense) verb after verb, and cutting one again
// costs as much as writing a tense.
const std::vector<std::string>& LignesAbsence(std::string_view phrase) {
  struct Coupee {
    std::string phrase;
    std::vector<std::string> lignes;
  };
  static constexpr std::size_t kGardees = 8;
  thread_local std::array<Coupee, kGardees> coupees;
  thread_local std::size_t nombre = 0;  // made so far; the oldest goes first when all are
  const std::size_t gardees = std::min(nombre, kGardees);
  for (std::size_t i = 0; i < gardees; ++i) {
    if (coupees[i].phrase == phrase) return coupees[i].lignes;
  }
  Coupee& nouvelle = coupees[nombre++ % kGardees];
  nouvelle.phrase.assign(phrase);
  nouvelle.lignes = CoupeAbsence(phrase);
  return nouvelle.lignes;
}

template <typename Page>
void EcritAbsence(std::string_view phrase, Page& page) {
  page.LigneVide();
  for (const std::string& ligne : LignesAbsence(phrase)) {
    page.Ecrit(ligne);
    page.FinLigne();
  }
}

template <typename Page>
void EcritParticipe(const Forme& forme, Page& page) {
  page.Ecrit(forme.participe);
  if (!forme.accord.empty()) page.Ecrit(forme.accord);
}

// One row of a tense in the columns of its layout case.
template <typename Page>
void EcritColonnes(const TempsConjugue& temps, CasMiseEnPage cas, const Forme& forme,
                   const ColonnesPage& c, Page& page) {
  const bool pronominal = temps.pronominal;
  if (temps.troisiemesPersonnesSeules) {
    page.Tab(c.TabVerbe);
    page.Ecrit(forme.pronom);
    page.Tab(c.TabVerbeSubj);
    page.Ecrit(forme.verbe);
    return;
  }
  switch (cas) {
    case CasMiseEnPage::Imperatif:
      page.Tab(pronominal ? c.TabVerbePron : c.TabVerbe);
      page.Ecrit(forme.verbe);
      return;
    case CasMiseEnPage::ImperatifPasse:
      page.Tab(c.TabVerbe);
      page.Ecrit(forme.auxiliaire);
      page.Tab(c.TabParticipe);
      EcritParticipe(forme, page);
      return;
    case CasMiseEnPage::Inexistant:
      return;
    case CasMiseEnPage::Simple:
    case CasMiseEnPage::Compose:
    case CasMiseEnPage::Subjonctif:
    case CasMiseEnPage::SubjonctifCompose:
      break;
  }
  const bool subjonctif = cas == CasMiseEnPage::Subjonctif || cas == CasMiseEnPage::SubjonctifCompose;
  const bool compose = cas == CasMiseEnPage::Compose || cas == CasMiseEnPage::SubjonctifCompose;
  if (subjonctif) {
    page.Ecrit(forme.que);
    page.Tab(c.TabPronomSubj);
  }
  page.Ecrit(forme.pronom);
  page.Tab(subjonctif ? c.TabVerbeSubj : c.TabVerbe);
  if (pronominal) {
    page.Ecrit(forme.reflechi);
    page.Tab(subjonctif ? c.TabVerbeSubjPron : c.TabVerbePron);
  }
  if (!compose) {
    page.Ecrit(forme.verbe);
    return;
  }
  page.Ecrit(forme.auxiliaire);
  if (pronominal) {
    page.Tab(subjonctif ? c.TabParticipeSubjPron : c.TabParticipePron);
  } else {
    page.Tab(subjonctif ? c.TabParticipeSubj : c.TabParticipe);
  }
  EcritParticipe(forme, page);
}

// The lines of a tense on any page; the text surface gets its own copy, where its short calls
// are made in place.
template <typename Page>
void EcritLignes(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                 Page& page) {
  if (!temps.existe && !temps.absence.empty()) return EcritAbsence(temps.absence, page);
  if (!temps.existe) return EcritInexistant(support, page);
  EcritRangs(temps, colonnes, support, page, [&](CasMiseEnPage cas, const Forme& forme) {
    if (temps.disposition != DispositionRangs::Colonnes) {
      return EcritPhrase(temps, cas, forme, colonnes, page);
    }
    EcritColonnes(temps, cas, forme, colonnes, page);
  });
}

}  // namespace

MargesPage MargesPourVerbe(std::string_view verbe, Temps temps) {
  const std::size_t longueur = NombreCaracteres(verbe);
  const CasMiseEnPage cas = Description(temps).cas;
  const bool subjonctif = Description(temps).mode == Mode::Subjonctif;
  // Compound indicative and conditional, and every subjunctive.
  const bool ligneLongue = cas == CasMiseEnPage::Compose || subjonctif;
  if (longueur > 13 && EstPronominal(verbe) && ligneLongue) return {40, 20};
  if (longueur < 11) return subjonctif ? MargesPage{68, 44} : MargesPage{100, 78};
  return subjonctif ? MargesPage{52, 28} : MargesPage{82, 58};
}

void EcritTemps(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                SurfacePage& page) {
  EcritLignes(temps, colonnes, support, page);
}

void EcritTemps(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                SurfaceTexte& page) {
  // The rows, nearly every tense of the dictionary in columns, are written with a pen held in
  // a local; a tense without forms goes through the surface.
  if (!temps.existe) return EcritLignes(temps, colonnes, support, page);
  if (temps.disposition != DispositionRangs::Colonnes) {
    return rangs::EcritPhrasesTexte(temps, colonnes, support, page);
  }
  PlumeTexte plume = page.Plume();
  EcritRangs(temps, colonnes, support, plume, [&](CasMiseEnPage cas, const Forme& forme) {
    EcritColonnes(temps, cas, forme, colonnes, plume);
  });
  page.Reprend(plume);
}

std::array<std::string, 7> TextesDesRangs(const TempsConjugue& temps) {
  std::array<std::string, 7> textes;
  if (!temps.existe && !temps.absence.empty()) {
    textes[2] = temps.absence;
    return textes;
  }
  if (!temps.existe) {
    textes[2] = kFormeInexistante;
    textes[5] = std::string(kRetraitPlusEmployee).append(kPlusEmployee);
    return textes;
  }
  const CasMiseEnPage cas = Description(temps.temps).cas;
  for (int rang = 1; rang <= temps.rangs; ++rang) {
    const auto k = static_cast<std::size_t>(rang);
    if (const Forme* forme = temps.Rang(rang)) {
      textes[k] = forme->Texte();
    } else if (Barre(temps, cas, rang)) {
      textes[k] = std::string(kBarre);
    }
  }
  return textes;
}

}  // namespace tempora
