// Option 3: the worksheet of an exercise, printed (or written as PDF) after its
// question, then the set-up dialog again.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>

#include "attente.h"
#include "commun.h"
#include "ecran_exercices.h"
#include "hote_exercices.h"
#include "impression_verbe.h"
#include "imprimante.h"
#include "message.h"
#include "vue_niveau1.h"
#include "zone_reponses.h"
#include "regles.h"
#include "serie.h"

namespace tempora {
namespace {

// Point size of the six rows to complete.
constexpr double kTailleLignes = 20;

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

void EcranExercices::ImprimeExercice() {
  Conjugaison& moteur = m_hote.Moteur();
  const QString verbe = EnCapitales(moteur.VerbeCourant);
  if (AfficheMessage(
          QStringLiteral("Verbe ") + verbe, QStringLiteral("Impression de l'exercice ?"),
          {.avecNon = true, .alignement = Qt::AlignHCenter, .largeurTwips = 4000, .taille = 12}) !=
      Reponse::Oui) {
    FinImpression();
    return;
  }
  Sablier(1);

  QPrinter printer(QPrinter::HighResolution);
  QString ligne;
  QString fichier = m_fichierFiches;
  if (fichier.isEmpty()) {
    const QString nom = NomImprimanteParDefaut();
    if (!nom.isEmpty()) {
      printer.setPrinterName(nom);
      printer.setDocName(QStringLiteral("Exercice %1").arg(verbe));
      ligne = QStringLiteral("(sur imprimante %1)").arg(nom);
    } else {
      Sablier(0);
      fichier = DemandeFichierPdf(window(), verbe);
      if (fichier.isEmpty()) {
        FinImpression();
        return;
      }
      Sablier(1);
    }
  }
  if (!fichier.isEmpty()) {
    PreparePdf(printer, fichier, verbe);
    ligne = QStringLiteral("(dans le fichier %1)").arg(QFileInfo(fichier).fileName());
  }

  FenetreFiche fenetre(window(), m_attente);
  fenetre.AffichePatience(QString::fromStdString(moteur.VerbeCourant), ligne);
  Imprimante imprimante(printer);
  FinDocument fin = FinDocument::RefuseeParLImprimante();
  if (imprimante.Commence()) {
    EcritFiche(imprimante);
    fin = imprimante.Termine();
  }
  if (!fin) fenetre.SignaleProbleme(fin);
  FinImpression();
}

void EcranExercices::EcritFiche(Imprimante& imprimante) {
  const Conjugaison& moteur = m_hote.Moteur();
  const QString famille = m_niveau1->Zone()->font().family();
  if (famille == QStringLiteral("Arial") || famille == QStringLiteral("Times New Roman")) {
    imprimante.NomPolice(famille);
  }
  const auto ligne = [&imprimante](const QString& texte) {
    imprimante.Ecrit(texte.toStdString());
    imprimante.FinLigne();
  };
  imprimante.Origine(500);
  imprimante.PositionY(200);
  imprimante.LigneVide();
  imprimante.TaillePolice(16);
  imprimante.Gras(true);
  imprimante.Souligne(true);
  imprimante.LigneVide();
  ligne(QStringLiteral("Retrouver la conjugaison du verbe ") + EnCapitales(moteur.VerbeCourant));
  imprimante.LigneVide();
  ligne(QStringLiteral("au ") + QString::fromStdString(moteur.TitreTemps));

  imprimante.TaillePolice(kTailleLignes);
  imprimante.Souligne(false);
  // The imperative's three persons only: no empty rows on the sheet.
  for (int personne = PersonneApres(moteur.IndiceTemps, 0); personne != 0;
       personne = PersonneApres(moteur.IndiceTemps, personne)) {
    const auto k = static_cast<std::size_t>(personne);
    imprimante.Origine(500);
    imprimante.PositionX(100);
    for (int vide = 0; vide < 3; ++vide) imprimante.LigneVide();
    const std::string masque =
        MasqueForme(QString::fromStdString(moteur.ReponsesExercice[k] + moteur.Terminaisons[k]))
            .toStdString();
    // A long compound subjunctive would run off the page: that row alone is
    // written smaller, so that no letter to find is lost.
    const int place = imprimante.LargeurUtile() - 100;
    const int largeur = imprimante.LargeurTexte(masque);
    if (largeur > place) imprimante.TaillePolice(kTailleLignes * place / largeur);
    imprimante.Ecrit(masque);
    imprimante.TaillePolice(kTailleLignes);
    imprimante.FinLigne();
  }
}

void EcranExercices::FinImpression() {
  m_attente->hide();
  Sablier(0);
  // "Nouveau" with the right button, once this job has unwound: the set-up
  // dialog comes back and the next exercise is drawn.
  QTimer::singleShot(0, this, [this] {
    if (m_ouvert) Nouveau(Qt::RightButton);
  });
}

}  // namespace tempora
