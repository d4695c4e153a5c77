// tempora-rend-icone: renders the program's SVG icon into the PNG sizes of the hicolor theme.
// Usage: tempora-rend-icone ICONE.svg DOSSIER TAILLE... writes DOSSIER/NxN/apps/tempora.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  // Fonts (the icon's letter) need a GUI application; the build machine may have no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 4) {
    std::fputs("Usage : tempora-rend-icone ICONE.svg DOSSIER TAILLE...\n", stderr);
    return 2;
  }
  QSvgRenderer rendu(arguments[1]);
  if (!rendu.isValid()) {
    std::fprintf(stderr, "tempora-rend-icone : %s n'est pas un SVG lisible\n",
                 qPrintable(arguments[1]));
    return 1;
  }
  for (qsizetype i = 3; i < arguments.size(); ++i) {
    bool nombre = false;
    const int taille = arguments[i].toInt(&nombre);
    if (!nombre || taille < 1 || taille > 1024) {
      std::fprintf(stderr, "tempora-rend-icone : taille invalide : %s\n", qPrintable(arguments[i]));
      return 2;
    }
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter peintre(&image);
      peintre.setRenderHint(QPainter::Antialiasing);
      peintre.setRenderHint(QPainter::TextAntialiasing);
      rendu.render(&peintre, QRectF(0, 0, taille, taille));
    }
    const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(taille);
    const QString fichier = dossier + QStringLiteral("/tempora.png");
    if (!QDir().mkpath(dossier) || !image.save(fichier, "PNG")) {
      std::fprintf(stderr, "tempora-rend-icone : impossible d'écrire %s\n", qPrintable(fichier));
      return 1;
    }
  }
  return 0;
}
