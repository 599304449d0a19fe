// The masters window itself: its controls as designed, its events, and hiding its frames.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/DbError.h"

namespace {

// The colours the company's windows give an entry field and a field form.
const QColor kEntryFieldColour(250, 250, 215);
const QColor kFieldFormColour(250, 250, 160);

template <typename T> T& element(std::deque<T>& array, const char* name, int index, FocusScope* scope)
{
    while (int(array.size()) <= index)
        array.emplace_back(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(array.size()), scope);
    return array[size_t(index)];
}

} // namespace

FrmSetup::FrmSetup(App& app) : FormModel(QStringLiteral("FrmSetup")), m_app(app)
{
    LstPop.Sorted = true;
    resetToDesign();
    connect(this, &FocusScope::focusChanged, this, &FrmSetup::focusMoved);
    // The window object outlives its closing: each showing is a loading as far as the
    // company window's colours go.
    connect(this, &FormModel::visibleChanged, this, [this](bool visible) {
        if (visible && !m_paintedCompanyWindow)
            Form_Load();
    });
}

FrmSetup::~FrmSetup() = default;

FieldBox& FrmSetup::txtSet(int index) { return element(TxtSet, "TxtSet", index, this); }
Label& FrmSetup::lbl(int index) { return element(Lbl, "Lbl", index, this); }
CommandButton& FrmSetup::cmd(int index) { return element(Cmd, "Cmd", index, this); }
SubFrameButton& FrmSetup::cmdF(int index) { return element(CmdF, "CmdF", index, this); }
FieldBox& FrmSetup::txtSet2(int index) { return element(TxtSet2, "TxtSet2", index, this); }
FieldBox& FrmSetup::txtSub(int index) { return element(TxtSub, "TxtSub", index, this); }
ListBox& FrmSetup::lst(int index) { return element(Lst, "Lst", index, this); }

void FrmSetup::UnloadCmdAbove(int keep)
{
    while (int(Cmd.size()) > keep + 1)
        Cmd.pop_back();
}

void FrmSetup::focusMoved(const QString& control)
{
    const auto indexIn = [](const QString& name, const QString& array) {
        if (!name.startsWith(array + u'(') || !name.endsWith(u')'))
            return -1;
        bool ok = false;
        const int index = name.mid(array.size() + 1, name.size() - array.size() - 2).toInt(&ok);
        return ok ? index : -1;
    };
    if (const int left = indexIn(m_focused, QStringLiteral("cmdMenu")); left >= 0)
        cmdMenu_LostFocus(left);
    const QString leftName = m_focused;
    m_focused = control;
    fieldFocusMoved(leftName, control);
    // A field's leaving handler may have sent the focus elsewhere: that move has run its own
    // handlers.
    if (focusedControl() != control)
        return;
    if (const int index = indexIn(control, QStringLiteral("cmdMenu")); index >= 0)
        cmdMenu_GotFocus(index);
    else if (const int cmdIndex = indexIn(control, QStringLiteral("Cmd")); cmdIndex >= 0)
        Cmd_GotFocus(cmdIndex);
    else if (const int subIndex = indexIn(control, QStringLiteral("CmdF")); subIndex >= 0)
        CmdF_GotFocus(subIndex);
    else if (const int okIndex = indexIn(control, QStringLiteral("CmdFS")); okIndex >= 0)
        CmdFS_GotFocus(okIndex);
    else if (control == TxtFind.Name())
        TxtFind_GotFocus();
}

void FrmSetup::Form_Load()
{
    if (!m_paintedCompanyWindow)
        PaintCompanyWindow(true);
    m_paintedCompanyWindow = true;
    txtSet(0).BackColor = kEntryFieldColour;
    Frame1.BackColor = kFieldFormColour;
}

