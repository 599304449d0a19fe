// The Detail frame of the account, item and member forms: one caption and value box per
// additional field of the owner, opened by the form's "De&tail" button. Each box is tied to
// the value column its field keeps (AddFieldColumns), which the master's load and save use.
#include "masters/FrmSetup.h"

#include "common/AdditionalFieldColumns.h"
#include "core/App.h"

namespace {

constexpr int kFieldHeight = 285;
constexpr int kSecondColumn = 12;

} // namespace

void FrmSetup::InitAddFields(const Db& lCon, qint32 defCode, qint16 buttonIndex)
{
    struct Field {
        QString caption;
        int slot;
    };
    QList<Field> fields;
    try {
        DbQuery q = lCon.query(
            QStringLiteral("SELECT FCaption, RefNo, SNo FROM AddFields WHERE DefCode = ? ORDER BY SNo, FCode"), {defCode});
        while (q.next()) {
            const int refNo = q.value(1).toInt();
            fields << Field{q.text(0), refNo > 0 ? refNo : q.value(2).toInt()};
        }
    } catch (const DbError&) {
        fields.clear();
    }
    LblS.clear();
    TxtSub.clear();
    AddFieldColumns.clear();
    FrameS.Visible = false;
    if (fields.isEmpty())
        return;

    FrameS.Width = Frame1.Width / 2;
    FrameS.Left = FrameBtn.Left + FrameBtn.Width - FrameS.Width;
    SubFrameButton& button = cmdF(buttonIndex);
    button.Purpose = SubFrame::Detail;
    button.Set(Command::Other, QStringLiteral("De&tail"));
    button.Tag = QStringLiteral("detail");
    button.Visible = true;

    const int frameWidth = FrameS.Width;
    for (int k = 0; k < int(fields.size()); ++k) {
        Label& l = LblS.emplace_back(QStringLiteral("LblS(%1)").arg(k), this);
        FieldBox& f = txtSub(k);
        if (k == 0) {
            l.Move(150, 150, int(frameWidth * 0.32), kFieldHeight);
            f.Move(l.Left + 1000, l.Top, int(frameWidth * 0.6), kFieldHeight);
        } else if (k == kSecondColumn) {
            FrameS.Width = frameWidth * 2;
            const FieldBox& first = TxtSub[0];
            l.Move(first.Left + first.Width + 100, first.Top, LblS[0].Width, kFieldHeight);
            f.Move(l.Left + 1000, l.Top, first.Width, kFieldHeight);
        } else {
            const Label& before = LblS[size_t(k - 1)];
            l.Move(before.Left, before.Top + before.Height + 120, before.Width, kFieldHeight);
            f.Move(TxtSub[size_t(k - 1)].Left, l.Top, TxtSub[0].Width, kFieldHeight);
        }
        l.Caption = fields[k].caption;
        f.Text.clear();
        l.Visible = f.Visible = true;
        // A field beyond the owner's columns is shown but has nowhere to keep a value.
        AddFieldColumns << AdditionalFieldColumns::column(defCode, fields[k].slot);
        f.Locked = AddFieldColumns.back().isEmpty();
    }
    const FieldBox& last = TxtSub.back();
    FrameS.Height = fields.size() < kSecondColumn ? last.Top + last.Height + 100 : int(Frame1.Height * 0.8);
    FrameS.Top = FrameBtn.Top - FrameS.Height;
    CmdFS.Visible = false;
}
