#include "platform/report/ReportTextWidth.h"

namespace {

constexpr int kDotsPerInch = 1200;  // ReportDocument::writePdf
constexpr double kDotsPerMm = kDotsPerInch / 25.4;

} // namespace

ReportTextWidth::ReportTextWidth() : m_probe(1, 1, QImage::Format_RGB32)
{
    const int dotsPerMeter = qRound(kDotsPerMm * 1000);
    m_probe.setDotsPerMeterX(dotsPerMeter);
    m_probe.setDotsPerMeterY(dotsPerMeter);
}

double ReportTextWidth::mm(const QString& text, const ReportFont& font)
{
    const QFont f = font.toQFont();
    std::unique_ptr<QFontMetricsF>& metrics = m_metrics[f.key()];
    if (!metrics)
        metrics = std::make_unique<QFontMetricsF>(f, &m_probe);
    return metrics->horizontalAdvance(text) / kDotsPerMm;
}
