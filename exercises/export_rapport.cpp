// The report's rows and exports.
#include "export_rapport.h"

#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "courbe_progres.h"
#include "fichiers.h"

namespace tempora {
namespace {

// Flattens a register report into one list of rows, then renders those rows as CSV text or as an
// A4 PDF. LignesRapport alone decides which rows exist and in what order, so both exports agree. A
// row carries a success, a count of mistakes or both, and an absent value becomes an empty cell.
// The exports only build bytes in memory; EcritFichierEntier is the separate step that puts such
// bytes on disk.
QString Texte(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// Built on the first call and then shared. Naming the locale keeps the decimal comma whatever the
// language of the machine.
const QLocale& Francais() {
  static const QLocale francais(QLocale::French, QLocale::France);
  return francais;
}

// The apostrophe goes in before the quoting, so that it ends up inside the quotes: =A;B becomes
// "'=A;B".
QString ChampCsv(QString champ) {
  // A leading = + - @ would make a pupil's name a formula in the sheet.
  if (!champ.isEmpty() && QStringLiteral("=+-@").contains(champ.front())) {
    champ.prepend(QLatin1Char('\''));
  }
  if (champ.contains(QLatin1Char(';')) || champ.contains(QLatin1Char('"')) ||
      champ.contains(QLatin1Char('\n')) || champ.contains(QLatin1Char('\r'))) {
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too: a"b gives "a""b".
    champ.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    champ = QLatin1Char('"') + champ + QLatin1Char('"');
  }
  return champ;
}

// Zero is written "0"; only an absent count leaves the cell empty.
QString Nombre(std::optional<int> n) { return n ? QString::number(*n) : QString(); }

}  // namespace

QString TitreRapport(const RapportRegistre& rapport) {
  return rapport.eleve.isEmpty() ? QStringLiteral("Bilan de la classe")
                                 : QStringLiteral("Bilan de %1").arg(rapport.eleve);
}

QString TexteTaux(Reussite reussite) {
  // Also keeps the division below away from a zero total.
  if (reussite.total <= 0) return QStringLiteral("–");
  // 100.0 makes the whole computation floating point: 2 out of 3 gives 66,7, where integers would
  // give 66.
  return Francais().toString(100.0 * reussite.justes / reussite.total, 'f', 1) +
         QStringLiteral(" %");
}

std::vector<LigneRapport> LignesRapport(const RapportRegistre& rapport) {
  std::vector<LigneRapport> lignes;
  // This row is added even when nothing was done, so the list is never empty.
  lignes.push_back({QStringLiteral("Ensemble"),
                    rapport.eleve.isEmpty() ? QStringLiteral("la classe") : rapport.eleve,
                    rapport.ensemble, std::nullopt});
  for (const EleveRapport& eleve : rapport.parEleve) {
    lignes.push_back({QStringLiteral("Élève"), eleve.nom, eleve.reussite, std::nullopt});
  }
  for (int i = 0; i < kNombreTemps; ++i) {
    const Reussite reussite = rapport.parTemps[static_cast<std::size_t>(i)];
    if (reussite.total == 0) continue;
    lignes.push_back({QStringLiteral("Temps"),
                      QString::fromStdString(TitreDuTemps(TempsDIndice(i))), reussite,
                      std::nullopt});
  }
  // The position in parGroupe is also the GroupeVerbe value, so the array and the enumeration must
  // keep the same order.
  for (std::size_t g = 0; g < rapport.parGroupe.size(); ++g) {
    if (rapport.parGroupe[g].total == 0) continue;
    lignes.push_back({QStringLiteral("Groupe"), Texte(TexteGroupe(static_cast<GroupeVerbe>(g))),
                      rapport.parGroupe[g], std::nullopt});
  }
  // The report counts misses while a row shows successes, hence the subtraction: 2 misses in 5
  // tries give 3/5, with 2 in the mistakes column. These are the rows that fill both values.
  for (const VerbeManque& verbe : rapport.verbesManques) {
    lignes.push_back({QStringLiteral("Verbe manqué"), verbe.verbe,
                      Reussite{verbe.total - verbe.manques, verbe.total}, verbe.manques});
  }
  // Unlike tenses and groups, a kind of mistake with a count of zero keeps its row and shows 0.
  for (int g = 0; g < kNombreGenresErreur; ++g) {
    lignes.push_back({QStringLiteral("Erreur"), NomGenreErreur(static_cast<GenreErreur>(g)),
                      std::nullopt, rapport.erreursParGenre[static_cast<std::size_t>(g)]});
  }
  for (const JourRapport& jour : rapport.parJour) {
    lignes.push_back({QStringLiteral("Jour"), jour.jour.toString(QStringLiteral("dd/MM/yyyy")),
                      jour.reussite, std::nullopt});
  }
  return lignes;
}

// The title stands alone on the first line, then come the headings and the rows. Each row must
// yield six fields, two texts, three for success and one for mistakes, to stay under the six
// headings.
QByteArray RapportEnCsv(const RapportRegistre& rapport) {
  QStringList texte;
  texte << ChampCsv(TitreRapport(rapport));
  texte << QStringLiteral("Rubrique;Élément;Réussis;Exercices;Réussite (%);Erreurs");
  for (const LigneRapport& ligne : LignesRapport(rapport)) {
    QStringList champs{ChampCsv(ligne.rubrique), ChampCsv(ligne.element)};
    if (ligne.reussite) {
      champs << QString::number(ligne.reussite->justes) << QString::number(ligne.reussite->total)
             << (ligne.reussite->total > 0
                     ? Francais().toString(100.0 * ligne.reussite->justes / ligne.reussite->total,
                                           'f', 1)
                     : QString());
    } else {
      // Three empty fields hold the place of the success columns, so that the mistakes stay in the
      // sixth.
      champs << QString() << QString() << QString();
    }
    champs << Nombre(ligne.erreurs);
    texte << champs.join(QLatin1Char(';'));
  }
  // join puts line ends only between lines; the last one is added by hand.
  return QByteArray("\xEF\xBB\xBF") + texte.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QByteArray RapportEnPdf(const RapportRegistre& rapport) {
  QByteArray octets;
  QBuffer tampon(&octets);
  // The inner block makes the painter, then the writer, go out of scope before octets is returned,
  // since the end of the PDF is written only when they finish.
  tampon.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&tampon);
    pdf.setCreator(QStringLiteral("Tempora"));
    pdf.setTitle(TitreRapport(rapport));
    // Set before any size is read: the page width, the page height and the font metrics below are
    // all in dots at this resolution.
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter p(&pdf);
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSizeF(16);
    police.setBold(true);
    p.setFont(police);
    double y = 0;
    // Measures against the PDF device, not the screen, and reads the painter's current font at
    // each call. setFont must therefore come before the call that should see the new size.
    const auto hauteur = [&] { return QFontMetricsF(p.font(), &pdf).height(); };
    p.drawText(QRectF(0, y, page.width(), hauteur()), Qt::AlignLeft, TitreRapport(rapport));
    y += hauteur() * 1.5;
    police.setPointSizeF(10);
    police.setBold(false);
    p.setFont(police);
    p.drawText(QRectF(0, y, page.width(), hauteur()), Qt::AlignLeft,
               QStringLiteral("%1 exercices, %2 réussis (%3)")
                   .arg(rapport.ensemble.total)
                   .arg(rapport.ensemble.justes)
                   .arg(TexteTaux(rapport.ensemble)));
    y += hauteur() * 1.5;
    const double hauteurCourbe = page.height() / 4;
    DessineCourbe(p, QRectF(0, y, page.width(), hauteurCourbe), rapport.parJour);
    y += hauteurCourbe + hauteur();

    // Four columns: rubric, element, success, mistakes.
    const std::array<double, 4> colonnes = {0, 0.2, 0.65, 0.85};
    QString rubriquePrecedente;
    for (const LigneRapport& ligne : LignesRapport(rapport)) {
      // A row needs at most one and a half line heights, the gap before a new rubric included, so
      // room for two is enough. rubriquePrecedente survives the page break, so a rubric that
      // continues is not named again.
      if (y + 2 * hauteur() > page.height()) {
        pdf.newPage();
        y = 0;
      }
      // The rubric is named only on the first of its rows.
      const std::array<QString, 4> cases = {
          ligne.rubrique == rubriquePrecedente ? QString() : ligne.rubrique, ligne.element,
          ligne.reussite ? QStringLiteral("%1/%2  %3")
                               .arg(ligne.reussite->justes)
                               .arg(ligne.reussite->total)
                               .arg(TexteTaux(*ligne.reussite))
                         : QString(),
          ligne.erreurs ? QStringLiteral("%1 erreur(s)").arg(*ligne.erreurs) : QString()};
      // Must run before rubriquePrecedente is updated, or the gap between rubrics would vanish.
      if (ligne.rubrique != rubriquePrecedente) y += hauteur() / 2;
      rubriquePrecedente = ligne.rubrique;
      for (std::size_t c = 0; c < cases.size(); ++c) {
        // Columns are fractions of the width, each ending where the next begins: on a page 2000
        // wide, the second runs from 400 to 1300.
        const double gauche = colonnes[c] * page.width();
        const double droite =
            c + 1 < colonnes.size() ? colonnes[c + 1] * page.width() : page.width();
        // Long text is cut with an ellipsis half a line height short of the column's end, which
        // keeps neighbouring cells apart.
        p.drawText(QRectF(gauche, y, droite - gauche, hauteur()), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(p.font(), &pdf)
                       .elidedText(cases[c], Qt::ElideRight, droite - gauche - hauteur() / 2));
      }
      y += hauteur();
    }
  }
  return octets;
}

bool EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString* erreur) {
  RemplacementFichier fichier(chemin);
  // Each step runs only if the one before succeeded, and success needs all three. After a failure
  // the same object supplies the reason, so it must still be alive below.
  if (fichier.Ouvre() && fichier.Ecrit(contenu) && fichier.Termine()) return true;
  // A caller that needs no message may pass null.
  if (erreur != nullptr) {
    *erreur = QStringLiteral("Le fichier « %1 » n'a pas été enregistré (%2).")
                  .arg(QDir::toNativeSeparators(chemin), fichier.Raison());
  }
  return false;
}

}  // namespace tempora
