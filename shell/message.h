// The program's own message box F_MSG (AfficheMessage, answer in ReponseOui) and the system's
// standard message box (MessageSysteme); both are modal and can be answered from tests
// (RepondAuxBoites).
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <deque>
#include <vector>

class QLabel;

namespace tempora {

class BoutonImage;

// Answer of the last message box: 1 when closed by OK ("Oui") or Enter, 0 otherwise.
extern int ReponseOui;

inline const QString kAnnuleVisible = QStringLiteral("AnnuleVisible");
inline const QString kAnnuleNonVisible = QStringLiteral("AnnuleNonVisible");

enum PlacementMessage : int {
  kCentreEcran = 1,  // any other value: near the lower right corner of the screen
  kCoinEcran = 2,
};

enum AlignementMessage : int { kAGauche = 0, kADroite = 1, kAuCentre = 2 };

// Shows F_MSG and waits until it closes; returns ReponseOui. `mode` kAnnuleVisible adds the Non
// button; `largeurTwips` 0 keeps the design width 5355; `inutilise` is ignored; texts are plain,
// line feeds break lines.
int AfficheMessage(const QString& mode, int placement, const QString& titre, const QString& texte,
                   int alignement, int largeurTwips, int inutilise, int taille, QColor couleur);

// Makes the next box a yes/no question: bold "Oui" and "Non", title in size 8. Holds for one box
// only.
void PrepareQuestionOuiNon();

// Aucune: a text-only box, without any icon.
enum class IconeSysteme { Stop, Exclamation, Question, Information, Aucune };

// The system's standard message box: Yes/No buttons when `ouiNon`, OK alone otherwise.
// Returns true for Yes (or OK). Error messages are preceded by the error sound: the caller plays
// it. The hourglass, if on, gives way to the normal pointer while the box waits for its answer.
bool MessageSysteme(IconeSysteme icone, const QString& titre, const QString& texte,
                    bool ouiNon = false, QWidget* parent = nullptr);

// Test support. Queued answers go, in order, to the next boxes shown (F_MSG or system box): once
// the box is on screen its real button is pressed (Oui: OK/Oui/Yes; Non: Non/No).
enum class Reponse { Oui, Non };
void RepondAuxBoites(std::initializer_list<Reponse> reponses);
void OublieReponses();
std::size_t ReponsesEnAttente();

// The last boxes shown (at most 64, oldest first), for tests and diagnostics.
struct BoiteAffichee {
  QString titre;
  QString texte;
  bool systeme = false;
  bool deuxBoutons = false;
};
const std::deque<BoiteAffichee>& JournalBoites();
void EffaceJournalBoites();

// The message box window itself; use AfficheMessage rather than this class.
class F_MSG : public QDialog {
  Q_OBJECT

 public:
  explicit F_MSG(QWidget* parent = nullptr);

  // Lays out the box from AfficheMessage's arguments (steps 2 to 7).
  void Prepare(bool annuleVisible, int placement, const QString& titre, const QString& texte,
               int alignement, int largeurTwips, int taille, QColor couleur, bool questionOuiNon);

  BoutonImage* BoutonOK() const { return Bt_OK; }
  BoutonImage* BoutonAnnule() const { return Bt_Annule; }
  QLabel* Titre() const { return Et_Titre; }
  QLabel* Texte() const { return Et_Texte; }
  void Repond(Reponse reponse);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ValideMessage();
  void FermeMessage(BoutonImage* bouton);

  QLabel* Et_Titre;
  QLabel* Et_Texte;
  QLabel* I_Reponse;
  BoutonImage* Bt_OK;
  BoutonImage* Bt_Annule;
  QTimer Minuterie1;
  int m_basTexte = 0;  // b: bottom of the text, pixels
};

}  // namespace tempora
