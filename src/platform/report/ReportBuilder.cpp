#include "platform/report/ReportBuilder.h"

#include "platform/report/ReportData.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFiles.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportTableSizer.h"
#include "platform/report/ReportTextWidth.h"
#include "platform/report/ReportValues.h"

#include <QImage>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// One band as it will print: the row its unqualified fields read, and the detail rows its
// totals and counts run over.
struct Instance {
    const ReportBand* band = nullptr;
    int row = -1;    // -1: no row (fields print empty)
    int first = 0;   // scope of totals, inclusive; first > last is empty
    int last = -1;
    bool newPage = false;
    int level = -1;          // group bands: the group's level, 0 the outermost
    bool continued = false;  // a group header repeated where its group runs on to a new page
};

struct Placement {
    Instance instance;
    double y = 0;
};

struct Page {
    std::vector<Placement> placements;
    int firstRow = -1;  // detail rows on the page
    int lastRow = -1;
};

// A table's columns as sized for this report.
struct TableColumns {
    std::vector<int> shown;  // indexes into the table's cells
    std::vector<double> x;
    std::vector<double> width;
    std::vector<Qt::Alignment> alignment;
    double scale = 1;  // font size factor after shrinking
};

class Builder {
public:
    Builder(const ReportLayout& layout, const ReportData& data, const ReportPageSetup& page,
            const ReportNumberFormat& format)
        : m_layout(layout), m_data(data), m_page(page), m_format(format)
    {
    }

    ReportDocument run();

private:
    [[noreturn]] void fail(int line, const QString& problem) const
    {
        throw ReportError(m_layout.fileName, line, problem);
    }

    const ReportDataSet& dataSet(const QString& name, int line) const;
    int columnOf(const ReportDataSet& set, const QString& column, int line) const;
    void bind();
    TableColumns sizeTable(const ReportTable& t, ReportTextWidth& measure, bool& fits) const;
    void sizeTables();
    std::vector<Instance> flow() const;
    std::vector<Page> paginate(const std::vector<Instance>& flow) const;
    void render(ReportDocument& doc, int pageIndex, const Page& page, int pageCount);
    void renderBand(ReportDocument& doc, int pageIndex, const Instance& inst, double top, int pageCount);
    void renderTable(ReportDocument& doc, int pageIndex, const ReportElement& e, const Instance& inst, double top);

    QVariant value(const ReportToken& token, int row, int line) const;
    QString evaluate(const ReportElement& e, const Instance& inst, int pageIndex, int pageCount);
    Currency total(const QString& column, int first, int last, int line);
    ReportFont fontOf(const ReportElement& e, double scale = 1) const;
    QImage pictureFile(const ReportElement& e);
    double contentWidth() const { return m_content.width(); }
    double widthOf(const ReportLength& l, double x) const { return l.full ? contentWidth() - x : l.mm; }

    const ReportLayout& m_layout;
    const ReportData& m_data;
    ReportPageSetup m_page;
    ReportNumberFormat m_format;
    QSizeF m_content;
    const ReportDataSet* m_detail = nullptr;
    std::vector<int> m_groupColumns;
    std::map<QString, TableColumns> m_tables;
    std::map<int, std::vector<Currency>> m_prefix;  // running totals per detail column
    std::map<QString, QImage> m_pictures;
};

const ReportDataSet& Builder::dataSet(const QString& name, int line) const
{
    const ReportDataSet* set = m_data.find(name.isEmpty() ? m_layout.detailData : name);
    if (!set)
        fail(line, QStringLiteral("the data \"%1\" was not read").arg(name.isEmpty() ? m_layout.detailData : name));
    return *set;
}

int Builder::columnOf(const ReportDataSet& set, const QString& column, int line) const
{
    const int c = set.column(column);
    if (c < 0)
        fail(line, QStringLiteral("the data \"%1\" has no column \"%2\"").arg(set.name, column));
    return c;
}

