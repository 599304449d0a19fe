#include "shell/SecuritySetup.h"

#include "core/App.h"
#include "platform/DbTransaction.h"
#include "platform/KeyCodes.h"

namespace {

const QString kShift = QStringLiteral("<SHIFT>");
const QString kCtrl = QStringLiteral("<CTRL>");
constexpr int kShiftKey = 16;
constexpr int kCtrlKey = 17;
constexpr int kF4 = 115;
constexpr int kF10 = 121;

QString functionKeyText(int keyCode)
{
    return QStringLiteral("<F%1>").arg(keyCode - kF4 + 4);
}

// The key a combination binds, once its modifiers are taken away: one letter or F4 to F10.
bool isBindableKey(const QString& rest)
{
    if (rest.size() == 1)
        return rest[0] >= u'A' && rest[0] <= u'Z';
    for (int code = kF4; code <= kF10; ++code)
        if (rest == functionKeyText(code))
            return true;
    return false;
}

} // namespace

QString SecuritySetup::GetShiftText(int iShift)
{
    switch (iShift) {
    case 1: return kShift + u'+';
    case 2: return kCtrl + u'+';
    case 3: return kCtrl + u'+' + kShift + u'+';
    default: return QString();
    }
}

QString SecuritySetup::GetKeyText(int iKey)
{
    if (iKey >= KeyCodes::vbKeyA && iKey <= KeyCodes::vbKeyLetter('Z'))
        return QString(QChar(iKey));
    if (iKey >= kF4 && iKey <= kF10)
        return functionKeyText(iKey);
    return QString();
}

int SecuritySetup::GetShiftCode(const QString& keyText)
{
    const bool ctrl = keyText.contains(kCtrl, Qt::CaseInsensitive);
    const bool shift = keyText.contains(kShift, Qt::CaseInsensitive);
    return ctrl && shift ? 3 : ctrl ? 2 : shift ? 1 : 0;
}

int SecuritySetup::GetKeyCode(const QString& keyText)
{
    QString rest = keyText;
    rest.remove(kShift + u'+').remove(kCtrl + u'+').remove(u'+');
    for (int code = kF4; code <= kF10; ++code)
        if (rest == functionKeyText(code))
            return code;
    return rest.isEmpty() ? 0 : rest[0].unicode();
}

void SecuritySetup::ShowShortcutKeys(const QString& caption, qint32 mmid, int left, int top)
{
    lblSKeys.Caption = caption;
    lblSKeys.Tag = QString::number(mmid);
    FrameSKeys.Left = left;
    FrameSKeys.Top = top;
    FrameSKeys.ZOrder();
    FrameSKeys.Visible = true;
    DspShortcutKeys(mmid);
    txtSKeys.SetFocus();
    emit changed();
}

void SecuritySetup::HideShortcutKeys()
{
    if (!FrameSKeys.Visible)
        return;
    FrameSKeys.Visible = false;
    emit shortcutKeysHidden();
    emit changed();
}

void SecuritySetup::DspShortcutKeys(qint32 mmid)
{
    MSFSKeys.setRedraw(false);
    MSFSKeys.setRows(2);
    MSFSKeys.setTextMatrix(1, 0, QString());
    MSFSKeys.setTextMatrix(1, 1, QString());
    MSFSKeysRowData = {0, 0};
    txtSKeys.Text.clear();
    txtSKeys.Tag.clear();
    try {
        DbQuery q = m_app.session.CompanyConnection.query(
            QStringLiteral("SELECT r.AccessID, r.MMID, m.MCap, r.iShift, r.iKey FROM _MConfig m "
                           "INNER JOIN USER_RIGHTS r ON r.MMID = m.MMID "
                           "WHERE r.UserID = ? AND r.iKey <> 0 ORDER BY m.MCap"),
            {m_app.session.CurrentUserID});
        while (q.next()) {
            const qint32 accessId = q.value(0).toInt();
            const QString keys = GetShiftText(q.value(3).toInt()) + GetKeyText(q.value(4).toInt());
            const int row = MSFSKeys.Rows() - 1;
            MSFSKeys.AddItem(q.text(2) + u'\t' + keys, row);
            MSFSKeysRowData.insert(row, accessId);
            if (q.value(1).toInt() == mmid) {
                txtSKeys.Text = keys;
                txtSKeys.Tag = QString::number(accessId);
            }
        }
    } catch (const DbError& e) {
        MSFSKeys.setRedraw(true);
        showError(e);
        return;
    }
    MSFSKeys.setRedraw(true);
    emit changed();
}

