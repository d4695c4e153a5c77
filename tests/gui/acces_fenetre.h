// How the tests reach the main window's controls: by their type and object name, as a user's tools
// would.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "bouton.h"
#include "champ_verbe.h"
#include "fenetre_principale.h"
#include "infobulle.h"
#include "livre.h"
#include "menus_fenetre.h"
#include "page_ecran.h"
#include "panneau_temps.h"

namespace tempora::affichage::acces {

template <typename T>
T* Trouve(const QObject& parent, const char* nom = nullptr) {
  T* trouve = nom == nullptr ? parent.findChild<T*>() : parent.findChild<T*>(QLatin1String(nom));
  Q_ASSERT(trouve != nullptr);
  return trouve;
}

inline ChampVerbe* Champ(const QObject& f) { return Trouve<ChampVerbe>(f, "champVerbe"); }
inline PanneauTemps* Panneau(const QObject& f) { return Trouve<PanneauTemps>(f, "panneauTemps"); }
inline PageEcran* Page(const QObject& f) { return Trouve<PageEcran>(f, "page"); }
inline Livre* LeLivre(const QObject& f) { return Trouve<Livre>(f, "livre"); }
inline MenusFenetre* Menus(const QObject& f) { return Trouve<MenusFenetre>(f, "menusFenetre"); }
// "boutonEffacer", "boutonValider"...
inline BoutonImage* BoutonNomme(const QObject& f, const char* nom) {
  return Trouve<BoutonImage>(f, nom);
}
// The header's lines: "verbe", "groupe", "etoiles", "participe", "auxiliaire".
inline QLabel* Ligne(const QObject& f, const char* nom) {
  return Trouve<QLabel>(*Trouve<QWidget>(f, "enteteVerbe"), nom);
}
inline QPushButton* Ouvrir(const QObject& f) { return Trouve<QPushButton>(f, "ouvrir"); }
// The book's tooltip strip (the exercise screen has one of its own).
inline BandeInfo* Bulle(const QObject& f) {
  return LeLivre(f)->findChild<BandeInfo*>(QString(), Qt::FindDirectChildrenOnly);
}
inline CopiePage* Copie(const QObject& f, const char* nom) { return Trouve<CopiePage>(f, nom); }
inline QAction* Entree(const QObject& f, Commande commande) { return Menus(f)->Entree(commande); }
inline QAction* EntreeTemps(const QObject& f, int indice) {
  return Menus(f)->EntreeTemps(TempsDIndice(indice));
}
inline QMenu* MenuMode(const QObject& f, int mode) {
  return Trouve<QMenu>(f, QStringLiteral("menuMode%1").arg(mode).toLatin1().constData());
}
inline QMenu* Menu(const QObject& f, const char* nom) { return Trouve<QMenu>(f, nom); }
// A menu's entries, separators and submenus left out.
inline QList<QAction*> Entrees(const QMenu& menu) {
  QList<QAction*> entrees;
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator() && action->menu() == nullptr) entrees << action;
  }
  return entrees;
}
// The entry of `menu` that reads `texte`, its keyboard letter's "&" left out.
inline QAction* EntreeNommee(const QMenu& menu, const QString& texte) {
  for (QAction* action : Entrees(menu)) {
    if (QString(action->text()).remove(QLatin1Char('&')) == texte) return action;
  }
  qFatal("no entry \"%s\" in the menu \"%s\"", qPrintable(texte), qPrintable(menu.title()));
}
// The Options menu's entries ("Couleur 1", "Son activé"...) and its two submenus.
inline QAction* EntreeOptions(const QObject& f, const QString& texte) {
  return EntreeNommee(*Menus(f)->MenuOptions(), texte);
}
inline QMenu* MenuPolices(const QObject& f) { return Trouve<QMenu>(f, "menuPolices"); }
inline QMenu* MenuTailles(const QObject& f) { return Trouve<QMenu>(f, "menuTailles"); }
inline QList<QAction*> Polices(const QObject& f) { return Entrees(*MenuPolices(f)); }
inline QList<QAction*> Tailles(const QObject& f) { return Entrees(*MenuTailles(f)); }
// The Formes menu and its entries ("Forme négative", "Auxiliaire avoir"...).
inline QMenu* MenuDesFormes(const QObject& f) { return Trouve<QMenu>(f, "menuFormes"); }
inline QAction* EntreeFormes(const QObject& f, const QString& texte) {
  return EntreeNommee(*MenuDesFormes(f), texte);
}
// The verb's information lines of the pop-up menu.
inline QList<QAction*> Infos(const QObject& f) {
  return Menus(f)->MenuDuLivre()->actions().first()->menu()->actions();
}

inline QList<QMenu*> MenusModes(const QObject& f) {
  return {MenuMode(f, 0), MenuMode(f, 1), MenuMode(f, 2), MenuMode(f, 3)};
}
// An entry of the book's pop-up menu by its text ("Infos verbe", "Imprimer"...).
inline QAction* EntreeDuLivre(const QObject& f, const QString& texte) {
  for (QAction* action : Menus(f)->MenuDuLivre()->actions()) {
    if (action->text() == texte) return action;
  }
  Q_ASSERT(false);
  return nullptr;
}
// The index of the tense the panel marks, -1 for none.
inline int IndiceMarque(const QObject& f) {
  const std::optional<Temps> marque = Panneau(f)->TempsMarque();
  return marque ? Indice(*marque) : -1;
}

// Types `texte` into `cible` character by character, accented letters included.
inline void Tape(QWidget* cible, const QString& texte) {
  for (const QChar c : texte) {
    const QChar majuscule = c.toUpper();
    const int touche = majuscule.unicode() < 128 ? majuscule.unicode() : int(Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, cible, static_cast<Qt::Key>(touche), QString(c),
                        Qt::NoModifier);
  }
}

// The same, from a pointer.
inline ChampVerbe* Champ(const QObject* f) { return Champ(*f); }
inline PanneauTemps* Panneau(const QObject* f) { return Panneau(*f); }
inline PageEcran* Page(const QObject* f) { return Page(*f); }
inline Livre* LeLivre(const QObject* f) { return LeLivre(*f); }
inline MenusFenetre* Menus(const QObject* f) { return Menus(*f); }
inline BoutonImage* BoutonNomme(const QObject* f, const char* nom) { return BoutonNomme(*f, nom); }
inline QLabel* Ligne(const QObject* f, const char* nom) { return Ligne(*f, nom); }
inline QPushButton* Ouvrir(const QObject* f) { return Ouvrir(*f); }
inline BandeInfo* Bulle(const QObject* f) { return Bulle(*f); }

}  // namespace tempora::affichage::acces
