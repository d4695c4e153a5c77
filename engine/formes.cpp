// Negative and interrogative sentences, the feminine, the passive voice, the other auxiliary
// and the 1990 spelling, made from the engine's values.
#include "formes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "accord.h"
#include "elision.h"
#include "forme_pronominale.h"
#include "texte.h"

namespace tempora {
namespace {

// ---- The 1990 spelling: its verbs and rules ------------------------------------------------

struct RegleRectifiee {
  // -eler and -eter verbs that double their consonant take è instead (il époussète),
  // except the verbs ending so.
  std::array<std::string_view, 2> doublentToujours;
  // céder-type verbs write è in the tenses built on the infinitive (je cèderai).
  std::array<Temps, 2> tempsDeLInfinitif;
  // î and û lose their circumflex except in these tenses (nous connûmes, qu'il connût)...
  std::array<Temps, 2> gardentLeCirconflexe;
  // ...and in the forms it tells apart from another word (croître from croire, dû from du).
  std::array<std::string_view, 4> formesDistinctes;
};

constexpr RegleRectifiee kRectifiee = {
    {"appeler", "jeter"},
    {Temps::FuturSimple, Temps::PresentConditionnel},
    {Temps::PasseSimple, Temps::ImparfaitSubjonctif},
    {"croîs", "croît", "crû", "dû"},
};

// ---- The negative and the interrogative -----------------------------------------------------

// For je in the présent de l'indicatif, the verbs whose inverted form is current, and that
// form; every other verb asks "est-ce que j'aime ?".
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kJeInverse = {{
    {"avoir", "ai"},
    {"être", "suis"},
    {"pouvoir", "puis"},
    {"devoir", "dois"},
    {"savoir", "sais"},
    {"aller", "vais"},
    {"dire", "dis"},
    {"faire", "fais"},
    {"voir", "vois"},
}};

constexpr std::string_view kEstCeQue = "est-ce que ";

// The reflexive pronoun behind a pronominal imperative, and where it stands in a negative one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kImperatifPronominal = {{
    {"-nous-en", "nous en"},
    {"-vous-en", "vous en"},
    {"-t'en", "t'en"},
    {"-toi", "te"},
    {"-nous", "nous"},
    {"-vous", "vous"},
}};

constexpr std::array<std::string_view, 7> kPronomsSujets = {"", "je", "tu", "il", "nous", "vous", "ils"};

// ---- The passive voice -------------------------------------------------------------------

// Verbs that have no subject but "il": they have no passive.
constexpr std::array<std::string_view, 11> kImpersonnels = {
    "falloir",  "neiger",    "grêler",    "venter",    "bruiner",  "brouillasser",
    "crachiner", "pleuvasser", "pleuviner", "pleuvoter", "neigeoter",
};
constexpr std::string_view kFamillePleuvoir = "pleuvoir";

constexpr std::string_view kSansPassifEtre = "Un verbe conjugué avec être n'a pas de voix passive.";
constexpr std::string_view kSansPassifPronominal = "Un verbe pronominal n'a pas de voix passive.";
constexpr std::string_view kSansPassifImpersonnel = "Un verbe impersonnel n'a pas de voix passive.";
constexpr std::string_view kSansPassif = "Ce verbe n'a pas de voix passive.";
constexpr std::string_view kSansInterrogativeImperatif = "L'impératif n'a pas de forme interrogative.";
constexpr std::string_view kSansInterrogativeSubjonctif = "Le subjonctif n'a pas de forme interrogative.";

// The simple tense whose auxiliary forms make a compound tense.
Temps TempsDeLAuxiliaire(Temps temps) {
  switch (temps) {
    case Temps::PasseCompose: return Temps::PresentIndicatif;
    case Temps::PlusQueParfait: return Temps::ImparfaitIndicatif;
    case Temps::PasseAnterieur: return Temps::PasseSimple;
    case Temps::FuturAnterieur: return Temps::FuturSimple;
    case Temps::PasseImperatif: return Temps::PresentImperatif;
    case Temps::PasseConditionnel1: return Temps::PresentConditionnel;
    case Temps::PasseConditionnel2: return Temps::ImparfaitSubjonctif;
    case Temps::PasseSubjonctif: return Temps::PresentSubjonctif;
    case Temps::PlusQueParfaitSubjonctif: return Temps::ImparfaitSubjonctif;
    default: return temps;
  }
}