// Every name in the layout is checked against the data before anything is placed, so a
// misspelt column stops the report with its line instead of printing an empty field.
void Builder::bind()
{
    if (!m_layout.detailData.isEmpty())
        m_detail = &dataSet(m_layout.detailData, 0);
    for (const QString& key : m_layout.groupKeys()) {
        int line = 0;
        for (const ReportBand& b : m_layout.bands)
            if (b.groupKey.compare(key, Qt::CaseInsensitive) == 0 && line == 0)
                line = b.line;
        m_groupColumns.push_back(columnOf(*m_detail, key, line));
    }
    for (const ReportBand& b : m_layout.bands) {
        for (const ReportElement& e : b.elements) {
            for (const ReportToken& t : e.tokens) {
                if (t.kind == ReportToken::Kind::Value)
                    columnOf(dataSet(t.dataSet, e.line), t.text, e.line);
                if (t.kind == ReportToken::Kind::Sum || t.kind == ReportToken::Kind::Count) {
                    if (!m_detail)
                        fail(e.line, QStringLiteral("totals need a data block to run over"));
                    if (t.kind == ReportToken::Kind::Sum)
                        columnOf(*m_detail, t.text, e.line);
                }
            }
            if (e.pictureValue)
                columnOf(dataSet(e.pictureValue->dataSet, e.line), e.pictureValue->text, e.line);
        }
    }
    for (const ReportTable& t : m_layout.tables) {
        const ReportDataSet& cells = dataSet(t.dataSet, t.line);
        for (const QString& c : t.cells)
            columnOf(cells, c, t.line);
        if (!t.headingSet.isEmpty()) {
            const ReportDataSet& headings = dataSet(t.headingSet, t.line);
            for (const QString& h : t.headings)
                columnOf(headings, h, t.line);
        }
    }
}

ReportFont Builder::fontOf(const ReportElement& e, double scale) const
{
    ReportFont f = m_layout.font;
    if (e.family)
        f.family = *e.family;
    if (e.pointSize)
        f.pointSize = *e.pointSize;
    if (e.bold)
        f.bold = *e.bold;
    if (e.italic)
        f.italic = *e.italic;
    if (e.underline)
        f.underline = *e.underline;
    f.pointSize *= scale;
    return f;
}

// Columns show when they have any text; their widths follow their texts as measured in the
// fonts the table prints in (ReportTableSizer). Figures stand to the right, as in the grids.
TableColumns Builder::sizeTable(const ReportTable& t, ReportTextWidth& measure, bool& fits) const
{
    const ReportDataSet& cells = dataSet(t.dataSet, t.line);
    const ReportDataSet* headSet = t.headingSet.isEmpty() ? nullptr : &dataSet(t.headingSet, t.line);
    TableColumns tc;
    std::vector<ReportTableColumn> columns;
    for (int i = 0; i < t.cells.size(); ++i) {
        const int col = cells.column(t.cells[i]);
        ReportTableColumn c;
        for (const QVariantList& row : cells.rows) {
            const QString s = ReportValues::text(row[col], -1, false, m_format);
            if (s.trimmed().isEmpty())
                continue;
            (ReportValues::looksNumeric(s) ? c.figures : c.texts) << s;
        }
        if (headSet && i < t.headings.size() && !headSet->rows.empty())
            c.heading = ReportValues::text(headSet->rows.front()[headSet->column(t.headings[i])], -1, false, m_format)
                            .trimmed();
        if (c.texts.isEmpty() && c.figures.isEmpty() && c.heading.isEmpty())
            continue;
        tc.shown.push_back(i);
        tc.alignment.push_back(c.texts.isEmpty() && !cells.rows.empty() ? Qt::AlignRight : Qt::AlignLeft);
        columns.push_back(std::move(c));
    }

    ReportTableFrame frame;
    for (const ReportBand& b : m_layout.bands)
        for (const ReportElement& e : b.elements)
            if (e.table.compare(t.name, Qt::CaseInsensitive) == 0)
                (e.kind == ReportElement::Kind::Headings ? frame.headingFonts : frame.cellFonts).push_back(fontOf(e));
    if (frame.cellFonts.empty())
        frame.cellFonts.push_back(m_layout.font);
    frame.width = widthOf(t.width, t.x);
    frame.padding = t.padding;
    frame.shrinkTo = t.shrinkTo;
    const ReportTableSizes sizes = ReportTableSizer::size(columns, frame, measure);
    fits = sizes.fits;
    tc.scale = sizes.scale;
    double x = t.x;
    for (double w : sizes.widths) {
        tc.x.push_back(x);
        tc.width.push_back(w);
        x += w;
    }
    return tc;
}

