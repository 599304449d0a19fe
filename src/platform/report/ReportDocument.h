#pragma once

#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPageSetup.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A report made into pages: every text, line, box and picture in its place, in millimetres
// from the top-left corner of the area inside the margins. The same pages go to the preview,
// the printer and PDF files, so what the user previews is what prints.
class ReportDocument final {
public:
    struct Text {
        QRectF rect;
        QString text;
        ReportFont font;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool wrap = false;
        bool whole = false;  // a figure: printed smaller rather than cut where it does not fit
        QColor color;  // invalid: black
        QColor fill;   // invalid: none
    };
    struct Line {
        QPointF from;
        QPointF to;
        double width = 0.2;
        QColor color;
    };
    struct Box {
        QRectF rect;
        double width = 0.2;
        QColor color;
        QColor fill;
    };
    struct Picture {
        QRectF rect;
        QImage image;
        bool stretch = false;
    };
    using Item = std::variant<Text, Line, Box, Picture>;

    QString title;
    ReportPageSetup page;

    int pageCount() const { return int(m_pages.size()); }
    int addPage();
    void add(int page, Item item) { m_pages.at(size_t(page)).push_back(std::move(item)); }
    const std::vector<Item>& items(int page) const { return m_pages.at(size_t(page)); }
    // The texts of a page in the order they were placed.
    QStringList texts(int page) const;

    // Paints one page with the painter's origin at the top-left corner of the area inside
    // the margins, as paged devices place it.
    void paintPage(QPainter& painter, int page) const;
    // Every page onto a paged device (a printer, a PDF writer) set to this report's paper
    // and margins; false when the device cannot be painted on or there are no pages.
    bool paint(QPagedPaintDevice& device) const;

    // Writes the pages as a PDF file. The file appears only when it was written whole; an
    // earlier file of that name stays until then. False, with the reason, when it was not.
    bool writePdf(const QString& path, QString& error) const;

private:
    std::vector<std::vector<Item>> m_pages;
};
