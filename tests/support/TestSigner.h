#pragma once

#include <QByteArray>
#include <QString>

#include <sodium.h>

// A publisher's signing key of the tests' own: a fresh Ed25519 key pair whose public half goes
// into the installation's settings as base64, and detached signatures made with it.
class TestSigner final {
public:
    TestSigner()
        : m_public(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized)
        , m_secret(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized)
    {
        if (sodium_init() < 0)
            qFatal("libsodium does not start");
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(m_public.data()), reinterpret_cast<unsigned char*>(m_secret.data()));
    }

    QString publicKey() const { return QString::fromLatin1(m_public.toBase64()); }

    QByteArray sign(const QByteArray& message) const
    {
        QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
                             reinterpret_cast<const unsigned char*>(m_secret.constData()));
        return signature;
    }

private:
    QByteArray m_public;
    QByteArray m_secret;
};
