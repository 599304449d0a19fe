#include "ui/masters/FrmSetupFieldKeys.h"

#include "masters/FrmSetup.h"
#include "platform/KeyCodes.h"
#include "ui/masters/FieldEdit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>

namespace {

// The index in "TxtSet(3)" for the array `array`; -1 for another name.
int indexIn(const QObject* widget, const QString& array)
{
    const QString name = widget->objectName();
    if (!name.startsWith(array + u'(') || !name.endsWith(u')'))
        return -1;
    bool ok = false;
    const int index = name.mid(array.size() + 1, name.size() - array.size() - 2).toInt(&ok);
    return ok ? index : -1;
}

// The keys a text box edits its text with; every other key is the form's alone.
bool editingKey(const QKeyEvent* key)
{
    if (!key->text().isEmpty() && key->text().at(0).isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return true;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)
        || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

// The character a key types, as the form's KeyPress takes it; 0 for none.
int characterOf(const QKeyEvent* key)
{
    if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return 0;
    const QChar c = key->text().at(0);
    if (c.isPrint() || c == u'\b' || c == u'\r')
        return c.unicode();
    return 0;
}

} // namespace

FrmSetupFieldKeys::FrmSetupFieldKeys(FrmSetup& model, QObject* parent) : QObject(parent), m_model(model) {}

void FrmSetupFieldKeys::takeText(FieldEdit* edit)
{
    const int index = indexIn(edit, QStringLiteral("TxtSet"));
    const int sub = indexIn(edit, QStringLiteral("TxtSub"));
    FieldBox* box = nullptr;
    if (index >= 0 && index < int(m_model.TxtSet.size()))
        box = &m_model.TxtSet[size_t(index)];
    else if (sub >= 0 && sub < int(m_model.TxtSub.size()))
        box = &m_model.TxtSub[size_t(sub)];
    if (!box)
        return;
    box->SelStart = edit->agreedStart = edit->selStart();
    box->SelLength = edit->agreedLength = edit->selLength();
    if (box->Text == edit->text())
        return;
    box->Text = edit->text();
    if (index >= 0)
        m_model.TxtSet_Change(index);
}

bool FrmSetupFieldKeys::fieldKey(FieldEdit* edit, int index, bool sub, QKeyEvent* key)
{
    takeText(edit);
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (int code = KeyCodes::fromQtKey(key->key()); code != 0) {
        if (sub)
            m_model.TxtSub_KeyDown(index, code, shift);
        else
            m_model.TxtSet_KeyDown(index, code, shift);
        if (code == 0) {
            emit handled();
            return true;
        }
    }
    QString text = key->text();
    if (int ch = characterOf(key); ch != 0) {
        const int typed = ch;
        if (sub)
            m_model.TxtSub_KeyPress(index, ch);
        else
            m_model.TxtSet_KeyPress(index, ch);
        if (ch == 0) {
            emit handled();
            return true;
        }
        if (ch != typed)
            text = QString(QChar(ch));
    }
    if (editingKey(key) && !edit->isReadOnly()) {
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat(),
                        ushort(key->count()));
        edit->typeKey(&typed);
        takeText(edit);
    }
    emit handled();
    return true;
}

bool FrmSetupFieldKeys::fieldKeyUp(FieldEdit* edit, int index, QKeyEvent* key)
{
    // A key comes up in the field that has the focus then: Enter that moved on from a field
    // comes up in the next one.
    if (key->isAutoRepeat() || !edit->hasFocus())
        return false;
    const int code = KeyCodes::fromQtKey(key->key());
    if (code == 0 && key->text().isEmpty())
        return false;
    takeText(edit);
    m_model.TxtSet_KeyUp(index, code, KeyCodes::shiftState(key->modifiers()));
    emit handled();
    return false;
}

bool FrmSetupFieldKeys::checkKey(int index, QKeyEvent* key)
{
    int code = KeyCodes::fromQtKey(key->key());
    // Space ticks the box, as a click does (Chk_Click).
    if (code == 0 || code == KeyCodes::vbKeySpace)
        return false;
    m_model.Chk_KeyDown(index, code, KeyCodes::shiftState(key->modifiers()));
    emit handled();
    return true;
}

bool FrmSetupFieldKeys::listKey(int index, bool sorted, QKeyEvent* key)
{
    int code = KeyCodes::fromQtKey(key->key());
    // The arrows and the letters move the highlight, as in any list.
    if (code != KeyCodes::vbKeyReturn && code != KeyCodes::vbKeyEscape)
        return false;
    if (sorted) {
        if (code != KeyCodes::vbKeyReturn)
            return false;
        m_model.LstSorted_DblClick();
    } else {
        m_model.Lst_KeyDown(index, code, KeyCodes::shiftState(key->modifiers()));
    }
    emit handled();
    return true;
}

bool FrmSetupFieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    if (auto* edit = qobject_cast<FieldEdit*>(watched)) {
        if (const int i = indexIn(edit, QStringLiteral("TxtSet")); i >= 0)
            return press ? fieldKey(edit, i, false, key) : fieldKeyUp(edit, i, key);
        if (const int s = indexIn(edit, QStringLiteral("TxtSub")); s >= 0)
            return press && fieldKey(edit, s, true, key);
        return false;
    }
    if (!press)
        return false;
    if (const int c = indexIn(watched, QStringLiteral("Chk")); c >= 0 && qobject_cast<QCheckBox*>(watched))
        return checkKey(c, key);
    if (watched->objectName() == m_model.LstSorted.Name())
        return listKey(0, true, key);
    if (const int k = indexIn(watched, QStringLiteral("Lst")); k >= 0 && qobject_cast<QListWidget*>(watched))
        return listKey(k, false, key);
    return false;
}