template <typename Liste, typename Element>
bool Contient(const Liste& liste, const Element& mot) {
  return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

// "ne" becomes "n'" before a vowel or a mute h: je n'aime pas, je n'habite pas, je ne hais pas.
// Read from the bytes: it runs for every row of every tense.
bool ElideDevant(std::string_view mot, bool hAspire) {
  if (mot.empty()) return false;
  switch (static_cast<unsigned char>(mot[0])) {
    case 'h': return !hAspire;
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y': return true;
    case 0xC3:  // à â è é ê î ô û
      if (mot.size() < 2) return false;
      switch (static_cast<unsigned char>(mot[1])) {
        case 0xA0: case 0xA2: case 0xA8: case 0xA9: case 0xAA: case 0xAE: case 0xB4: case 0xBB:
          return true;
        default: return false;
      }
    case 0xC5: return mot.size() >= 2 && static_cast<unsigned char>(mot[1]) == 0x93;  // œ
    default: return false;
  }
}

bool FinitParVoyelle(std::string_view mot) {
  return FinitPar(mot, "a") || FinitPar(mot, "e") || FinitPar(mot, "é") || FinitPar(mot, "i") ||
         FinitPar(mot, "o") || FinitPar(mot, "u");
}

// î and û written i and u, in place: each takes two bytes, its plain letter one.
void OteCirconflexes(std::string& texte) {
  std::size_t ecrit = 0;
  for (std::size_t lu = 0; lu < texte.size();) {
    const std::string_view reste = std::string_view(texte).substr(lu);
    const bool i = CommencePar(reste, "î");
    if (i || CommencePar(reste, "û")) {
      texte[ecrit++] = i ? 'i' : 'u';
      lu += 2;
    } else {
      texte[ecrit++] = texte[lu++];
    }
  }
  texte.resize(ecrit);
}

// î is C3 AE and û C3 BB in UTF-8: one pass over the bytes, as every piece of every row is asked.
bool AUnCirconflexe(std::string_view texte) {
  for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
    if (static_cast<unsigned char>(texte[i]) != 0xC3) continue;
    const auto suite = static_cast<unsigned char>(texte[i + 1]);
    if (suite == 0xAE || suite == 0xBB) return true;
  }
  return false;
}

bool EstConsonne(char c) {
  return c >= 'a' && c <= 'z' && std::string_view("aeiouy").find(c) == std::string_view::npos;
}

// For a céder-type infinitive, the letters in front of its last é and those between it and "er"
// ("c", "d" for céder; "c", "br" for célébrer); nothing else.
std::pair<std::string_view, std::string_view> TypeCeder(std::string_view infinitif) {
  if (!FinitPar(infinitif, "er")) return {};
  const std::string_view sansEr = infinitif.substr(0, infinitif.size() - 2);
  const std::size_t e = sansEr.rfind("é");
  if (e == std::string_view::npos || e == 0) return {};
  const std::string_view entre = sansEr.substr(e + std::string_view("é").size());
  if (entre.empty()) return {};
  for (std::size_t i = 0; i < entre.size(); ++i) {
    const bool uDeGuQu = entre[i] == 'u' && i > 0 && (entre[i - 1] == 'g' || entre[i - 1] == 'q');
    if (!EstConsonne(entre[i]) && !uDeGuQu) return {};
  }
  return {sansEr.substr(0, e), entre};
}

}  // namespace

namespace {

// What the 1990 rules change in the forms of one verb in one tense: the beginnings they
// rewrite, and whether î and û lose their circumflex.
struct Rectification {
  std::string ancienDebut;   // "époussett", "céder"
  std::string nouveauDebut;  // "époussèt", "cèder"
  bool circonflexes = false;
};

Rectification PrepareRectification(std::string_view verbe, Temps temps) {
  Rectification r;
  r.circonflexes = !Contient(kRectifiee.gardentLeCirconflexe, temps);
  const std::string_view infinitif = PartieVerbe(verbe);
  // époussetter -> époussèter: the stem's e and doubled consonant become è and one consonant.
  const bool eler = FinitPar(infinitif, "eler") || FinitPar(infinitif, "eter");
  if (eler && std::none_of(kRectifiee.doublentToujours.begin(), kRectifiee.doublentToujours.end(),
                           [infinitif](std::string_view v) { return FinitPar(infinitif, v); })) {
    const std::string_view radical = infinitif.substr(0, infinitif.size() - 4);  // "épouss"
    const char consonne = infinitif[infinitif.size() - 3];                       // 't'
    r.ancienDebut = std::string(radical) + 'e' + consonne + consonne;
    r.nouveauDebut = std::string(radical) + "è" + consonne;
    return r;
  }
  if (Contient(kRectifiee.tempsDeLInfinitif, temps)) {
    const auto [avant, entre] = TypeCeder(infinitif);
    if (!entre.empty()) {
      r.ancienDebut = std::string(avant) + "é" + std::string(entre) + "er";
      r.nouveauDebut = std::string(avant) + "è" + std::string(entre) + "er";
    }
  }
  return r;
}

void Rectifie(const Rectification& r, std::string& forme) {
  if (!r.ancienDebut.empty() && CommencePar(forme, r.ancienDebut)) {
    forme = r.nouveauDebut + forme.substr(r.ancienDebut.size());
  }
  if (r.circonflexes && AUnCirconflexe(forme) && !Contient(kRectifiee.formesDistinctes, forme)) {
    OteCirconflexes(forme);
  }
}

// The same on a piece of a form; most pieces are left as they are and are not copied.
void Rectifie(const Rectification& r, Morceau& forme) {
  const std::string_view texte = forme;
  const bool debut = !r.ancienDebut.empty() && CommencePar(texte, r.ancienDebut);
  if (!debut && !(r.circonflexes && AUnCirconflexe(texte))) return;
  std::string rectifiee(texte);
  Rectifie(r, rectifiee);
  forme = rectifiee;
}

}  // namespace

