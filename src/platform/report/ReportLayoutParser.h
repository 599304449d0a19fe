#pragma once

#include "platform/report/ReportLayout.h"

// Reads a layout file. Any problem throws ReportError with the file name, the line and what
// is wrong there, so a layout that does not parse is never half printed.
namespace ReportLayoutParser {

// `fileName` names the layout in messages; `folder` is where its pictures are looked for.
ReportLayout parse(const QString& text, const QString& fileName, const QString& folder = {});
// Reads the file (UTF-8) and parses it; the layout's folder is the file's folder.
ReportLayout load(const QString& path);

} // namespace ReportLayoutParser
