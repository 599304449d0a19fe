#include "database/SetupCatalogue.h"

#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "platform/DbTransaction.h"
#include "platform/PrivateFile.h"
#include "platform/Ui.h"

#include <QDir>

namespace SetupCatalogue {

std::optional<Db> CreateSetupCatalogue(const DbConnectionParams& server, const QString& name,
                                       const QString& dataFolder, Ui& ui)
{
    const QString catalogueName = name.isEmpty() ? QStringLiteral("Setup") : name;
    try {
        DbConnectionParams params = server;
        if (server.kind == DbKind::SQLite) {
            const QString folder = QDir(dataFolder).filePath(QStringLiteral("Data"));
            if (!PrivateFile::makeFolder(folder))
                throw DbError(QStringLiteral("-1"), QStringLiteral("The folder %1 cannot be made.").arg(folder));
            params.database = QDir(folder).filePath(catalogueName + QStringLiteral(".db"));
            PrivateFile::create(params.database);
        } else {
            const Db admin = Db::open(server);
            const QString quoted = admin.dialect().quoteIdentifier(catalogueName);
            if (!admin.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = lower(?)"), {catalogueName}))
                admin.exec(QStringLiteral("CREATE DATABASE ") + quoted);
            params.database = catalogueName.toLower();
        }
        Db catalogue = Db::open(params);
        DbTransaction t(catalogue);
        SchemaUpgrader(catalogue, BuiltinSchema::database(SchemaModel::DatabaseKind::Catalogue)).apply();
        // A new catalogue gets its first user; one whose users were all removed on purpose
        // does not get him back on the next upgrade.
        if (!catalogue.exists(QStringLiteral("SELECT 1 FROM QelUsers")))
            catalogue.exec(QStringLiteral("INSERT INTO QelUsers (UserName) VALUES (?)"), {kFirstUser});
        t.commit();
        return catalogue;
    } catch (const DbError& e) {
        ui.Message(e.code() + u' ' + e.text(), Ui::Icon::None);
        return std::nullopt;
    }
}

} // namespace SetupCatalogue
