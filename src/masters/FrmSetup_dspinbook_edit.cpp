// The Display in Book screen's buttons: values added, changed and deleted one statement at a
// time, each under the right of the screen's menu entry, and only ever rows of the open
// list's own kind; the combo that narrows the list to one parent entry or one account; and
// the value field's keys, which on a master list make it the find box.
#include "masters/FrmSetup.h"

#include "common/ListSearch.h"
#include "core/App.h"
#include "masters/ValueListUsage.h"
#include "platform/DbError.h"
#include "platform/DbTransaction.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

bool standAlone(qint32 code) { return code == 5007 || code == -9; }

struct OpenList {
    qint32 code = 0;
    QString caption;
    QString marker;
    bool column = false;
    qint32 number = 0;
    qint32 owner = 0;

    // What the list's rows hold in Ref.
    QString name() const
    {
        if (standAlone(owner))
            return QString::number(owner);
        return (column ? QStringLiteral("C") : QString()) + QString::number(owner) + u'~' + caption.toUpper();
    }
    // What UniField begins with: the list name, and for a stand-alone list its caption too.
    QString uniquePrefix() const
    {
        if (standAlone(owner))
            return QString::number(owner) + u'~' + caption.toUpper();
        return name();
    }
};

OpenList openList(qint32 code, const QString& caption, const QString& marker)
{
    OpenList l;
    l.code = code;
    l.caption = caption;
    l.marker = marker;
    l.column = marker.endsWith(u'C');
    l.number = marker.section(u'*', 0, 0).toInt();
    l.owner = FrmSetup::GetCodeSerial(code, marker);
    return l;
}

} // namespace

void FrmSetup::dspBrowse()
{
    cmdAdd.Enabled = true;
    cmdEdit.Set(Command::Other, QStringLiteral("&Edit"));
    cmdDelete.Set(Command::Other, QStringLiteral("Dele&te"));
    cmdExit.Set(Command::Exit, QStringLiteral("E&xit"));
    cmdAdd.Set(Command::Other, QStringLiteral("&Add"));
    cmdExit.Enabled = true;
    frameAcct.Visible = false;
    DspEditingRef = 0;
    txtAcct.Tag.clear();
    MSFList.SetFocus();
}

void FrmSetup::dspEntry()
{
    cmdAdd.Enabled = false;
    cmdEdit.Caption = QStringLiteral("&Save");
    cmdDelete.Caption = QStringLiteral("&Cancel");
    cmdExit.Enabled = false;
    frameAcct.Left = MSFList.Left;
    frameAcct.Top = MSFList.Top + MSFList.Height;
    frameAcct.Visible = true;
    txtAcct.SetFocus();
    txtAcct.SelectAll();
}

void FrmSetup::cmdAdd_Click()
{
    guarded([&] {
        if (DspEntering())
            return;
        dspEntry();
        txtAcct.Text.clear();
        txtAcct.Tag.clear();
        DspEditingRef = 0;
        // A new item particular may carry its code from the start.
        if (GetCodeSerial(DspListCode, DspListMarker) == -6) {
            txtCode.Text.clear();
            LblCode.Visible = txtCode.Visible = true;
        }
    });
}

void FrmSetup::cmdedit_Click()
{
    guarded([&] {
        if (DspEntering()) {
            dspWrite(txtAcct.Text.trimmed());
            return;
        }
        const Grid& g = MSFList.grid;
        const qint32 refId = qint32(g.RowData(g.Row()));
        if (g.Row() < 1 || refId < 1)
            return;
        dspEntry();
        frameAcct.Width = Width / 2;
        txtAcct.Text = g.TextMatrix(g.Row(), 1);
        txtAcct.Tag = QString::number(refId);
        txtAcct.SelectAll();
        DspEditingRef = refId;
        chkInventory.Value = g.TextMatrix(g.Row(), 2) != u"True";
        txtCode.Text.clear();
        const OpenList list = openList(DspListCode, DspListCaption, DspListMarker);
        if (list.owner == -6) {
            const QVariant code = m_app.session.CompanyConnection.scalar(
                QStringLiteral("SELECT RF1 FROM Reference WHERE Ref_ID = ? AND TRIM(Ref) = ?"), {refId, list.name()});
            if (code.isValid())
                txtCode.Text = code.toString();
            LblCode.Visible = txtCode.Visible = true;
            if (txtCode.Top + txtCode.Height > frameAcct.Height)
                frameAcct.Height = txtCode.Top + txtCode.Height + 30;
        }
    });
}

