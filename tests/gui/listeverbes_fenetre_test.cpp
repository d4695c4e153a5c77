// The verb-list window driven through its real lists, buttons and keys.
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>
#include <memory>

#include "boites_outils.h"
#include "bouton.h"
#include "liste_verbes.h"
#include "listverb.h"
#include "message.h"
#include "texte.h"

using namespace tempora;

namespace {

// Under which letter an entry belongs, worked out from its verb part with the
// accents of its initial dropped.
char LettreAttendue(std::string_view entree) {
  // Works on the verb without its pronoun, so "s'ébattre" is judged on "ébattre" and expected
  // under e.
  const std::string_view partie = PartieVerbe(entree);
  for (std::string_view accent : {"é", "ê"}) {
    // Accented letters take several bytes in UTF-8, so they are compared as prefixes; front()
    // would return only the first byte of "é", which is no letter.
    if (CommencePar(partie, accent)) return 'e';
  }
  if (CommencePar(partie, "ô")) return 'o';
  // Needs a non-empty verb part, as front() on an empty view is undefined.
  return partie.front();
}

QStringList Textes(const QListWidget& liste) {
  QStringList textes;
  for (int i = 0; i < liste.count(); ++i) textes << liste.item(i)->text();
  return textes;
}

void Clique(QListWidget& liste, int ligne) {
  QListWidgetItem* element = liste.item(ligne);
  // Scrolling comes first: visualItemRect() is relative to the visible area, so the centre of a
  // row further down would lie outside the viewport and the click would miss it.
  liste.scrollToItem(element);
  QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(element).center());
}

// Turns the letter into a row, 'a' giving 0 and 'c' giving 2. This holds because the letters run
// from a to z without a gap, which ouverture checks.
void CliqueLettre(LISTVERB& fenetre, char lettre) { Clique(*fenetre.Lettre(), lettre - 'a'); }

void CliqueVerbe(LISTVERB& fenetre, const QString& verbe) {
  const auto trouves = fenetre.AfficheVerbe()->findItems(verbe, Qt::MatchExactly);
  // On failure this leaves only the helper: the test is marked as failed, but the calling slot
  // carries on with its next line.
  QVERIFY2(!trouves.isEmpty(), qPrintable(verbe));
  Clique(*fenetre.AfficheVerbe(), fenetre.AfficheVerbe()->row(trouves.front()));
}

// The list counts as freed when its window is back to {0, 0} and its first text is empty. Both are
// checked, since either could be reset without the other.
bool Liberee(const ListeVerbes& liste) {
  return liste.Fenetre() == Plage{0, 0} && liste.Texte(0).empty();
}

}  // namespace

// One ListeVerbes serves every test and is lent to each window in turn, so it outlives them and
// can be inspected after a window has closed. It also means that a window may start with the list
// as the previous one left it, for example after the close box.
class FenetreListeTest : public QObject {
  Q_OBJECT

  ListeVerbes m_liste;

  // Waits until the window is really on screen, because the row positions used for clicks depend
  // on a finished layout. Returns null if that never happens, so each caller checks the pointer
  // before using it.
  std::unique_ptr<LISTVERB> Ouvre(ModeListe mode = ModeListe::Conjugaison) {
    auto fenetre = std::make_unique<LISTVERB>(mode, QPixmap(), nullptr, m_liste);
    fenetre->show();
    if (!QTest::qWaitForWindowExposed(fenetre.get())) return nullptr;
    return fenetre;
  }

 private slots:
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void ouverture() {
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Liste des verbes"));
    QStringList lettres;
    // Each letter is shown with a space before it, so the row text is " a" and not "a".
    for (char c = 'a'; c <= 'z'; ++c) lettres << QStringLiteral(" ") + QLatin1Char(c);
    QCOMPARE(Textes(*fenetre->Lettre()), lettres);
    QCOMPARE(fenetre->AfficheVerbe()->count(), 0);
    QVERIFY(!fenetre->BoutonOK()->isEnabled());
    QVERIFY(fenetre->BoutonAnnule()->isVisible());
  }

