// Level 2 without its widgets.
#include "modele_niveau2.h"

#include "alignement.h"
#include "serie.h"

namespace tempora {

// Holds one sheet through two states, being answered and corrected, with m_corrigee telling them
// apart. Commence opens the sheet, Corrige judges the boxes and switches the state, and OK reads
// that state to say what a button press leads to.
void ModeleNiveau2::Commence(QuestionExercice question) {
  m_question = std::move(question);
  m_corrigee = false;
  m_reponses.clear();
}

bool ModeleNiveau2::Demandee(int personne) const {
  return PersonneDemandee(m_question.indiceTemps, personne);
}

QString ModeleNiveau2::Preremplissage(int personne) const {
  if (!Demandee(personne)) return {};
  return tempora::Preremplissage(m_question.Forme(personne), personne,
                                 TempsImperatif(m_question.indiceTemps));
}

ModeleNiveau2::SuiteOK ModeleNiveau2::OK(bool boutonDroit) const {
  if (m_corrigee) return boutonDroit ? SuiteOK::QuitteNiveau : SuiteOK::Suivant;
  return boutonDroit ? SuiteOK::Refuse : SuiteOK::Corrige;
}

std::array<QString, 7> ModeleNiveau2::Range(std::array<QString, 7> cases) {
  // Only box 1 gets RangeJe, and before the general tidying; slot 0 passes through untouched.
  cases[1] = RangeJe(cases[1]);
  for (std::size_t k = 1; k <= 6; ++k) cases[k] = RangeReponse(cases[k]);
  return cases;
}

std::vector<ModeleNiveau2::LigneCorrigee> ModeleNiveau2::Corrige(
    const std::array<QString, 7>& cases) {
  std::vector<LigneCorrigee> lignes;
  // Correcting again replaces the earlier answers instead of adding to them. The boxes are judged
  // as given, so they must have gone through Range first.
  m_reponses.clear();
  for (int k = m_question.PersonneApres(0); k != 0; k = m_question.PersonneApres(k)) {
    const QString& saisie = cases[static_cast<std::size_t>(k)];
    LigneCorrigee ligne{k, m_question.Juge(k, saisie),
                        LettresAlignees(saisie, m_question.Forme(k))};
    m_reponses.push_back(ligne.reponse);
    lignes.push_back(std::move(ligne));
  }
  m_corrigee = true;
  return lignes;
}

std::vector<ReponseDonnee> ModeleNiveau2::Reponses() const { return m_reponses; }

}  // namespace tempora
