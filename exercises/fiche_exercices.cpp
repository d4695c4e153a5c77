// Option 3: a worksheet of as many exercises as a page holds (the first one
// drawn, then more drawn alike), a line for the pupil's name and the date, the
// subjects written out and the verbs masked; then an answer key on a page of
// its own. Printed (or written as PDF) after its question.
#include "fiche_exercices.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

#include "attente.h"
#include "commun.h"
#include "hote_exercices.h"
#include "impression_verbe.h"
#include "imprimante.h"
#include "message.h"
#include "regles.h"
#include "serie.h"
#include "source_aleatoire.h"

namespace tempora {
namespace {

// Point sizes: the rows to complete, the exercise titles, the name line and the key.
constexpr double kTailleLignes = 16;
constexpr double kTailleTitre = 13;
constexpr double kTailleNom = 12;
constexpr double kTailleCorrige = 11;
// Draws tried for each further exercise of the sheet before the page is left as it is.
constexpr int kEssaisParExercice = 20;

// One exercise of the sheet, taken from the engine once drawn.
struct ExerciceDeFiche {
  QString verbe;
  int indiceTemps = 0;
  QString titreTemps;
  // For each person asked: the subject as written ("que j'", "nous ", "" in the
  // imperative) and the whole form.
  std::vector<std::pair<QString, QString>> lignes;
};

ExerciceDeFiche ExerciceDuMoteur(const Conjugaison& moteur) {
  ExerciceDeFiche exercice{QString::fromStdString(moteur.VerbeCourant),
                           moteur.IndiceTemps,
                           QString::fromStdString(moteur.TitreTemps),
                           {}};
  for (int personne = PersonneApres(moteur.IndiceTemps, 0); personne != 0;
       personne = PersonneApres(moteur.IndiceTemps, personne)) {
    const auto k = static_cast<std::size_t>(personne);
    const QString forme =
        QString::fromStdString(moteur.ReponsesExercice[k] + moteur.Terminaisons[k]);
    // The subject is what the form has before the verb itself.
    QString sujet;
    if (const Forme* rang = moteur.Valeur.Rang(personne)) {
      std::string reste;
      rang->AjouteTexte(reste, false);
      const QString verbe = QString::fromStdString(reste);
      if (forme.endsWith(verbe)) sujet = forme.left(forme.size() - verbe.size());
    }
    exercice.lignes.emplace_back(sujet, forme);
  }
  return exercice;
}

// The row to complete: the subject in full, the rest masked as the single-form
// rule masks it within the whole form.
QString LigneMasquee(const QString& sujet, const QString& forme) {
  return sujet + MasqueForme(forme).mid(MasqueForme(sujet).size());
}

QString EnCapitales(const std::string& texte) { return QString::fromStdString(texte).toUpper(); }

void PreparePdf(QPrinter& printer, const QString& chemin, const QString& verbe) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(chemin);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
  printer.setCreator(QStringLiteral("Tempora"));
  printer.setDocName(QStringLiteral("Exercice %1").arg(verbe));
}

// With no printer at all, the sheet can still go into a PDF file.
QString DemandeFichierPdf(QWidget* parent, const QString& verbe) {
  const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString chemin = QFileDialog::getSaveFileName(
      parent, QStringLiteral("Aucune imprimante : enregistrer l'exercice en PDF"),
      QDir(dossier).filePath(QStringLiteral("exercice %1.pdf").arg(verbe.toLower())),
      QStringLiteral("Document PDF (*.pdf)"));
  if (!chemin.isEmpty() &&
      QFileInfo(chemin).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
    chemin += QStringLiteral(".pdf");
  }
  return chemin;
}

// The worksheet job's view of the exercise screen: the wait strip and the
// failure messages are those of verb printing.
class FenetreFiche : public FenetreImpression {
 public:
  FenetreFiche(QWidget* parent, BandeAttente* attente) : m_parent(parent), m_attente(attente) {}
  QWidget* Parent() override { return m_parent; }
  BandeAttente* Attente() override { return m_attente; }

 private:
  QWidget* m_parent;
  BandeAttente* m_attente;
};

}  // namespace

FicheExercices::FicheExercices(HoteExercices& hote, EtatExercices& etat, SourceAleatoire& hasard,
                               QWidget* ecran, BandeAttente* attente)
    : m_hote(hote), m_etat(etat), m_hasard(hasard), m_ecran(ecran), m_attente(attente) {}

