#pragma once

#include "core/App.h"
#include "platform/FormRegistry.h"
#include "shell/MDI.h"
#include "support/CompanyFixture.h"

#include <QTest>

// A fixture company with a session over it, as the master services find it: the company
// connection, and the user RAVI, who holds no rights until a test grants them.
class MasterTestCompany final {
public:
    MasterTestCompany()
    {
        session.CompanyConnection = fixture.db();
        session.CurrentUserName = QStringLiteral("RAVI");
        db().exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (7, 'Ravi', 6)"));
    }

    const Db& db() const { return fixture.db(); }
    ScriptedUi& ui() { return fixture.ui(); }
    bool ready() const { return fixture.ready(); }

    // RAVI's rights on a menu entry, "Y" or "N" for save, update, delete, print and view.
    void grant(qint32 mmid, const QString& rights)
    {
        QVariantList row{mmid};
        for (QChar r : rights)
            row << QString(r);
        db().exec(QStringLiteral("DELETE FROM USER_RIGHTS WHERE UserID = 7 AND MMID = ?"), {mmid});
        db().exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, Is_View, Dsp) "
                                 "VALUES (7, ?, ?, ?, ?, ?, ?, 1)"),
                  row);
    }

    int count(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params).toInt(); }

    CompanyFixture fixture;
    Session session;
    FormRegistry forms{fixture.ui()};
    MDI mdi;
    App app{session, fixture.ui(), forms, mdi};
};
