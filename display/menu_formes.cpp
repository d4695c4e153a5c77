// The Formes menu.
#include "menu_formes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "fenetre_principale.h"
#include "reglages.h"

namespace tempora::affichage {

MenuFormes::MenuFormes(FenetrePrincipale& fenetre) : QObject(&fenetre), m_fenetre(fenetre) {
  M_Formes = new QMenu(QStringLiteral(" Fo&rmes"), &fenetre);
  M_Formes->setObjectName(QStringLiteral("M_Formes"));
  fenetre.InsereMenu(M_Formes);

  const auto coche = [this](const QString& texte) {
    QAction* action = M_Formes->addAction(texte);
    action->setCheckable(true);
    return action;
  };
  // Negative and interrogative together make the interro-negative.
  M_Negative = coche(QStringLiteral("Forme &négative"));
  M_Interrogative = coche(QStringLiteral("Forme &interrogative"));
  M_Formes->addSeparator();
  M_Feminin = coche(QStringLiteral("&Féminin"));
  M_Passive = coche(QStringLiteral("Voix &passive"));
  M_Formes->addSeparator();
  auto* auxiliaires = new QActionGroup(this);
  M_Auxiliaire = {coche(QStringLiteral("Premier &auxiliaire nommé")),
                  coche(QStringLiteral("Auxiliaire a&voir")),
                  coche(QStringLiteral("Auxiliaire &être"))};
  for (QAction* action : M_Auxiliaire) auxiliaires->addAction(action);
  M_Formes->addSeparator();
  M_Rectifiee = coche(QStringLiteral("&Orthographe rectifiée (1990)"));

  const auto lit = [this] {
    ChoixFormes formes;
    const bool negative = M_Negative->isChecked();
    const bool interrogative = M_Interrogative->isChecked();
    formes.phrase = negative && interrogative ? TypePhrase::InterroNegative
                    : negative                ? TypePhrase::Negative
                    : interrogative           ? TypePhrase::Interrogative
                                              : TypePhrase::Affirmative;
    formes.feminin = M_Feminin->isChecked();
    formes.passif = M_Passive->isChecked();
    formes.auxiliaire = M_Auxiliaire[1]->isChecked()   ? ChoixAuxiliaire::Avoir
                        : M_Auxiliaire[2]->isChecked() ? ChoixAuxiliaire::Etre
                                                       : ChoixAuxiliaire::Premier;
    formes.rectifiee = M_Rectifiee->isChecked();
    Choisit(formes);
  };
  for (QAction* action : M_Formes->actions()) connect(action, &QAction::triggered, this, lit);
  connect(M_Formes, &QMenu::aboutToShow, this, &MenuFormes::RafraichitCoches);

  m_fenetre.Etat().Formes = ReglagesCourants().Formes;
  RafraichitCoches();
}

void MenuFormes::Choisit(const ChoixFormes& formes) {
  ReglagesCourants().Formes = formes;
  Conjugaison& etat = m_fenetre.Etat();
  etat.Formes = formes;
  RafraichitCoches();
  if (!m_fenetre.VerbeAffiche() || m_fenetre.ExerciceOuvert()) return;
  // The tense on display, conjugated again with its header and title.
  const Temps temps = TempsDIndice(etat.IndiceTemps);
  etat.ChoisitTemps(temps == Temps::PresentIndicatif ? Temps::ImparfaitIndicatif
                                                     : Temps::PresentIndicatif);
  m_fenetre.MontreTemps(temps);
}

void MenuFormes::RafraichitCoches() {
  const ChoixFormes& formes = ReglagesCourants().Formes;
  M_Negative->setChecked(formes.Negative());
  M_Interrogative->setChecked(formes.Interrogative());
  M_Feminin->setChecked(formes.feminin);
  M_Passive->setChecked(formes.passif);
  for (std::size_t i = 0; i < M_Auxiliaire.size(); ++i) {
    M_Auxiliaire[i]->setChecked(static_cast<std::size_t>(formes.auxiliaire) == i);
  }
  M_Rectifiee->setChecked(formes.rectifiee);
}

}  // namespace tempora::affichage