bool FrmSetup::dspWrite(const QString& value)
{
    if (value.isEmpty())
        return false;
    const bool change = DspEditingRef > 0;
    if (change ? !CheckRight(Right::Update, QStringLiteral("No Permission to Modify."), QStringLiteral("Permission"))
               : !CheckRight(Right::Save, QStringLiteral("No Permission."), QStringLiteral("Permission")))
        return false;
    const OpenList list = openList(DspListCode, DspListCaption, DspListMarker);
    const QString upper = value.toUpper();
    const QString check = chkInventory.Value ? QStringLiteral("1") : QStringLiteral("0");
    const QString code = txtCode.Text.trimmed();
    const bool comboInUse = CmbList.Visible && CmbList.HasChoice();
    const bool parent = !list.column && comboInUse && !DspAccountWise();
    const bool account = !list.column && comboInUse && DspAccountWise();
    const QString unique = list.uniquePrefix() + upper;
    const Db& db = m_app.session.CompanyConnection;
    try {
        if (!change) {
            if (list.column)
                db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField) VALUES (?, ?, ?, ?)"),
                        {list.name(), upper, check, unique});
            else if (parent)
                db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField, Father) VALUES (?, ?, ?, ?, ?)"),
                        {list.name(), value, check, unique, CmbList.Data()});
            else if (account)
                db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField, LID1) VALUES (?, ?, ?, ?, ?)"),
                        {list.name(), value, check, unique, CmbList.Data()});
            else
                db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField) VALUES (?, ?, ?, ?)"),
                        {list.name(), value, standAlone(list.owner) ? check : code, unique});
        } else {
            // Only a value of this very list is changed, whatever key the grid carries.
            const QVariantList where{DspEditingRef, list.name()};
            if (list.column)
                db.exec(QStringLiteral("UPDATE Reference SET Particular = ?, RF1 = ?, UniField = ? "
                                       "WHERE Ref_ID = ? AND TRIM(Ref) = ?"),
                        QVariantList{value, check, unique} + where);
            else if (parent)
                db.exec(QStringLiteral("UPDATE Reference SET Particular = ?, UniField = ?, Father = ? "
                                       "WHERE Ref_ID = ? AND TRIM(Ref) = ?"),
                        QVariantList{value, unique, CmbList.Data()} + where);
            else if (account)
                db.exec(QStringLiteral("UPDATE Reference SET Particular = ?, UniField = ?, LID1 = ? "
                                       "WHERE Ref_ID = ? AND TRIM(Ref) = ?"),
                        QVariantList{value, unique, CmbList.Data()} + where);
            else if (txtCode.Visible)
                db.exec(QStringLiteral("UPDATE Reference SET Particular = ?, RF1 = ?, UniField = ? "
                                       "WHERE Ref_ID = ? AND TRIM(Ref) = ?"),
                        QVariantList{value, code, unique} + where);
            else
                // A code the user was never shown is kept as it is.
                db.exec(QStringLiteral("UPDATE Reference SET Particular = ?, UniField = ? WHERE Ref_ID = ? AND TRIM(Ref) = ?"),
                        QVariantList{value, unique} + where);
        }
    } catch (const DbError& e) {
        // The typed value stays in the field, to be corrected.
        if (e.kind() == DbError::Kind::UniqueViolation)
            m_app.ui.Message(QStringLiteral("'%1' is already in the list.").arg(value), Ui::Icon::Exclamation);
        else
            m_app.ui.Message(e.text(), Ui::Icon::Critical);
        return false;
    }
    m_app.session.DataUpdated = true;
    FillDspInBookList(DspListCode, DspListCaption, list.number, list.column);
    dspBrowse();
    return true;
}

