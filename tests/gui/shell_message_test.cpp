// The message box F_MSG, the system box wrapper, the tests' answers to them and the error report.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "attente.h"
#include "boites_outils.h"
#include "bouton.h"
#include "commun.h"
#include "dessin.h"
#include "erreur.h"
#include "message.h"

using namespace tempora;

namespace {

// Runs `action` on the message box once it is on screen (from inside its modal loop).
// A box that is not F_MSG is closed so that a failing test cannot hang.
template <class Action>
void QuandLaBoiteEstOuverte(Action action, bool* vue = nullptr) {
  // A zero timer fires only when an event loop runs, so this must be called before the blocking
  // call that opens the box. The action then runs inside that box's loop. It is copied, but
  // whatever it captures by reference, and the target of `vue`, must live until the box has
  // closed.
  QTimer::singleShot(0, [action, vue] {
    auto* boite = qobject_cast<F_MSG*>(QApplication::activeModalWidget());
    // Written for a foreign box or no box too, so a caller that checks `vue` can tell a real F_MSG
    // from a fallback close.
    if (vue) *vue = boite != nullptr;
    if (boite)
      action(*boite);
    else if (QWidget* autre = QApplication::activeModalWidget())
      autre->close();
  });
}

// Blocks until the box is answered, so an action or an answer has to be prepared first. "Non" is
// present in both forms; `ouiNon` changes only the `question` option.
Reponse Question(bool ouiNon = false) {
  return AfficheMessage(
      kTitreProgramme, QStringLiteral("Continuer ?"),
      {.avecNon = true, .question = ouiNon, .alignement = Qt::AlignHCenter, .taille = 10});
}

// Closes the box as a user would from the keyboard.
void Ferme(F_MSG& boite, Reponse reponse) {
  // Escape has no effect on a box without "Non", so a box with OK alone has to be closed with
  // Reponse::Oui or its loop would go on.
  QTest::keyClick(&boite, reponse == Reponse::Oui ? Qt::Key_Return : Qt::Key_Escape);
}

}  // namespace

// Lets QVariant carry Reponse, which addColumn and QFETCH need for the "attendu" column. The macro
// has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(tempora::Reponse)

class MessageTest : public QObject {
  Q_OBJECT

 private slots:
  // The answer queue and the journal outlive a single test. Both are emptied before each function
  // and each data row, so that no answer or entry passes from one to the next.
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  // There is no Escape row for OK alone: that key would leave the box open and the row would never
  // end. okSeulIgnoreEchap covers it by sending Enter afterwards.
  void reponseSelonLaTouche_data() {
    QTest::addColumn<bool>("avecNon");
    QTest::addColumn<int>("geste");  // 0 Enter, 1 Escape, 2 mouse on OK, 3 mouse on Non
    QTest::addColumn<Reponse>("attendu");
    QTest::newRow("deux boutons/Entrée") << true << 0 << Reponse::Oui;
    QTest::newRow("deux boutons/Echap") << true << 1 << Reponse::Non;
    QTest::newRow("deux boutons/clic OK") << true << 2 << Reponse::Oui;
    QTest::newRow("deux boutons/clic Non") << true << 3 << Reponse::Non;
    QTest::newRow("OK seul/Entrée") << false << 0 << Reponse::Oui;
    QTest::newRow("OK seul/clic OK") << false << 2 << Reponse::Oui;
  }
  void reponseSelonLaTouche() {
    QFETCH(bool, avecNon);
    QFETCH(int, geste);
    QFETCH(Reponse, attendu);
    bool vue = false;
    QuandLaBoiteEstOuverte(
        [geste](F_MSG& boite) {
          switch (geste) {
            case 0:
              QTest::keyClick(&boite, Qt::Key_Return);
              break;
            case 1:
              QTest::keyClick(&boite, Qt::Key_Escape);
              break;
            case 2:
              // A press without a release: the box has to take its answer from the press alone.
              QTest::mousePress(boite.BoutonOK(), Qt::LeftButton);
              break;
            default:
              QTest::mousePress(boite.BoutonAnnule(), Qt::LeftButton);
              break;
          }
        },
        &vue);
    const Reponse reponse =
        AfficheMessage(kTitreProgramme, QStringLiteral("Texte"), {.avecNon = avecNon});
    // Checked before the answer, because a box of another type closed by the helper would also
    // give AfficheMessage something to return.
    QVERIFY(vue);
    QCOMPARE(reponse, attendu);
  }

