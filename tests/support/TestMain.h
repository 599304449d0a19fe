#pragma once

#include "platform/Registry.h"
#include "platform/SecretBox.h"
#include "support/TestDatabase.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Every test keeps its settings in a folder of its own and, for database tests, runs on the
// backend that CTest chose; a PostgreSQL run without a server is reported as skipped.
namespace VeltoTest {

constexpr int kSkipped = 77;

template <typename App, typename TestObject>
int run(int argc, char** argv, bool needsDatabase)
{
    if (needsDatabase && TestDatabase::backendUnavailable()) {
        std::printf("VELTO_TEST_PG is not set: PostgreSQL tests skipped\n");
        return kSkipped;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    App app(argc, argv);
    QTemporaryDir settings;
    Registry::UseFolder(settings.path());
    SecretBox::setKeyFile(settings.filePath(QStringLiteral("secret.key")));
    SecretBox::setInstallationKeyFile(settings.filePath(QStringLiteral("installation.key")));
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace VeltoTest

#define VELTO_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        return VeltoTest::run<QCoreApplication, TestObject>(argc, argv, false);            \
    }

#define VELTO_DB_TEST_MAIN(TestObject)                                                     \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        return VeltoTest::run<QCoreApplication, TestObject>(argc, argv, true);             \
    }

// Tests that measure or paint text (reports, PDF files) need fonts, hence the GUI
// application, though no widgets.
#define VELTO_PAINT_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        return VeltoTest::run<QGuiApplication, TestObject>(argc, argv, false);             \
    }

#define VELTO_DB_PAINT_TEST_MAIN(TestObject)                                               \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        return VeltoTest::run<QGuiApplication, TestObject>(argc, argv, true);              \
    }

#define VELTO_GUI_TEST_MAIN(TestObject)                                                    \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        return VeltoTest::run<QApplication, TestObject>(argc, argv, false);                \
    }
