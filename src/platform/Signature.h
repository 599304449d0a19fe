#pragma once

#include <QByteArray>
#include <QString>

// Detached Ed25519 signatures, as a publisher signs the program's files: 64 bytes made over the
// file's bytes with his secret key (libsodium's crypto_sign_detached, or OpenSSL's "pkeyutl
// -sign -rawin" with an Ed25519 key), checked with his public key, written as base64 of its 32
// bytes. A signature may also come as base64 text of its 64 bytes.
namespace Signature {

// True when `signature` was made over exactly `message` with the secret key of `publicKey`.
// A key or signature that cannot be read verifies nothing.
bool verify(const QByteArray& message, const QByteArray& signature, const QString& publicKey);

} // namespace Signature