void FrmSetup::CmdDelete_Click()
{
    guarded([&] {
        if (DspEntering()) {
            dspBrowse();
            return;
        }
        const Grid& g = MSFList.grid;
        const int row = g.Row();
        const qint32 refId = qint32(g.RowData(row));
        if (row < 1 || refId < 1)
            return;
        const QString value = g.TextMatrix(row, 1);
        if (!CheckRight(Right::Delete, QStringLiteral("Permission Denied!"), QStringLiteral("Permission")))
            return;
        if (m_app.ui.Ask(QStringLiteral("Are You Sure to Delete '") + value + QStringLiteral("' ?"), Ui::Buttons::YesNo,
                         Ui::Answer::No, Ui::Icon::Question)
            != Ui::Answer::Yes)
            return;
        const OpenList list = openList(DspListCode, DspListCaption, DspListMarker);
        const Db& db = m_app.session.CompanyConnection;
        {
            DbTransaction work(db);
            if (ValueListUsage::inUse(db, {list.owner, list.number, list.column, list.caption}, refId, value)) {
                work.rollback();
                m_app.ui.Message(QStringLiteral("'%1' is in use and cannot be deleted.").arg(value), Ui::Icon::Exclamation);
                return;
            }
            db.exec(QStringLiteral("DELETE FROM Reference WHERE Ref_ID = ? AND TRIM(Ref) = ?"), {refId, list.name()});
            work.commit();
        }
        m_app.session.DataUpdated = true;
        FillDspInBookList(DspListCode, DspListCaption, list.number, list.column);
        MSFList.SetFocus();
    });
}

void FrmSetup::CmdExit_Click()
{
    guarded([&] {
        if (!cmdExit.Enabled || DspEntering())
            return;
        // The list of batches is opened on its own, with no pop-up behind it to go back to.
        if (DspListCode == 5007 && Caption() == u"Pre Define Batches/ Specification") {
            CloseWindow();
            return;
        }
        InitSelPop(Caption(), false);
        FrameList.Visible = false;
        FrameBtn.Visible = false;
        frameButton.Visible = false;
        if (!Cmd.empty())
            Cmd.front().Tag.clear();
    });
}

void FrmSetup::CmbList_Click()
{
    guarded([&] {
        if (DspEntering() || !CmbList.HasChoice())
            return;
        Grid& g = MSFList.grid;
        g.setRows(1);
        g.setRows(2);
        g.setRowData(1, 0);
        const OpenList list = openList(DspListCode, DspListCaption, DspListMarker);
        // Only the open list's own values, of the chosen account or parent entry.
        const QString sql = DspAccountWise()
            ? QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE LID1 = ? AND TRIM(Ref) = ? ORDER BY Ref_ID")
            : QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Father = ? AND TRIM(Ref) = ? ORDER BY Ref_ID");
        dspFillRows(sql, {CmbList.Data(), list.name()}, QString(), false);
    });
}

void FrmSetup::txtAcct_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode != kEnter && keyCode != kEscape)
        return;
    if (MSFList.grid.Tag() == u"DspInBook") {
        if (keyCode == kEnter)
            cmdedit_Click();
        else
            guarded([&] { dspBrowse(); });
        return;
    }
    guarded([&] {
        Grid& g = MSFList.grid;
        // A caret at the start, or the whole text selected after a hit: the search is done.
        if (keyCode == kEscape || txtAcct.SelStart < 1) {
            frameAcct.Visible = false;
            MSFList.SetFocus();
            return;
        }
        const int found = Modulemetro::MSF_FindRow(txtAcct.Text, g, g.Col(), 1, false);
        int row = found >= 2 ? found : -1;
        if (found == 1 && g.TextMatrix(1, g.Col()).contains(txtAcct.Text, Qt::CaseInsensitive))
            row = 1;
        if (row < 1)
            return;
        g.setRow(row);
        if (row >= 2)
            g.setTopRow(row);
        g.setCellFontBold(true);
        txtAcct.SelectAll();
    });
}

bool FrmSetup::ImportDspInBookValues(const Grid& sheet)
{
    if (sheet.Cols() < 2 || sheet.TextMatrix(0, 1) != DspListCaption)
        return false;
    if (!CheckRight(Right::Save, QStringLiteral("No Permission."), QStringLiteral("Permission")))
        return false;
    const OpenList list = openList(DspListCode, DspListCaption, DspListMarker);
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        for (int r = 1; r <= sheet.Rows() - 2; ++r) {
            const QString value = sheet.TextMatrix(r, 1).trimmed();
            if (value.isEmpty())
                continue;
            // The same unique key as a value added by hand, so a list never holds a value twice.
            db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField) VALUES (?, ?, '', ?)"),
                    {list.name(), value, list.uniquePrefix() + value.toUpper()});
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::Critical);
        return false;
    }
    m_app.session.DataUpdated = true;
    m_app.ui.Message(QStringLiteral("Data Imported!"));
    FillDspInBookList(DspListCode, DspListCaption, list.number, list.column);
    return true;
}
