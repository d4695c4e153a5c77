// Answers the program's message boxes from tests and records what they said.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <initializer_list>

#include "bouton.h"
#include "message.h"

namespace tempora {

struct BoiteAffichee {
  QString titre;
  QString texte;
  bool systeme = false;
  bool deuxBoutons = false;
};

namespace essai_boites {

// Watches every window shown by the application: each message box is recorded and, when an
// answer is queued, answered through its own buttons once its modal loop runs.
class Observateur : public QObject {
 public:
  static void Installe() { Instance(); }

  static Observateur& Instance() {
    static Observateur* observateur = [] {
      auto* o = new Observateur(qApp);
      qApp->installEventFilter(o);
      return o;
    }();
    return *observateur;
  }

  std::deque<Reponse> file;
  std::deque<BoiteAffichee> journal;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Show) return false;
    auto* programme = qobject_cast<BoiteMessage*>(objet);
    auto* systeme = qobject_cast<QMessageBox*>(objet);
    if (!programme && !systeme) return false;
    if (programme)
      Note({programme->windowTitle(), programme->Texte()->text(), false,
            !programme->BoutonAnnule()->isHidden()});
    else
      Note({systeme->windowTitle(), systeme->text(), true,
            systeme->button(QMessageBox::No) != nullptr});
    if (!file.empty()) {
      const Reponse reponse = file.front();
      file.pop_front();
      QTimer::singleShot(0, static_cast<QWidget*>(objet),
                         [reponse] { RepondALaBoiteOuverte(reponse); });
    }
    return false;
  }

 private:
  using QObject::QObject;

  void Note(BoiteAffichee boite) {
    journal.push_back(std::move(boite));
    while (journal.size() > 64) journal.pop_front();
  }

  // Presses the answer's button of the box on top, as a user would.
  static void RepondALaBoiteOuverte(Reponse reponse) {
    QWidget* ouverte = QApplication::activeModalWidget();
    if (auto* boite = qobject_cast<BoiteMessage*>(ouverte)) {
      QWidget* bouton = boite->BoutonOK();
      if (reponse == Reponse::Non) {
        if (boite->BoutonAnnule()->isHidden())
          qWarning(
              "Réponse de test « Non » à une boîte sans bouton Non : la boîte est fermée par OK.");
        else
          bouton = boite->BoutonAnnule();
      }
      QTest::mousePress(bouton, Qt::LeftButton);  // the box's buttons act on mouse-down
    } else if (auto* boite = qobject_cast<QMessageBox*>(ouverte)) {
      QAbstractButton* bouton = reponse == Reponse::Oui ? (boite->button(QMessageBox::Yes)
                                                               ? boite->button(QMessageBox::Yes)
                                                               : boite->button(QMessageBox::Ok))
                                                        : boite->button(QMessageBox::No);
      if (!bouton) {
        qWarning(
            "Réponse de test sans bouton correspondant : la boîte est fermée par son seul bouton.");
        bouton = boite->buttons().value(0);
      }
      if (bouton) bouton->click();
    } else {
      qWarning("Réponse de test sans boîte de message ouverte.");
    }
  }
};

}  // namespace essai_boites

// Queued answers go, in order, to the next boxes shown.
inline void RepondAuxBoites(std::initializer_list<Reponse> reponses) {
  for (Reponse r : reponses) essai_boites::Observateur::Instance().file.push_back(r);
}
inline void OublieReponses() { essai_boites::Observateur::Instance().file.clear(); }
inline std::size_t ReponsesEnAttente() { return essai_boites::Observateur::Instance().file.size(); }

// The last boxes shown (at most 64, oldest first), once any of these helpers has been called.
inline const std::deque<BoiteAffichee>& JournalBoites() {
  return essai_boites::Observateur::Instance().journal;
}
inline void EffaceJournalBoites() { essai_boites::Observateur::Instance().journal.clear(); }

}  // namespace tempora

// Watching from the application's start, so that the journal also holds boxes answered by hand.
inline void InstalleObservateurBoites() { tempora::essai_boites::Observateur::Installe(); }
Q_COREAPP_STARTUP_FUNCTION(InstalleObservateurBoites)