void FrmSetup::Form_Activate()
{
    if (sPermission == QStringLiteral("NNNNN")) {
        m_app.ui.Message(QStringLiteral("No Permission."), Ui::Icon::Critical, QStringLiteral("Permission Denied."));
        CloseWindow();
        return;
    }
    FrameBtn.ZOrder();
    if (Tag == u"date") {
        txtSet(0).SetFocus();
    } else if (TxtSet.size() <= 1 || !Frame1.Visible) {
        if (ListShown())
            MSFList.SetFocus();
    } else {
        for (size_t i = 1; i < TxtSet.size(); ++i) {
            if (TxtSet[i].Enabled && TxtSet[i].Visible) {
                TxtSet[i].SetFocus();
                break;
            }
        }
    }
    emit changed();
}

bool FrmSetup::Form_QueryUnload()
{
    if (m_paintedCompanyWindow) {
        PaintCompanyWindow(false);
        m_paintedCompanyWindow = false;
    }
    FromOtherForm = false;
    m_opener = nullptr;
    // The next opening finds the window as designed; what the window object keeps (the
    // reference kind, the menu id and its rights, the field order) stays.
    resetToDesign();
    return true;
}

void FrmSetup::resetToDesign()
{
    Tag.clear();
    setCaption(QStringLiteral("Form1"));
    HideAllFrames();
    FrameSelect.Move(0, 0, 2565, 2745);
    FrameSelect.BackColor = QColor(192, 255, 192);
    cmdMenu.clear();
    ActionButton& create = loadMenuButton(0);
    create.Caption = QStringLiteral("&Create");
    create.Move(225, 285, 1890, 345);
    FramePop.BackColor = QColor(192, 255, 255);
    lblPopCap.Caption = QStringLiteral("List of Accounts");
    lblPopCap.Move(60, 30, 3495, 300);
    TxtFind.Move(60, 330, 3480, 315);
    TxtFind.Text.clear();
    LstPop.Move(60, 645, 3480, 3390);
    LstPop.Clear();
    PopSubList = SubList::None;
    PopListsSetup = false;
    Cmd.clear();
    CmdF.clear();
    cmdF(0).Set(Command::Other, QStringLiteral("&OK"));
    // A page that uses the sub-button shows it; until then the fields' Enter passes it by.
    cmdF(0).Visible = false;
    TxtSet.clear();
    Lbl.clear();
    Chk.clear();
    TxtSet2.clear();
    MSFList.Visible = true;
    for (GridBox& g : CMSF)
        g.Visible = false;
    Mode = PageMode::None;
    Page = PageKind::Master;
    RecordOrigin = Origin::Pop;
    ListOfAll = false;
    Timer1Enabled = false;
    emit changed();
}

void FrmSetup::CloseWindow()
{
    Form_QueryUnload();
    m_app.ui.CloseForm(*this);
}

void FrmSetup::HideAllFrames()
{
    for (Frame* f : {&FrameSelect, &FramePop, &FrameList, &Frame1, &FrameBtn, &FrameS, &FramePic, &FrameFileDoc,
                     &FrameMSF, &FrameTPT, &FrameAdv, &FrameAdvPic1, &FrameAdvPic2, &FrameLogin, &FrameGST, &FrameField,
                     &FramePeriod})
        f->Visible = false;
    for (ListBox& l : Lst)
        l.Visible = false;
    LstSorted.Visible = false;
}

void FrmSetup::Timer1_Timer()
{
    Timer1Enabled = false;
    if (Routines.GrabCameraFrame) {
        const QImage frame = Routines.GrabCameraFrame();
        if (!frame.isNull())
            picItem = frame;
    }
    emit changed();
    if (!CameraStopped)
        Timer1Enabled = true;
}

void FrmSetup::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const DbError& e) {
        m_app.ui.Message(e.code() + e.text());
    } catch (const RoutineMissing&) {
        m_app.ui.Message(QStringLiteral("Not available yet."), Ui::Icon::Information, Caption());
    } catch (const std::exception& e) {
        m_app.ui.Message(QString::fromUtf8(e.what()));
    }
    emit changed();
}
