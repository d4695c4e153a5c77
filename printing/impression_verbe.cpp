// The verb sheet: its layout, and the print jobs that put it on paper or into a PDF file.
#include "impression_verbe.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <string>

#include "attente.h"
#include "commun.h"
#include "conjugaison.h"
#include "imprimante.h"
#include "message.h"
#include "sons.h"

namespace tempora {
namespace {

// Horizontal origins of the sheet, in twips from the left of the printable area.
constexpr int kOrigineTitre = 4000;
constexpr int kOrigineGauche = 500;
constexpr int kOrigineDroite = 6000;
constexpr int kHautTitre = 100;
// The printer's name on the wait strip, in twips from its top.
constexpr int kHautSecondeLigne = 500;

// One row of tense blocks: its top, the indicative tense on the left (none in
// the last row) and the tense on the right.
struct Rangee {
  int haut;
  std::optional<Temps> gauche;
  Temps droite;
};

// Rows are 1600 twips apart, except the 1500 between the passé composé and
// the plus-que-parfait.
constexpr Rangee kRangees[] = {
    {300, Temps::PresentIndicatif, Temps::PresentImperatif},
    {1900, Temps::ImparfaitIndicatif, Temps::PasseImperatif},
    {3500, Temps::PasseSimple, Temps::PresentConditionnel},
    {5100, Temps::FuturSimple, Temps::PasseConditionnel1},
    {6700, Temps::PasseCompose, Temps::PasseConditionnel2},
    {8200, Temps::PlusQueParfait, Temps::PresentSubjonctif},
    {9800, Temps::PasseAnterieur, Temps::ImparfaitSubjonctif},
    {11400, Temps::FuturAnterieur, Temps::PasseSubjonctif},
    {13000, std::nullopt, Temps::PlusQueParfaitSubjonctif},
};
static_assert(std::size(kRangees) == 9);

// A tense block: its heading and its lines. False when the engine gave up on the verb.
bool EcritBloc(Conjugaison& conjugaison, Imprimante& imprimante, FenetreImpression& fenetre,
               Temps temps) {
  fenetre.MarqueTemps(conjugaison, temps);
  // The chosen forms would run the title past its column: the sheet names them once.
  EcritTitreTemps(imprimante, TitreDuTemps(temps));
  const ResultatConjugaison resultat = conjugaison.ConjugueSur(imprimante, Support::Imprimante);
  return resultat == ResultatConjugaison::Ecrite;
}

QString EnCapitales(const std::string& texte) { return QString::fromStdString(texte).toUpper(); }

}  // namespace

// ---- Default window part ---------------------------------------------------

bool FenetreImpression::ConfirmeImpression(const QString& titre) {
  return AfficheMessage(titre, QString(),
                        {.avecNon = true, .alignement = Qt::AlignHCenter, .taille = 10}) ==
         Reponse::Oui;
}

void FenetreImpression::AffichePatience(const QString& verbe, const QString& secondeLigne) {
  BandeAttente* attente = Attente();
  if (attente == nullptr) return;
  attente->Patienter(true, verbe);
  attente->EcritLigne(secondeLigne, kHautSecondeLigne);
}

void FenetreImpression::CachePatience() {
  if (BandeAttente* attente = Attente()) attente->hide();
}

void FenetreImpression::MarqueTemps(Conjugaison& conjugaison, Temps temps) {
  conjugaison.ChoisitTemps(temps);
  JoueSon(SlotSon::ChangementTemps);
}

void FenetreImpression::AffichePresent(Conjugaison& conjugaison) {
  conjugaison.ChoisitTemps(Temps::PresentIndicatif);
  JoueSon(SlotSon::ChangementTemps);
}

void FenetreImpression::SignaleProblemeImprimante() {
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Stop, QStringLiteral("Problème d'imprimante !"),
                 QStringLiteral("Vérifiez la bonne connection et les paramètres de votre "
                                "imprimante puis réessayez..."),
                 false, Parent());
}

