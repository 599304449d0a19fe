// The Display in Book screen: one value list of a voucher type's field or column, of the
// item layout's particulars, or a stand-alone list, shown in the list grid with its buttons.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/DbError.h"

#include <cmath>

namespace {

constexpr qint32 kBatches = 5007;
constexpr qint32 kStages = -9;

bool standAlone(qint32 code) { return code == kBatches || code == kStages; }
bool columnCode(qint32 code) { return QString::number(code).startsWith(u"11"); }

} // namespace

qint32 FrmSetup::GetCodeSerial(qint32 listCode, const QString& marker)
{
    const QString text = QString::number(listCode);
    const qint32 n = text.right(3).toInt();
    if (marker.endsWith(u'C'))
        return qint32(std::lround((double(listCode) - 110000000 - n) / 1000.0));
    if (standAlone(listCode))
        return listCode;
    return qint32(std::lround((double(listCode) - 100000000 - n) / 1000.0));
}

void FrmSetup::InitDspInBook(const QString& caption, qint32 fieldCode)
{
    guarded([&] {
        if (!CheckRight(Right::View, QStringLiteral("No Permission to View."), QStringLiteral("Permission")))
            return;
        HideAllFrames();
        DspListCode = fieldCode;
        DspListCaption = caption;
        DspEditingRef = 0;
        FrameList.Caption = fieldCode == kBatches ? caption : QStringLiteral("All ") + caption;
        FrameList.Tag = caption;
        lblListCap.Caption = FrameList.Caption;
        Grid& g = MSFList.grid;
        g.setRows(1);
        g.setCols(4);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setRows(2);
        g.setRowData(1, 0);
        for (int c = 0; c < 4; ++c)
            g.setTextMatrix(1, c, QString());
        g.setTextMatrix(0, 0, QStringLiteral("S.No."));
        g.setTextMatrix(0, 1, caption);
        g.setTextMatrix(0, 2, QStringLiteral("Affect Inventory"));
        g.setTextMatrix(0, 3, QString());
        g.setColAlignment(1, 1);

        const MainArea area = MainWindowArea();
        Height = int(area.height * 0.8);
        Width = int(area.width * 0.82);
        Left = (area.width - Width) / 2;
        Top = (area.height - Height) / 4;
        frameButton.Height = 500;
        FrameList.Move(int(Width * 0.005), 0, int(Width * 0.99), Height - frameButton.Height);
        lblListCap.Height = 300;
        lblListCap.Top = int(FrameList.Height * 0.05);
        lblListCap.Visible = true;
        MSFList.Move(0, lblListCap.Top + 2 * lblListCap.Height, FrameList.Width, int(FrameList.Height * 0.7));
        CmbList.Move(MSFList.Left, MSFList.Top - 315, 3000, 315);
        const double w = MSFList.Width / 6.0;
        g.setColWidth(0, int(std::lround(w)));
        g.setColWidth(1, int(std::lround(4.6 * w)));
        g.setColWidth(2, 0);
        g.setColWidth(3, 0);
        frameButton.Width = 5200;
        frameButton.Left = (FrameList.Width - frameButton.Width) / 2;
        frameButton.Top = MSFList.Top + MSFList.Height + 2 * frameButton.Height;
        frameButton.Visible = true;

        chkInventory.Visible = false;
        if (columnCode(fieldCode)) {
            const QVariant family = m_app.session.CompanyConnection.scalar(
                QStringLiteral("SELECT Father FROM VouchDef WHERE DefCode = ?"), {GetCodeSerial(fieldCode, QStringLiteral("C"))});
            if (family.isValid() && family.toInt() >= 6 && family.toInt() <= 12) {
                chkInventory.Visible = true;
                g.setColWidth(1, int(std::lround(3 * w)));
            }
        }
        FrameList.Visible = true;
        MSFList.Visible = true;
        MSFList.grid.setTag(QStringLiteral("DspInBook"));
        MSFList.Tag = QStringLiteral("DspInBook");
        frameButton.Tag = QString::number(fieldCode) + u'*' + caption;
        LblCode.Visible = false;
        txtCode.Visible = false;
        dspBrowse();
        try {
            FillDspInBookList(fieldCode, caption, QString::number(fieldCode).right(3).toInt(), columnCode(fieldCode));
        } catch (const DbError&) {
            // The screen opens with the values read so far.
        }
        lblAct.Caption = caption;
        MSFList.SetFocus();
    });
}