// A table that fits upright only by printing too small turns the page, when its layout
// allows it, and every table is then sized again on the wider page.
void Builder::sizeTables()
{
    ReportTextWidth measure;
    bool turn = false;
    for (const ReportTable& t : m_layout.tables) {
        bool fits = true;
        m_tables[t.name.toLower()] = sizeTable(t, measure, fits);
        turn = turn || (!fits && t.landscape);
    }
    if (!turn || m_page.orientation == QPageLayout::Landscape)
        return;
    m_page.orientation = QPageLayout::Landscape;
    m_content = m_page.contentSizeMm();
    for (const ReportTable& t : m_layout.tables) {
        bool fits = true;
        m_tables[t.name.toLower()] = sizeTable(t, measure, fits);
    }
}

std::vector<Instance> Builder::flow() const
{
    std::vector<Instance> out;
    const int rows = m_detail ? int(m_detail->rows.size()) : 0;
    if (const ReportBand* b = m_layout.band(ReportBandKind::ReportHeader))
        out.push_back({b, rows > 0 ? 0 : -1, 0, rows - 1, false});

    const QStringList keys = m_layout.groupKeys();
    const int levels = int(keys.size());
    auto key = [&](int row, int level) { return m_detail->rows[size_t(row)][m_groupColumns[size_t(level)]].toString(); };
    // A group starts where its key or the key of any group around it changes.
    auto starts = [&](int row, int level) {
        if (row == 0)
            return true;
        for (int l = 0; l <= level; ++l)
            if (key(row - 1, l) != key(row, l))
                return true;
        return false;
    };
    std::vector<int> groupFirst(size_t(levels), 0);
    std::vector<int> groupLast(size_t(levels), -1);
    const ReportBand* detail = m_layout.band(ReportBandKind::Detail);
    for (int r = 0; r < rows; ++r) {
        for (int l = 0; l < levels; ++l) {
            if (!starts(r, l))
                continue;
            int last = r;
            while (last + 1 < rows && !starts(last + 1, l))
                ++last;
            groupFirst[size_t(l)] = r;
            groupLast[size_t(l)] = last;
            if (const ReportBand* b = m_layout.band(ReportBandKind::GroupHeader, keys[l]))
                out.push_back({b, r, r, last, b->newPage && r > 0, l});
        }
        if (detail)
            out.push_back({detail, r, 0, r, false});
        for (int l = levels - 1; l >= 0; --l) {
            if (groupLast[size_t(l)] != r)
                continue;
            if (const ReportBand* b = m_layout.band(ReportBandKind::GroupFooter, keys[l]))
                out.push_back({b, r, groupFirst[size_t(l)], r, false, l});
        }
    }
    if (const ReportBand* b = m_layout.band(ReportBandKind::ReportFooter))
        out.push_back({b, rows - 1, 0, rows - 1, false});
    return out;
}

