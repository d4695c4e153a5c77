// Level 1 without its widgets.
#include "modele_niveau1.h"

#include <algorithm>

#include "regles.h"

namespace tempora {

// Runs an exercise one person at a time: Commence loads the question, PersonneSuivante moves on
// and draws three endings, Choisit judges a pick. While m_personne is 0 nobody is asked, and once
// m_repondu is set choices are ignored.
void ModeleNiveau1::Commence(QuestionExercice question) {
  m_question = std::move(question);
  m_personne = 0;
  m_repondu = false;
  m_propositions = {};
  m_reponses.clear();
}

bool ModeleNiveau1::PersonneSuivante(const std::function<int()>& arrangement) {
  const int suivante = m_question.PersonneApres(m_personne);
  if (suivante == 0) {
    m_repondu = true;
    return false;
  }
  m_personne = suivante;
  m_propositions = PropositionsDistinctes(m_question.Terminaison(m_personne), arrangement());
  return true;
}

ModeleNiveau1::Verdict ModeleNiveau1::Choisit(int i) {
  if (m_repondu || m_personne == 0) return Verdict::Ignore;
  const QString essai = Essai(i);
  const bool dejaEssayee = std::any_of(m_reponses.begin(), m_reponses.end(),
                                       [this](const ReponseDonnee& r) { return r.personne == m_personne; });
  // A wrong pick followed by the right one returns Juste, but the stored answer stays the wrong
  // first try.
  if (!dejaEssayee) m_reponses.push_back(m_question.Juge(m_personne, essai));
  return essai == m_question.Forme(m_personne) ? Verdict::Juste : Verdict::Fausse;
}

std::vector<ReponseDonnee> ModeleNiveau1::Reponses() const {
  std::vector<ReponseDonnee> reponses;
  // Walks the question's persons, not m_reponses, so a person never tried still gets a row, judged
  // on an empty string.
  for (int k = m_question.PersonneApres(0); k != 0; k = m_question.PersonneApres(k)) {
    const auto donnee = std::find_if(m_reponses.begin(), m_reponses.end(),
                                     [k](const ReponseDonnee& r) { return r.personne == k; });
    reponses.push_back(donnee != m_reponses.end() ? *donnee : m_question.Juge(k, QString()));
  }
  return reponses;
}

}  // namespace tempora
