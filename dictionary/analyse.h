// What a typed word can be when it is no entry: a conjugated form of an entry, the entry without
// its accents, or a near spelling. Built on the engine's own values, so it agrees with them.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "temps.h"

namespace tempora {

// One reading of a conjugated form: entry `numero` (its first number), in
// `temps` at `personne` (1..6; the imperative's persons are 2, 4 and 5), or
// its past participle (`temps` empty, `personne` 0). `pronominal`: the form
// of the pronominal verb made from that plain entry ("je me lave").
struct Lecture {
  int numero = 0;
  std::optional<Temps> temps;
  int personne = 0;
  bool pronominal = false;

  std::string_view Infinitif() const;
  // The verb read: the entry, or its pronominal form ("se laver").
  std::string Verbe() const;
  friend bool operator==(const Lecture&, const Lecture&) = default;
};

// A verb the program can conjugate instead of a word it does not know.
struct Proposition {
  enum class Source : std::uint8_t {
    SansAccents,  // the same entry without accents, case or blanks around
    Forme,        // a conjugated form: `lecture` says which
    Orthographe,  // a near spelling
  };
  Source source = Source::Orthographe;
  std::string verbe;         // as it is conjugated: an entry, or "se laver"
  std::string pronominalDe;  // "laver" when `verbe` is the pronominal form of a plain entry
  std::optional<Lecture> lecture;
};

// The entry `texte` names exactly (blanks around it trimmed; "départir" is
// "se départir"), or the pronominal form of a plain entry that can take one
// ("se laver", "s'asseoir": `pronominalDe` then names the plain verb).
struct VerbeConnu {
  std::string verbe;
  std::string pronominalDe;
};
std::optional<VerbeConnu> VerbeOuFormePronominale(std::string_view texte);

// The forms index over every entry, its seventeen tenses and its participle.
// The index is built on first use; one thread may build it while others wait.
class Analyseur {
 public:
  // The program's one analyser.
  static const Analyseur& Commun();

  // Builds the forms index now (it is otherwise built by the first Analyse).
  void Prepare() const;

  // Every reading of `forme`: with or without its "que", subject and
  // reflexive pronouns, with or without its accents (an exact spelling wins
  // over a folded one), any case. Compound forms also read as the pronominal
  // verb made from a plain entry ("nous nous sommes lavés") and with the
  // participle's feminine agreement ("elle est allée"). Empty for anything
  // else, bad UTF-8 included.
  std::vector<Lecture> Analyse(std::string_view forme) const;

  // Entries at most two letters away (missing, extra, wrong, or two swapped
  // letters), accents and case not counted, nearest first, at most `maximum`.
  // A pronominal text gets pronominal verbs.
  std::vector<Proposition> Orthographe(std::string_view texte, std::size_t maximum = 5) const;

  // The three searches in order, one proposal per verb and reading: the entry
  // without accents, then the conjugated forms, then the near spellings of verbs
  // not proposed yet.
  std::vector<Proposition> Propose(std::string_view texte) const;

  Analyseur();
  ~Analyseur();
  Analyseur(const Analyseur&) = delete;
  Analyseur& operator=(const Analyseur&) = delete;

 private:
  struct Index;
  const Index& IndexFormes() const;

  struct Entrees;
  std::unique_ptr<Entrees> m_entrees;
  mutable std::unique_ptr<Index> m_index;
  mutable std::once_flag m_construit;
};

// "« sommes » est le verbe être au présent de l'indicatif, 1re personne du pluriel."
std::string PhraseLecture(std::string_view mot, const Lecture& lecture);

// "1re personne du singulier" ... "3e personne du pluriel".
std::string_view NomPersonne(int personne);

}  // namespace tempora