std::string Rectifie(std::string_view verbe, Temps temps, std::string_view forme) {
  std::string resultat(forme);
  Rectifie(PrepareRectification(verbe, temps), resultat);
  return resultat;
}

std::string TexteFormes(const ChoixFormes& choix) {
  std::string texte;
  const auto ajoute = [&texte](std::string_view precision) {
    if (!texte.empty()) texte.append(", ");
    texte.append(precision);
  };
  switch (choix.phrase) {
    case TypePhrase::Affirmative: break;
    case TypePhrase::Negative: ajoute("forme négative"); break;
    case TypePhrase::Interrogative: ajoute("forme interrogative"); break;
    case TypePhrase::InterroNegative: ajoute("forme interro-négative"); break;
  }
  if (choix.feminin) ajoute("féminin");
  if (choix.passif) ajoute("voix passive");
  if (choix.rectifiee) ajoute("orthographe rectifiée");
  return texte;
}

std::string TitreDuTemps(Temps temps, const ChoixFormes& choix) {
  std::string titre = TitreDuTemps(temps);
  const std::string formes = TexteFormes(choix);
  if (!formes.empty()) titre.append(" – ").append(formes);
  return titre;
}

const TempsConjugue& FormesChoisies::Auxiliaire(bool etre, Temps temps) {
  const auto a = static_cast<std::size_t>(etre);
  const auto t = static_cast<std::size_t>(Indice(temps));
  if (!m_auxiliaireConnu[a][t]) {
    m_moteurAuxiliaires.Conjugue(etre ? "être" : "avoir", temps);
    m_auxiliaires[a][t] = m_moteurAuxiliaires.Valeur();
    m_auxiliaireConnu[a][t] = true;
  }
  return m_auxiliaires[a][t];
}

const FormesChoisies::Verbe& FormesChoisies::DuVerbe(std::string_view verbe) {
  if (m_verbeConnu && m_verbe.infinitif == verbe) return m_verbe;
  m_verbeConnu = true;
  m_verbe.infinitif.assign(verbe);
  m_verbe.impersonnel = Contient(kImpersonnels, verbe) || FinitPar(verbe, kFamillePleuvoir);
  m_verbe.hAspire = CommenceParHAspire(verbe);
  m_verbe.jeInverse = {};
  if (!EstPronominal(verbe)) {
    for (const auto& [infinitif, forme] : kJeInverse) {
      if (infinitif == verbe) m_verbe.jeInverse = forme;
    }
  }
  return m_verbe;
}

ResultatModele ConjugueurFormes::Conjugue(std::string_view verbe, Temps temps,
                                          const ChoixFormes& choix) {
  m_choix = choix;
  const ResultatModele resultat = m_moteur.Conjugue(verbe, temps);
  if (resultat != ResultatModele::Conjugue || choix.ParDefaut()) return resultat;
  m_formes.Applique(verbe, m_moteur.AuxiliaireDuVerbe(), m_moteur.ParticipeDuVerbe(), choix,
                    m_moteur.Valeur());
  return resultat;
}

