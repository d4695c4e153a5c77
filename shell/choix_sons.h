// The sound chooser DialogueSons ("Sélection des sons pour..."): pick a WAV file for each event on the
// disks, test it, and keep the choices with OK. ChoixSons is the menu's entry point.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

#include "sons.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QTreeView;

namespace tempora {

class BoutonImage;

class DialogueSons : public QDialog {
  Q_OBJECT

 public:
  explicit DialogueSons(QWidget* parent = nullptr, const QPixmap& fond = {});

  // The controls, for the window's owner and tests.
  QComboBox* Sons() const { return m_sons; }
  QLabel* CheminSon() const { return m_cheminSon; }
  QLabel* FichierWav() const { return m_fichierWav; }
  QListView* Fichier1() const { return m_fichier1; }
  QTreeView* Repertoire1() const { return m_repertoire1; }
  QComboBox* Lecteur1() const { return m_lecteur1; }
  BoutonImage* BoutonTest() const { return m_test; }
  BoutonImage* BoutonOK() const { return m_ok; }
  BoutonImage* BoutonAide() const { return m_aide; }
  BoutonImage* BoutonAnnule() const { return m_annule; }

  const std::array<QString, kNombreSlots>& SonsProvisoires() const { return m_provisoires; }
  QString Repertoire() const { return m_repertoire; }  // path of the directory list
  void ChoisitRepertoire(const QString& dossier);      // as a change of the directory list
  void ChoisitFichier(const QString& nom);             // as a click on a file of the file list
  bool ChoisitLecteur(const QString& racine);  // as a change of drive; false when it was refused

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ChoisitEvenement(int position);
  void ActiveChoix(bool actif);  // the three lists, "Test" and "OK"
  void SetCheminSon(const QString& chemin);
  void Test();
  void Valide();
  void Aide();
  void RemplitLecteurs();
  void MontreLecteur(const QString& racine);
  // Scrolls the directory list to the current folder, unless the user has taken it in hand.
  void GardeRepertoireEnVue();

  QComboBox* m_sons;
  QLabel* m_cheminSon;
  QLabel* m_fichierWav;
  QListView* m_fichier1;
  QTreeView* m_repertoire1;
  QComboBox* m_lecteur1;
  BoutonImage* m_test;
  BoutonImage* m_ok;
  BoutonImage* m_aide;
  BoutonImage* m_annule;
  QFileSystemModel* m_fichiers;
  QFileSystemModel* m_dossiers;
  QPixmap m_fond;
  std::array<QString, kNombreSlots> m_provisoires;
  QString m_repertoire;
  QString m_cheminTeste;  // the file of the last "Test"
  int m_position = -1;  // list position of the current event; its slot is position + 1
  bool m_repertoireSuivi = true;
};

// True when the chooser's OK takes this path over: it ends in "WAV" (any case) and holds a
// separator.
bool CheminSonAcceptable(const QString& chemin);

// Menu "Sons par défaut": every slot back to its default path.
void ChoisitSonsParDefaut();

// Menu "Sons définis pas l'utilisateur" / pop-up "Définir les sons": opens the chooser modally.
// Returns true when it was closed by OK.
bool OuvreChoixSons(QWidget* parent = nullptr, const QPixmap& fond = {});

}  // namespace tempora
