#include "platform/SecretBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <sodium.h>

#include <stdexcept>

namespace SecretBox {

namespace {

const QString kPrefix = QStringLiteral("box1:");

QMutex& lock()
{
    static QMutex m;
    return m;
}

QString& keyPath()
{
    static QString path;
    return path;
}

QByteArray& cachedKey()
{
    static QByteArray key;
    return key;
}

QByteArray loadOrMakeKey()
{
    QMutexLocker guard(&lock());
    if (cachedKey().size() == crypto_secretbox_KEYBYTES)
        return cachedKey();
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start.");
    const QString path = keyFile();
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("The key file cannot be read.");
        const QByteArray key = f.readAll();
        if (key.size() != crypto_secretbox_KEYBYTES)
            throw std::runtime_error("The key file is damaged.");
        cachedKey() = key;
        return key;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    // Made readable by its owner alone before the key goes in.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(key) != key.size()) {
        f.remove();
        throw std::runtime_error("The key file cannot be written.");
    }
    f.close();
    cachedKey() = key;
    return key;
}

} // namespace

QString keyFile()
{
    if (keyPath().isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        keyPath() = QDir(folder).filePath(QStringLiteral("Brelvok/secret.key"));
    }
    return keyPath();
}

void setKeyFile(const QString& path)
{
    QMutexLocker guard(&lock());
    keyPath() = path;
    cachedKey().clear();
}

bool isSealed(const QString& text)
{
    return text.startsWith(kPrefix);
}

QString seal(const QString& secret)
{
    const QByteArray key = loadOrMakeKey();
    const QByteArray plain = secret.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          quint64(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    return kPrefix + QString::fromLatin1(out.toBase64());
}

std::optional<QString> open(const QString& sealed)
{
    if (!isSealed(sealed))
        return std::nullopt;
    const QByteArray raw = QByteArray::fromBase64(sealed.mid(kPrefix.size()).toLatin1());
    if (raw.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const QByteArray key = loadOrMakeKey();
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const auto* box = nonce + crypto_secretbox_NONCEBYTES;
    const qsizetype boxSize = raw.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(boxSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, quint64(boxSize), nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace SecretBox
