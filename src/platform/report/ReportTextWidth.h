#pragma once

#include "platform/report/ReportLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <map>
#include <memory>

// Widths of texts in millimetres, measured in the font they print in at the resolution PDF
// files are written in, so that what is measured is what prints.
class ReportTextWidth final {
public:
    ReportTextWidth();

    double mm(const QString& text, const ReportFont& font);

private:
    QImage m_probe;
    std::map<QString, std::unique_ptr<QFontMetricsF>> m_metrics;  // by QFont::key()
};
