// The layout the pages of the account groups and the minor masters share: a title, fields one
// under the other beside their captions, the Save button under them, the window fitted round
// the page; and the way each of them shows a record, empties itself and meets a failed save.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/DbError.h"

namespace {

constexpr int kFieldHeight = 285;
constexpr int kLabelLeft = 150;
constexpr int kRowGap = 120;

} // namespace

void FrmSetup::minorPageBegin(const QString& mode, const QString& title, double widthShare)
{
    // One entry: the field engine then moves through the fields by their numbers.
    FieldOrder = {0};
    HideAllFrames();
    Page = PageKind::Master;
    Mode = mode == u"Edit" ? PageMode::Edit : PageMode::Create;
    Frame1.Caption = mode;
    Frame1.Enabled = true;
    const MainArea area = MainWindowArea();
    Frame1.Move(0, 0, int(area.width * widthShare), Frame1.Height);
    // A page shown before this one in the same window may have had more fields.
    for (size_t i = 1; i < TxtSet.size(); ++i) {
        TxtSet[i].Visible = false;
        TxtSet[i].Locked = false;
        TxtSet[i].Enabled = true;
    }
    for (size_t i = 1; i < Lbl.size(); ++i)
        Lbl[i].Visible = false;
    for (CheckField& c : Chk)
        c.Visible = false;
    Label& heading = lbl(0);
    heading.Caption = title;
    const int headingWidth = int(title.size() * 120);
    heading.Move((Frame1.Width - headingWidth) / 2, 250, headingWidth, kFieldHeight);
    heading.Visible = true;
    FieldBox& key = txtSet(0);
    key.Visible = false;
    key.Text.clear();
    key.Tag.clear();
    key.Locked = false;
    key.Move(int(Frame1.Width * 0.4), heading.Top, int(Frame1.Width * 0.4), kFieldHeight);
}

void FrmSetup::minorField(int index, const QString& caption, int width)
{
    const Label& above = lbl(index - 1);
    const int top = above.Top + above.Height + (index == 1 ? 200 : kRowGap);
    Label& label = lbl(index);
    label.Caption = caption;
    label.Move(kLabelLeft, top, txtSet(0).Left - kLabelLeft - 100, kFieldHeight);
    label.Visible = true;
    label.Tag.clear();
    FieldBox& field = txtSet(index);
    field.Move(txtSet(0).Left, top, width > 0 ? width : txtSet(0).Width, kFieldHeight);
    field.Text.clear();
    field.Tag.clear();
    field.Visible = true;
    field.Enabled = true;
    field.Locked = false;
}

void FrmSetup::minorPageEnd(int extraHeight)
{
    int bottom = 0;
    for (size_t i = 0; i < Lbl.size(); ++i)
        if (Lbl[i].Visible)
            bottom = qMax(bottom, Lbl[i].Top + Lbl[i].Height);
    for (size_t i = 1; i < TxtSet.size(); ++i)
        if (TxtSet[i].Visible)
            bottom = qMax(bottom, TxtSet[i].Top + TxtSet[i].Height);
    UnloadCmdAbove(0);
    CommandButton& save = cmd(0);
    if (save.Height <= 0)
        save.Move(save.Left, save.Top, 1215, 375);
    const int strip = save.Height + 200;
    Frame1.Height = bottom + kRowGap + strip + extraHeight;
    FrameBtn.BackColor = Frame1.BackColor;
    FrameBtn.Move(Frame1.Left, Frame1.Top + Frame1.Height - strip - 100, Frame1.Width, strip);
    save.Move((FrameBtn.Width - save.Width) / 2, (strip - save.Height) / 2, save.Width, save.Height);
    save.Visible = true;
    FrameBtn.Visible = true;
    Frame1.Visible = true;
    FrameSelect.Visible = false;
    const MainArea area = MainWindowArea();
    Width = Frame1.Width + 100;
    Height = Frame1.Height + 350;
    Left = (area.width - Width) / 2;
    Top = (area.height - Height) / 4;
    txtSet(1).SetFocus();
}

void FrmSetup::minorShowRecord(bool edit)
{
    Mode = PageMode::Edit;
    Frame1.Enabled = true;
    FrameMSF.Visible = false;
    cmd(0).Set(edit ? Command::Save : Command::Exit);
    Frame1.Caption = edit ? QStringLiteral("Edit") : QStringLiteral("<F2> for Edit");
    for (FieldBox& f : TxtSet)
        f.Locked = !edit;
}

void FrmSetup::minorClearFields()
{
    for (FieldBox& f : TxtSet) {
        f.Text.clear();
        f.Tag.clear();
    }
}

bool FrmSetup::minorSaveAllowed(const QString& mode)
{
    // Checked here as well as by the Save button: the save is the work, whoever calls it.
    if (mode == u"Edit")
        return CheckRight(Right::Update, QStringLiteral("No Permission to Modify."));
    if (mode == u"Create")
        return CheckRight(Right::Save, QStringLiteral("No Permission."));
    return true;
}

bool FrmSetup::minorSaveFailed(const std::exception& e)
{
    // The database's own words, in a plain box; the transaction has already been undone.
    const auto* db = dynamic_cast<const DbError*>(&e);
    m_app.ui.Message(db ? db->text() : QString::fromUtf8(e.what()), Ui::Icon::None);
    return false;
}
