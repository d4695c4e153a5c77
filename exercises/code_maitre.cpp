// The teacher's code digest.
#include "code_maitre.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace tempora {
namespace {

// Turns a code into a text digest that carries its own salt and iteration count, and checks a code
// by deriving it again with the values read from that text. Both ways go through Derive and this
// length in bytes: changing it makes CodeMaitreJuste refuse the digests already stored.
constexpr qsizetype kLongueurEmpreinte = 32;

QByteArray Derive(const QString& code, const QByteArray& sel, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), sel,
                                            iterations, kLongueurEmpreinte);
}

// Compares in a time that does not depend on where the first difference lies.
bool Egales(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace

QString EmpreinteCodeMaitre(const QString& code, QByteArray sel, int iterations) {
  // A fresh salt makes the same code give a different text each time; it is stored in clear
  // because the check needs it.
  if (sel.isEmpty()) {
    sel.resize(16);
    QRandomGenerator::system()->generate(sel.begin(), sel.end());
  }
  return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
      .arg(iterations)
      .arg(QString::fromLatin1(sel.toBase64()),
           QString::fromLatin1(Derive(code, sel, iterations).toBase64()));
}

bool CodeMaitreJuste(const QString& code, const QString& empreinte) {
  // "$" is not a base64 character, so a well-formed digest splits into exactly four parts.
  const QStringList parties = empreinte.split('$');
  if (parties.size() != 4 || parties[0] != QStringLiteral("pbkdf2-sha256")) return false;
  bool lu = false;
  const int iterations = parties[1].toInt(&lu);
  if (!lu || iterations < 1) return false;
  const QByteArray sel = QByteArray::fromBase64(parties[2].toLatin1());
  const QByteArray attendue = QByteArray::fromBase64(parties[3].toLatin1());
  // fromBase64 skips characters it does not know, so the decoded sizes are what is checked.
  if (sel.isEmpty() || attendue.size() != kLongueurEmpreinte) return false;
  return Egales(Derive(code, sel, iterations), attendue);
}

}  // namespace tempora
