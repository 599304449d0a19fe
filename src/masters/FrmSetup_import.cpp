// Importing masters from a sheet (CSV or Excel) into the list on show: the "Import..." label,
// the import frame with its sheet and duplicates grids, the file choice, and the imports of
// members and bills of material; stock items go to the stock import, the Reference lists to
// their templates, the "Display in Book" values to their screen. Each import is one
// transaction: a row that cannot be written leaves the masters as they were.
#include "masters/FrmSetup.h"

#include "common/GridCsv.h"
#include "common/GridExcelExport.h"
#include "common/GridExcelImport.h"
#include "common/MasterSavers.h"
#include "core/App.h"
#include "core/UserRights.h"
#include "platform/DbTransaction.h"

#include <QDate>
#include <QRegularExpression>

namespace {

constexpr qint32 kLedgerAccountsMenu = 108;
constexpr qint32 kStockItemsMenu = 110;

// The column whose heading, in small letters, is one of `names`; the later one when two are.
int columnOf(const Grid& sheet, const QStringList& names)
{
    int found = -1;
    for (int c = 0; c < sheet.Cols(); ++c)
        if (names.contains(sheet.TextMatrix(0, c).toLower()))
            found = c;
    return found;
}

// A number read from a cell: the one it starts with, 0 when it starts with none.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

// A new member's running number and membership number: from the number given (the digits
// after its last "-", else its last five characters), or the next free one of this year.
void memberNumber(const Db& db, QString& sMNo, qint32& mNo)
{
    if (!sMNo.isEmpty()) {
        const int dash = int(sMNo.lastIndexOf(u'-'));
        const QString digits = dash >= 0 ? sMNo.mid(dash + 1) : (sMNo.size() > 4 ? sMNo.right(5) : sMNo);
        mNo = qint32(leadingNumber(digits));
        return;
    }
    mNo = db.scalar(QStringLiteral("SELECT COALESCE(MAX(MNo), 0) FROM AddressBook")).toInt() + 1;
    const QString year = QString::number(QDate::currentDate().year());
    for (;; ++mNo) {
        sMNo = year + u'-' + QStringLiteral("%1").arg(mNo, 6, 10, QLatin1Char('0'));
        if (!db.exists(QStringLiteral("SELECT 1 FROM AddressBook WHERE sMNo = ?"), {sMNo}))
            return;
    }
}

} // namespace

void FrmSetup::InitImpFrame()
{
    lblImport.Caption = QStringLiteral("Import...");
    if (lblImport.Width <= 0)
        lblImport.Move(0, 0, 900, 255);
    lblImport.Move(FrameList.Width - lblImport.Width, int(MSFList.Top - 1.25 * lblImport.Height), lblImport.Width,
                   lblImport.Height);
    lblImport.Visible = true;
    FrameImp.Move(MSFList.Left, MSFList.Top, MSFList.Width, MSFList.Height);
    if (lblImpFile.Caption.isEmpty())
        lblImpFile.Caption = QStringLiteral("Click here to select file");
    cmdImp[0].Set(Command::Other, QStringLiteral("Import Data"));
    cmdImp[1].Set(Command::Other, QStringLiteral("Exp. Excel"));
    cmdImp[2].Set(Command::Other, QStringLiteral("Cancel"));
    if (cmdImp[0].Height <= 0)
        for (CommandButton& b : cmdImp)
            b.Move(b.Left, b.Top, 1215, 375);
    MSFImp.Move(200, 600, FrameImp.Width - 400, FrameImp.Height - 3 * cmdImp[0].Height);
    MSFImp.Visible = true;
    MSFImp_D.Move(MSFImp.Left, MSFImp.Top, MSFImp.Width, MSFImp.Height);
    MSFImp_D.Visible = false;
    for (CommandButton& b : cmdImp)
        b.Top = MSFImp.Top + MSFImp.Height + 100;
    OptImpType[0].Value = true;
    OptImpType[1].Value = false;
    for (CheckBox& o : OptImpType) {
        o.Top = cmdImp[0].Top;
        o.Visible = Tag == u"StockItems";
    }
}

void FrmSetup::lblImport_Click()
{
    guarded([this] {
        const bool accounts = Tag == u"LedgerAccounts";
        if ((accounts || Tag == u"StockItems")
            && !Modulemetro::ChkUserRight(m_app, accounts ? kLedgerAccountsMenu : kStockItemsMenu,
                                          QStringLiteral("is_Update"))) {
            m_app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
            return;
        }
        FrameImp.ZOrder();
        FrameImp.Visible = true;
        MSFImp.Visible = true;
        MSFImp_D.Visible = false;
    });
}