// A band that does not fit above the page footer starts a new page. A group header goes
// over together with its group's first row, and a group's last row together with its
// footer, so no header is left alone at the foot of a page and no page begins with a footer.
// Where a group runs on to a new page its header is printed again under the page header.
std::vector<Page> Builder::paginate(const std::vector<Instance>& flow) const
{
    const ReportBand* header = m_layout.band(ReportBandKind::PageHeader);
    const ReportBand* footer = m_layout.band(ReportBandKind::PageFooter);
    const double bottom = m_content.height() - (footer ? footer->height : 0);
    const double body = bottom - (header ? header->height : 0);

    auto keptWithNext = [&](size_t i) {
        if (i + 1 >= flow.size())
            return false;
        const ReportBandKind kind = flow[i].band->kind;
        const ReportBandKind next = flow[i + 1].band->kind;
        return kind == ReportBandKind::GroupHeader
            || (next == ReportBandKind::GroupFooter
                && (kind == ReportBandKind::Detail || kind == ReportBandKind::GroupFooter));
    };
    auto keptHeight = [&](size_t i) {
        double h = flow[i].band->height;
        while (keptWithNext(i))
            h += flow[++i].band->height;
        return h;
    };
    // The header of each group level now open, to be repeated on the pages the group runs on to.
    std::vector<const Instance*> openGroups(size_t(m_layout.groupKeys().size()), nullptr);
    auto runningOn = [&](const Instance& inst) {
        std::vector<const Instance*> out;
        const ReportBandKind kind = inst.band->kind;
        int deepest = -1;
        if (kind == ReportBandKind::Detail)
            deepest = int(openGroups.size()) - 1;
        else if (kind == ReportBandKind::GroupFooter)
            deepest = inst.level;
        else if (kind == ReportBandKind::GroupHeader)
            deepest = inst.level - 1;
        for (int l = 0; l <= deepest; ++l) {
            const Instance* open = openGroups[size_t(l)];
            if (open && open->first <= inst.row && inst.row <= open->last)
                out.push_back(open);
        }
        return out;
    };

    std::vector<Page> pages;
    double y = 0;
    bool fresh = true;  // nothing on the page yet but headers
    auto place = [&](const Instance& inst) {
        pages.back().placements.push_back({inst, y});
        y += inst.band->height;
    };
    auto startPage = [&](const Instance* next) {
        pages.emplace_back();
        y = 0;
        fresh = true;
        if (header)
            place({header, -1, 0, -1, false});
        if (next)
            for (const Instance* open : runningOn(*next)) {
                Instance again = *open;
                again.newPage = false;
                again.continued = true;
                place(again);
            }
    };
    pages.emplace_back();
    size_t i = 0;
    // The report header comes first on the first page, above the page header.
    if (!flow.empty() && flow.front().band->kind == ReportBandKind::ReportHeader) {
        place(flow.front());
        i = 1;
    }
    if (header)
        place({header, -1, 0, -1, false});
    fresh = i == 0;
    for (; i < flow.size(); ++i) {
        const Instance& inst = flow[i];
        // Bands kept together that are taller than a page break where they must; a band
        // taller than a whole page is placed anyway (and cut at the page's edge) rather than
        // looping for ever.
        const double kept = keptHeight(i);
        const double needed = kept <= body + 1e-9 ? kept : inst.band->height;
        if (!fresh && (inst.newPage || y + needed > bottom + 1e-9))
            startPage(&inst);
        place(inst);
        fresh = false;
        Page& page = pages.back();
        switch (inst.band->kind) {
        case ReportBandKind::Detail:
            if (page.firstRow < 0)
                page.firstRow = inst.row;
            page.lastRow = inst.row;
            break;
        case ReportBandKind::GroupHeader:
            openGroups[size_t(inst.level)] = &inst;
            break;
        case ReportBandKind::GroupFooter:
            openGroups[size_t(inst.level)] = nullptr;
            break;
        default:
            break;
        }
    }
    if (footer)
        for (Page& page : pages)
            page.placements.push_back({{footer, -1, 0, -1, false}, bottom});
    // Page headers and footers read the rows of their own page.
    for (Page& page : pages)
        for (Placement& p : page.placements)
            if (p.instance.band == header || p.instance.band == footer) {
                p.instance.row = p.instance.band == header ? page.firstRow : page.lastRow;
                p.instance.first = page.firstRow;
                p.instance.last = page.lastRow;
                if (page.firstRow < 0) {
                    p.instance.first = 0;
                    p.instance.last = -1;
                }
            }
    return pages;
}

