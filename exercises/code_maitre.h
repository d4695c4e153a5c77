// The teacher's code: kept only as a salted PBKDF2-SHA256 digest (Qt's
// QPasswordDigestor), in a text form that names its parameters, so that a later
// program can raise the iteration count and still check older digests.
#pragma once

#include <QByteArray>
#include <QString>

namespace tempora {

inline constexpr int kIterationsCodeMaitre = 200000;

// "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>". A random salt
// of 16 bytes when `sel` is empty.
QString EmpreinteCodeMaitre(const QString& code, QByteArray sel = {},
                            int iterations = kIterationsCodeMaitre);

// Whether `code` gives `empreinte` again; false for anything malformed.
bool CodeMaitreJuste(const QString& code, const QString& empreinte);

}  // namespace tempora