void FrmSetup::dspFillRows(const QString& sql, const QVariantList& params, const QString& ownerCell, bool inventoryCell)
{
    Grid& g = MSFList.grid;
    DbQuery q = m_app.session.CompanyConnection.query(sql, params);
    while (q.next()) {
        const int at = g.Rows() - 1;
        g.AddItem(QString(), at);
        g.setTextMatrix(at, 0, QString::number(at));
        g.setTextMatrix(at, 1, q.text(1));
        if (inventoryCell) {
            const QString rf1 = q.text(2).trimmed();
            g.setTextMatrix(at, 2, rf1.isEmpty() || rf1 == u"0" ? QStringLiteral("True") : QStringLiteral("False"));
        }
        g.setTextMatrix(at, 3, ownerCell);
        g.setRowData(at, q.value(0).toInt());
    }
}

void FrmSetup::dspFillAccounts()
{
    CmbList.Clear();
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT acct_code, acct_name FROM Accounts ORDER BY acct_name"));
    while (q.next())
        CmbList.AddItemWithData(q.text(1), q.value(0).toInt());
}

void FrmSetup::FillDspInBookList(qint32 listCode, const QString& caption, qint32 number, bool isColumn)
{
    if (caption.isEmpty())
        return;
    const Db& db = m_app.session.CompanyConnection;
    Grid& g = MSFList.grid;
    const auto clearGrid = [&] {
        g.setRows(1);
        g.setRows(2);
        g.setRowData(1, 0);
        for (int c = 0; c < g.Cols(); ++c)
            g.setTextMatrix(1, c, QString());
    };
    const QString upper = caption.toUpper();
    if (isColumn) {
        const qint32 owner = GetCodeSerial(listCode, QStringLiteral("C"));
        const QVariant refNo = db.scalar(
            QStringLiteral("SELECT CRefNo FROM AddCols WHERE DefCode = ? AND CCaption = ? AND CRefNo = ?"),
            {owner, caption, number});
        if (!refNo.isValid())
            return;
        DspListMarker = QString::number(refNo.toInt()) + QStringLiteral("*C");
        lblAct.Tag = DspListMarker;
        clearGrid();
        dspFillRows(QStringLiteral("SELECT Ref_ID, Particular, RF1 FROM Reference WHERE TRIM(Ref) = ? ORDER BY Particular"),
                    {u'C' + QString::number(owner) + u'~' + upper}, QString::number(owner), true);
    } else if (standAlone(listCode)) {
        DspListMarker.clear();
        lblAct.Tag.clear();
        clearGrid();
        CmbList.Visible = false;
        CmbList.Tag.clear();
        dspFillRows(QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE TRIM(Ref) = ? ORDER BY Particular"),
                    {QString::number(listCode)}, QString::number(listCode), false);
    } else {
        const qint32 owner = GetCodeSerial(listCode, QString());
        DbQuery field = db.query(
            QStringLiteral("SELECT RefNo, FF1 FROM AddFields WHERE DefCode = ? AND FCaption = ? AND RefNo = ?"),
            {owner, caption, number});
        if (!field.next())
            return;
        DspListMarker = QString::number(field.value(0).toInt());
        lblAct.Tag = DspListMarker;
        const QString parentKind = field.text(1).trimmed();
        field.finish();
        clearGrid();
        CmbList.Visible = false;
        CmbList.Tag.clear();
        if (!parentKind.isEmpty()) {
            CmbList.Clear();
            DbQuery q = db.query(
                QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Ref = ? ORDER BY Particular"), {parentKind});
            while (q.next())
                CmbList.AddItemWithData(q.text(1), q.value(0).toInt());
            CmbList.Visible = true;
            CmbList.Tag = parentKind;
        } else {
            dspFillRows(QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE TRIM(Ref) = ? ORDER BY Ref_ID"),
                        {QString::number(owner) + u'~' + upper}, QString::number(owner), false);
            // Ready for F8, which turns the combo into the accounts of account-wise values.
            dspFillAccounts();
            FrameList.Caption = QStringLiteral("<F8> Acct wise");
        }
    }
    emit changed();
}
