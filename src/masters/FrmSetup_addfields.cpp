// The field-list page of an owner's additional fields (AddFields): a column of numbered slots,
// each a check box and a caption, grown and shrunk at its end, and its save. A field keeps
// the value column it was given for as long as it exists (RefNo), so that removing or adding
// a field never moves the values the masters hold for the others.
#include "masters/FrmSetup.h"

#include "common/AdditionalFieldColumns.h"
#include "core/App.h"
#include "core/CompanySession.h"
#include "masters/ConfigurationRights.h"
#include "masters/ControlArrays.h"
#include "platform/DbTransaction.h"

#include <QSet>

namespace {

constexpr int kLabelLayouts = -8;
constexpr int kCheckHeight = 240;
constexpr int kFieldHeight = 285;

QString slotCaption(int slot) { return QStringLiteral("Field%1 :").arg(slot + 1); }

} // namespace

void FrmSetup::AdditionalInfoInit(const QString& caption, qint16 menuIndex)
{
    const qint32 defCode = menuIndex >= 0 && menuIndex < qint16(cmdMenu.size()) ? cmdMenu[size_t(menuIndex)].Code : 0;
    Page = PageKind::AdditionalInfo;
    Chk.clear();
    UnloadAbove(Lbl, 1);
    TxtSet.clear();
    TxtSet2.clear();
    Line1.clear();
    lbl(0).Visible = false;
    Frame1.Caption = caption;
    const MainArea area = MainWindowArea();
    Frame1.Move(0, 0, int(area.width * 0.45), int(area.height * 0.52));
    AdditionalInfoFill(qint16(defCode));
    Width = Frame1.Width + 100;
    Height = Frame1.Height + 350;
    Frame1.Visible = true;
    FrameSelect.Visible = false;
    Left = (area.width - Width) / 2;
    Top = (area.height - Height) / 4;
    SubFrameButton& button = cmdF(0);
    button.Purpose = SubFrame::FieldList;
    button.FieldList = defCode;
    button.Set(Command::Save);
    txtSet(0).SetFocus();
    emit changed();
}

void FrmSetup::AdditionalInfoFill(qint16 defCode)
{
    AddInfoDefCode = defCode;
    AddInfoMaxSlot = defCode == AdditionalFieldColumns::kItems || defCode == AdditionalFieldColumns::kMembers ? 19 : 11;
    AddInfoSlotColumns.clear();
    const bool labels = defCode == kLabelLayouts;

    CheckField& first = chk(0);
    first.Move(100, 250, 1000, kCheckHeight);
    first.Caption = slotCaption(0);
    first.Tag.clear();
    first.Value = false;
    first.Visible = true;
    FieldBox& caption0 = txtSet(0);
    caption0.Move(first.Left + first.Width + 60, first.Top, 3000, kFieldHeight);
    caption0.Text.clear();
    caption0.Locked = false;
    caption0.Enabled = caption0.Visible = true;
    FieldBox& serial0 = txtSet2(0);
    serial0.Move(caption0.Left + caption0.Width + 100, first.Top, 800, kFieldHeight);
    serial0.Text.clear();
    serial0.Locked = false;
    serial0.Visible = labels;
    AddInfoSlotColumns << 0;

    SubFrameButton& button = cmdF(0);
    button.Move((Frame1.Width - 1215) / 2, Frame1.Height - 2 * 315, 1215, 315);
    button.Visible = true;

    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT FCode, FCaption, RefNo, SNo, LSNo FROM AddFields WHERE DefCode = ? ORDER BY SNo, FCode"),
        {defCode});
    int k = 0;
    while (q.next()) {
        if (k > 0)
            ProcessAddInfoEntry(-1);  // adds the next slot
        CheckField& c = chk(k);
        FieldBox& f = txtSet(k);
        c.Caption = slotCaption(k);
        c.Tag = q.text(0);
        c.Value = true;
        c.Visible = f.Visible = true;
        f.Text = q.text(1);
        // Fields saved before they kept a column of their own keep the one of their place.
        const int refNo = q.value(2).toInt();
        AddInfoSlotColumns[k] = refNo > 0 ? refNo : q.value(3).toInt();
        if (labels)
            txtSet2(k).Text = QString::number(q.value(4).toLongLong());
        ++k;
    }
}

bool FrmSetup::ProcessAddInfoEntry(int index)
{
    // -1: the fill adds a slot for the next stored field, whatever the last one holds.
    const int last = int(Chk.size()) - 1;
    if (index >= 0) {
        if (Caption() != u"Additional Info." || index >= int(Chk.size()) || index >= int(TxtSet.size()))
            return false;
        if (!Chk[size_t(index)].Value)
            return false;
        if (TxtSet[size_t(index)].Text.trimmed().isEmpty()) {
            m_app.ui.Beep();
            return false;
        }
        if (index != last || index >= AddInfoMaxSlot)
            return false;
    }
    const int slot = last + 1;
    const CheckField& before = Chk[size_t(last)];
    CheckField& c = chk(slot);
    FieldBox& f = txtSet(slot);
    if (slot == 12) {
        const CheckField& top = Chk[0];
        const FieldBox& firstCaption = TxtSet[0];
        c.Move(firstCaption.Left + firstCaption.Width + 100, top.Top, top.Width, kCheckHeight);
    } else {
        c.Move(before.Left, before.Top + before.Height + 120, before.Width, kCheckHeight);
    }
    f.Move(c.Left + c.Width + (slot == 12 ? 10 : 60), c.Top, TxtSet[0].Width, kFieldHeight);
    c.Caption = slotCaption(slot);
    c.Tag.clear();
    c.Value = false;
    f.Text = slotCaption(slot);
    f.Locked = false;
    c.Visible = f.Visible = f.Enabled = true;
    if (AddInfoDefCode == kLabelLayouts) {
        FieldBox& serial = txtSet2(slot);
        serial.Move(f.Left + f.Width + 100, f.Top, 800, kFieldHeight);
        serial.Text = QString::number(slot + 1);
        serial.Visible = true;
    }
    AddInfoSlotColumns << 0;
    emit changed();
    return false;
}