ResultatModele ConjugueurFormes::ConjuguePronominal(std::string_view simple, Temps temps,
                                                    const ChoixFormes& choix) {
  m_choix = choix;
  const ResultatModele resultat = m_moteur.ConjuguePronominal(simple, temps);
  if (resultat != ResultatModele::Conjugue || choix.ParDefaut()) return resultat;
  if (m_pronominalDe != simple) {
    m_pronominalDe.assign(simple);
    m_pronominal = FormePronominale(simple);
  }
  m_formes.Applique(m_pronominal, m_moteur.AuxiliaireDuVerbe(), m_moteur.ParticipeDuVerbe(),
                    choix, m_moteur.Valeur());
  return resultat;
}

EnteteVerbe FormesChoisies::Entete(EnteteVerbe entete, const ChoixFormes& choix) {
  const bool deux = entete.auxiliaire == tempora::Auxiliaire::AvoirOuEtre ||
                    entete.auxiliaire == tempora::Auxiliaire::EtreOuAvoir;
  if (deux && choix.auxiliaire != ChoixAuxiliaire::Premier) {
    const bool etre = choix.auxiliaire == ChoixAuxiliaire::Etre;
    entete.auxiliaire = etre ? tempora::Auxiliaire::EtreOuAvoir : tempora::Auxiliaire::AvoirOuEtre;
    entete.texteAuxiliaire = TexteAuxiliaire(entete.auxiliaire);
  }
  if (choix.rectifiee) {
    entete.participe = Rectifie("", Temps::PasseCompose, entete.participe);
  }
  return entete;
}

