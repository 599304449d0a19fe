#pragma once

#include <QDate>
#include <QString>

// Dates as operators type them: "5" for the 5th of the reference month, "15/3" or "15.3"
// for a day of the financial year, "1/4/24" or "01-04-2024" in full.
namespace Modulemetro {

// Reads the typed text day first. A missing month and year come from `reference`; with
// `keepInYear` the result is brought into `fyFrom`..`fyTo`. A text without a digit 1 to 9
// gives `today`. Days and months beyond their range roll over (31/2 is early March).
QDate ParseDateEntry(const QString& text, const QDate& reference, bool keepInYear,
                     const QDate& fyFrom, const QDate& fyTo,
                     const QDate& today = QDate::currentDate());

} // namespace Modulemetro
