// The Formes menu.
#include "menu_formes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "fenetre_principale.h"
#include "reglages.h"

namespace tempora::affichage {

// Builds the menu of sentence forms and keeps its check marks, the settings and the window's
// conjugation state in step. A click makes the constructor's lambda read the marks into a new
// ChoixFormes, which Choisit stores in both places before showing the tense again if a verb is on
// the page. RafraichitCoches works the other way, from the settings to the marks. It uses
// setChecked, which emits toggled but not triggered, so it does not set off Choisit again.
MenuFormes::MenuFormes(FenetrePrincipale& fenetre) : QObject(&fenetre), m_fenetre(fenetre) {
  m_menu = new QMenu(QStringLiteral(" Fo&rmes"), &fenetre);
  m_menu->setObjectName(QStringLiteral("menuFormes"));
  fenetre.InsereMenu(m_menu);

  const auto coche = [this](const QString& texte) {
    QAction* action = m_menu->addAction(texte);
    action->setCheckable(true);
    return action;
  };
  // Negative and interrogative together make the interro-negative.
  m_negative = coche(QStringLiteral("Forme &négative"));
  m_interrogative = coche(QStringLiteral("Forme &interrogative"));
  m_menu->addSeparator();
  m_feminin = coche(QStringLiteral("&Féminin"));
  m_passive = coche(QStringLiteral("Voix &passive"));
  m_menu->addSeparator();
  auto* auxiliaires = new QActionGroup(this);
  m_auxiliaires = {coche(QStringLiteral("Premier &auxiliaire nommé")),
                   coche(QStringLiteral("Auxiliaire a&voir")),
                   coche(QStringLiteral("Auxiliaire &être"))};
  for (QAction* action : m_auxiliaires) auxiliaires->addAction(action);
  m_menu->addSeparator();
  m_rectifiee = coche(QStringLiteral("&Orthographe rectifiée (1990)"));

  const auto lit = [this] {
    ChoixFormes formes;
    const bool negative = m_negative->isChecked();
    const bool interrogative = m_interrogative->isChecked();
    formes.phrase = negative && interrogative ? TypePhrase::InterroNegative
                    : negative                ? TypePhrase::Negative
                    : interrogative           ? TypePhrase::Interrogative
                                              : TypePhrase::Affirmative;
    formes.feminin = m_feminin->isChecked();
    formes.passif = m_passive->isChecked();
    formes.auxiliaire = m_auxiliaires[1]->isChecked()   ? ChoixAuxiliaire::Avoir
                        : m_auxiliaires[2]->isChecked() ? ChoixAuxiliaire::Etre
                                                        : ChoixAuxiliaire::Premier;
    formes.rectifiee = m_rectifiee->isChecked();
    Choisit(formes);
  };
  // This loop has to come after the last entry is added, since actions() returns only what the
  // menu holds at that moment.
  for (QAction* action : m_menu->actions()) connect(action, &QAction::triggered, this, lit);
  connect(m_menu, &QMenu::aboutToShow, this, &MenuFormes::RafraichitCoches);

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
  // The station is first moved to another tense, so that MontreTemps asks for a change and not for
  // the tense already chosen. With the present on display it goes to the imperfect and back; with
  // any other tense it goes through the present.
  etat.ChoisitTemps(temps == Temps::PresentIndicatif ? Temps::ImparfaitIndicatif
                                                     : Temps::PresentIndicatif);
  m_fenetre.MontreTemps(temps);
}

void MenuFormes::RafraichitCoches() {
  const ChoixFormes& formes = ReglagesCourants().Formes;
  m_negative->setChecked(formes.Negative());
  m_interrogative->setChecked(formes.Interrogative());
  m_feminin->setChecked(formes.feminin);
  m_passive->setChecked(formes.passif);
  // The enum value is compared with the position in the array, so ChoixAuxiliaire must keep the
  // order Premier 0, Avoir 1, Etre 2, the same pairing that the constructor's lambda uses.
  for (std::size_t i = 0; i < m_auxiliaires.size(); ++i) {
    m_auxiliaires[i]->setChecked(static_cast<std::size_t>(formes.auxiliaire) == i);
  }
  m_rectifiee->setChecked(formes.rectifiee);
}

}  // namespace tempora::affichage
