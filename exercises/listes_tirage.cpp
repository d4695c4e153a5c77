// The verb lists of the series.
#include "listes_tirage.h"

#include <algorithm>

#include "conjugue.h"
#include "recherche.h"
#include "texte.h"
#include "verbes_courants_donnees.h"

namespace tempora {
namespace {

// Supplies the verb lists of the series, either from the built-in common verbs, filtered by group,
// or from the text of a user's list. A user's verb is kept only if it is known, not pronominal and
// present in every person of the present indicative. Refused lines keep their number and reason,
// which MessageLignesRefusees turns into a French message. One Conjugueur serves a whole list, so
// its results must be read before the next verb is conjugated.
bool ConjugueSixPersonnes(Conjugueur& conjugueur, std::string_view verbe) {
  if (conjugueur.Conjugue(verbe, Temps::PresentIndicatif) != ResultatModele::Conjugue) return false;
  const TempsConjugue& valeur = conjugueur.Valeur();
  if (!valeur.existe) return false;
  for (bool presente : valeur.presente) {
    if (!presente) return false;
  }
  return true;
}

// Returns a view into the caller's text, not a copy. Removing \r lets files with CRLF line ends
// work: two spaces, "aller", a space and \r give positions 2 to 6, so five characters.
std::string_view SansBlancs(std::string_view ligne) {
  const auto debut = ligne.find_first_not_of(" \t\r");
  // A blank line must leave here, as substr would throw on a start of npos.
  if (debut == std::string_view::npos) return {};
  const auto fin = ligne.find_last_not_of(" \t\r");
  return ligne.substr(debut, fin - debut + 1);
}

std::string_view TexteRaison(RaisonRefus raison) {
  switch (raison) {
    case RaisonRefus::Inconnu:
      return "verbe absent du dictionnaire";
    case RaisonRefus::Pronominal:
      return "les verbes pronominaux ne sont pas proposés en exercice";
    case RaisonRefus::Incomplet:
      return "ce verbe ne se conjugue pas à toutes les personnes";
  }
  return {};
}

}  // namespace

std::span<const std::string_view> VerbesCourants() { return kVerbesCourants; }

std::vector<std::string> VerbesDeLaListe(ListeTirage liste) {
  std::vector<std::string> verbes;
  // These two lists do not come from the common verbs, so an empty result is normal for them.
  if (liste == ListeTirage::Dictionnaire || liste == ListeTirage::Personnelle) return verbes;
  Conjugueur conjugueur;
  for (std::string_view verbe : kVerbesCourants) {
    // The full list is kept without conjugating anything; the group lists need a successful
    // conjugation first, because the group is read from its header.
    bool garde = liste == ListeTirage::Courants;
    if (!garde && conjugueur.Conjugue(verbe, Temps::PresentIndicatif) == ResultatModele::Conjugue) {
      const GroupeVerbe groupe = conjugueur.Entete().groupe;
      switch (liste) {
        case ListeTirage::PremierGroupe:
          garde = groupe == GroupeVerbe::Premier;
          break;
        case ListeTirage::DeuxiemeGroupe:
          garde = groupe == GroupeVerbe::Deuxieme;
          break;
        case ListeTirage::TroisiemeGroupe:
          garde = groupe == GroupeVerbe::Troisieme;
          break;
        case ListeTirage::Auxiliaires:
          garde = groupe == GroupeVerbe::Auxiliaire;
          break;
        default:
          break;
      }
    }
    if (garde) verbes.emplace_back(verbe);
  }
  return verbes;
}

ListeLue LitListeVerbes(std::string_view contenu) {
  ListeLue lue;
  // Left in place, the byte order mark would stick to the first verb and make it unknown.
  if (contenu.starts_with("\xEF\xBB\xBF")) contenu.remove_prefix(3);
  Conjugueur conjugueur;
  int numero = 0;
  while (!contenu.empty()) {
    const auto fin = contenu.find('\n');
    const std::string_view ligne = contenu.substr(0, fin);
    // Without a final line end, fin is npos and fin + 1 would wrap to 0: nothing would be removed
    // and the loop would never end.
    contenu.remove_prefix(fin == std::string_view::npos ? contenu.size() : fin + 1);
    // Counted before blank lines and # comments are skipped, so that the number matches the one a
    // text editor shows.
    ++numero;
    const std::string_view verbe = SansBlancs(ligne);
    if (verbe.empty() || verbe.front() == '#') continue;
    const std::string texte(verbe);
    // The first test that fails gives the only reason reported, so the order of these branches
    // matters. UTF-8 validity is tested before the dictionary is searched.
    if (EstPronominal(verbe)) {
      lue.refusees.push_back({numero, texte, RaisonRefus::Pronominal});
    } else if (!EstUtf8Valide(verbe) || !ChercheVerbe(verbe).Trouve()) {
      lue.refusees.push_back({numero, texte, RaisonRefus::Inconnu});
    } else if (!ConjugueSixPersonnes(conjugueur, verbe)) {
      lue.refusees.push_back({numero, texte, RaisonRefus::Incomplet});
    } else if (std::find(lue.verbes.begin(), lue.verbes.end(), texte) == lue.verbes.end()) {
      // Verbs keep the order of the file. A repeated verb is dropped without being reported as
      // refused.
      lue.verbes.push_back(texte);
    }
  }
  return lue;
}

std::string MessageLignesRefusees(std::string_view fichier,
                                  const std::vector<LigneRefusee>& refusees) {
  // An empty message means that there is nothing to report.
  if (refusees.empty()) return {};
  std::string message = refusees.size() == 1 ? "Une ligne de la liste « " : "Des lignes de la liste « ";
  message += fichier;
  message += refusees.size() == 1 ? " » est refusée :\n" : " » sont refusées :\n";
  for (const LigneRefusee& ligne : refusees) {
    // Gives, for example, "- ligne 3 « xyz » : verbe absent du dictionnaire".
    message += "- ligne " + std::to_string(ligne.numero) + " « ";
    // An invalid byte sequence would spoil the whole message.
    message += EstUtf8Valide(ligne.texte) ? ligne.texte : std::string("?");
    message += " » : ";
    message += TexteRaison(ligne.raison);
    message += '\n';
  }
  return message;
}

}  // namespace tempora