void FicheExercices::Imprime(const QString& police) {
  Conjugaison& moteur = m_hote.Moteur();
  const QString verbe = EnCapitales(moteur.VerbeCourant);
  if (AfficheMessage(
          QStringLiteral("Verbe ") + verbe, QStringLiteral("Impression de l'exercice ?"),
          {.avecNon = true, .alignement = Qt::AlignHCenter, .largeurTwips = 4000, .taille = 12}) !=
      Reponse::Oui) {
    Fin();
    return;
  }
  std::optional<CurseurOccupe> occupe(std::in_place);

  QPrinter printer(QPrinter::HighResolution);
  QString ligne;
  QString fichier = m_fichier;
  if (fichier.isEmpty()) {
    const QString nom = NomImprimanteParDefaut();
    if (!nom.isEmpty()) {
      printer.setPrinterName(nom);
      printer.setDocName(QStringLiteral("Exercice %1").arg(verbe));
      ligne = QStringLiteral("(sur imprimante %1)").arg(nom);
    } else {
      occupe.reset();
      fichier = DemandeFichierPdf(m_ecran->window(), verbe);
      if (fichier.isEmpty()) {
        Fin();
        return;
      }
      occupe.emplace();
    }
  }
  if (!fichier.isEmpty()) {
    PreparePdf(printer, fichier, verbe);
    ligne = QStringLiteral("(dans le fichier %1)").arg(QFileInfo(fichier).fileName());
  }

  FenetreFiche fenetre(m_ecran->window(), m_attente);
  fenetre.AffichePatience(QString::fromStdString(moteur.VerbeCourant), ligne);
  Imprimante imprimante(printer);
  FinDocument fin = FinDocument::RefuseeParLImprimante();
  if (imprimante.Commence()) {
    Ecrit(imprimante, police);
    fin = imprimante.Termine();
  }
  if (!fin) fenetre.SignaleProbleme(fin);
  Fin();
}

void FicheExercices::Ecrit(Imprimante& imprimante, const QString& police) {
  Conjugaison& moteur = m_hote.Moteur();
  if (police == QStringLiteral("Arial") || police == QStringLiteral("Times New Roman")) {
    imprimante.NomPolice(police);
  }
  const auto ligne = [&imprimante](const QString& texte) {
    imprimante.Ecrit(texte.toStdString());
    imprimante.FinLigne();
  };
  const auto ecritExercice = [&](const ExerciceDeFiche& exercice) {
    imprimante.Origine(500);
    imprimante.TaillePolice(kTailleTitre);
    imprimante.Gras(true);
    imprimante.Souligne(true);
    imprimante.LigneVide();
    ligne(QStringLiteral("Retrouver la conjugaison du verbe ") + exercice.verbe.toUpper());
    ligne(QStringLiteral("au ") + exercice.titreTemps);
    imprimante.Gras(false);
    imprimante.Souligne(false);
    imprimante.TaillePolice(kTailleLignes);
    for (const auto& [sujet, forme] : exercice.lignes) {
      imprimante.LigneVide();
      imprimante.PositionX(100);
      const std::string masque = LigneMasquee(sujet, forme).toStdString();
      // A long compound subjunctive would run off the page: that row alone is
      // written smaller, so that no letter to find is lost.
      const int place = imprimante.LargeurUtile() - 100;
      const int largeur = imprimante.LargeurTexte(masque);
      if (largeur > place) imprimante.TaillePolice(kTailleLignes * place / largeur);
      imprimante.Ecrit(masque);
      imprimante.TaillePolice(kTailleLignes);
      imprimante.FinLigne();
    }
  };

  imprimante.Origine(500);
  imprimante.PositionY(200);
  imprimante.TaillePolice(kTailleNom);
  ligne(
      QStringLiteral("Nom : ............................................    "
                     "Date : ........................"));

  std::vector<ExerciceDeFiche> exercices{ExerciceDuMoteur(moteur)};
  int haut = imprimante.PositionY();
  ecritExercice(exercices.front());
  // Every further exercise takes at most the room of a six-row one.
  int hauteur = imprimante.PositionY() - haut;
  if (exercices.front().lignes.size() < 6)
    hauteur = hauteur * 6 / static_cast<int>(exercices.front().lignes.size());
  const auto reponses = [this](Conjugaison& m) { return m_hote.ConstruitReponses(m); };
  while (imprimante.PositionY() + hauteur <= imprimante.HauteurUtile()) {
    std::optional<ExerciceDeFiche> suivant;
    for (int essai = 0; essai < kEssaisParExercice && !suivant; ++essai) {
      if (TireExercice(moteur, m_etat, m_hasard, reponses) != IssueTirage::Pret) break;
      ExerciceDeFiche tire = ExerciceDuMoteur(moteur);
      const bool deja =
          std::any_of(exercices.begin(), exercices.end(), [&](const ExerciceDeFiche& e) {
            return e.verbe == tire.verbe && e.indiceTemps == tire.indiceTemps;
          });
      if (!deja) suivant = std::move(tire);
    }
    if (!suivant) break;  // a chosen verb at a chosen tense: one exercise is all there is
    exercices.push_back(std::move(*suivant));
    ecritExercice(exercices.back());
  }

  // The key, on a page of its own, so that it can be kept back.
  imprimante.NouvellePage();
  imprimante.Origine(500);
  imprimante.PositionY(200);
  imprimante.TaillePolice(kTailleTitre);
  imprimante.Gras(true);
  imprimante.Souligne(true);
  ligne(QStringLiteral("Corrigé"));
  imprimante.Souligne(false);
  for (const ExerciceDeFiche& exercice : exercices) {
    imprimante.TaillePolice(kTailleCorrige);
    imprimante.Gras(true);
    imprimante.LigneVide();
    ligne(exercice.verbe.toUpper() + QStringLiteral(" au ") + exercice.titreTemps);
    imprimante.Gras(false);
    for (const auto& ligneCorrigee : exercice.lignes) {
      imprimante.PositionX(300);
      ligne(ligneCorrigee.second);
    }
  }
}

void FicheExercices::Fin() {
  m_attente->hide();
}

}  // namespace tempora
