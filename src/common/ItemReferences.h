#pragma once

#include "platform/Db.h"

#include <QSet>
#include <QSqlRecord>

class Ui;

// The entries an imported item points to (stock groups, category, unit, duty rate, colour,
// HSN entry), carried from the source database into the target by name: an entry the target
// has (the same name in the same list) is taken as it is, one it lacks is copied through the
// Reference saver. Database errors reach the caller.
class ItemReferences final {
public:
    // A copy the target refused; the saver has shown why.
    struct Refused {};

    ItemReferences(Ui& ui, const Db& target, const Db& source);

    // The target's Ref_ID of the source's Reference entry `sourceID`: found by Particular
    // and Ref, or copied. 0 for 0 and for an entry the source does not have. A copied entry
    // stands under the target's entry of its parent, itself found or copied the same way.
    qint32 reference(qint32 sourceID);
    // The target's LookupID of the source's colour `sourceID`: the target's colour of the
    // same text, or a new one. 0 for 0 and for a colour the source does not have.
    qint32 colour(qint32 sourceID);
    // Copies the source's HSN entry of `hsn` when the target has none.
    void hsn(qint32 hsn);

private:
    qint32 copy(const QSqlRecord& entry);

    Ui& m_ui;
    Db m_target;
    Db m_source;
    QSet<qint32> m_copying;  // entries being copied, up their parents' line
};
