// What the exercise tests share: a stand-in for the main window, a seeded exercise
// screen in it, and a way to answer its dialogs from inside their modal loops.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "bouton.h"
#include "conjugaison.h"
#include "dialogue_reglages.h"
#include "ecran_exercices.h"
#include "hote_exercices.h"
#include "message.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::essais {

// The main window's side of the exercise screen, recorded.
class HoteTest : public HoteExercices {
 public:
  Conjugaison moteur;
  QStringList verbesDeLaListe;  // what the verb list hands over, in order
  int listesOuvertes = 0;
  int livreCache = 0;
  int livreMontre = 0;
  bool reponsesImpossibles = false;  // stands for a tense at which no verb can be exercised

  Conjugaison& Moteur() override { return moteur; }
  bool ConstruitReponses(Conjugaison& m) override {
    return !reponsesImpossibles && HoteExercices::ConstruitReponses(m);
  }
  void CacheLivre() override { ++livreCache; }
  void MontreLivre() override { ++livreMontre; }
  QString ChoisitVerbe(QWidget*) override {
    ++listesOuvertes;
    return verbesDeLaListe.isEmpty() ? QStringLiteral("Aucun") : verbesDeLaListe.takeFirst();
  }
};

// What to answer in the set-up dialog.
struct Reglage {
  int niveau = 1;
  int temps = 0;  // the tense chosen in the list, or -1 for "Temps choisi par l'ordinateur"
  QString verbe;  // chosen in the verb list; empty: "Verbe choisi par l'ordinateur"
};

inline void Clique(F_Exercice& dialogue, int option) {
  QTest::mouseClick(&dialogue, Qt::LeftButton, {}, dialogue.CentreOption(option));
}

// Answers, as a user would, the dialogs the exercise screen opens: each one, once
// shown, gets its answer from inside its own modal loop. File dialogs are Qt's
// own (a setting users have too), so that they can be found and filled anywhere.
class Repondeur : public QObject {
 public:
  explicit Repondeur(QObject* parent = nullptr) : QObject(parent) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->installEventFilter(this);
  }

  // The set-up dialog; none: level 1, as it comes, confirmed.
  std::function<void(F_Exercice&)> reglages;
  // "Qui fait la série ?": the name typed, given the names offered; empty cancels.
  std::function<QString(const QStringList&)> eleve;
  // Typed at every "Code du maître" question; empty cancels it.
  QString codeMaitre = QStringLiteral("1234");
  // Chosen in a file dialog; empty cancels it.
  QString fichier;
  int codesDemandes = 0;
  int fichiersDemandes = 0;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Show &&
        (qobject_cast<F_Exercice*>(objet) || qobject_cast<QInputDialog*>(objet) ||
         qobject_cast<QFileDialog*>(objet))) {
      QPointer<QDialog> dialogue = static_cast<QDialog*>(objet);
      QTimer::singleShot(0, this, [this, dialogue] { Repond(dialogue); });
    }
    return false;
  }

 private:
  void Repond(const QPointer<QDialog>& dialogue) {
    if (!dialogue || !dialogue->isVisible()) return;
    if (QApplication::activeModalWidget() != dialogue) {  // a box over it is answered first
      QTimer::singleShot(10, this, [this, dialogue] { Repond(dialogue); });
      return;
    }
    if (auto* reglage = qobject_cast<F_Exercice*>(dialogue)) {
      if (reglages) {
        reglages(*reglage);
      } else {
        Clique(*reglage, F_Exercice::kNiveau1);
        reglage->Confirme();
      }
    } else if (auto* question = qobject_cast<QInputDialog*>(dialogue)) {
      QString reponse;
      if (question->windowTitle() == QStringLiteral("Code du maître")) {
        ++codesDemandes;
        reponse = codeMaitre;
      } else if (eleve) {
        reponse = eleve(question->comboBoxItems());
      }
      Remplit(*question, reponse);
    } else if (auto* choix = qobject_cast<QFileDialog*>(dialogue)) {
      ++fichiersDemandes;
      if (fichier.isEmpty()) {
        choix->reject();
      } else {
        choix->selectFile(fichier);
        static_cast<QDialog*>(choix)->accept();  // what its Open or Save button does
      }
    }
  }

  static void Remplit(QInputDialog& question, const QString& reponse) {
    if (reponse.isEmpty()) {
      question.reject();
      return;
    }
    auto* ligne = question.findChild<QLineEdit*>();
    QVERIFY(ligne != nullptr);
    ligne->selectAll();
    ligne->insert(reponse);  // typed over what is offered (keyClicks knows no accents)
    auto* boutons = question.findChild<QDialogButtonBox*>();
    QVERIFY(boutons != nullptr);
    boutons->button(QDialogButtonBox::Ok)->click();
  }
};