  // Escape means nothing to a box without "Non": it stays open until Enter.
  void okSeulIgnoreEchap() {
    bool ouverteApresEchap = false;
    bool enfonce = false;
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      QTest::keyClick(&boite, Qt::Key_Escape);
      // Visible is not enough: a box that has accepted an answer may still be on screen but is
      // disabled, as the reading after Enter shows. Both together mean that Escape started
      // nothing.
      ouverteApresEchap = boite.isVisible() && boite.isEnabled();
      QTest::keyClick(&boite, Qt::Key_Return);
      // keyClick delivers the key before it returns, so this reads the short state between the
      // answer and the real closing, while the box still exists.
      enfonce = boite.BoutonOK()->AspectEnfonce() && !boite.isEnabled();
    });
    QCOMPARE(AfficheMessage(kTitreProgramme, QStringLiteral("Note"),
                            {.placement = PlacementMessage::CoinEcran}),
             Reponse::Oui);
    QVERIFY(ouverteApresEchap);
    QVERIFY(enfonce);  // drawn pressed and disabled while Minuterie1 runs
  }

  void dispositionDesBoutons() {
    QRect ok, non, texte;
    QSize boite2;
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      // The geometry is copied while the box is open and compared after AfficheMessage has
      // returned, since a failing check inside the action would leave the box without an answer.
      ok = boite.BoutonOK()->geometry();
      non = boite.BoutonAnnule()->geometry();
      texte = boite.Texte()->geometry();
      boite2 = boite.size();
      Ferme(boite, Reponse::Non);
    });
    AfficheMessage(QStringLiteral("Titre"), QStringLiteral("Texte"),
                   {.avecNon = true, .largeurTwips = 4500});
    QCOMPARE(boite2.width(), Px(4500) + Px(750));
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first row
    // below the text. A text at y 10 with height 20 has bottom 29, and the next row is 30.
    QCOMPARE(boite2.height(), texte.bottom() + 1 + Px(1300));
    QCOMPARE(non.x(), ok.width());                      // Non on the left
    // The two buttons mirror each other, each one button width from its edge. With a box of 350
    // and buttons of 60, Non covers 60 to 120 and OK starts at 230 and ends at 290, which leaves
    // 60 on the right.
    QCOMPARE(ok.x(), boite2.width() - 2 * ok.width());  // OK on the right
    QCOMPARE(ok.y(), texte.bottom() + 1 + Px(400));
    QCOMPARE(non.y(), ok.y());

    bool annuleCache = false;
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      // isHidden() reports that the button itself was hidden, whatever the state of the window
      // around it.
      annuleCache = boite.BoutonAnnule()->isHidden();
      ok = boite.BoutonOK()->geometry();
      texte = boite.Texte()->geometry();
      boite2 = boite.size();
      Ferme(boite, Reponse::Oui);
    });
    AfficheMessage(QStringLiteral("Titre"), QStringLiteral("Texte"),
                   {.placement = PlacementMessage::CoinEcran});
    QVERIFY(annuleCache);
    QCOMPARE(ok.x(), (boite2.width() - ok.width()) / 2);
    // No width is given for this box, and its text comes out 5355 twips wide.
    QCOMPARE(texte.width(), Px(5355));
  }

  // A longer text makes a taller box; line feeds and "<...>" are shown as they are.
  void texteBrutEtHauteur() {
    int hauteurCourte = 0, hauteurLongue = 0;
    QString texteAffiche;
    // Starts at a value the check refuses, so the test fails if the action never ran.
    Qt::TextFormat format = Qt::RichText;
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      hauteurCourte = boite.height();
      Ferme(boite, Reponse::Oui);
    });
    AfficheMessage(kTitreProgramme, QStringLiteral("Une ligne"));
    const QString texte =
        QStringLiteral("Appuyez sur <ENTREE>\n\nou sur <ECHAP>.\nTrois\nlignes de plus");
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      hauteurLongue = boite.height();
      texteAffiche = boite.Texte()->text();
      format = boite.Texte()->textFormat();
      Ferme(boite, Reponse::Oui);
    });
    AfficheMessage(kTitreProgramme, texte);
    QCOMPARE(texteAffiche, texte);
    QCOMPARE(format, Qt::PlainText);  // "<ENTREE>" must not be taken for markup
    // The second text has five lines, one of them empty, against one line in the first. The four
    // extra lines must add more than 40 pixels, which is over 10 each.
    QVERIFY(hauteurLongue > hauteurCourte + 40);
  }

  // When the title does not fit, the program's own title gives way to the shorter kNomProgramme,
  // while any other title is hidden. The last column is compared only for a visible title.
  void titreTropLarge_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("montre");
    QTest::newRow("titre du programme raccourci") << kTitreProgramme << true << kNomProgramme;
    QTest::newRow("autre titre caché")
        << QStringLiteral("Votre écran affiche plus de 256 couleurs ?") << false << QString();
  }
  void titreTropLarge() {
    QFETCH(QString, titre);
    QFETCH(bool, visible);
    QFETCH(QString, montre);
    // Starts as the opposite of what is expected, so a box that never opened cannot pass.
    bool vuVisible = !visible;
    QString vuTexte;
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      vuVisible = !boite.Titre()->isHidden();
      vuTexte = boite.Titre()->text();
      Ferme(boite, Reponse::Oui);
    });
    // 600 twips of text make a box narrower than either title.
    AfficheMessage(titre, QStringLiteral("x"), {.largeurTwips = 600});
    QCOMPARE(vuVisible, visible);
    if (visible) QCOMPARE(vuTexte, montre);
  }

  // A yes/no question says "Oui" and "Non"; a box with "Non" alone keeps "OK".
  void questionOuiNon() {
    QString legendeOK, legendeNon;
    double tailleTitre = 0;
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      legendeOK = boite.BoutonOK()->text();
      legendeNon = boite.BoutonAnnule()->text();
      tailleTitre = boite.Titre()->font().pointSizeF();
      Ferme(boite, Reponse::Oui);
    });
    QCOMPARE(Question(true), Reponse::Oui);
    QCOMPARE(legendeOK, QStringLiteral("Oui"));
    QCOMPARE(legendeNon, QStringLiteral("Non"));
    // The title keeps 8 points although Question asks for a `taille` of 10.
    QCOMPARE(tailleTitre, 8.0);
    QuandLaBoiteEstOuverte([&](F_MSG& boite) {
      legendeOK = boite.BoutonOK()->text();
      Ferme(boite, Reponse::Non);
    });
    QCOMPARE(Question(), Reponse::Non);
    QCOMPARE(legendeOK, QStringLiteral("OK"));
  }

  // Queued answers reach F_MSG and system boxes in order, and the journal keeps what was asked.
  void reponsesPreparees() {
    // One queue serves both kinds of box, and each box takes the answer at the front. The two
    // F_MSG boxes get Non then Oui, and the two system boxes get Oui then Non.
    RepondAuxBoites({Reponse::Non, Reponse::Oui, Reponse::Oui, Reponse::Non});
    QCOMPARE(Question(), Reponse::Non);
    QCOMPARE(Question(), Reponse::Oui);
    QCOMPARE(MessageSysteme(IconeSysteme::Question, kTitreProgramme,
                            QStringLiteral("Voulez-vous quitter le programme ?"), true),
             Reponse::Oui);
    QCOMPARE(
        MessageSysteme(IconeSysteme::Question, kTitreProgramme, QStringLiteral("Encore ?"), true),
        Reponse::Non);
    // An empty queue with four journal entries shows that each box used exactly one answer.
    QCOMPARE(ReponsesEnAttente(), 0u);
    QCOMPARE(JournalBoites().size(), 4u);
    // The journal is in opening order from index 0, so index 2 is the first system box.
    QCOMPARE(JournalBoites()[2].texte, QStringLiteral("Voulez-vous quitter le programme ?"));
    QVERIFY(JournalBoites()[2].systeme);
    QVERIFY(!JournalBoites()[0].systeme);
    QCOMPARE(JournalBoites()[0].titre, kTitreProgramme);
    QVERIFY(JournalBoites()[0].deuxBoutons);
  }

  // Over a box, the system's or the program's, the pointer is the normal one, even when the caller
  // was in a long step; the hourglass comes back when the box closes, and nothing more is left.
  void pointeurSurLesBoites_data() {
    QTest::addColumn<bool>("systeme");
    QTest::newRow("boîte du système") << true;
    QTest::newRow("boîte du programme") << false;
  }
  void pointeurSurLesBoites() {
    QFETCH(bool, systeme);
    // Held in an optional so that the hourglass can be dropped before the end of the function and
    // the cursor stack checked after it.
    std::optional<CurseurOccupe> occupe(std::in_place);
    std::optional<Qt::CursorShape> pendant;
    // Armed before the box opens. A box with a prepared answer must still run its modal loop long
    // enough for this probe to see it.
    QTimer::singleShot(0, [&pendant] {
      QWidget* boite = QApplication::activeModalWidget();
      // `pendant` stays empty without an override cursor, so the comparison requires an arrow set
      // on top of the hourglass and not just its absence.
      if ((qobject_cast<QMessageBox*>(boite) || qobject_cast<F_MSG*>(boite)) &&
          QGuiApplication::overrideCursor())
        pendant = QGuiApplication::overrideCursor()->shape();
    });
    RepondAuxBoites({Reponse::Oui});
    if (systeme) {
      MessageSysteme(IconeSysteme::Stop, QStringLiteral("Problème d'imprimante !"),
                     QStringLiteral("Vérifiez la bonne connection..."));
    } else {
      AfficheMessage(kTitreProgramme, QStringLiteral("Bravo !"));
    }
    QCOMPARE(pendant, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    // overrideCursor() returns null when nothing is stacked, so the pointer is tested before its
    // shape is read.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    occupe.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // Qt's own buttons and dialogs speak French, like the rest of the program.
  void dialoguesDeQtEnFrancais() {
    // Comes before the message box is built, because the captions of its standard buttons are
    // looked up in the installed translators.
    QVERIFY(InstalleTraductionsQt());
    QMessageBox boite(QMessageBox::NoIcon, kTitreProgramme, QString(),
                      QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(boite.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Enregistrer"));
  }

  void genreDeLErreur() {
    // Throws through the callable and classifies the error inside the handler. GenreErreurCourante
    // takes no argument and works on the exception being handled, so it cannot be called after the
    // catch block.
    const auto genre = [](auto lance) {
      try {
        lance();
      } catch (...) {
        return GenreErreurCourante();
      }
      return GenreErreur::Inattendue;
    };
    QCOMPARE(genre([] { throw std::bad_alloc(); }), GenreErreur::Memoire);
    QCOMPARE(genre([] { throw FichierIntrouvable("Note.wav"); }), GenreErreur::FichierIntrouvable);
    // The standard library's own "no such file" error must fall in the same class as
    // FichierIntrouvable.
    QCOMPARE(genre([] {
               throw std::filesystem::filesystem_error(
                   "x", std::make_error_code(std::errc::no_such_file_or_directory));
             }),
             GenreErreur::FichierIntrouvable);
    QCOMPARE(genre([] { throw ValeurProprieteInvalide("couleur"); }), GenreErreur::ValeurPropriete);
    QCOMPARE(genre([] { throw std::runtime_error("?"); }), GenreErreur::Inattendue);
    // A thrown value that does not derive from std::exception must be classified as well.
    QCOMPARE(genre([] { throw 42; }), GenreErreur::Inattendue);
  }

  // An empty message marks the kind of error that shows no box and lets the program go on. The
  // kind travels as an int, which needs no metatype declaration.
  void signaleErreur_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("message");
    QTest::newRow("mémoire")
        << int(GenreErreur::Memoire)
        << QStringLiteral(
               "Mémoire insuffisante, fermez d'autres applications pour continuer sans problème.");
    QTest::newRow("fichier")
        << int(GenreErreur::FichierIntrouvable)
        << QStringLiteral("Un fichier n'a pas été trouvé, veuillez réinstaller le programme.");
    QTest::newRow("inattendue") << int(GenreErreur::Inattendue)
                                << QStringLiteral(
                                       "Erreur inattendue !\nVeuillez réinstaller le programme.");
    QTest::newRow("valeur de propriété") << int(GenreErreur::ValeurPropriete) << QString();
  }
  void signaleErreur() {
    QFETCH(int, genre);
    QFETCH(QString, message);
    int fin = -1;
    // Replaces the end of the program, so the exit code is recorded and the test process goes on.
    // `fin` keeps -1 if the function is never called.
    DefinitFinProgramme([&fin](int code) { fin = code; });
    RepondAuxBoites({Reponse::Oui});
    SignaleErreur(static_cast<GenreErreur>(genre));
    // Put back before the checks, because a failing QCOMPARE returns at once and would leave a
    // handler holding a reference to the dead local `fin`.
    DefinitFinProgramme([](int code) { std::exit(code); });
    if (message.isEmpty()) {
      QVERIFY(JournalBoites().empty());
      QCOMPARE(fin, -1);  // the program goes on
      // No box opened, so the prepared answer is still in the queue and is dropped here.
      OublieReponses();
    } else {
      QCOMPARE(JournalBoites().size(), 1u);
      QCOMPARE(JournalBoites().back().titre, QStringLiteral("ERREUR"));
      QCOMPARE(JournalBoites().back().texte, message);
      QCOMPARE(fin, 1);
    }
  }
};

// Supplies main(), which creates the application and runs the private slots in the order of their
// declaration. A slot ending in _data fills the rows of the test with the same name.
QTEST_MAIN(MessageTest)
#include "shell_message_test.moc"
