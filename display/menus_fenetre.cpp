// The menu bar and the pop-up menu of the book.
#include "menus_fenetre.h"

#include <QMenu>
#include <QMenuBar>

namespace tempora::affichage {

// Fills the menu bar and the book's pop-up menu, and turns clicks on commands and tenses into the
// signals Demande and TempsDemande, leaving the work to whoever listens. Entries of the bar are
// kept in tables indexed by Commande and by Temps, so the enum values must stay within the array
// sizes. The other methods switch these entries on and off, show or hide them, or write their
// texts. The constructor starts with the book, tense, about and printing entries disabled, and the
// window enables them later.
MenusFenetre::MenusFenetre(QMenuBar* barre, QWidget* fenetre,
                           std::function<std::optional<Temps>()> tempsCourant)
    : QObject(fenetre), m_barre(barre), m_tempsCourant(std::move(tempsCourant)) {
  setObjectName(QStringLiteral("menusFenetre"));
  m_fichier = barre->addMenu(QStringLiteral(" &Fichier    "));
  m_fichier->setObjectName(QStringLiteral("menuFichier"));
  Nouvelle(m_fichier, QStringLiteral("Liste des verbes"), Commande::Liste,
           QKeySequence(Qt::CTRL | Qt::Key_L));
  Nouvelle(m_fichier, QStringLiteral("Imprimer le verbe"), Commande::Imprimer,
           QKeySequence(Qt::CTRL | Qt::Key_I));
  Nouvelle(m_fichier, QStringLiteral("Exercice"), Commande::Exercice,
           QKeySequence(Qt::CTRL | Qt::Key_E));
  m_fichier->addSeparator();
  Nouvelle(m_fichier, QStringLiteral("Quitter"), Commande::Quitter,
           QKeySequence(Qt::CTRL | Qt::Key_Q));

  m_options = barre->addMenu(QStringLiteral(" &Options"));
  m_options->setObjectName(QStringLiteral("menuOptions"));

  // The position in this list is the numeric value of a mood: the loop over kTemps uses
  // description.mode as the index into m_modes. Reordering the titles without the enum would put
  // tenses under the wrong mood.
  static constexpr std::array<const char16_t*, 4> kModes = {u" &Indicatif", u" I&mpératif",
                                                            u" &Conditionnel", u" &Subjonctif"};
  for (std::size_t m = 0; m < m_modes.size(); ++m) {
    m_modes[m] = barre->addMenu(QString::fromUtf16(kModes[m]));
    m_modes[m]->setObjectName(QStringLiteral("menuMode%1").arg(m));
    connect(m_modes[m], &QMenu::aboutToShow, this, &MenusFenetre::CocheTemps);
  }
  for (const DescriptionTemps& description : kTemps) {
    QMenu* menu = m_modes[static_cast<std::size_t>(description.mode)];
    QAction* action = menu->addAction(
        QString::fromUtf8(description.nom.data(), static_cast<qsizetype>(description.nom.size())));
    action->setCheckable(true);
    const Temps temps = description.temps;
    connect(action, &QAction::triggered, this, [this, temps] { emit TempsDemande(temps); });
    m_temps[static_cast<std::size_t>(temps)] = action;
  }
  ActiveTemps(false);

  m_aPropos = barre->addAction(QStringLiteral("A propos de..."));
  connect(m_aPropos, &QAction::triggered, this, [this] { emit Demande(Commande::APropos); });
  // This entry sits directly on the bar, where Nouvelle, which needs a menu, cannot create it, so
  // it is entered in the table by hand.
  m_entrees[static_cast<std::size_t>(Commande::APropos)] = m_aPropos;
  m_aPropos->setEnabled(false);

  m_aide = barre->addMenu(QStringLiteral(" &Aide"));
  m_aide->setObjectName(QStringLiteral("menuAide"));
  Nouvelle(m_aide, QStringLiteral("Aide rapide"), Commande::AideRapide, QKeySequence(Qt::Key_F1));
  Nouvelle(m_aide, QStringLiteral("Index de l'aide"), Commande::Aide,
           QKeySequence(Qt::CTRL | Qt::Key_A));
  m_aide->addSeparator();
  Nouvelle(m_aide, QStringLiteral("Configuration matérielle"), Commande::Configuration);

  m_retour = barre->addAction(QStringLiteral(" &Quitter l'exercice"));
  connect(m_retour, &QAction::triggered, this, [this] { emit Demande(Commande::RetourExercice); });
  m_entrees[static_cast<std::size_t>(Commande::RetourExercice)] = m_retour;
  m_retour->setVisible(false);

  // A menu closed with Esc leaves the keyboard to the menu bar, where typed letters open the
  // menus ("aimer" then Enter would open "Aide rapide"): the window takes it back.
  for (QAction* entree : barre->actions()) {
    // Plain entries of the bar, such as "A propos de...", have no menu and are passed over.
    if (QMenu* menu = entree->menu())
      connect(menu, &QMenu::aboutToHide, this, &MenusFenetre::MenuFerme, Qt::QueuedConnection);
  }
  ActiveLivre(false);
  CreeMenuDuLivre();
  // This must follow CreeMenuDuLivre, because it uses m_infos and m_imprimeLivre, which are null
  // until then.
  ActiveImpression(false);
}

QAction* MenusFenetre::Nouvelle(QMenu* menu, const QString& texte, Commande commande,
                                const QKeySequence& raccourci) {
  QAction* action = menu->addAction(texte);
  action->setShortcut(raccourci);
  connect(action, &QAction::triggered, this, [this, commande] { emit Demande(commande); });
  m_entrees[static_cast<std::size_t>(commande)] = action;
  return action;
}

void MenusFenetre::CreeMenuDuLivre() {
  m_livre = new QMenu(qobject_cast<QWidget*>(parent()));
  m_livre->setObjectName(QStringLiteral("menuLivre"));
  m_infos = m_livre->addMenu(QStringLiteral("Infos verbe"));
  for (QAction*& ligne : m_lignesInfos) ligne = m_infos->addAction(QString());
  m_livre->addSeparator();
  // These entries are not put in m_entrees, where the same command may already have its entry from
  // the bar. That is why the pop-up's printing entry has a member of its own.
  const auto entree = [this](const QString& texte, Commande commande) {
    QAction* action = m_livre->addAction(texte);
    connect(action, &QAction::triggered, this, [this, commande] { emit Demande(commande); });
    return action;
  };
  m_imprimeLivre = entree(QStringLiteral("Imprimer"), Commande::Imprimer);
  entree(QStringLiteral("Liste des verbes"), Commande::Liste);
  m_livre->addSeparator();
  entree(QStringLiteral("Définir les sons"), Commande::Sons);
  entree(QStringLiteral("Index de l'aide"), Commande::Aide);
  m_livre->addSeparator();
  entree(QStringLiteral("Quitter"), Commande::Quitter);
}

// Null for Commande::Sons, which has an entry in the pop-up menu only.
QAction* MenusFenetre::Entree(Commande commande) const {
  return m_entrees[static_cast<std::size_t>(commande)];
}

// Only the menus' own actions change. The entries inside keep their state, so printing that was
// off is still off when "Fichier" is enabled again.
void MenusFenetre::ActiveLivre(bool actif) {
  m_fichier->menuAction()->setEnabled(actif);
  m_options->menuAction()->setEnabled(actif);
}

void MenusFenetre::ActiveTemps(bool actifs) {
  for (QMenu* menu : m_modes) menu->menuAction()->setEnabled(actifs);
}

void MenusFenetre::ActiveAPropos(bool actif) { m_aPropos->setEnabled(actif); }

// The three printing entries change together, which lets ImpressionActive read the state back from
// one of them. The signal goes out on each call, even when the state stays the same.
void MenusFenetre::ActiveImpression(bool active) {
  Entree(Commande::Imprimer)->setEnabled(active);
  m_infos->menuAction()->setEnabled(active);
  m_imprimeLivre->setEnabled(active);
  emit ImpressionActivee(active);
}

bool MenusFenetre::ImpressionActive() const { return Entree(Commande::Imprimer)->isEnabled(); }

// Visibility is separate from the state set by ActiveLivre and ActiveAPropos: an entry they
// disabled comes back disabled after the exercise.
void MenusFenetre::ModeExercice(bool exercice) {
  m_fichier->menuAction()->setVisible(!exercice);
  m_options->menuAction()->setVisible(!exercice);
  m_aPropos->setVisible(!exercice);
  m_retour->setVisible(exercice);
}

void MenusFenetre::EcritInfos(const QString& verbe, const QString& titreTemps,
                              const QString& groupe, const QString& auxiliaire,
                              const QString& participe) {
  m_lignesInfos[0]->setText(QStringLiteral("Verbe    ***  ") + verbe + QStringLiteral("  ***"));
  m_lignesInfos[1]->setText(titreTemps.startsWith(QLatin1Char('I'))
                                ? QStringLiteral("conjugué à l'") + titreTemps
                                : QStringLiteral("conjugué au ") + titreTemps);
  m_lignesInfos[2]->setText(groupe);
  // The pop-up lines align their values by blanks.
  m_lignesInfos[3]->setText(QStringLiteral("Auxiliaire :      ") + auxiliaire);
  m_lignesInfos[4]->setText(QStringLiteral("Participe passé :  ") + participe);
}

void MenusFenetre::VideInfos() {
  // The five actions stay in the submenu with empty texts, ready for the next EcritInfos.
  for (QAction* ligne : m_lignesInfos) ligne->setText(QString());
}

void MenusFenetre::OuvreMenuLivre(const QPoint& global) { m_livre->popup(global); }

void MenusFenetre::InsereAvantTemps(QMenu* menu) {
  m_barre->insertMenu(m_modes[0]->menuAction(), menu);
  // A menu inserted here arrives after the constructor's loop over the bar, so it needs its own
  // connection to MenuFerme.
  connect(menu, &QMenu::aboutToHide, this, &MenusFenetre::MenuFerme, Qt::QueuedConnection);
}

void MenusFenetre::AjouteAFichier(QAction* action) {
  m_fichier->insertAction(Entree(Commande::Exercice), action);
}

void MenusFenetre::CocheTemps() {
  // The tense is asked for at each opening, which also corrects the mark that a click toggled by
  // itself. Without a current tense the optional equals no entry and all marks go. The function
  // given to the constructor must not be empty, or this call throws.
  const std::optional<Temps> courant = m_tempsCourant();
  for (const DescriptionTemps& description : kTemps) {
    m_temps[static_cast<std::size_t>(description.temps)]->setChecked(courant == description.temps);
  }
}

}  // namespace tempora::affichage
