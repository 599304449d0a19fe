#include "platform/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace PasswordHash {

namespace {

void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The cryptography library cannot start.");
}

} // namespace

QString hash(const QString& password)
{
    ensureSodium();
    const QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), quint64(plain.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("Not enough memory to protect the password.");
    return QString::fromLatin1(out);
}

bool verify(const QString& stored, const QString& password)
{
    if (!isHash(stored))
        return false;
    ensureSodium();
    const QByteArray s = stored.toLatin1();
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), plain.constData(), quint64(plain.size())) == 0;
}

bool isHash(const QString& stored)
{
    return stored.startsWith(QStringLiteral("$argon2id$")) && stored.size() < crypto_pwhash_STRBYTES;
}

} // namespace PasswordHash
