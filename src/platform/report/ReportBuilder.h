#pragma once

#include "platform/report/ReportDocument.h"

class ReportData;
struct ReportLayout;

// How figures are written where the layout asks for grouping: the session's choice between
// thousands (12,345,678.00) and Indian grouping (1,23,45,678.00).
struct ReportNumberFormat {
    bool lakhFormat = false;
};

// Makes the pages of a report: runs the bands over the data, breaks pages, and fills in
// values, totals and page numbers.
namespace ReportBuilder {

// Throws ReportError when the layout names a column its data does not have, when a picture
// file of the layout cannot be read, or when a total does not fit in the money range.
ReportDocument build(const ReportLayout& layout, const ReportData& data, const ReportPageSetup& page,
                     const ReportNumberFormat& format = {});

} // namespace ReportBuilder
