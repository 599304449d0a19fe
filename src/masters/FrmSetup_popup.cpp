// The record-selection pop-up: laid out over the window, centred on the main window, and
// refilled with the records of the master on show, with the entries that open a whole list
// or a sub-list.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "core/App.h"
#include "platform/DbError.h"

namespace {

const QString kAll = QStringLiteral(" All");

// Runs one filling step; a step that fails leaves the list as far as it got.
void step(const std::function<void()>& fill)
{
    try {
        fill();
    } catch (const DbError&) {
    }
}

} // namespace

qint32 FrmSetup::MakeFieldCode(qint32 defCode, qint32 number, const QString& kind)
{
    const qint32 base = kind.endsWith(u'C') ? 110000000 : 100000000;
    return defCode * 1000 + number + base;
}

void FrmSetup::InitSelPop(const QString& sStrID, bool bRefresh)
{
    lblPopCap.Caption = sStrID;
    HideAllFrames();
    const MainArea area = MainWindowArea();
    FramePop.Width = int(area.width * 0.25);
    LstPop.Width = int(FramePop.Width * 0.99);
    LstPop.Height = int(area.height * 0.6);
    FramePop.Height = LstPop.Top + LstPop.Height + 100;
    lblPopCap.Width = FramePop.Width;
    TxtFind.Width = FramePop.Width;
    TxtFind.Left = lblPopCap.Left;
    TxtFind.Top = lblPopCap.Top + lblPopCap.Height;
    LstPop.Left = TxtFind.Left;
    LstPop.Top = TxtFind.Top + TxtFind.Height;
    Page = PageKind::Pop;
    Height = FramePop.Height + 350;
    Width = FramePop.Width + 100;
    FramePop.Move(0, 0, FramePop.Width, FramePop.Height);
    FramePop.Visible = true;
    FrameSelect.Visible = false;
    FrameGST.Visible = false;
    for (ListBox& l : lstGST)
        l.Visible = false;
    LstPop.Visible = true;
    if (bRefresh) {
        fillPop();
        LstPop.AddItem(kAll, 0);
    }
    Left = (area.width - Width) / 2;
    Top = (area.height - Height) / 4;
    TxtFind.SetFocus();
    emit changed();
}

void FrmSetup::fillPop()
{
    if (!fillByCaption(Caption().toUpper()))
        fillByTag();
}

bool FrmSetup::fillByCaption(const QString& caption)
{
    ClassPop pop(m_app);
    const Session& s = m_app.session;
    if (caption == u"LEDGER ACCOUNTS") {
        PopSubList = SubList::None;
        step([&] { pop.PopAllAccountsButNot(LstPop, {0}, 0); });
        LstPop.AddItem(QStringLiteral(" GROUP wise>>"), 0);
        step([&] {
            if (s.CompanyConnection.exists(QStringLiteral("SELECT 1 FROM Accounts WHERE GrCode = 44")))
                LstPop.AddItem(QStringLiteral(" AGENT wise>>"), 1);
        });
    } else if (caption == u"LIST OF GROUPS" || caption == u"ACCOUNTS GROUP") {
        if (caption == u"LIST OF GROUPS")
            PopSubList = SubList::None;
        pop.PopGroups(LstPop, 0);
    } else if (caption == u"ADDRESS BOOK") {
        step([&] { fillAddressBook(); });
    } else if (caption == u"PRINTING") {
        pop.PopReports(LstPop);
    } else if (caption == u"STOCK ITEMS") {
        LstPop.Clear();
        // With large data the items are found by typing, never listed in advance.
        if (!s.LargeItemSearch)
            step([&] { pop.PopItems(LstPop, 0, s.PopItemsByCode, 0, 0, QString()); });
        if (s.UseStockCategory)
            LstPop.AddItem(QStringLiteral(" CATEGORY wise>>"), 0);
        if (s.UseStockGroups)
            LstPop.AddItem(QStringLiteral(" GROUP wise>>"), 0);
    } else if (caption == u"ST FORMS") {
        step([&] {
            pop.Pop(LstPop, QStringLiteral("RF_Name"), QStringLiteral("Form"), QStringLiteral("RF"), QStringLiteral("F"));
        });
    } else if (caption == u"BILL OF MATERIAL") {
        step([&] { pop.Pop(LstPop, QStringLiteral("BoMName"), QStringLiteral("BoM")); });
        if (LstPop.ListCount() > 0) {
            LstPop.AddItem(QStringLiteral("All Product Vs RM"), 0);
            LstPop.setItemData(0, -1);
        }
        if (LstPop.ListCount() > 200) {
            LstPop.AddItem(QStringLiteral(" All (Top 100)"), 0);
            LstPop.setItemData(0, -10);
        }
    } else if (caption == u"CONFIG BILL SUNDRY" || caption == u"CONFIG PRODUCTION" || caption == u"CONFIG RMGROUP") {
        const QString kind = caption == u"CONFIG BILL SUNDRY" ? QStringLiteral("0")
            : caption == u"CONFIG PRODUCTION"                 ? QStringLiteral("2")
                                                              : QStringLiteral("4");
        step([&] {
            pop.Pop(LstPop, QStringLiteral("BSSetName"), QStringLiteral("BSSet"), QStringLiteral("CodeNo"), kind, {}, {},
                    true);
        });
    } else if (caption == u"BILL SUNDRY") {
        step([&] {
            LstPop.Clear();
            DbQuery q = s.CompanyConnection.query(QStringLiteral(
                "SELECT RF_Code, RF_Name FROM Form WHERE RF IN ('T', 'E', 'D') ORDER BY RF_Name"));
            while (q.next())
                LstPop.AddItemWithData(q.text(1).trimmed(), q.value(0).toInt());
        });
    } else if (caption == u"TARIFF HEADING") {
        step([&] { pop.Pop(LstPop, QStringLiteral("TariffHeading"), QStringLiteral("Tariff")); });
    } else if (caption == u"UNIT CONVERSION") {
        step([&] { pop.PopUnitConversion(LstPop); });
    } else if (caption == u"NARRATION") {
        step([&] { fillNarrations(); });
    } else if (caption == u"CHEQUE") {
        step([&] { pop.Popcheques(s.CompanyConnection, LstPop); });
    } else if (caption == u"RATE AND DISCOUNT") {
        step([&] { pop.PopRateNDiscountAccounts(LstPop); });
    } else if (caption == u"SET ITEM'S PARTICULARS") {
        step([&] { fillItemParticulars(); });
        lblPopCap.Caption = QStringLiteral("Set Item's Particulars");
        setCaption(QStringLiteral("Set Item's Particulars"));
    } else if (caption == u"DISPLAY IN BOOK") {
        step([&] { fillDisplayInBook(); });
        lblPopCap.Caption = QStringLiteral("Display in Book");
        setCaption(QStringLiteral("Display In Book"));
        Tag = QStringLiteral("DisplayInBook");
    } else {
        return false;
    }
    return true;
}