QVariant Builder::value(const ReportToken& token, int row, int line) const
{
    const ReportDataSet& set = dataSet(token.dataSet, line);
    const int col = set.column(token.text);
    // Other data blocks give their first row: a heading, the company, a QR code.
    if (&set != m_detail)
        return set.rows.empty() ? QVariant() : set.rows.front()[col];
    if (row < 0 || row >= int(set.rows.size()))
        return {};
    return set.rows[size_t(row)][col];
}

Currency Builder::total(const QString& column, int first, int last, int line)
{
    if (first > last || first < 0)
        return Currency();
    const int col = m_detail->column(column);
    std::vector<Currency>& prefix = m_prefix[col];
    try {
        if (prefix.empty()) {
            prefix.reserve(m_detail->rows.size() + 1);
            prefix.push_back(Currency());
            for (const QVariantList& row : m_detail->rows)
                prefix.push_back(prefix.back() + ReportValues::number(row[col]).value_or(Currency()));
        }
        return prefix[size_t(last) + 1] - prefix[size_t(first)];
    } catch (const std::overflow_error&) {
        prefix.clear();
        fail(line, QStringLiteral("the total of %1 is beyond the range of amounts").arg(column));
    }
}

QString Builder::evaluate(const ReportElement& e, const Instance& inst, int pageIndex, int pageCount)
{
    QString out;
    for (const ReportToken& t : e.tokens) {
        switch (t.kind) {
        case ReportToken::Kind::Literal:
            out += t.text;
            break;
        case ReportToken::Kind::Page:
            out += QString::number(pageIndex + 1);
            break;
        case ReportToken::Kind::Pages:
            out += QString::number(pageCount);
            break;
        case ReportToken::Kind::Count:
            // A count is whole whatever decimals the element gives its figures.
            out += ReportValues::text(QVariant(std::max(0, inst.last - inst.first + 1)), -1, e.grouped, m_format);
            break;
        case ReportToken::Kind::Sum:
            out += ReportValues::text(total(t.text, inst.first, inst.last, e.line), e.decimals, e.grouped, m_format);
            break;
        case ReportToken::Kind::Value:
            out += ReportValues::text(value(t, inst.row, e.line), e.decimals, e.grouped, m_format);
            break;
        }
    }
    return out;
}

QImage Builder::pictureFile(const ReportElement& e)
{
    auto cached = m_pictures.find(e.pictureFile);
    if (cached != m_pictures.end())
        return cached->second;
    const QString path = ReportFiles::pathInside(m_layout.folder, e.pictureFile);
    if (path.isEmpty())
        fail(e.line, QStringLiteral("the picture file \"%1\" is outside the reports folder").arg(e.pictureFile));
    QImage image;
    if (!image.load(path))
        fail(e.line, QStringLiteral("the picture file \"%1\" is missing or is not a picture").arg(e.pictureFile));
    m_pictures[e.pictureFile] = image;
    return image;
}

void Builder::renderTable(ReportDocument& doc, int pageIndex, const ReportElement& e, const Instance& inst, double top)
{
    const ReportTable& t = *m_layout.table(e.table);
    const TableColumns& tc = m_tables.at(t.name.toLower());
    const ReportDataSet& cells = dataSet(t.dataSet, t.line);
    const ReportDataSet* headSet = t.headingSet.isEmpty() ? nullptr : &dataSet(t.headingSet, t.line);
    const bool headings = e.kind == ReportElement::Kind::Headings;
    const ReportFont font = fontOf(e, tc.scale);
    for (size_t k = 0; k < tc.shown.size(); ++k) {
        const int i = tc.shown[k];
        const QRectF cell(tc.x[k], top + e.y, tc.width[k], e.height);
        if (t.border > 0 || e.fill.isValid())
            doc.add(pageIndex, ReportDocument::Box{cell, t.border, {}, e.fill});
        QString s;
        if (headings) {
            if (headSet && i < t.headings.size() && !headSet->rows.empty())
                s = ReportValues::text(headSet->rows.front()[headSet->column(t.headings[i])], -1, false, m_format);
        } else if (&cells == m_detail ? inst.row >= 0 : !cells.rows.empty()) {
            const size_t row = &cells == m_detail ? size_t(inst.row) : 0;
            s = ReportValues::text(cells.rows[row][cells.column(t.cells[i])], -1, false, m_format);
        }
        ReportDocument::Text text;
        text.rect = cell.adjusted(t.padding, 0, -t.padding, 0);
        text.text = s;
        text.font = font;
        text.alignment = tc.alignment[k] | e.vertical.value_or(Qt::AlignVCenter);
        text.whole = !headings && ReportValues::looksNumeric(s);
        text.color = e.color;
        doc.add(pageIndex, std::move(text));
    }
}

