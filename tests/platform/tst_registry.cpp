#include "platform/Registry.h"
#include "support/TestMain.h"

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void savedValuesComeBackAndMissingOnesGiveTheDefault()
    {
        QCOMPARE(Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"),
                                      QStringLiteral("ServerName"), QStringLiteral("(default)")),
                 QStringLiteral("(default)"));
        Registry::SaveSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("ServerName"),
                              QStringLiteral("office-pc"));
        QCOMPARE(Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("ServerName")),
                 QStringLiteral("office-pc"));
        // Sections keep their own values.
        QCOMPARE(Registry::GetSetting(Registry::kApplication, QStringLiteral("DB"), QStringLiteral("ServerName")),
                 QString());
        Registry::DeleteSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("ServerName"));
        QCOMPARE(Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("ServerName")),
                 QString());
    }
};

VELTO_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
