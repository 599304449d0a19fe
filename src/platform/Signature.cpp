#include "platform/Signature.h"

#include <sodium.h>

namespace Signature {

namespace {

QByteArray fromBase64(const QByteArray& text, qsizetype size)
{
    const QByteArray::FromBase64Result bytes =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return bytes && bytes.decoded.size() == size ? bytes.decoded : QByteArray();
}

} // namespace

bool verify(const QByteArray& message, const QByteArray& signature, const QString& publicKey)
{
    if (sodium_init() < 0)
        return false;
    const QByteArray key = fromBase64(publicKey.toLatin1(), crypto_sign_PUBLICKEYBYTES);
    const QByteArray sig =
        signature.size() == crypto_sign_BYTES ? signature : fromBase64(signature, crypto_sign_BYTES);
    if (key.isEmpty() || sig.isEmpty())
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(sig.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       quint64(message.size()), reinterpret_cast<const unsigned char*>(key.constData()))
        == 0;
}

} // namespace Signature
