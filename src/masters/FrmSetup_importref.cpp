// Stock groups, HSN codes and transporters from their template sheets: new entries are
// added and existing ones updated, all in one transaction.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/DbTransaction.h"

namespace {

// The column whose heading, blanks taken out and in capitals, is one of `names`; the later
// one when two are; -1 when none is, or only the first column is while `notFirst`.
int headed(const Grid& sheet, const QStringList& names, bool notFirst)
{
    int found = -1;
    for (int c = notFirst ? 1 : 0; c < sheet.Cols(); ++c)
        if (names.contains(sheet.TextMatrix(0, c).remove(u' ').toUpper()))
            found = c;
    return found;
}

} // namespace

bool FrmSetup::ImportRefTemplate(Grid& sheet)
{
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        if (RefKind == u"Stock Groups") {
            const QString first = sheet.TextMatrix(0, 0);
            if (first != u"Stock Group" && first != u"StockGroup") {
                m_app.ui.Message(QStringLiteral("Invalid Template file "), Ui::Icon::Information, first);
                return true;
            }
            if (sheet.TextMatrix(0, 1) != u"Under") {
                m_app.ui.Message(QStringLiteral("Invalid Template file"), Ui::Icon::Information, first);
                return true;
            }
            importStockGroups(db, sheet);
        } else if (RefKind == u"HSN") {
            importHsn(db, sheet);
        } else if (RefKind == u"TPT") {
            importTransporters(db, sheet);
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.code() + QStringLiteral(" : ") + e.text());
        return true;
    }
    m_app.session.DataUpdated = true;
    m_app.ui.Message(QStringLiteral("Imported."), Ui::Icon::Information, QStringLiteral("DONE"));
    return true;
}

void FrmSetup::importStockGroups(const Db& db, const Grid& sheet)
{
    const QString kind = QStringLiteral("Stock Groups");
    QString lastParent;
    qint32 father = 0;
    qint32 lastFather = 0;
    for (int r = 1; r <= sheet.Rows() - 2; ++r) {
        const QString name = sheet.TextMatrix(r, 0).trimmed();
        if (name.isEmpty())
            continue;
        const QString parent = sheet.TextMatrix(r, 1);
        if (parent.trimmed().isEmpty() || parent.trimmed().toLower() == u"main") {
            father = 0;
        } else if (parent == lastParent) {
            father = lastFather;
        } else {
            // A parent no group has keeps the last one found.
            const QVariant id = db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = ? AND Particular = ?"),
                                          {kind, parent});
            if (id.isValid()) {
                lastParent = parent;
                lastFather = id.toInt();
            }
            father = lastFather;
        }
        if (db.exists(QStringLiteral("SELECT 1 FROM Reference WHERE Ref = ? AND Particular = ?"), {kind, name}))
            db.exec(QStringLiteral("UPDATE Reference SET Father = ? WHERE Ref = ? AND Particular = ?"), {father, kind, name});
        else
            db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, Father) VALUES (?, ?, ?, ?)"),
                    {kind, name, kind + name, father});
    }
}

void FrmSetup::importHsn(const Db& db, const Grid& sheet)
{
    const int code = headed(sheet, {QStringLiteral("HSN")}, false);
    const int text = headed(sheet, {QStringLiteral("DESCRIPTION"), QStringLiteral("PARTICULAR")}, true);
    if (code < 0 || text < 0)
        return;
    const QString kind = QStringLiteral("HSN");
    for (int r = 1; r < sheet.Rows(); ++r) {
        const QString typed = sheet.TextMatrix(r, code).trimmed();
        if (typed.isEmpty())
            continue;
        const qint64 number = typed.toLongLong();
        const QString description = sheet.TextMatrix(r, text).trimmed();
        if (db.exists(QStringLiteral("SELECT 1 FROM Reference WHERE Ref = ? AND GroupCode = ?"), {kind, number}))
            db.exec(QStringLiteral("UPDATE Reference SET GroupCode = ?, Particular = ?, UniField = ? "
                                   "WHERE Ref = ? AND GroupCode = ?"),
                    {number, description, kind + typed, kind, number});
        else
            db.exec(QStringLiteral("INSERT INTO Reference (Ref, GroupCode, Particular, UniField) VALUES (?, ?, ?, ?)"),
                    {kind, number, description, kind + typed});
    }
}

void FrmSetup::importTransporters(const Db& db, const Grid& sheet)
{
    const int name = headed(sheet, {QStringLiteral("TRANSPORTER")}, false);
    if (name < 0)
        return;
    const int address = headed(sheet, {QStringLiteral("ADDRESS")}, true);
    const int contact = headed(sheet, {QStringLiteral("CONTACTNO"), QStringLiteral("CONTACT#")}, true);
    const int gstin = headed(sheet, {QStringLiteral("GSTIN")}, true);
    const QString kind = QStringLiteral("TPT");
    for (int r = 1; r < sheet.Rows(); ++r) {
        const QString transporter = sheet.TextMatrix(r, name).trimmed();
        if (transporter.isEmpty())
            continue;
        QVariant id = db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Particular = ? AND Ref = ?"),
                                {transporter, kind});
        if (!id.isValid()) {
            db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES (?, ?, ?)"),
                    {kind, transporter, kind + transporter});
            id = db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + transporter});
        }
        if (address >= 0)
            db.exec(QStringLiteral("UPDATE Reference SET SzRange = ? WHERE Ref_ID = ?"),
                    {sheet.TextMatrix(r, address).trimmed(), id});
        if (contact >= 0)
            db.exec(QStringLiteral("UPDATE Reference SET RF1 = ? WHERE Ref_ID = ?"),
                    {sheet.TextMatrix(r, contact).trimmed(), id});
        if (gstin >= 0)
            db.exec(QStringLiteral("UPDATE Reference SET RF2 = ? WHERE Ref_ID = ?"),
                    {sheet.TextMatrix(r, gstin).trimmed(), id});
    }
}