void FrmSetup::lblImpFile_Click()
{
    guarded([this] {
        const QString path = m_app.ui.ChooseOpenFile(QStringLiteral("File Name to Import Data"), QString(),
                                                     QStringLiteral("Import Data File (*.csv *.xls *.xlsx)"));
        if (path.isEmpty())
            return;
        lblImpFile.Caption = path;
        Grid& sheet = MSFImp.grid;
        sheet.setCols(11);
        sheet.setRows(2);
        MSFImp.Visible = true;
        MSFImp_D.Visible = false;
        if (path.right(4).compare(QStringLiteral(".CSV"), Qt::CaseInsensitive) == 0)
            Modulemetro::MSF_ImportCSV(m_app.ui, sheet, path);
        else
            Modulemetro::MSF_ImportExcel(m_app.ui, sheet, path, false);
        if (Tag == u"StockItems") {
            Grid& dup = MSFImp_D.grid;
            dup.setCols(sheet.Cols());
            dup.setRows(2);
            for (int c = 0; c < sheet.Cols(); ++c) {
                dup.setTextMatrix(0, c, sheet.TextMatrix(0, c));
                dup.setTextMatrix(1, c, QString());
            }
        }
        cmdImp[0].Enabled = true;
    });
}

void FrmSetup::cmdImp_Click(int index)
{
    guarded([&] {
        if (index == 2) {
            FrameImp.Visible = false;
            return;
        }
        if (index == 1) {
            QString file;
            if (MSFImp.Visible && MSFImp.grid.Rows() >= 3)
                Modulemetro::MSF_ExportExcel(m_app.session, m_app.ui, MSFImp.grid, QString(), file, false, false, nullptr);
            else if (MSFImp_D.Visible && MSFImp_D.grid.Rows() > 2)
                Modulemetro::MSF_ExportExcel(m_app.session, m_app.ui, MSFImp_D.grid, QString(), file, false, false,
                                             nullptr);
            return;
        }
        if (Tag == u"DisplayInBook") {
            if (ImportDspInBookValues(MSFImp.grid))
                cmdImp[0].Enabled = false;
            return;
        }
        if (Tag == u"StockItems") {
            importStockItems();
            return;
        }
        const bool known = Tag == u"AddressBook" || Tag == u"BOM"
            || (Tag == u"Reference"
                && (RefKind == u"Stock Groups" || RefKind == u"HSN" || RefKind == u"TPT"));
        if (!known)
            return;
        // Importing creates masters: it needs the save right of the list's menu entry.
        if (!CheckRight(Right::Save, QStringLiteral("Permission Denied!"), QStringLiteral("Permission")))
            return;
        bool done = false;
        if (Tag == u"Reference")
            done = ImportRefTemplate(MSFImp.grid);
        else if (Tag == u"AddressBook")
            done = importAddressBook();
        else
            done = importBillsOfMaterial();
        if (done)
            cmdImp[0].Enabled = false;
    });
}

void FrmSetup::importStockItems()
{
    if (!Modulemetro::ChkUserRight(m_app, kStockItemsMenu, QStringLiteral("is_Update"))) {
        m_app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
        return;
    }
    const bool addNew = OptImpType[0].Value;
    if (addNew && MSFImp_D.Visible) {
        m_app.ui.Message(QStringLiteral("Duplicate Items cannot be Imported as New Items!"), Ui::Icon::Critical);
        return;
    }
    m_app.ui.SetBusy(true);
    if (MSFImp.Visible)
        routine(Routines.bImportStock_Plenvar, MSFImp.grid, MSFImp_D.grid, addNew);
    else if (MSFImp_D.Visible)
        routine(Routines.bImportStock_Plenvar, MSFImp_D.grid, MSFImp.grid, addNew);
    m_app.ui.SetBusy(false);
}

