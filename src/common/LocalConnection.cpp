#include "common/LocalConnection.h"

#include "core/Session.h"
#include "platform/Db.h"

#include <QFileInfo>

namespace Modulemetro {

const Db& EnsureLocalConnection(Session& session)
{
    if (session.LocalConnection.isOpen())
        return session.LocalConnection;
    if (session.RepDataFile.isEmpty())
        throw DbError(QStringLiteral("-1"), QStringLiteral("The session's scratch file is not open."),
                      DbError::Kind::ConnectionLost);
    // Opening a missing file would make an empty one and hide the loss behind "no such table".
    if (!QFileInfo(session.RepDataFile).isFile())
        throw DbError(QStringLiteral("-1"),
                      QStringLiteral("The session's scratch file %1 is missing.").arg(session.RepDataFile),
                      DbError::Kind::ConnectionLost);
    session.LocalConnection = Db::open(DbConnectionParams::sqlite(session.RepDataFile));
    return session.LocalConnection;
}

} // namespace Modulemetro
