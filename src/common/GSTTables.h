#pragma once

#include "platform/ListBox.h"

#include <QString>
#include <QStringList>

// The fixed GST lists that the program carries in itself rather than in a company: the states
// by their GST code (GSTStateName), the GST kinds of vouchers (GSTKindTable) and the unit
// quantity codes here. They are constant data, ready before any company is opened.
namespace Modulemetro {

// The 46 unit quantity codes of GST returns, each the code, a hyphen and its name
// ("KGS-KILOGRAMS"), in the order the unit form lists them.
const QStringList& UQCList();

// The GST code of a state's name, in any case; 0 when no state has that name. " N/A" (code
// 0) and an empty or blank name are no state.
qint16 GetStateCode(const QString& stateName);

// " N/A" and every state, each carrying its code; the code that no state has (28) gets no
// entry.
void FillStateList(ListBox& list);

// The UQC entry of a unit name: the entry whose code is the name's first three characters,
// in any case ("Kgs." gives "KGS-KILOGRAMS"); empty when none is.
QString GetUQC(const QString& unitName);

} // namespace Modulemetro
