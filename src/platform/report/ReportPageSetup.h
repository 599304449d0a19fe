#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

#include <optional>

// Paper, orientation, margins and printer of one printout. The layout file gives the first
// values; the print set-up row of the report may change them before the pages are made.
struct ReportPageSetup {
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};  // left, top, right, bottom
    // Printers to print on, in order of preference; the first one installed wins, and with
    // none installed the report goes to the default printer.
    QStringList printers;

    QPageLayout pageLayout() const;
    // The area inside the margins, where the bands are laid out.
    QSizeF contentSizeMm() const;

    // A paper size by its printer-driver number (9 is A4, 1 Letter, 5 Legal, 11 A5, ...), the
    // form in which the print set-up stores it; nullopt for a number no paper has.
    static std::optional<QPageSize> paperFromCode(int code);
    // "A4", "letter", "legal", ... or "210x297" in millimetres; nullopt when unknown.
    static std::optional<QPageSize> paperFromName(const QString& name);
};
