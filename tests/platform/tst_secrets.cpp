#include "platform/PasswordHash.h"
#include "platform/SecretBox.h"
#include "support/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class TestSecrets : public QObject {
    Q_OBJECT

private slots:
    void passwordsAreKeptAsSaltedHashes();
    void damagedOrForeignHashesMatchNothing();
    void secretsComeBackOnlyWithTheirKey();
    void sharedSecretsOpenForEveryOperatorOfTheInstallation();
};

void TestSecrets::passwordsAreKeptAsSaltedHashes()
{
    const QString stored = PasswordHash::hash(QStringLiteral("Gupta@123"));
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!stored.contains(QStringLiteral("Gupta")));
    QVERIFY(PasswordHash::verify(stored, QStringLiteral("Gupta@123")));
    QVERIFY(!PasswordHash::verify(stored, QStringLiteral("gupta@123")));
    // Two users with one password store different texts.
    QVERIFY(PasswordHash::hash(QStringLiteral("Gupta@123")) != stored);
    // An empty password is a password too.
    const QString empty = PasswordHash::hash(QString());
    QVERIFY(PasswordHash::verify(empty, QString()));
    QVERIFY(!PasswordHash::verify(empty, QStringLiteral("x")));
}

void TestSecrets::damagedOrForeignHashesMatchNothing()
{
    for (const QString& stored : {QString(), QStringLiteral("secret"), QStringLiteral("$argon2id$broken")})
        QVERIFY(!PasswordHash::verify(stored, stored));
}

void TestSecrets::secretsComeBackOnlyWithTheirKey()
{
    QTemporaryDir dir;
    SecretBox::setKeyFile(dir.filePath(QStringLiteral("a.key")));
    const QString sealed = SecretBox::seal(QStringLiteral("server pass word"));
    QVERIFY(SecretBox::isSealed(sealed));
    QVERIFY(!sealed.contains(QStringLiteral("pass")));
    QCOMPARE(SecretBox::open(sealed), std::optional<QString>(QStringLiteral("server pass word")));
    QVERIFY(SecretBox::seal(QStringLiteral("server pass word")) != sealed);  // a fresh nonce each time
    // The key file is readable by its owner alone.
    const QFileDevice::Permissions p = QFileInfo(dir.filePath(QStringLiteral("a.key"))).permissions();
    QVERIFY(!(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    // Another key, a changed byte or plain text give nothing back.
    SecretBox::setKeyFile(dir.filePath(QStringLiteral("b.key")));
    QVERIFY(!SecretBox::open(sealed).has_value());
    SecretBox::setKeyFile(dir.filePath(QStringLiteral("a.key")));
    QString tampered = sealed;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == u'A' ? u'B' : u'A';
    QVERIFY(!SecretBox::open(tampered).has_value());
    QVERIFY(!SecretBox::open(QStringLiteral("plain")).has_value());
    // A damaged key file is refused, never replaced by a new key that would lose every secret.
    QFile f(dir.filePath(QStringLiteral("c.key")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("short");
    f.close();
    SecretBox::setKeyFile(dir.filePath(QStringLiteral("c.key")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, SecretBox::seal(QStringLiteral("x")));
}

void TestSecrets::sharedSecretsOpenForEveryOperatorOfTheInstallation()
{
    QTemporaryDir dir;
    const QString installationKey = dir.filePath(QStringLiteral("shared/installation.key"));
    SecretBox::setInstallationKeyFile(installationKey);
    SecretBox::setKeyFile(dir.filePath(QStringLiteral("ravi.key")));
    const QString shared = SecretBox::seal(QStringLiteral("gateway key"), SecretBox::Key::Installation);
    const QString own = SecretBox::seal(QStringLiteral("my server password"));
    QVERIFY(SecretBox::isSealed(shared));
    QVERIFY(!shared.contains(QStringLiteral("gateway")));
    // The installation's key is read by the group of the program's users, by nobody else.
    const QFileDevice::Permissions p = QFileInfo(installationKey).permissions();
    QVERIFY(p & QFileDevice::ReadGroup);
    QVERIFY(!(p & (QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));

    // Another operator, with a key of his own: the shared secret opens, Ravi's own does not.
    SecretBox::setKeyFile(dir.filePath(QStringLiteral("meena.key")));
    QCOMPARE(SecretBox::open(shared), std::optional<QString>(QStringLiteral("gateway key")));
    QVERIFY(!SecretBox::open(own).has_value());
    QVERIFY(SecretBox::seal(QStringLiteral("x"), SecretBox::Key::Installation) != shared);

    // A computer that lacks the installation's key opens nothing, and opening makes no key
    // of its own that would seal what the others cannot read.
    SecretBox::setInstallationKeyFile(dir.filePath(QStringLiteral("elsewhere.key")));
    QVERIFY(!SecretBox::open(shared).has_value());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere.key"))));
    SecretBox::setInstallationKeyFile(installationKey);
    QCOMPARE(SecretBox::open(shared), std::optional<QString>(QStringLiteral("gateway key")));
}

VELTO_TEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