void FenetreImpression::SignaleProblemeFichier(const QString& chemin, const QString& raison) {
  JoueSon(SlotSon::MessageErreur);
  QString texte = QStringLiteral("Le fichier PDF n'a pas pu être enregistré :\n%1\n(%2).")
                      .arg(QDir::toNativeSeparators(chemin), raison);
  if (QFileInfo::exists(chemin)) {
    texte += QStringLiteral("\nLe fichier qui portait déjà ce nom n'a pas été modifié.");
  }
  MessageSysteme(IconeSysteme::Stop, QStringLiteral("Problème de fichier !"), texte, false,
                 Parent());
}

void FenetreImpression::SignaleProbleme(const FinDocument& fin) {
  if (fin.issue == FinDocument::Issue::ProblemeFichier) {
    SignaleProblemeFichier(fin.chemin, fin.raison);
  } else {
    SignaleProblemeImprimante();
  }
}

QWidget* FenetreImpression::Parent() { return nullptr; }

BandeAttente* FenetreImpression::Attente() { return nullptr; }

// ---- The sheet ---------------------------------------------------------------

void EcritTitreTemps(Imprimante& imprimante, const std::string& titre) {
  imprimante.TaillePolice(12);
  imprimante.LigneVide();
  imprimante.Souligne(true);
  imprimante.Ecrit(titre);
  imprimante.FinLigne();
  imprimante.Souligne(false);
  imprimante.TaillePolice(10);
}

QString TitreFeuille(const Conjugaison& conjugaison) {
  const EnteteVerbe entete = conjugaison.Entete();
  const std::string_view texteGroupe = TexteGroupe(entete.groupe);
  QString groupe = QString::fromUtf8(texteGroupe.data(), static_cast<qsizetype>(texteGroupe.size()));
  // The pronominal form of a plain entry says which verb it comes from, as the page does.
  if (!entete.pronominalDe.empty()) {
    groupe += QStringLiteral(", pronominal de « %1 »")
                  .arg(QString::fromStdString(entete.pronominalDe));
  }
  return QStringLiteral("%1 (%2)").arg(EnCapitales(conjugaison.VerbeCourant), groupe);
}

bool EcritFeuille(Conjugaison& conjugaison, Imprimante& imprimante, FenetreImpression& fenetre) {
  const std::string titre = TitreFeuille(conjugaison).toStdString();
  imprimante.TaillePolice(18);
  imprimante.Souligne(true);
  imprimante.Gras(true);
  int largeurTitre = imprimante.LargeurTexte(titre);
  imprimante.Gras(false);
  largeurTitre += imprimante.LargeurTexte("Verbe ");
  // A long verb moves the title left rather than past the edge of the sheet.
  imprimante.Origine(0);
  const int largeurFeuille = imprimante.LargeurUtile();
  imprimante.Origine(std::clamp(largeurFeuille - largeurTitre, 0, kOrigineTitre));
  imprimante.PositionX(0);
  imprimante.PositionY(kHautTitre);
  imprimante.Ecrit("Verbe ");
  imprimante.Gras(true);
  imprimante.Ecrit(titre);
  imprimante.FinLigne();
  imprimante.Souligne(false);
  imprimante.Gras(false);
  imprimante.LigneVide();

  imprimante.TaillePolice(10);
  for (const Rangee& rangee : kRangees) {
    // The left-column setting also runs before a right block that has no
    // left neighbour, so that it starts at the column's left edge.
    imprimante.PositionX(0);
    imprimante.Origine(kOrigineGauche);
    imprimante.PositionY(rangee.haut);
    if (rangee.gauche && !EcritBloc(conjugaison, imprimante, fenetre, *rangee.gauche)) {
      return false;
    }
    imprimante.PositionY(rangee.haut);
    imprimante.Origine(kOrigineDroite);
    if (!EcritBloc(conjugaison, imprimante, fenetre, rangee.droite)) return false;
  }
  // The forms shown, in the place the last row leaves free on the left.
  const std::string formes = TexteFormes(conjugaison.Formes);
  if (!formes.empty()) {
    const Rangee& derniere = kRangees[std::size(kRangees) - 1];
    imprimante.PositionX(0);
    imprimante.Origine(kOrigineGauche);
    imprimante.PositionY(derniere.haut);
    imprimante.TaillePolice(12);
    imprimante.LigneVide();
    imprimante.Souligne(true);
    imprimante.Ecrit("Formes");
    imprimante.FinLigne();
    imprimante.Souligne(false);
    imprimante.TaillePolice(10);
    std::string_view reste = formes;
    while (!reste.empty()) {
      const std::size_t virgule = reste.find(", ");
      imprimante.Ecrit(reste.substr(0, virgule));
      imprimante.FinLigne();
      reste = virgule == std::string_view::npos ? std::string_view() : reste.substr(virgule + 2);
    }
  }
  return true;
}