void FrmSetup::AddInfoUnchecked(int index)
{
    if (index <= 0 || index >= int(Chk.size()))
        return;
    const int last = int(Chk.size()) - 1;
    if (index != last) {
        // Only the end of the list can be taken away; inside it only the first field.
        m_app.ui.Beep();
        Chk[size_t(index)].Value = true;
        emit changed();
        return;
    }
    Chk[size_t(index - 1)].SetFocus();
    Chk.pop_back();
    if (int(TxtSet.size()) > last)
        UnloadAbove(TxtSet, size_t(last));
    if (AddInfoDefCode == kLabelLayouts && int(TxtSet2.size()) > last)
        UnloadAbove(TxtSet2, size_t(last));
    if (AddInfoSlotColumns.size() > last)
        AddInfoSlotColumns.resize(last);
    emit changed();
}

bool FrmSetup::AdditionalInfoSave(qint32 lDefCode)
{
    if (!ConfigurationRights::MayStore(m_app, ConfigurationRights::kConfigureMenu))
        return false;
    const Db& db = m_app.session.CompanyConnection;
    const bool labels = lDefCode == kLabelLayouts;
    const QString valueTable = AdditionalFieldColumns::table(lDefCode);
    const int columns = AdditionalFieldColumns::count(lDefCode);

    QList<qint32> kept;
    QSet<int> usedColumns;
    for (size_t k = 0; k < Chk.size(); ++k) {
        const qint32 code = Chk[k].Tag.toInt();
        if (Chk[k].Value && code != 0) {
            kept << code;
            usedColumns.insert(AddInfoSlotColumns.value(qsizetype(k)));
        }
    }
    // A new field takes the lowest column no field keeps; without one it cannot be stored.
    QList<int> newColumns;
    int next = 1;
    for (size_t k = 0; k < Chk.size(); ++k) {
        if (!Chk[k].Value || Chk[k].Tag.toInt() != 0 || columns == 0)
            continue;
        while (usedColumns.contains(next))
            ++next;
        if (next > columns) {
            m_app.ui.Message(QStringLiteral("Excess Additional Details!"), Ui::Icon::Information);
            return false;
        }
        newColumns << next;
        usedColumns.insert(next++);
    }

    try {
        DbTransaction work(db);
        // The fields that go: their rows, and in the masters the values of their columns, so
        // that a field given one of those columns later starts empty.
        QString notKept;
        QVariantList params{lDefCode};
        if (!kept.isEmpty()) {
            QStringList marks;
            for (qint32 code : kept) {
                marks << QStringLiteral("?");
                params << code;
            }
            notKept = QStringLiteral(" AND FCode NOT IN (") + marks.join(u',') + u')';
        }
        if (columns > 0) {
            DbQuery gone = db.query(QStringLiteral("SELECT RefNo, SNo FROM AddFields WHERE DefCode = ?") + notKept, params);
            QList<int> freed;
            while (gone.next())
                freed << (gone.value(0).toInt() > 0 ? gone.value(0).toInt() : gone.value(1).toInt());
            gone.finish();
            for (int column : freed) {
                const QString name = AdditionalFieldColumns::column(lDefCode, column);
                if (!name.isEmpty())
                    db.exec(QStringLiteral("UPDATE %1 SET %2 = ''")
                                .arg(db.dialect().quoteIdentifier(valueTable), db.dialect().quoteIdentifier(name)));
            }
        }
        db.exec(QStringLiteral("DELETE FROM AddFields WHERE DefCode = ?") + notKept, params);

        qsizetype added = 0;
        for (size_t k = 0; k < Chk.size(); ++k) {
            const CheckField& c = Chk[k];
            if (!c.Value)
                continue;
            const int sNo = int(k) + 1;
            const QString caption = k < TxtSet.size() ? TxtSet[k].Text : QString();
            const qint32 code = c.Tag.toInt();
            int refNo = sNo;
            if (columns > 0)
                refNo = code != 0 ? AddInfoSlotColumns.value(qsizetype(k)) : newColumns.value(added++);
            QVariantList values{lDefCode, caption, sNo, refNo};
            QString lsNo;
            if (labels) {
                values << (k < TxtSet2.size() ? TxtSet2[k].Text.trimmed().toInt() : 0);
                lsNo = QStringLiteral(", LSNo = ?");
            }
            if (code != 0) {
                values << code;
                db.reusedQuery(QStringLiteral("UPDATE AddFields SET DefCode = ?, FCaption = ?, SNo = ?, RefNo = ?") + lsNo
                                   + QStringLiteral(" WHERE FCode = ?"),
                               values);
            } else if (labels) {
                db.reusedQuery(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, SNo, RefNo, LSNo) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               values);
            } else {
                db.reusedQuery(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, SNo, RefNo) VALUES (?, ?, ?, ?)"),
                               values);
            }
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::Critical);
        return false;
    }
    m_app.session.DataUpdated = true;
    Modulemetro::LoadCompanySession(m_app);
    return true;
}
