// The quick help of the book, of the exercises and of their set-up dialog.
#include "aide_exercices.h"

namespace tempora {
namespace {

// Holds the quick-help texts as constants and picks a title and body for the screen in use. AideDe
// looks first at whether the exercises are open and only then at the level, while AideReglages has
// a single answer. Both return a TexteAide with its own QString values, which share the constants'
// characters until one is modified, so a caller may change its copy freely.
const QString kTitreAideLivre = QStringLiteral("Comment utiliser ce logiciel...");
// The pieces are joined with nothing between them, so each one that breaks inside a sentence keeps
// its last blank; without it "conjugaison " and "des" would fuse. A single \n starts a new line
// and a doubled one leaves an empty line.
const QString kTexteAideLivre = QStringLiteral(
    "Une fois le programme démarré, vous allez pouvoir choisir, soit de découvrir la conjugaison "
    "des verbes, soit de tester vos connaissances dans ce domaine.\n"
    "Si vous choisissez la découverte, tapez le verbe dans l'emplacement désigné, puis appuyez "
    "sur \"Valider\"; vous pouvez aussi choisir le verbe dans la liste. Une fois le verbe "
    "affiché, vous pouvez utiliser les menus ou cliquer sur les options de temps proposées sur "
    "la page.\n"
    "Si vous désirez tester vos connaissances, choisissez le menu \"Exercice\" ou le bouton du "
    "même nom. Une autre \"fenêtre s'affiche\"... à vous de jouer.\n"
    "A chaque nouvelle \"fenêtre\" affichée, une aide contextuelle vous est proposée.\n"
    "\n"
    "Ouvrez l'Index de l'aide pour plus de détails.");

// One title serves the three levels; only the body below it changes.
const QString kTitreAideExercice = QStringLiteral("Comment réaliser cet exercice...");
// Also the fallback of AideDe, so it names the way out of both levels: "Nouveau", or "OK" in level
// 2.
const QString kTexteAideNiveau0 = QStringLiteral(
    "Vous pouvez redéfinir l'exercice, en cliquant sur le bouton \"Nouveau\" ou sur \"OK\" dans "
    "les exercices de niveau 2, ou alors choisir \"Retour\" pour quitter les exercices. ");
// The button names quoted in these texts are plain copies, tied to no widget: renaming a button
// means editing them here too.
const QString kTexteAideNiveau1 = QStringLiteral(
    "Vous devez retrouver la fin (terminaison) du verbe désigné grâce aux 3 propositions du bas "
    "de page : cliquez sur le bouton voulu.\n"
    "Lorsque l'exercice est fini, vous pouvez continuer en appuyant sur \"Nouveau\". Si vous ne "
    "connaissez pas le verbe, demandez \"Les réponses\".\n"
    "\n"
    "Vous pouvez redéfinir l'exercice, en cliquant du bouton droit de la souris sur \"Nouveau\", "
    "ou alors choisir \"Retour\" pour quitter les exercices. ");
// Follows the order of play: type the six forms, check with "OK", then go on with "Suite...",
// whose right click leads back to the choice of level.
const QString kTexteAideNiveau2 = QStringLiteral(
    "À vous de retrouver l'orthographe des verbes conjugués au temps indiqué. Cliquez sur le "
    "pronom et tapez au clavier le verbe conjugué selon les 6 différentes personnes.\n"
    "\n"
    "Cliquez sur \"OK\", avec le bouton gauche de la souris pour vérifier vos conjugaisons. Le "
    "corrigé apparaît : ce qui est en bleu était à la bonne place, ce qui est en rouge n'était "
    "pas juste... Cliquez sur \"Suite...\" pour travailler sur un autre verbe...\n"
    "\n"
    "Si vous voulez changer de niveau ou faire autre chose, cliquez du bouton droit sur "
    "\"Suite...\".");

const QString kTitreAideReglages = QStringLiteral("A quel temps conjuguer les verbes ?");

// Covers both levels and the printing option in one text, which is why AideReglages needs no
// level.
const QString kTexteAideReglages = QStringLiteral(
    "1. CHOIX DU NIVEAU \n"
    "\n"
    "- \"Niveau 1...\" vous propose de retrouver les terminaisons des verbes (sur l'un des 3 "
    "boutons en bas de page au centre).\n"
    "- \"Niveau 2...\" vous propose de réécrire les verbes conjugués selon le temps affiché.\n"
    "- \"Option 3...\" vous propose d'imprimer les verbes conjugués selon le temps affiché.\n"
    "\n"
    "2. CHOIX DU TEMPS\n"
    "\n"
    "- \"Temps choisi par l'ordinateur\" : celui-ci définira quel temps sera utilisé : à chaque "
    "exercice -> un temps différent.\n"
    "- \"Temps choisi par l'utilisateur\" : vous choisirez le temps identique à chaque exercice.\n"
    "\n"
    "2. CHOIX DU VERBE\n"
    "\n"
    "- \"Verbe choisi par l'ordinateur\" : celui-ci définira quel verbe sera utilisé : à chaque "
    "exercice -> un verbe différent.\n"
    "- \"Verbe choisi :\" vous propose de choisir le verbe dans la liste.\n"
    "Plusieurs verbes ne peuvent être abordés dans les exercices, des messages viendront vous "
    "le rappeler.\n"
    "\n"
    "Lorsque vos choix sont faits, appuyer sur \"OK\".\n"
    "Pour changer le temps ou le niveau, appuyer sur \"Nouveau\" avec le bouton droit de la "
    "souris.");

}  // namespace

TexteAide AideDe(bool exercicesOuverts, int niveau) {
  // `niveau` is ignored here: AideDe(false, 2) still gives the help of the book.
  if (!exercicesOuverts) return {kTitreAideLivre, kTexteAideLivre};
  switch (niveau) {
    case 1:
      return {kTitreAideExercice, kTexteAideNiveau1};
    case 2:
      return {kTitreAideExercice, kTexteAideNiveau2};
    // Takes 0, the set-up step, and any value other than 1 or 2, so that a caller always gets a
    // text to show: AideDe(true, 3) answers as AideDe(true, 0).
    default:
      return {kTitreAideExercice, kTexteAideNiveau0};
  }
}

TexteAide AideReglages() { return {kTitreAideReglages, kTexteAideReglages}; }

}  // namespace tempora
