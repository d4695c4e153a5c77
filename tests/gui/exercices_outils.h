// What the exercise tests share: a stand-in for the main window, a seeded exercise
// screen in it, and a way to answer the set-up dialog from inside its modal loop.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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

  Conjugaison& Moteur() override { return moteur; }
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
    // Nobody's name: a series is not kept unless a test names a pupil.
    ecran->SetChoixEleve([](QWidget*, const QStringList&) { return QString(); });
    ecran->SetFichierRegistre(m_dossier.filePath(QStringLiteral("registre.sqlite")));
    ecran->SetVerifieMaitre([](QWidget*) { return true; });  // the teacher is at the desk
    ecran->SetObservateurReglages([this](F_Exercice& dialogue) {
      ++dialoguesOuverts;
      if (reglages.empty()) {
        // Nothing planned: the test is over; let the dialog go with level 1.
        QTimer::singleShot(0, &dialogue, [&dialogue] {
          Clique(dialogue, F_Exercice::kNiveau1);
          dialogue.Confirme();
        });
        return;
      }
      const Reglage reglage = reglages.front();
      reglages.erase(reglages.begin());
      QTimer::singleShot(0, &dialogue, [this, &dialogue, reglage] {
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
      });
    });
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
