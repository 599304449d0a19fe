#pragma once

#include "core/Session.h"
#include "platform/ListBox.h"
#include "support/CompanyFixture.h"
#include "support/ScriptedUi.h"

#include <QDate>
#include <QStringList>
#include <QTest>

// A fresh company with the masters the pick lists are tried on, written row by row, and a
// session whose company connection is that database. The company brings its built-in
// groups, tax accounts, GST rates and main godown (1) along.
class PickListCompany final {
public:
    PickListCompany() { session.CompanyConnection = fixture.db(); }

    const Db& db() const { return fixture.db(); }
    bool ready() const { return fixture.ready(); }

    int account(const QString& name, int grCode, int acType, int status = 12) const
    {
        db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType, iStatus) VALUES (?, ?, ?, ?)"),
                  {name, grCode, acType, status});
        return db().scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
    }

    void group(int code, const QString& name, int acctType, int father, int actFather) const
    {
        db().exec(QStringLiteral("INSERT INTO AcctGroup (GrCode, Gr_Name, Acct_type, Father, Act_Father) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {code, name, acctType, father, actFather});
    }

    struct Item {
        QString code{};
        QString name{};
        bool sale = true;
        bool purchase = true;
        int group = 0;
        int category = 0;
        int status = 12;
        bool maintainStock = true;
    };
    int item(const Item& i) const
    {
        db().exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, SalItem, PurItem, GrID, CatID, iStatus, "
                                 "MaintainStock) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {i.code, i.name, i.sale, i.purchase, i.group, i.category, i.status, i.maintainStock});
        return db().scalar(QStringLiteral("SELECT ItemID FROM Items WHERE Items = ?"), {i.name}).toInt();
    }

    // A Reference entry; `father` -1 makes it its own parent (a system-defined entry).
    int reference(const QString& kind, const QString& name, int father = 0, const QString& rf1 = {},
                  const QVariant& d1 = {}) const
    {
        const QString uni = kind + name;
        db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, Father, UniField, RF1, D1) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {kind, name, father < 0 ? 0 : father, uni, rf1, d1});
        const int id = db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {uni}).toInt();
        if (father < 0)
            db().exec(QStringLiteral("UPDATE Reference SET Father = Ref_ID WHERE Ref_ID = ?"), {id});
        return id;
    }

    struct Batch {
        int godown = CompanyFixture::kMainGodown;
        QString number{};
        double openStock = 0;
        double moved = 0;
        double openPackets = 0;
        double movedPackets = 0;
        QDate mfg{};
        QDate expiry{};
    };
    void batch(int item, const Batch& b) const
    {
        db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, Open_Stock, QOH, Pkt_Op, Pkt_QoH, "
                                 "MfgDate, ExpDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {b.godown, item, b.number, b.openStock, b.moved, b.openPackets, b.movedPackets,
                   b.mfg.isValid() ? QVariant(b.mfg.startOfDay()) : QVariant(),
                   b.expiry.isValid() ? QVariant(b.expiry.startOfDay()) : QVariant()});
    }

    // The list's entries as "text=key", in order.
    static QStringList entries(const ListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i) + u'=' + QString::number(list.ItemData(i));
        return out;
    }
    static QStringList texts(const ListBox& list) { return list.Items; }

    CompanyFixture fixture;
    Session session;
    ScriptedUi ui;
};
