#include "platform/report/ReportTableSizer.h"

#include "platform/report/ReportTextWidth.h"

#include <algorithm>

namespace {

// Printers and PDF files round glyph positions their own way; a little room beyond the
// measured width keeps the widest text of a column from being cut.
constexpr double kRoom = 1.02;
constexpr double kSlackMm = 0.3;
// Texts give way down to this many ems of their font, about a dozen letters.
constexpr double kTextFloorEm = 8;
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kNarrowestMm = 2;
// Widths hardly change their order from one font size to the next, so a column's widest
// texts at full size are the only ones measured again at the size finally chosen.
constexpr int kWidest = 4;

// A column's texts in millimetres at one font size.
struct Measured {
    double natural = 0;  // its widest text, figure or heading
    double figures = 0;  // its widest figure; 0 when it has none
    double keep = 0;     // what it keeps however tight the table: its figures, a few words of text
};

class Sizer {
public:
    Sizer(const std::vector<ReportTableColumn>& columns, const ReportTableFrame& frame, ReportTextWidth& measure)
        : m_frame(frame), m_measure(measure)
    {
        for (const ReportFont& f : m_frame.cellFonts)
            m_pointSize = std::max(m_pointSize, f.pointSize);
        for (const ReportTableColumn& c : columns)
            m_columns.push_back({widestOf(c.texts), widestOf(c.figures), c.heading});
    }

    ReportTableSizes run();

private:
    double widest(const QStringList& texts, const std::vector<ReportFont>& fonts, double scale) const
    {
        double w = 0;
        for (ReportFont f : fonts) {
            f.pointSize *= scale;
            for (const QString& t : texts)
                w = std::max(w, m_measure.mm(t, f));
        }
        return w;
    }

    QStringList widestOf(const QStringList& texts) const
    {
        std::vector<std::pair<double, QString>> ranked;
        for (const QString& t : texts) {
            ranked.emplace_back(widest(QStringList(t), m_frame.cellFonts, 1), t);
            std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            if (ranked.size() > size_t(kWidest))
                ranked.pop_back();
        }
        QStringList out;
        for (const auto& r : ranked)
            out << r.second;
        return out;
    }

    std::vector<Measured> measure(double scale) const
    {
        const double floor = kTextFloorEm * m_pointSize * scale * kMmPerPoint;
        std::vector<Measured> out;
        for (const Column& c : m_columns) {
            Measured m;
            const double texts = widest(c.texts, m_frame.cellFonts, scale);
            m.figures = widest(c.figures, m_frame.cellFonts, scale);
            const double heading = c.heading.isEmpty() ? 0 : widest(QStringList(c.heading), m_frame.headingFonts, scale);
            m.natural = std::max({texts, m.figures, heading, kNarrowestMm * scale});
            // A column of figures alone keeps its figures; its heading may give way.
            const bool textual = !c.texts.isEmpty() || c.figures.isEmpty();
            m.keep = std::max(m.figures, textual ? std::min(m.natural, floor) : 0.0);
            out.push_back(m);
        }
        return out;
    }

    std::vector<double> allot(const std::vector<Measured>& measured) const;

    struct Column {
        QStringList texts;    // the widest few
        QStringList figures;  // the widest few
        QString heading;
    };
    const ReportTableFrame& m_frame;
    ReportTextWidth& m_measure;
    std::vector<Column> m_columns;
    double m_pointSize = 0;
};

// Outer widths (text, room and padding) that fill the table's width.
std::vector<double> Sizer::allot(const std::vector<Measured>& measured) const
{
    const double padding = 2 * m_frame.padding + kSlackMm;
    const double available = m_frame.width;
    std::vector<double> natural;
    std::vector<double> keep;
    std::vector<double> figures;
    for (const Measured& m : measured) {
        natural.push_back(m.natural * kRoom + padding);
        keep.push_back(m.keep * kRoom + padding);
        figures.push_back(m.figures > 0 ? m.figures * kRoom + padding : 0);
    }
    auto sum = [](const std::vector<double>& v) {
        double t = 0;
        for (double x : v)
            t += x;
        return t;
    };
    std::vector<double> widths = natural;
    if (sum(natural) > available) {
        if (sum(keep) <= available) {
            // The widest columns give way first, each down to what it keeps.
            auto capped = [&](double level) {
                for (size_t i = 0; i < widths.size(); ++i)
                    widths[i] = std::max(keep[i], std::min(natural[i], level));
                return sum(widths);
            };
            double low = 0;
            double high = *std::max_element(natural.begin(), natural.end());
            for (int step = 0; step < 60; ++step) {
                const double level = (low + high) / 2;
                (capped(level) > available ? high : low) = level;
            }
            capped(low);
        } else if (sum(figures) <= available && sum(keep) > sum(figures)) {
            // Only when even the figures fill the page do texts give up their last words.
            const double share = (available - sum(figures)) / (sum(keep) - sum(figures));
            for (size_t i = 0; i < widths.size(); ++i)
                widths[i] = figures[i] + (keep[i] - figures[i]) * share;
        } else {
            widths = keep;  // nothing left to give: every column shares what there is
        }
    }
    const double total = sum(widths);
    if (total > 0)
        for (double& w : widths)
            w *= available / total;
    return widths;
}

ReportTableSizes Sizer::run()
{
    ReportTableSizes out;
    if (m_columns.empty())
        return out;
    const double padding = (2 * m_frame.padding + kSlackMm) * double(m_columns.size());
    const double free = m_frame.width - padding;
    const std::vector<Measured> full = measure(1);
    double natural = 0;
    double keep = 0;
    bool figures = false;
    for (const Measured& m : full) {
        natural += m.natural * kRoom;
        keep += m.keep * kRoom;
        figures = figures || m.figures > 0;
    }
    if (natural > free && natural > 0) {
        const double smallest = m_frame.shrinkTo > 0 ? std::min(1.0, m_frame.shrinkTo / m_pointSize) : 1.0;
        const double whole = free / natural;  // every text whole
        out.scale = std::max(whole, smallest);
        if (whole < smallest && keep * smallest > free) {
            out.fits = false;
            if (figures && free > 0)
                out.scale = free / keep;
        }
    }
    out.widths = allot(out.scale == 1 ? full : measure(out.scale));
    return out;
}

} // namespace

namespace ReportTableSizer {

ReportTableSizes size(const std::vector<ReportTableColumn>& columns, const ReportTableFrame& frame,
                      ReportTextWidth& measure)
{
    return Sizer(columns, frame, measure).run();
}

} // namespace ReportTableSizer