bool SecuritySetup::txtSKeys_KeyDown(int keyCode, int shift)
{
    (void)shift;
    QString token;
    bool letter = false;
    if (keyCode == kShiftKey)
        token = kShift;
    else if (keyCode == kCtrlKey)
        token = kCtrl;
    else if (keyCode >= kF4 && keyCode <= kF10)
        token = functionKeyText(keyCode);
    else if (keyCode >= KeyCodes::vbKeyA && keyCode <= KeyCodes::vbKeyLetter('Z')) {
        token = QString(QChar(keyCode));
        letter = true;
    } else {
        return false;  // the box's own keys (arrows, Delete) keep their effect
    }

    QString& text = txtSKeys.Text;
    const bool modifier = token == kShift || token == kCtrl;
    const qsizetype pluses = text.count(u'+');
    // A held modifier repeats: it is taken once. A letter may come again.
    if (!letter && text.contains(token, Qt::CaseInsensitive)) {
        txtSKeys.CaretToEnd();
        emit changed();
        return true;
    }
    if (text.isEmpty())
        text = modifier ? token : kShift + u'+' + token;
    else if (text.endsWith(u'+'))
        text += token;
    else if (pluses <= 1)
        text += u'+' + token;
    else
        m_app.ui.Beep();
    txtSKeys.CaretToEnd();
    emit changed();
    return true;
}

bool SecuritySetup::txtSKeys_KeyPress(int keyAscii)
{
    return keyAscii != KeyCodes::vbKeyBack;
}

void SecuritySetup::SKeys_KeyUp(int keyCode)
{
    if (keyCode == KeyCodes::vbKeyEscape)
        HideShortcutKeys();
}

void SecuritySetup::MSFSKeys_DblClick(int row)
{
    if (row < 0 || row >= MSFSKeysRowData.size() || MSFSKeysRowData[row] == 0)
        return;
    lblSKeys.Caption = MSFSKeys.TextMatrix(row, 0);
    txtSKeys.Text = MSFSKeys.TextMatrix(row, 1);
    txtSKeys.Tag = QString::number(MSFSKeysRowData[row]);
    lblSKeys.Tag.clear();
    emit changed();
}

void SecuritySetup::cmdSKeys_Click()
{
    Ui& ui = m_app.ui;
    const QString keys = txtSKeys.Text.trimmed();
    if (!keys.isEmpty()) {
        QString rest = keys;
        rest.remove(kShift).remove(kCtrl).remove(u'+');
        const bool hasModifier = keys.contains(kShift, Qt::CaseInsensitive) || keys.contains(kCtrl, Qt::CaseInsensitive);
        if (!hasModifier || !isBindableKey(rest.trimmed())) {
            ui.Message(QStringLiteral("Invalid Shortcut Keys!\nMust have Keys <SHIFT> or <CTRL> and\n"
                                      "One Key from <F4> to <F10> or A to Z"),
                       Ui::Icon::Information, QStringLiteral("Shortcut Keys"));
            return;
        }
    }
    const int keyCode = GetKeyCode(keys);
    const int shiftCode = GetShiftCode(keys);
    const qint32 accessId = txtSKeys.Tag.toInt();
    const qint32 userId = m_app.session.CurrentUserID;
    const Db& db = m_app.session.CompanyConnection;
    if (accessId == 0 && keys.isEmpty())
        return;

    try {
        // The check and the write in one unit, so two saves cannot bind one combination twice.
        DbTransaction work(db);
        if (!keys.isEmpty()
            && db.exists(QStringLiteral("SELECT 1 FROM USER_RIGHTS WHERE UserID = ? AND iKey = ? AND iShift = ? AND AccessID <> ?"),
                         {userId, keyCode, shiftCode, accessId})) {
            work.rollback();
            ui.Message(QStringLiteral("Shortcut Keys already exist!"), Ui::Icon::Information, QStringLiteral("Shortcur Keys"));
            return;
        }
        // Only the current user's own rows are ever bound.
        if (accessId == 0)
            db.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = ?, iShift = ? WHERE UserID = ? AND MMID = ?"),
                    {keyCode, shiftCode, userId, lblSKeys.Tag.toInt()});
        else
            db.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = ?, iShift = ? WHERE AccessID = ? AND UserID = ?"),
                    {keys.isEmpty() ? 0 : keyCode, keys.isEmpty() ? 0 : shiftCode, accessId, userId});
        work.commit();
    } catch (const DbError& e) {
        showError(e);
        return;
    }
    emit shortcutKeysChanged();
    DspShortcutKeys(0);
    if (accessId == 0) {
        lblSKeys.Tag.clear();
        txtSKeys.Text.clear();
    }
    emit changed();
}