// The window, the host and the screen of one test, seeded, sounds off.
class Classe {
 public:
  explicit Classe(std::uint64_t graine = 7) {
    ReglagesCourants().SonActive = 0;
    ReglagesCourants().NombreCouleurs = 65000;
    fenetre.setFixedSize(793, 553);
    ecran = std::make_unique<EcranExercices>(hote, &fenetre, graine);
    // The tests written for the whole-dictionary draw and immediate feedback
    // keep them; the tests of lists and of held pictures set their own.
    ReglagesSerie serie;
    serie.liste = ListeTirage::Dictionnaire;
    ecran->SetReglagesSerie(serie);
    ecran->SetDureeImages(0);
    // Nobody's name (the repondeur cancels the question): a series is not
    // kept unless a test names a pupil. The teacher is at the desk with the code.
    ecran->SetFichierRegistre(m_dossier.filePath(QStringLiteral("registre.sqlite")));
    repondeur.reglages = [this](F_Exercice& dialogue) {
      ++dialoguesOuverts;
      if (reglages.empty()) {
        // Nothing planned: the test is over; let the dialog go with level 1.
        Clique(dialogue, F_Exercice::kNiveau1);
        dialogue.Confirme();
        return;
      }
      const Reglage reglage = reglages.front();
      reglages.erase(reglages.begin());
      if (avantConfirmation) avantConfirmation(dialogue);
      Clique(dialogue, reglage.niveau);
      if (reglage.temps < 0) {
        Clique(dialogue, F_Exercice::kTempsOrdinateur);
      } else {
        dialogue.Temps()->setCurrentIndex(reglage.temps);
      }
      if (!reglage.verbe.isEmpty()) {
        hote.verbesDeLaListe.push_front(reglage.verbe);
        Clique(dialogue, F_Exercice::kVerbeChoisi);
        if (reglage.temps >= 0) dialogue.Temps()->setCurrentIndex(reglage.temps);
      }
      QTest::mouseClick(dialogue.BoutonOK(), Qt::LeftButton);
    };
    fenetre.show();
  }

  // Opens the exercise screen and answers its set-up dialog with `reglage`
  // (the set-ups already planned come after it).
  void Entre(const Reglage& reglage) {
    reglages.insert(reglages.begin(), reglage);
    ecran->EntreExercices();
  }

  const Conjugaison& Moteur() const { return hote.moteur; }
  QString Forme(int personne) const {
    const auto k = static_cast<std::size_t>(personne);
    return QString::fromStdString(hote.moteur.ReponsesExercice[k] + hote.moteur.Terminaisons[k]);
  }

  QTemporaryDir m_dossier;
  Repondeur repondeur;
  QWidget fenetre;
  HoteTest hote;
  std::unique_ptr<EcranExercices> ecran;
  std::vector<Reglage> reglages;
  std::function<void(F_Exercice&)> avantConfirmation;
  int dialoguesOuverts = 0;
};

// Stands in for the sound device: every sound played runs `pendant` while it
// "plays", so that a test sees the screen as the pupil does during the sound.
class LecteurEspion : public LecteurSon {
 public:
  explicit LecteurEspion(std::function<void(const QString&, ModeSon)> pendant)
      : m_pendant(std::move(pendant)) {}
  bool Joue(const QString& chemin, ModeSon mode) override {
    m_pendant(QFileInfo(chemin).fileName(), mode);
    return true;
  }
  bool EnCours() const override { return false; }

 private:
  std::function<void(const QString&, ModeSon)> m_pendant;
};

// Saves a picture of `widget` when TEMPORA_CAPTURES names a folder.
inline void Capture(QWidget& widget, const QString& nom) {
  const QString dossier = qEnvironmentVariable("TEMPORA_CAPTURES");
  if (dossier.isEmpty()) return;
  QDir().mkpath(dossier);
  widget.grab().save(QDir(dossier).filePath(nom + QStringLiteral(".png")));
}

}  // namespace tempora::essais
