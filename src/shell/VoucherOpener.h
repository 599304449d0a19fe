#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

struct App;

// One entry of a list of voucher types: the text shown and the type's DefCode as its data.
struct VouchTypeEntry {
    QString name;
    qint32 defCode = 0;
    bool operator==(const VouchTypeEntry&) const = default;
};
Q_DECLARE_METATYPE(VouchTypeEntry)
Q_DECLARE_METATYPE(QList<VouchTypeEntry>)

// Opening the voucher entry windows: for a new voucher of a type, a voucher group or a
// family, and for a saved voucher. The windows are found by name in the FormRegistry; a
// family whose window no area has registered yet opens nothing.
namespace Modulemetro {

// A non-zero `defCode` asks for that voucher type; else a non-zero `siVGrp` for the type of
// that voucher group (its default, the user's own, or the first); else for a type of the
// family `iFather` (the voucher-type chooser when several qualify). Refusals: "Permission
// Denied!" (no rights row of the type's family), "<name> is not Active!", and the godowns
// message for a stock transfer without godowns; nothing else is ever shown.
void OpenVouchForm(App& app, qint32 iFather, qint32 defCode, qint16 siVGrp);

// The voucher windows' function keys: a new voucher of the family, for the families that
// have one; any other number does nothing. `caption` is the panel label's, kept for the caller.
void OpenVouchFamily(App& app, qint32 family, const QString& caption = {});

// The family's active types in name order, each with its DefCode, when there are two or more
// (true); with one or none, false and `list` stays as it was.
bool ListActiveVouchTypes(App& app, qint32 family, QList<VouchTypeEntry>& list);

// Opens a saved voucher in its entry window: by its voucher type `lDefCode`, or by its key
// `intrLink` alone (0 type), in which case the type found is written back. For the production
// documents `intrLink` is the document's own key. A non-empty `returnTag` turns the window's
// Exit into "&Return" to the caller (the window active now). "Voucher doesn't exist!" when
// neither the type nor the key is found; "Permission Denied!" when the user's rights row of
// the type, or else of its family, hides it, or when he has neither. A failing query throws
// DbError to the caller, whose report or list shows it.
void OpenVoucherByLink(App& app, qint32& lDefCode, const QString& returnTag, qint32 intrLink);

} // namespace Modulemetro
