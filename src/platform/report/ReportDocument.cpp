#include "platform/report/ReportDocument.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Millimetres to the device's own units.
struct Scale {
    double x;
    double y;

    QRectF rect(const QRectF& mm) const { return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y}; }
    QPointF point(const QPointF& mm) const { return {mm.x() * x, mm.y() * y}; }
    double width(double mm) const { return mm * (x + y) / 2; }
};

QPen pen(const QColor& color, double width)
{
    QPen p(color.isValid() ? color : QColor(Qt::black));
    p.setWidthF(width);
    return p;
}

void paintText(QPainter& p, const Scale& s, const ReportDocument::Text& t)
{
    const QRectF r = s.rect(t.rect);
    if (t.fill.isValid())
        p.fillRect(r, t.fill);
    if (t.text.isEmpty())
        return;
    p.setFont(t.font.toQFont());
    p.setPen(t.color.isValid() ? t.color : QColor(Qt::black));
    if (t.wrap) {
        p.drawText(r, int(t.alignment) | Qt::TextWordWrap, t.text);
        return;
    }
    // A text too long for its box ends in an ellipsis, so the reader sees that something
    // was cut. A figure is never cut: where a device measures it wider than the report did,
    // it prints that much smaller.
    const QFontMetricsF metrics(p.font(), p.device());
    const double width = metrics.horizontalAdvance(t.text);
    if (t.whole && width > r.width() && r.width() > 0) {
        QFont smaller = p.font();
        smaller.setPointSizeF(smaller.pointSizeF() * r.width() / width);
        p.setFont(smaller);
        p.drawText(r, int(t.alignment) | Qt::TextSingleLine, t.text);
        return;
    }
    const QString shown = metrics.elidedText(t.text, Qt::ElideRight, r.width());
    p.drawText(r, int(t.alignment) | Qt::TextSingleLine, shown);
}

void paintPicture(QPainter& p, const Scale& s, const ReportDocument::Picture& pic)
{
    if (pic.image.isNull())
        return;
    QRectF r = s.rect(pic.rect);
    if (!pic.stretch) {
        QSizeF size = QSizeF(pic.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        r = QRectF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(), size.height());
    }
    p.drawImage(r, pic.image);
}

} // namespace

int ReportDocument::addPage()
{
    m_pages.emplace_back();
    return int(m_pages.size()) - 1;
}

QStringList ReportDocument::texts(int page) const
{
    QStringList out;
    for (const Item& item : items(page))
        if (const Text* t = std::get_if<Text>(&item); t && !t->text.isEmpty())
            out << t->text;
    return out;
}

void ReportDocument::paintPage(QPainter& painter, int page) const
{
    QPaintDevice* device = painter.device();
    const Scale s{device->logicalDpiX() / 25.4, device->logicalDpiY() / 25.4};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item& item : items(page)) {
        if (const Text* t = std::get_if<Text>(&item)) {
            paintText(painter, s, *t);
        } else if (const Line* l = std::get_if<Line>(&item)) {
            painter.setPen(pen(l->color, s.width(l->width)));
            painter.drawLine(s.point(l->from), s.point(l->to));
        } else if (const Box* b = std::get_if<Box>(&item)) {
            painter.setPen(b->width > 0 ? pen(b->color, s.width(b->width)) : QPen(Qt::NoPen));
            painter.setBrush(b->fill.isValid() ? QBrush(b->fill) : QBrush(Qt::NoBrush));
            painter.drawRect(s.rect(b->rect));
        } else if (const Picture* pic = std::get_if<Picture>(&item)) {
            paintPicture(painter, s, *pic);
        }
    }
    painter.restore();
}

bool ReportDocument::paint(QPagedPaintDevice& device) const
{
    if (m_pages.empty())  // a report that was never made; a blank sheet would hide that
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        paintPage(painter, i);
    }
    return painter.end();
}

bool ReportDocument::writePdf(const QString& path, QString& error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("The PDF file %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VeltoAlgo ERP"));
        writer.setResolution(1200);
        if (!writer.setPageLayout(page.pageLayout())) {
            error = QStringLiteral("The paper of this report cannot be used for a PDF file.");
            file.cancelWriting();
            return false;
        }
        if (!paint(writer)) {
            error = QStringLiteral("The PDF file %1 could not be made.").arg(path);
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        error = QStringLiteral("The PDF file %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
