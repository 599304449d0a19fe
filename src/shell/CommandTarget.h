#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// How the menu commands and the voucher openers reach a window they find by name in the
// FormRegistry: they call its set-up and load methods ("InitSummary", "InitJV", "SalVoucher")
// by name with the arguments their tables give, and read or set the few control properties
// that the callers set before a call or read after it ("FrameSelAcct" "Tag", "Label1"
// "Caption"). A window's model implements it beside FormModel (CommandMethods maps the names
// to its methods, one line each); a window that does not leaves every such command doing
// nothing.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs the method of that name with those arguments (in the order the caller's table
    // lists them; missing trailing arguments take the method's defaults). False when the
    // window has no such method.
    virtual bool runCommand(const QString& initName, const QVariantList& args) = 0;

    // A property ("Caption", "Tag", "List") of one of the window's controls; an invalid
    // QVariant when the window does not offer it.
    virtual QVariant controlValue(const QString& control, const QString& property) const
    {
        (void)control;
        (void)property;
        return {};
    }
    // Sets one; false when the window does not offer it.
    virtual bool setControlValue(const QString& control, const QString& property, const QVariant& value)
    {
        (void)control;
        (void)property;
        (void)value;
        return false;
    }
};