bool FrmSetup::importAddressBook()
{
    const Grid& sheet = MSFImp.grid;
    const int number = columnOf(sheet, {QStringLiteral("membershipno")});
    const int mobile = columnOf(sheet, {QStringLiteral("mobileno")});
    const int first = columnOf(sheet, {QStringLiteral("fname")});
    const int last = columnOf(sheet, {QStringLiteral("lname")});
    if (mobile < 0 || first < 0 || last < 0) {
        m_app.ui.Message(QStringLiteral("Invalid Data to Import.."), Ui::Icon::Critical);
        return false;
    }
    const Db& db = m_app.session.CompanyConnection;
    if (number < 0 && db.scalar(QStringLiteral("SELECT ConfEnabled FROM _Config WHERE ConfID = 97")).toInt() != 0) {
        m_app.ui.Message(QStringLiteral("Membership No. Required!"), Ui::Icon::Information);
        return false;
    }
    m_app.ui.SetBusy(true);
    try {
        DbTransaction work(db);
        for (int r = 1; r <= sheet.Rows() - 2; ++r) {
            QString sMNo = number >= 0 ? sheet.TextMatrix(r, number).trimmed() : QString();
            qint32 mNo = 0;
            memberNumber(db, sMNo, mNo);
            db.exec(QStringLiteral("INSERT INTO AddressBook (MNo, sMNo, Mobile, FName, LName, CatID, RewardPoints) "
                                   "VALUES (?, ?, ?, ?, ?, 0, 0)"),
                    {mNo, sMNo, sheet.TextMatrix(r, mobile).trimmed(), sheet.TextMatrix(r, first).trimmed(),
                     sheet.TextMatrix(r, last).trimmed()});
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.SetBusy(false);
        m_app.ui.Message(e.code() + QStringLiteral(" : ") + e.text());
        return false;
    }
    m_app.ui.SetBusy(false);
    m_app.session.DataUpdated = true;
    m_app.ui.Message(QStringLiteral("Data Imported!"));
    return true;
}

bool FrmSetup::importBillsOfMaterial()
{
    const Grid& sheet = MSFImp.grid;
    const int name = columnOf(sheet, {QStringLiteral("bomname"), QStringLiteral("bom name")});
    const int code = columnOf(sheet, {QStringLiteral("itemcode")});
    const int qty = columnOf(sheet, {QStringLiteral("qty")});
    const int particular = columnOf(sheet, {QStringLiteral("particular")});
    if (name < 0 || code < 0 || qty < 0) {
        m_app.ui.Message(QStringLiteral("Invalid Data to Import.."), Ui::Icon::Critical);
        return false;
    }
    const Db& db = m_app.session.CompanyConnection;
    DbTransaction work(db);
    const auto itemOf = [&](const QString& itemCode) -> DbQuery& {
        return db.reusedQuery(QStringLiteral("SELECT ItemID FROM Items WHERE ItemCode = ?"), {itemCode});
    };
    // Stops the import: nothing it wrote stays.
    const auto stop = [&](const QString& message, Ui::Icon icon = Ui::Icon::None) {
        work.rollback();
        m_app.ui.Message(message, icon);
        return false;
    };
    const int lastRow = sheet.Rows() - 2;
    int r = 1;
    while (r <= lastRow) {
        const QString bomName = sheet.TextMatrix(r, name).trimmed();
        if (bomName.isEmpty()) {
            ++r;
            continue;
        }
        const QString product = sheet.TextMatrix(r, code).trimmed();
        if (product.isEmpty())
            return stop(QStringLiteral("Invalid ItemCode (Product)! ") + sheet.TextMatrix(r, code), Ui::Icon::Information);
        qint32 productId = 0;
        {
            DbQuery& q = itemOf(product);
            if (q.next())
                productId = q.value(0).toInt();
            q.finish();
        }
        if (productId == 0)
            return stop(QStringLiteral("ItemCode (Product) does not exist! ") + product);
        const double bomQty = leadingNumber(sheet.TextMatrix(r, qty));
        const QVariant existing = db.scalar(QStringLiteral("SELECT BoMID FROM BoM WHERE BoMName = ?"), {bomName});
        qint32 bomId = existing.isValid() ? existing.toInt() : 0;
        if (bomId != 0) {
            db.exec(QStringLiteral("UPDATE BoM SET PItemID = ?, BoMQty = ? WHERE BoMID = ?"), {productId, bomQty, bomId});
            db.exec(QStringLiteral("DELETE FROM BoMDet WHERE BoMID = ?"), {bomId});
        } else {
            up_SaveMasterBOMParams bom;
            bom.BomName = bomName.left(60);
            bom.BomDate = QDateTime(QDate::currentDate(), QTime());
            bom.PItemID = productId;
            bom.BoMQty = bomQty;
            bool duplicate = false;
            bomId = Modulemetro::SaveMasterBOM(db, duplicate, bom);
            if (bomId == 0)
                return stop(QStringLiteral("Unable to save BoM Master! ") + bomName);
        }
        for (++r; r <= lastRow; ++r) {
            const QString rowName = sheet.TextMatrix(r, name).trimmed();
            if (!rowName.isEmpty() && rowName != bomName)
                break;
            const QString raw = sheet.TextMatrix(r, code).trimmed();
            qint32 rawId = 0;
            {
                DbQuery& q = itemOf(raw);
                if (q.next())
                    rawId = q.value(0).toInt();
                q.finish();
            }
            if (rawId == 0)
                return stop(QStringLiteral("ItemCode does not exist! ") + raw);
            const QString remark = particular > 0 ? sheet.TextMatrix(r, particular) : QString();
            db.exec(QStringLiteral("INSERT INTO BoMDet (BoMID, ItemID, Particular, Qty, RawMat) VALUES (?, ?, ?, ?, 1)"),
                    {bomId, rawId, remark, leadingNumber(sheet.TextMatrix(r, qty))});
        }
    }
    work.commit();
    m_app.session.DataUpdated = true;
    m_app.ui.Message(QStringLiteral("Data Imported!"));
    return true;
}