void Builder::renderBand(ReportDocument& doc, int pageIndex, const Instance& inst, double top, int pageCount)
{
    using K = ReportElement::Kind;
    bool markContinued = inst.continued;
    for (const ReportElement& e : inst.band->elements) {
        switch (e.kind) {
        case K::Text: {
            ReportDocument::Text t;
            t.rect = QRectF(e.x, top + e.y, widthOf(e.width, e.x), e.height);
            t.text = evaluate(e, inst, pageIndex, pageCount);
            // A repeated group header says so after its first text.
            if (markContinued) {
                t.text += QStringLiteral(" (continued)");
                markContinued = false;
            }
            t.font = fontOf(e);
            t.wrap = e.wrap;
            t.alignment = e.horizontal | e.vertical.value_or(e.wrap ? Qt::AlignTop : Qt::AlignVCenter);
            t.color = e.color;
            t.fill = e.fill;
            doc.add(pageIndex, std::move(t));
            break;
        }
        case K::Line:
            doc.add(pageIndex, ReportDocument::Line{QPointF(e.x, top + e.y),
                                                    QPointF(e.x2.full ? contentWidth() : e.x2.mm, top + e.y2),
                                                    e.lineWidth, e.color});
            break;
        case K::Box:
            doc.add(pageIndex, ReportDocument::Box{QRectF(e.x, top + e.y, widthOf(e.width, e.x), e.height),
                                                   e.lineWidth, e.color, e.fill});
            break;
        case K::Picture: {
            QImage image;
            if (e.pictureValue) {
                // A row without a picture prints none; bytes that are no picture print none either.
                const QVariant v = value(*e.pictureValue, inst.row, e.line);
                const QByteArray bytes = v.toByteArray();
                if (!bytes.isEmpty())
                    image = QImage::fromData(bytes);
            } else {
                image = pictureFile(e);
            }
            if (!image.isNull())
                doc.add(pageIndex, ReportDocument::Picture{QRectF(e.x, top + e.y, widthOf(e.width, e.x), e.height),
                                                           image, e.stretch});
            break;
        }
        case K::Headings:
        case K::Cells:
            renderTable(doc, pageIndex, e, inst, top);
            break;
        }
    }
}

void Builder::render(ReportDocument& doc, int pageIndex, const Page& page, int pageCount)
{
    for (const Placement& p : page.placements)
        renderBand(doc, pageIndex, p.instance, p.y, pageCount);
}

ReportDocument Builder::run()
{
    m_content = m_page.contentSizeMm();
    bind();
    sizeTables();
    const std::vector<Page> pages = paginate(flow());
    ReportDocument doc;
    doc.title = m_layout.title;
    doc.page = m_page;
    for (size_t i = 0; i < pages.size(); ++i)
        render(doc, doc.addPage(), pages[i], int(pages.size()));
    return doc;
}

} // namespace

namespace ReportBuilder {

ReportDocument build(const ReportLayout& layout, const ReportData& data, const ReportPageSetup& page,
                     const ReportNumberFormat& format)
{
    return Builder(layout, data, page, format).run();
}

} // namespace ReportBuilder