  // Every letter lists exactly its entries, in list order, "avérer" (422) never.
  void chaqueLettre_data() {
    QTest::addColumn<char>("lettre");
    for (char c = 'a'; c <= 'z'; ++c) QTest::newRow(QByteArray(1, c)) << c;
  }
  // The expected list is rebuilt from the raw entries with LettreAttendue, not with the window's
  // own matching rule, so an error in that rule cannot hide itself.
  void chaqueLettre() {
    QFETCH(char, lettre);
    QStringList attendus;
    for (int numero = 1; numero <= kNombreEntrees; ++numero) {
      const std::string_view entree = EntreeListe(numero);
      // Entry numbers start at 1. The out-of-order entry is left out whatever the letter, so it
      // may not turn up under a either.
      if (numero != kEntreeHorsOrdre && LettreAttendue(entree) == lettre) {
        attendus << QString::fromUtf8(entree.data(), static_cast<qsizetype>(entree.size()));
      }
    }
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, lettre);
    const QStringList verbes = Textes(*fenetre->AfficheVerbe());
    QCOMPARE(verbes, attendus);
    QVERIFY(!verbes.contains(QStringLiteral("avérer")));
  }

  void lettresParticulieres_data() {
    QTest::addColumn<char>("lettre");
    QTest::addColumn<QStringList>("dansCetOrdre");
    QTest::newRow("e: é, ê and s'é") << 'e'
        << QStringList{"ébahir", "s'ébattre", "écrire", "s'efforcer", "être", "exulter"};
    QTest::newRow("o: ô") << 'o' << QStringList{"ôter", "oublier"};
    QTest::newRow("b: se b") << 'b' << QStringList{"battre", "se bauger", "bavarder"};
    QTest::newRow("a: s'avérer") << 'a' << QStringList{"avenir", "s'avérer", "avertir"};
  }
  void lettresParticulieres() {
    QFETCH(char, lettre);
    QFETCH(QStringList, dansCetOrdre);
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, lettre);
    const QStringList verbes = Textes(*fenetre->AfficheVerbe());
    // Starting at -1 makes one comparison check both presence and order: a missing verb gives
    // indexOf() -1, and -1 > -1 is false. The verbs need not be neighbours, only in increasing
    // positions.
    qsizetype precedent = -1;
    for (const QString& verbe : dansCetOrdre) {
      const qsizetype position = verbes.indexOf(verbe);
      QVERIFY2(position > precedent, qPrintable(verbe));
      precedent = position;
    }
  }

  // Enter does nothing before a verb was clicked; then it takes the verb and
  // frees the list.
  void entreeEtOK() {
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, 'a');
    // The key is sent to the list, which has the pupil's attention, and not to the dialog; the
    // window must react to it from there.
    QTest::keyClick(fenetre->AfficheVerbe(), Qt::Key_Return);
    QVERIFY(fenetre->isVisible());
    // The result is still without a value, which differs from an empty text.
    QVERIFY(!fenetre->Resultat());
    CliqueVerbe(*fenetre, QStringLiteral("aimer"));
    QVERIFY(fenetre->BoutonOK()->isEnabled());
    QTest::keyClick(fenetre->AfficheVerbe(), Qt::Key_Return);
    QVERIFY(!fenetre->isVisible());
    QCOMPARE(fenetre->result(), int(QDialog::Accepted));
    QCOMPARE(fenetre->Resultat(), std::optional<QString>(QStringLiteral("aimer")));
    QVERIFY(Liberee(m_liste));
  }

  // A double click (whose first click selects the verb) takes the verb.
  void doubleClic() {
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, 'b');
    QListWidget& verbes = *fenetre->AfficheVerbe();
    // value(0) gives null when nothing matches, where front() would be undefined; the next line
    // turns that into a plain failure.
    QListWidgetItem* element = verbes.findItems(QStringLiteral("se blottir"), Qt::MatchExactly).value(0);
    QVERIFY(element != nullptr);
    verbes.scrollToItem(element);
    const QPoint centre = verbes.visualItemRect(element).center();
    // The first click is sent separately so that the row is already selected when the double click
    // arrives.
    QTest::mouseClick(verbes.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(verbes.viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(!fenetre->isVisible());
    QCOMPARE(fenetre->Resultat(), std::optional<QString>(QStringLiteral("se blottir")));
  }

  // OK stays usable after another letter refilled the list: it then hands
  // over an empty text.
  void okSansVerbeChoisi() {
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, 'a');
    CliqueVerbe(*fenetre, QStringLiteral("aimer"));
    CliqueLettre(*fenetre, 'f');
    QVERIFY(fenetre->AfficheVerbe()->selectedItems().isEmpty());
    // A press without a release: the button acts as soon as it goes down.
    QTest::mousePress(fenetre->BoutonOK(), Qt::LeftButton);
    // An optional holding an empty text, not an empty optional. A caller must tell the two apart:
    // the first means OK without a verb, the second means cancelled.
    QCOMPARE(fenetre->Resultat(), std::optional<QString>(QString()));
  }

  // Annule and Esc give nothing back and free the list; the close box gives
  // nothing back and leaves the list as it is.
  void annulation_data() {
    QTest::addColumn<int>("geste");  // 0 Annule, 1 Esc, 2 close box
    QTest::newRow("Annule") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("case de fermeture") << 2;
  }
  void annulation() {
    QFETCH(int, geste);
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, 'c');
    // A verb is selected first, so the test shows that leaving this way drops a choice already
    // made.
    CliqueVerbe(*fenetre, QStringLiteral("chanter"));
    switch (geste) {
      case 0: QTest::mousePress(fenetre->BoutonAnnule(), Qt::LeftButton); break;
      case 1: QTest::keyClick(fenetre->AfficheVerbe(), Qt::Key_Escape); break;
      default: fenetre->close(); break;
    }
    QVERIFY(!fenetre->isVisible());
    QVERIFY(!fenetre->Resultat());
    QCOMPARE(Liberee(m_liste), geste != 2);
  }

  // In exercise mode there is no cancelling and pronominal verbs are refused.
  void modeExercice() {
    auto fenetre = Ouvre(ModeListe::Exercice);
    QVERIFY(fenetre);
    QVERIFY(!fenetre->BoutonAnnule()->isVisible());
    // Escape goes to the letter list and the window must stay open, since the exercise needs a
    // verb.
    QTest::keyClick(fenetre->Lettre(), Qt::Key_Escape);
    QVERIFY(fenetre->isVisible());

    CliqueLettre(*fenetre, 'a');
    CliqueVerbe(*fenetre, QStringLiteral("s'absenter"));
    // The answer is queued before the click because the refusal box is handled inside that click.
    RepondAuxBoites({Reponse::Oui});
    // The refusal is a text-only box.
    std::optional<QMessageBox::Icon> icone;
    // The click does not return while the modal box is up, so the icon is read by a timer set
    // beforehand, which fires in the box's own event loop. If no box appears, icone stays without
    // a value and the comparison below fails.
    QTimer::singleShot(0, [&icone] {
      if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        icone = boite->icon();
    });
    QTest::mouseClick(fenetre->BoutonOK(), Qt::LeftButton);
    QCOMPARE(icone, std::optional<QMessageBox::Icon>(QMessageBox::NoIcon));
    QVERIFY(fenetre->isVisible());
    QVERIFY(!fenetre->Resultat());
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().front().titre, QStringLiteral("Tempora"));
    QCOMPARE(JournalBoites().front().texte,
             QStringLiteral("Ne pas choisir un verbe à la forme pronominale (se ..., s'...) !"));
    // The button must look released again, or it would seem stuck down after the box closes.
    QVERIFY(!fenetre->BoutonOK()->AspectEnfonce());

    // The refusal leaves the window usable: another verb can be picked and accepted in the same
    // session.
    CliqueVerbe(*fenetre, QStringLiteral("absorber"));
    QTest::mousePress(fenetre->BoutonOK(), Qt::LeftButton);
    QCOMPARE(fenetre->Resultat(), std::optional<QString>(QStringLiteral("absorber")));
  }

  // In normal mode the same pronominal verb is taken.
  void pronominalEnModeNormal() {
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    CliqueLettre(*fenetre, 'a');
    CliqueVerbe(*fenetre, QStringLiteral("s'absenter"));
    QTest::mousePress(fenetre->BoutonOK(), Qt::LeftButton);
    QCOMPARE(fenetre->Resultat(), std::optional<QString>(QStringLiteral("s'absenter")));
    // An empty journal shows that the verb was taken without even a warning; the refusal belongs
    // to exercise mode alone.
    QVERIFY(JournalBoites().empty());
  }

  void aide() {
    auto fenetre = Ouvre();
    QVERIFY(fenetre);
    RepondAuxBoites({Reponse::Oui});
    QTest::mouseClick(fenetre->BoutonAide(), Qt::LeftButton);
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    const BoiteAffichee& boite = JournalBoites().front();
    QVERIFY(!boite.systeme);
    QVERIFY(!boite.deuxBoutons);
    QCOMPARE(boite.titre, QStringLiteral("Trouver le verbe désiré..."));
    const QStringList paragraphes = boite.texte.split(QStringLiteral("\n\n"));
    // Blank lines separate the paragraphs, so the split also checks the layout of the help text.
    QCOMPARE(paragraphes.size(), 4);
    QVERIFY(paragraphes[0].startsWith(QStringLiteral("Pour trouver le verbe désiré")));
    QVERIFY(paragraphes[3].endsWith(QStringLiteral("afficher ce message. ")));
    QVERIFY(fenetre->isVisible());
    QVERIFY(!fenetre->BoutonAide()->AspectEnfonce());
  }

  // The matching rule on its own, for initials the dictionary does not hold.
  void regle_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<char>("lettre");
    QTest::addColumn<bool>("listee");
    // Under e the pronoun "se " is not skipped, unlike "se h" under h below.
    QTest::newRow("se e is not under e") << "se eabc" << 'e' << false;
    QTest::newRow("s'ô under o") << "s'ôabc" << 'o' << true;
    QTest::newRow("é not under other letters") << "ébahir" << 'b' << false;
    QTest::newRow("se h under h") << "se hâter" << 'h' << true;
    // The comparison is case-sensitive: a capital A does not match 'a'.
    QTest::newRow("upper case never") << "Aimer" << 'a' << false;
  }
  void regle() {
    QFETCH(QString, entree);
    QFETCH(char, lettre);
    QFETCH(bool, listee);
    // toStdString() gives UTF-8, the encoding in which the rule compares accented initials.
    QCOMPARE(CorrespondALettre(entree.toStdString(), lettre), listee);
  }
};

QTEST_MAIN(FenetreListeTest)
#include "listeverbes_fenetre_test.moc"