void FrmSetup::fillByTag()
{
    ClassPop pop(m_app);
    if (Tag == u"Reference")
        pop.PopReference(LstPop, RefKind, 0, false);
    else if (Tag == u"COUPONS")
        step([&] { fillCoupons(); });
    else if (RefKind == u"-513")
        pop.PopReference(LstPop, RefKind, 0, false);
}

void FrmSetup::fillAddressBook()
{
    LstPop.Clear();
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT AddID, Mobile, FName, LName FROM AddressBook"));
    int members = 0;
    while (q.next()) {
        LstPop.AddItemWithData(q.text(1) + QStringLiteral("  ") + q.text(2) + u' ' + q.text(3), q.value(0).toInt());
        ++members;
    }
    if (members > 5) {
        LstPop.AddItem(QStringLiteral(" Upcoming Anniversaries"), 0);
        LstPop.AddItem(QStringLiteral(" Upcoming Birthdays"), 0);
    }
}

void FrmSetup::fillNarrations()
{
    LstPop.Clear();
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT v.DefCode, v.Vouch_Name FROM VouchDef v WHERE v.DefCode IN "
                       "(SELECT DefCode FROM NarrationMaster) ORDER BY v.Vouch_Name"));
    while (q.next())
        LstPop.AddItemWithData(q.text(1), q.value(0).toInt());
}

void FrmSetup::fillItemParticulars()
{
    LstPop.Clear();
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT DefCode, RefNo, FCaption FROM AddFields WHERE DefCode = -6 AND Display = 1 "
                       "AND FLink <> 'GrID' ORDER BY FCaption"));
    while (q.next())
        LstPop.AddItemWithData(q.text(2), MakeFieldCode(q.value(0).toInt(), q.value(1).toInt(), QString()));
}

void FrmSetup::fillDisplayInBook()
{
    LstPop.Clear();
    const Db& db = m_app.session.CompanyConnection;
    DbQuery fields = db.query(QStringLiteral(
        "SELECT DefCode, RefNo, FCaption FROM AddFields WHERE DefCode <> -6 AND Display = 1 ORDER BY FCaption"));
    while (fields.next())
        LstPop.AddItemWithData(fields.text(2),
                               MakeFieldCode(fields.value(0).toInt(), fields.value(1).toInt(), QString()));
    DbQuery columns = db.query(
        QStringLiteral("SELECT DefCode, CRefNo, CCaption FROM AddCols WHERE CDisplay = 1 ORDER BY CCaption"));
    while (columns.next())
        LstPop.AddItemWithData(columns.text(2),
                               MakeFieldCode(columns.value(0).toInt(), columns.value(1).toInt(), QStringLiteral("C")));
}

void FrmSetup::fillCoupons()
{
    LstPop.Clear();
    DbQuery q = m_app.session.CompanyConnection.query(QStringLiteral("SELECT CID, CNo, Description FROM Coupons"));
    while (q.next())
        LstPop.AddItemWithData(q.text(1) + u'\t' + q.text(2), q.value(0).toInt());
}