void FormesChoisies::Applique(std::string_view verbe, tempora::Auxiliaire auxiliaire,
                              std::string_view participe, const ChoixFormes& choix,
                              TempsConjugue& sortie) {
  const TempsConjugue& source = sortie;
  if (!source.existe || choix.ParDefaut()) return;

  const Temps temps = source.temps;
  const DescriptionTemps& description = Description(temps);
  const bool pronominal = source.pronominal;
  const auto absente = [&sortie](std::string_view phrase) {
    sortie.existe = false;
    sortie.presente.fill(false);
    sortie.rangs = 0;
    sortie.absence.assign(phrase);
  };

  if (choix.Interrogative() && description.mode == Mode::Imperatif) {
    return absente(kSansInterrogativeImperatif);
  }
  if (choix.Interrogative() && description.mode == Mode::Subjonctif) {
    return absente(kSansInterrogativeSubjonctif);
  }

  // The auxiliary in use.
  const bool deuxAuxiliaires = auxiliaire == tempora::Auxiliaire::AvoirOuEtre ||
                               auxiliaire == tempora::Auxiliaire::EtreOuAvoir;
  bool etre = pronominal || auxiliaire == tempora::Auxiliaire::Etre ||
              auxiliaire == tempora::Auxiliaire::EtreOuAvoir;
  const bool changeAuxiliaire =
      deuxAuxiliaires && !pronominal && description.compose &&
      choix.auxiliaire != ChoixAuxiliaire::Premier &&
      (choix.auxiliaire == ChoixAuxiliaire::Etre) != etre;
  if (deuxAuxiliaires && !pronominal && choix.auxiliaire != ChoixAuxiliaire::Premier) {
    etre = choix.auxiliaire == ChoixAuxiliaire::Etre;
  }

  const std::string_view infinitif = PartieVerbe(verbe);
  const Verbe& duVerbe = DuVerbe(verbe);
  if (choix.passif) {
    if (pronominal) return absente(kSansPassifPronominal);
    if (duVerbe.impersonnel) {
      return absente(kSansPassifImpersonnel);
    }
    if (etre) return absente(kSansPassifEtre);
    // être itself takes avoir, but is no more transitive for it.
    if (participe.empty() || infinitif == "être") return absente(kSansPassif);
  }

  // Whether the participle of the compound tenses agrees with the subject: with être, unless
  // the engine leaves it invariable (il s'est plu, ils se sont nui).
  bool accordAvecEtre = etre;
  if (etre && pronominal && description.compose) {
    bool accordPluriel = false;
    std::string_view participePluriel;
    for (int rang = 4; rang <= 6; ++rang) {
      if (const Forme* forme = source.Rang(rang)) {
        accordPluriel |= !forme->accord.empty();
        participePluriel = forme->participe;
      }
    }
    accordAvecEtre = accordPluriel || FinitPar(participePluriel, "s") ||
                     FinitPar(participePluriel, "x");
  }

  std::string participePassif;
  if (choix.passif) {
    participePassif = participe;
    if (choix.rectifiee) participePassif = Rectifie(verbe, Temps::PasseCompose, participePassif);
  }
  const TempsConjugue* etreDuTemps = choix.passif ? &Auxiliaire(true, temps) : nullptr;
  const TempsConjugue* autreAuxiliaire =
      changeAuxiliaire ? &Auxiliaire(etre, TempsDeLAuxiliaire(temps)) : nullptr;
  const bool hAspire = duVerbe.hAspire;
  const Rectification rectification =
      choix.rectifiee ? PrepareRectification(verbe, temps) : Rectification{};
  const bool imperatif = description.mode == Mode::Imperatif;

  for (int rang = 1; rang <= source.rangs; ++rang) {
    if (source.Rang(rang) == nullptr) continue;
    const auto k = static_cast<std::size_t>(rang - 1);
    Forme& f = sortie.formes[k];
    const std::string_view accord = f.accord;
    f.accord = {};
    const bool pluriel = rang >= 4;
    const bool feminin = choix.feminin;

    if (choix.rectifiee) {
      Rectifie(rectification, f.verbe);
      Rectifie(rectification, f.participe);
    }

    if (choix.passif) {
      // être in the tense, then the participle agreeing with the subject.
      const Forme& e = etreDuTemps->formes[k];
      if (!imperatif) f.pronom = e.pronom;
      f.verbe.clear();
      if (description.compose) {
        f.auxiliaire = e.auxiliaire;
        f.participe = e.participe;
        f.participe.push_back(' ');
      } else {
        f.auxiliaire = e.verbe;
        f.participe.clear();
      }
      AjouteParticipeAccorde(f.participe, participePassif, feminin, pluriel);
    } else if (description.compose) {
      if (changeAuxiliaire) {
        const Forme& a = autreAuxiliaire->formes[k];
        if (!imperatif) f.pronom = a.pronom;
        f.auxiliaire = a.verbe;
      }
      if (!changeAuxiliaire && !feminin) {
        f.participe.append(accord);
      } else if (accordAvecEtre) {
        const std::string invariable(f.participe);
        f.participe.clear();
        AjouteParticipeAccorde(f.participe, invariable, feminin, pluriel);
      }
    }

    if (feminin) {
      if (f.pronom == "il") f.pronom = "elle";
      if (f.pronom == "ils") f.pronom = "elles";
    }

    if (choix.Negative() || choix.Interrogative()) {
      // The word that carries the tense: the auxiliary, or the verb.
      Morceau& mot = f.auxiliaire.empty() ? f.verbe : f.auxiliaire;
      const bool motDuVerbe = f.auxiliaire.empty();
      if (imperatif && pronominal) {
        for (const auto& [suffixe, reflechi] : kImperatifPronominal) {
          if (FinitPar(mot, suffixe)) {
            mot.resize(mot.size() - suffixe.size());
            f.reflechi = reflechi;
            if (f.reflechi == "te" && ElideDevant(mot, hAspire)) f.reflechi = "t'";
            break;
          }
        }
      }
      bool estCeQue = false;
      if (choix.Interrogative()) {
        std::string_view sujet = kPronomsSujets[static_cast<std::size_t>(rang)];
        if (feminin && rang == 3) sujet = "elle";
        if (feminin && rang == 6) sujet = "elles";
        if (rang == 1 && temps == Temps::PresentIndicatif) {
          // The passive inverts a form of être: "suis-je aimé ?".
          const std::string_view inverse = choix.passif ? "suis" : duVerbe.jeInverse;
          if (inverse.empty()) {
            estCeQue = true;
          } else {
            mot = inverse;
          }
        }
        if (!estCeQue) {
          // eusse-je: the mute e of the inverted je is written é.
          if (rang == 1 && FinitPar(mot, "e")) {
            mot.pop_back();
            mot.append("é");
          }
          mot.append(rang == 3 && FinitParVoyelle(mot) ? "-t-" : "-").append(sujet);
          f.pronom.clear();
        } else {
          f.pronom.prepend(kEstCeQue);
        }
      }
      if (choix.Negative()) {
        if (FinitPar(f.pronom, "j'")) {
          f.pronom.pop_back();
          f.pronom.append("e");
        }
        Morceau& suivant = f.reflechi.empty() ? mot : f.reflechi;
        const bool elide = ElideDevant(suivant, hAspire && motDuVerbe && f.reflechi.empty());
        suivant.prepend(elide ? "n'" : "ne ");
        mot.append(" pas");
      }
      if (choix.Interrogative()) {
        (f.participe.empty() ? f.verbe : f.participe).append(" ?");
      }
    }
  }

  if (choix.Interrogative()) {
    sortie.disposition = DispositionRangs::PhraseEntiere;
  } else if (choix.Negative() || choix.passif) {
    sortie.disposition = DispositionRangs::Phrase;
  }
}

}  // namespace tempora
