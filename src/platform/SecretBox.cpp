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

const QString kOperatorPrefix = QStringLiteral("box1:");
const QString kInstallationPrefix = QStringLiteral("ibox1:");

struct KeyRing {
    QString path;
    QByteArray key;
};

QMutex& lock()
{
    static QMutex m;
    return m;
}

KeyRing& ring(Key which)
{
    static KeyRing operatorKey;
    static KeyRing installationKey;
    return which == Key::Operator ? operatorKey : installationKey;
}

QString defaultPath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(QStringLiteral("Brelvok/") + fileName);
}

QString pathOf(Key which)
{
    KeyRing& r = ring(which);
    if (r.path.isEmpty())
        r.path = defaultPath(which == Key::Operator ? QStringLiteral("secret.key") : QStringLiteral("installation.key"));
    return r.path;
}

// The key of `which`; made when its file is not there and `make` allows it (sealing), never
// when a secret is only opened: a new key opens nothing sealed before.
QByteArray loadKey(Key which, bool make)
{
    QMutexLocker guard(&lock());
    KeyRing& r = ring(which);
    if (r.key.size() == crypto_secretbox_KEYBYTES)
        return r.key;
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start.");
    const QString path = pathOf(which);
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("The key file cannot be read.");
        const QByteArray key = f.readAll();
        if (key.size() != crypto_secretbox_KEYBYTES)
            throw std::runtime_error("The key file is damaged.");
        r.key = key;
        return key;
    }
    if (!make)
        return {};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    // The file has its permissions before the key goes in: the operator's key is his alone,
    // the installation's is read by the group of the program's users as well.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (which == Key::Installation)
        permissions |= QFileDevice::ReadGroup;
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions) || !f.setPermissions(permissions)
        || f.write(key) != key.size()) {
        f.remove();
        throw std::runtime_error("The key file cannot be written.");
    }
    f.close();
    r.key = key;
    return key;
}

void setPath(Key which, const QString& path)
{
    QMutexLocker guard(&lock());
    ring(which).path = path;
    ring(which).key.clear();
}

} // namespace

QString keyFile()
{
    QMutexLocker guard(&lock());
    return pathOf(Key::Operator);
}

void setKeyFile(const QString& path)
{
    setPath(Key::Operator, path);
}

QString installationKeyFile()
{
    QMutexLocker guard(&lock());
    return pathOf(Key::Installation);
}

void setInstallationKeyFile(const QString& path)
{
    setPath(Key::Installation, path);
}

bool isSealed(const QString& text)
{
    return text.startsWith(kOperatorPrefix) || text.startsWith(kInstallationPrefix);
}

QString seal(const QString& secret, Key which)
{
    const QByteArray key = loadKey(which, true);
    const QByteArray plain = secret.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          quint64(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    return (which == Key::Operator ? kOperatorPrefix : kInstallationPrefix) + QString::fromLatin1(out.toBase64());
}

std::optional<QString> open(const QString& sealed)
{
    const Key which = sealed.startsWith(kInstallationPrefix) ? Key::Installation : Key::Operator;
    const QString& prefix = which == Key::Installation ? kInstallationPrefix : kOperatorPrefix;
    if (!sealed.startsWith(prefix))
        return std::nullopt;
    const QByteArray raw = QByteArray::fromBase64(sealed.mid(prefix.size()).toLatin1());
    if (raw.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const QByteArray key = loadKey(which, false);
    if (key.isEmpty())
        return std::nullopt;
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