QString NomImprimanteParDefaut() {
  QString nom = QPrinterInfo::defaultPrinterName();
  if (nom.isEmpty()) {
    const QStringList noms = QPrinterInfo::availablePrinterNames();
    if (!noms.isEmpty()) nom = noms.first();
  }
  return nom;
}

// ---- The jobs ----------------------------------------------------------------

ImpressionVerbe::ImpressionVerbe(Conjugaison& conjugaison, FenetreImpression& fenetre)
    : m_conjugaison(conjugaison), m_fenetre(fenetre) {}

bool ImpressionVerbe::ImprimeVerbe() {
  const QString question =
      QStringLiteral("Impression du verbe %1 ?").arg(EnCapitales(m_conjugaison.VerbeCourant));
  if (!m_fenetre.ConfirmeImpression(question)) return false;
  const CurseurOccupe occupe;
  const QString nom = NomImprimanteParDefaut();
  if (nom.isEmpty()) return Echec(FinDocument::RefuseeParLImprimante());
  QPrinter printer(QPrinterInfo::printerInfo(nom), QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Verbe %1").arg(EnCapitales(m_conjugaison.VerbeCourant)));
  return Imprime(printer, QStringLiteral("(sur imprimante %1)").arg(nom));
}

bool ImpressionVerbe::ExportePdf() {
  const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString propose =
      QDir(dossier).filePath(QString::fromStdString(m_conjugaison.VerbeCourant) + ".pdf");
  QString chemin =
      QFileDialog::getSaveFileName(m_fenetre.Parent(), QStringLiteral("Exporter en PDF"), propose,
                                   QStringLiteral("Document PDF (*.pdf)"));
  if (chemin.isEmpty()) return false;
  if (QFileInfo(chemin).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
    chemin += QStringLiteral(".pdf");
  }
  return ExportePdfVers(chemin);
}

bool ImpressionVerbe::ExportePdfVers(const QString& chemin) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(chemin);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
  printer.setCreator(QStringLiteral("Tempora"));
  printer.setDocName(QStringLiteral("Verbe %1").arg(EnCapitales(m_conjugaison.VerbeCourant)));
  return ImprimeSur(printer,
                    QStringLiteral("(dans le fichier %1)").arg(QFileInfo(chemin).fileName()));
}

bool ImpressionVerbe::ImprimeSur(QPrinter& printer, const QString& ligneImprimante) {
  const CurseurOccupe occupe;
  return Imprime(printer, ligneImprimante);
}

bool ImpressionVerbe::Imprime(QPrinter& printer, const QString& ligneImprimante) {
  m_fenetre.AffichePatience(QString::fromStdString(m_conjugaison.VerbeCourant), ligneImprimante);
  Imprimante imprimante(printer);
  if (!imprimante.Commence()) return Echec(FinDocument::RefuseeParLImprimante());
  if (!EcritFeuille(m_conjugaison, imprimante, m_fenetre)) {
    // The engine gave up on the verb: drop the sheet without blaming the printer.
    imprimante.Abandonne();
    Nettoie();
    return false;
  }
  if (const FinDocument fin = imprimante.Termine(); !fin) return Echec(fin);
  Nettoie();
  return true;
}

bool ImpressionVerbe::Echec(const FinDocument& fin) {
  m_fenetre.SignaleProbleme(fin);
  Nettoie();
  return false;
}

void ImpressionVerbe::Nettoie() {
  m_fenetre.CachePatience();
  m_fenetre.AffichePresent(m_conjugaison);
}

}  // namespace tempora
