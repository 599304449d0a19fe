#include "platform/report/ReportLayoutParser.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <map>

namespace {

struct Word {
    QString text;
    bool quoted = false;
};

bool isIdentifier(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

class Parser {
public:
    Parser(QString fileName, QString folder)
        : m_file(std::move(fileName))
    {
        m_layout.fileName = m_file;
        m_layout.folder = std::move(folder);
    }

    ReportLayout run(const QString& text);

private:
    [[noreturn]] void fail(const QString& problem, int line = -1) const
    {
        throw ReportError(m_file, line < 0 ? m_line : line, problem);
    }

    std::vector<Word> split(const QString& line) const;
    void topLevel(const std::vector<Word>& w);
    void bandLine(const std::vector<Word>& w);
    void finish();

    // Reading the words of a line.
    const Word& word(const std::vector<Word>& w, size_t i, const QString& what) const;
    double number(const std::vector<Word>& w, size_t i, const QString& what) const;
    ReportLength length(const std::vector<Word>& w, size_t i, const QString& what) const;
    QColor colour(const QString& text) const;
    QStringList columns(const QString& text) const;
    std::vector<ReportToken> textTemplate(const QString& text) const;
    ReportToken valueRef(const QString& ref) const;
    void elementOptions(ReportElement& e, const std::vector<Word>& w, size_t from) const;
    ReportTable table(const std::vector<Word>& w) const;

    QString m_file;
    int m_line = 0;
    ReportLayout m_layout;
    ReportBand* m_band = nullptr;        // the band being read, between "band" and "end"
    ReportDataSource* m_data = nullptr;  // the data block being read
    bool m_sawFont = false;
};

std::vector<Word> Parser::split(const QString& line) const
{
    std::vector<Word> out;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('"')) {
            QString text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        text += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                text += line[i++];
            }
            if (!closed)
                fail(QStringLiteral("a quoted text is not closed"));
            out.push_back({text, true});
            continue;
        }
        const int start = i;
        while (i < n && !line[i].isSpace() && line[i] != QLatin1Char('"') && line[i] != QLatin1Char('#'))
            ++i;
        out.push_back({line.mid(start, i - start), false});
    }
    return out;
}

const Word& Parser::word(const std::vector<Word>& w, size_t i, const QString& what) const
{
    if (i >= w.size())
        fail(QStringLiteral("\"%1\" needs %2").arg(w.front().text, what));
    return w[i];
}

double Parser::number(const std::vector<Word>& w, size_t i, const QString& what) const
{
    const Word& x = word(w, i, what);
    bool ok = false;
    const double v = x.quoted ? 0 : x.text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        fail(QStringLiteral("%1 must be a number in millimetres, not \"%2\"").arg(what, x.text));
    return v;
}

ReportLength Parser::length(const std::vector<Word>& w, size_t i, const QString& what) const
{
    const Word& x = word(w, i, what);
    if (!x.quoted && x.text.compare(QStringLiteral("full"), Qt::CaseInsensitive) == 0)
        return {0, true};
    return {number(w, i, what), false};
}

QColor Parser::colour(const QString& text) const
{
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch m = hex.match(text);
    QColor c;
    if (m.hasMatch())
        c = QColor(QLatin1Char('#') + m.captured(1));
    else if (QColor::isValidColorName(text))
        c = QColor::fromString(text);
    if (!c.isValid())
        fail(QStringLiteral("\"%1\" is not a colour (a name such as gray, or six hex digits)").arg(text));
    return c;
}

QStringList Parser::columns(const QString& text) const
{
    static const QRegularExpression range(
        QStringLiteral("^([A-Za-z_][A-Za-z_0-9]*?)(\\d+)-([A-Za-z_][A-Za-z_0-9]*?)?(\\d+)$"));
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = range.match(part);
        if (m.hasMatch()) {
            const QString prefix = m.captured(1);
            if (!m.captured(3).isEmpty() && m.captured(3).compare(prefix, Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("the range \"%1\" mixes two column names").arg(part));
            const int first = m.captured(2).toInt();
            const int last = m.captured(4).toInt();
            if (last < first || last - first > 500)
                fail(QStringLiteral("the range \"%1\" is not a range of columns").arg(part));
            for (int k = first; k <= last; ++k)
                out << prefix + QString::number(k);
        } else if (isIdentifier(part)) {
            out << part;
        } else {
            fail(QStringLiteral("\"%1\" is not a column name or a range such as a1-a10").arg(part));
        }
    }
    return out;
}

ReportToken Parser::valueRef(const QString& ref) const
{
    const QString r = ref.trimmed();
    const qsizetype dot = r.indexOf(QLatin1Char('.'));
    ReportToken t;
    t.kind = ReportToken::Kind::Value;
    if (dot >= 0) {
        t.dataSet = r.left(dot);
        t.text = r.mid(dot + 1);
    } else {
        t.text = r;
    }
    if ((dot >= 0 && !isIdentifier(t.dataSet)) || !isIdentifier(t.text))
        fail(QStringLiteral("\"%1\" is not a column (write col or data.col)").arg(ref));
    return t;
}

std::vector<ReportToken> Parser::textTemplate(const QString& text) const
{
    static const QRegularExpression sum(QStringLiteral("^sum\\s*\\(\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    std::vector<ReportToken> out;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            out.push_back({ReportToken::Kind::Literal, literal, {}});
        literal.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('}')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('}')) {
                literal += c;
                ++i;
                continue;
            }
            fail(QStringLiteral("a \"}\" without its \"{\" (write }} for the character itself)"));
        }
        if (c != QLatin1Char('{')) {
            literal += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
            literal += c;
            ++i;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
        if (close < 0)
            fail(QStringLiteral("a \"{\" without its \"}\" (write {{ for the character itself)"));
        const QString inner = text.mid(i + 1, close - i - 1).trimmed();
        flush();
        const QString lower = inner.toLower();
        if (lower == QStringLiteral("page")) {
            out.push_back({ReportToken::Kind::Page, {}, {}});
        } else if (lower == QStringLiteral("pages")) {
            out.push_back({ReportToken::Kind::Pages, {}, {}});
        } else if (lower == QStringLiteral("count") || lower == QStringLiteral("count()")) {
            out.push_back({ReportToken::Kind::Count, {}, {}});
        } else if (const QRegularExpressionMatch m = sum.match(inner); m.hasMatch()) {
            out.push_back({ReportToken::Kind::Sum, m.captured(1), {}});
        } else if (lower.startsWith(QStringLiteral("sum"))) {
            fail(QStringLiteral("\"{%1}\": a total is written {sum(column)}").arg(inner));
        } else {
            out.push_back(valueRef(inner));
        }
        i = int(close);
    }
    flush();
    return out;
}

void Parser::elementOptions(ReportElement& e, const std::vector<Word>& w, size_t from) const
{
    using K = ReportElement::Kind;
    const bool text = e.kind == K::Text;
    const bool tableText = e.kind == K::Headings || e.kind == K::Cells;
    const bool shape = e.kind == K::Line || e.kind == K::Box;
    for (size_t i = from; i < w.size(); ++i) {
        const QString opt = w[i].text.toLower();
        auto allow = [&](bool ok) {
            if (!ok || w[i].quoted)
                fail(QStringLiteral("\"%1\" does not apply to %2").arg(w[i].text, w.front().text));
        };
        auto value = [&](const QString& what) -> const Word& { return word(w, ++i, what); };
        if (opt == QStringLiteral("font")) {
            allow(text || tableText);
            e.family = value(QStringLiteral("a font name")).text;
        } else if (opt == QStringLiteral("size")) {
            allow(text || tableText);
            const double size = number(w, ++i, QStringLiteral("the font size"));
            if (size <= 0)
                fail(QStringLiteral("a font size must be above 0"));
            e.pointSize = size;
        } else if (opt == QStringLiteral("bold") || opt == QStringLiteral("italic")
                   || opt == QStringLiteral("underline") || opt == QStringLiteral("regular")) {
            allow(text || tableText);
            if (opt == QStringLiteral("regular")) {
                e.bold = false;
                e.italic = false;
                e.underline = false;
            } else {
                (opt == QStringLiteral("bold") ? e.bold : opt == QStringLiteral("italic") ? e.italic : e.underline) = true;
            }
        } else if (opt == QStringLiteral("align")) {
            allow(text);
            const QString a = value(QStringLiteral("left, center or right")).text.toLower();
            if (a == QStringLiteral("left"))
                e.horizontal = Qt::AlignLeft;
            else if (a == QStringLiteral("center") || a == QStringLiteral("centre"))
                e.horizontal = Qt::AlignHCenter;
            else if (a == QStringLiteral("right"))
                e.horizontal = Qt::AlignRight;
            else
                fail(QStringLiteral("align takes left, center or right, not \"%1\"").arg(a));
        } else if (opt == QStringLiteral("valign")) {
            allow(text || tableText);
            const QString a = value(QStringLiteral("top, middle or bottom")).text.toLower();
            if (a == QStringLiteral("top"))
                e.vertical = Qt::AlignTop;
            else if (a == QStringLiteral("middle") || a == QStringLiteral("center"))
                e.vertical = Qt::AlignVCenter;
            else if (a == QStringLiteral("bottom"))
                e.vertical = Qt::AlignBottom;
            else
                fail(QStringLiteral("valign takes top, middle or bottom, not \"%1\"").arg(a));
        } else if (opt == QStringLiteral("color") || opt == QStringLiteral("colour")) {
            allow(text || tableText || shape);
            e.color = colour(value(QStringLiteral("a colour")).text);
        } else if (opt == QStringLiteral("fill")) {
            allow(text || tableText || e.kind == K::Box);
            e.fill = colour(value(QStringLiteral("a colour")).text);
        } else if (opt == QStringLiteral("width")) {
            allow(shape);
            e.lineWidth = number(w, ++i, QStringLiteral("the line width"));
            if (e.lineWidth < 0)
                fail(QStringLiteral("a line width cannot be below 0"));
        } else if (opt == QStringLiteral("wrap")) {
            allow(text);
            e.wrap = true;
        } else if (opt == QStringLiteral("decimals")) {
            allow(text);
            bool ok = false;
            const Word& d = value(QStringLiteral("a number of decimals"));
            e.decimals = d.text.toInt(&ok);
            if (!ok || e.decimals < 0 || e.decimals > 10)
                fail(QStringLiteral("decimals takes a whole number from 0 to 10, not \"%1\"").arg(d.text));
        } else if (opt == QStringLiteral("grouped")) {
            allow(text);
            e.grouped = true;
        } else if (opt == QStringLiteral("stretch")) {
            allow(e.kind == K::Picture);
            e.stretch = true;
        } else {
            fail(QStringLiteral("\"%1\" is not an option of %2").arg(w[i].text, w.front().text));
        }
    }
}

ReportTable Parser::table(const std::vector<Word>& w) const
{
    ReportTable t;
    t.line = m_line;
    t.name = word(w, 1, QStringLiteral("a name")).text;
    if (!isIdentifier(t.name))
        fail(QStringLiteral("\"%1\" is not a name for a table").arg(t.name));
    for (size_t i = 2; i < w.size(); ++i) {
        const QString opt = w[i].text.toLower();
        if (opt == QStringLiteral("data")) {
            t.dataSet = word(w, ++i, QStringLiteral("a data name")).text;
        } else if (opt == QStringLiteral("cells")) {
            t.cells = columns(word(w, ++i, QStringLiteral("columns such as a1-a20")).text);
        } else if (opt == QStringLiteral("headings")) {
            t.headingSet = word(w, ++i, QStringLiteral("the data of the headings")).text;
            t.headings = columns(word(w, ++i, QStringLiteral("heading columns such as Cap3-Cap20")).text);
        } else if (opt == QStringLiteral("x")) {
            t.x = number(w, ++i, QStringLiteral("x"));
        } else if (opt == QStringLiteral("width")) {
            t.width = length(w, ++i, QStringLiteral("the width"));
        } else if (opt == QStringLiteral("padding")) {
            t.padding = number(w, ++i, QStringLiteral("the padding"));
        } else if (opt == QStringLiteral("shrink")) {
            t.shrinkTo = number(w, ++i, QStringLiteral("the smallest font size"));
        } else if (opt == QStringLiteral("border")) {
            t.border = number(w, ++i, QStringLiteral("the border width"));
        } else if (opt == QStringLiteral("landscape")) {
            t.landscape = true;
        } else {
            fail(QStringLiteral("\"%1\" is not an option of table").arg(w[i].text));
        }
    }
    if (t.cells.isEmpty())
        fail(QStringLiteral("table %1 needs its cells (cells a1-a20)").arg(t.name));
    if (t.headings.size() > t.cells.size())
        fail(QStringLiteral("table %1 has more headings than cells").arg(t.name));
    if (t.padding < 0 || t.border < 0 || t.shrinkTo < 0)
        fail(QStringLiteral("padding, shrink and border cannot be below 0"));
    return t;
}

void Parser::topLevel(const std::vector<Word>& w)
{
    const QString key = w.front().text.toLower();
    if (w.front().quoted)
        fail(QStringLiteral("a line begins with a keyword, not a quoted text"));
    auto noMore = [&](size_t count) {
        if (w.size() > count)
            fail(QStringLiteral("\"%1\" takes no more than %2 value(s)").arg(w.front().text).arg(count - 1));
    };
    if (key == QStringLiteral("report")) {
        m_layout.title = word(w, 1, QStringLiteral("a title")).text;
        noMore(2);
    } else if (key == QStringLiteral("paper")) {
        const QString name = word(w, 1, QStringLiteral("a paper (A4, Letter, 210x297 ...)")).text;
        const auto size = ReportPageSetup::paperFromName(name);
        if (!size)
            fail(QStringLiteral("\"%1\" is not a paper (A4, A5, Letter, Legal, or width x height in mm as 210x297)").arg(name));
        m_layout.page.pageSize = *size;
        noMore(2);
    } else if (key == QStringLiteral("orientation")) {
        const QString o = word(w, 1, QStringLiteral("portrait or landscape")).text.toLower();
        if (o == QStringLiteral("portrait"))
            m_layout.page.orientation = QPageLayout::Portrait;
        else if (o == QStringLiteral("landscape"))
            m_layout.page.orientation = QPageLayout::Landscape;
        else
            fail(QStringLiteral("orientation takes portrait or landscape, not \"%1\"").arg(o));
        noMore(2);
    } else if (key == QStringLiteral("margins")) {
        const QString what = QStringLiteral("four margins (left top right bottom)");
        m_layout.page.marginsMm = QMarginsF(number(w, 1, what), number(w, 2, what), number(w, 3, what), number(w, 4, what));
        if (m_layout.page.marginsMm.left() < 0 || m_layout.page.marginsMm.top() < 0
            || m_layout.page.marginsMm.right() < 0 || m_layout.page.marginsMm.bottom() < 0)
            fail(QStringLiteral("margins cannot be below 0"));
        noMore(5);
    } else if (key == QStringLiteral("font")) {
        if (m_sawFont)
            fail(QStringLiteral("the report's font is given twice"));
        m_sawFont = true;
        m_layout.font.family = word(w, 1, QStringLiteral("a font name and size")).text;
        m_layout.font.pointSize = number(w, 2, QStringLiteral("the font size"));
        if (m_layout.font.pointSize <= 0)
            fail(QStringLiteral("a font size must be above 0"));
        for (size_t i = 3; i < w.size(); ++i) {
            const QString s = w[i].text.toLower();
            if (s == QStringLiteral("bold"))
                m_layout.font.bold = true;
            else if (s == QStringLiteral("italic"))
                m_layout.font.italic = true;
            else if (s == QStringLiteral("underline"))
                m_layout.font.underline = true;
            else
                fail(QStringLiteral("\"%1\" is not a font style (bold, italic, underline)").arg(w[i].text));
        }
    } else if (key == QStringLiteral("printer")) {
        m_layout.page.printers = {word(w, 1, QStringLiteral("a printer name")).text};
        noMore(2);
    } else if (key == QStringLiteral("data")) {
        const QString name = word(w, 1, QStringLiteral("a name")).text;
        if (!isIdentifier(name))
            fail(QStringLiteral("\"%1\" is not a name for data").arg(name));
        if (m_layout.dataSource(name))
            fail(QStringLiteral("data %1 is given twice").arg(name));
        noMore(2);
        m_layout.data.push_back({name, {}, m_line});
        m_data = &m_layout.data.back();
    } else if (key == QStringLiteral("detail")) {
        m_layout.detailData = word(w, 1, QStringLiteral("the name of a data block")).text;
        noMore(2);
    } else if (key == QStringLiteral("table")) {
        ReportTable t = table(w);
        if (m_layout.table(t.name))
            fail(QStringLiteral("table %1 is given twice").arg(t.name));
        m_layout.tables.push_back(std::move(t));
    } else if (key == QStringLiteral("band")) {
        static const std::map<QString, ReportBandKind> kinds = {
            {QStringLiteral("reportheader"), ReportBandKind::ReportHeader},
            {QStringLiteral("pageheader"), ReportBandKind::PageHeader},
            {QStringLiteral("groupheader"), ReportBandKind::GroupHeader},
            {QStringLiteral("detail"), ReportBandKind::Detail},
            {QStringLiteral("groupfooter"), ReportBandKind::GroupFooter},
            {QStringLiteral("pagefooter"), ReportBandKind::PageFooter},
            {QStringLiteral("reportfooter"), ReportBandKind::ReportFooter},
        };
        const QString kindName = word(w, 1, QStringLiteral("a band kind")).text;
        const auto kind = kinds.find(kindName.toLower());
        if (kind == kinds.end())
            fail(QStringLiteral("\"%1\" is not a band (reportheader, pageheader, groupheader, detail, "
                                "groupfooter, pagefooter, reportfooter)").arg(kindName));
        ReportBand band;
        band.kind = kind->second;
        band.line = m_line;
        size_t i = 2;
        if (band.kind == ReportBandKind::GroupHeader || band.kind == ReportBandKind::GroupFooter) {
            band.groupKey = word(w, 2, QStringLiteral("the column that forms the groups")).text;
            if (!isIdentifier(band.groupKey))
                fail(QStringLiteral("\"%1\" is not a column").arg(band.groupKey));
            i = 3;
        }
        bool haveHeight = false;
        for (; i < w.size(); ++i) {
            const QString opt = w[i].text.toLower();
            if (opt == QStringLiteral("height")) {
                band.height = number(w, ++i, QStringLiteral("the height"));
                if (band.height < 0)
                    fail(QStringLiteral("a band's height cannot be below 0"));
                haveHeight = true;
            } else if (opt == QStringLiteral("newpage") && band.kind == ReportBandKind::GroupHeader) {
                band.newPage = true;
            } else {
                fail(QStringLiteral("\"%1\" is not an option of band %2").arg(w[i].text, kindName));
            }
        }
        if (!haveHeight)
            fail(QStringLiteral("band %1 needs its height (height 10)").arg(kindName));
        if (m_layout.band(band.kind, band.groupKey))
            fail(QStringLiteral("band %1 %2 is given twice").arg(kindName, band.groupKey).simplified());
        m_layout.bands.push_back(std::move(band));
        m_band = &m_layout.bands.back();
    } else if (key == QStringLiteral("end")) {
        fail(QStringLiteral("\"end\" without a band or data block to end"));
    } else {
        fail(QStringLiteral("\"%1\" is not a keyword of a layout (report, paper, orientation, margins, "
                            "font, printer, data, detail, table, band)").arg(w.front().text));
    }
}

void Parser::bandLine(const std::vector<Word>& w)
{
    using K = ReportElement::Kind;
    const QString key = w.front().text.toLower();
    if (key == QStringLiteral("end") && !w.front().quoted) {
        if (w.size() > 1)
            fail(QStringLiteral("\"end\" stands alone on its line"));
        m_band = nullptr;
        return;
    }
    ReportElement e;
    e.line = m_line;
    size_t options = 0;
    auto rect = [&](const QString& what) {
        e.x = number(w, 1, QStringLiteral("x"));
        e.y = number(w, 2, QStringLiteral("y"));
        e.width = length(w, 3, QStringLiteral("the width"));
        e.height = number(w, 4, QStringLiteral("the height"));
        if ((!e.width.full && e.width.mm < 0) || e.height < 0)
            fail(QStringLiteral("%1 cannot have a size below 0").arg(what));
    };
    if (key == QStringLiteral("text")) {
        e.kind = K::Text;
        rect(key);
        const Word& t = word(w, 5, QStringLiteral("its text in quotes"));
        if (!t.quoted)
            fail(QStringLiteral("the text of \"text\" is written in quotes"));
        e.tokens = textTemplate(t.text);
        options = 6;
    } else if (key == QStringLiteral("field")) {
        e.kind = K::Text;
        rect(key);
        e.tokens = {valueRef(word(w, 5, QStringLiteral("a column")).text)};
        options = 6;
    } else if (key == QStringLiteral("line")) {
        e.kind = K::Line;
        e.x = number(w, 1, QStringLiteral("x1"));
        e.y = number(w, 2, QStringLiteral("y1"));
        e.x2 = length(w, 3, QStringLiteral("x2"));
        e.y2 = number(w, 4, QStringLiteral("y2"));
        options = 5;
    } else if (key == QStringLiteral("box")) {
        e.kind = K::Box;
        rect(key);
        options = 5;
    } else if (key == QStringLiteral("picture")) {
        e.kind = K::Picture;
        rect(key);
        const QString source = word(w, 5, QStringLiteral("file \"name\" or field column")).text.toLower();
        const Word& what = word(w, 6, QStringLiteral("a file name or a column"));
        if (source == QStringLiteral("file")) {
            if (!ReportFiles::isSafeRelativeName(what.text))
                fail(QStringLiteral("the picture file \"%1\" must be a name inside the reports folder").arg(what.text));
            e.pictureFile = ReportFiles::normalisedName(what.text);
        } else if (source == QStringLiteral("field")) {
            e.pictureValue = valueRef(what.text);
        } else {
            fail(QStringLiteral("a picture comes from file \"name\" or field column, not \"%1\"").arg(w[5].text));
        }
        options = 7;
    } else if (key == QStringLiteral("headings") || key == QStringLiteral("cells")) {
        e.kind = key == QStringLiteral("headings") ? K::Headings : K::Cells;
        e.table = word(w, 1, QStringLiteral("the name of a table")).text;
        e.y = number(w, 2, QStringLiteral("y"));
        e.height = number(w, 3, QStringLiteral("the height"));
        options = 4;
    } else {
        fail(QStringLiteral("\"%1\" is not an element of a band (text, field, line, box, picture, headings, "
                            "cells), or the band above misses its \"end\"").arg(w.front().text));
    }
    elementOptions(e, w, options);
    m_band->elements.push_back(std::move(e));
}

void Parser::finish()
{
    if (m_band)
        fail(QStringLiteral("band is not closed with \"end\""), m_band->line);
    if (m_data)
        fail(QStringLiteral("data %1 is not closed with \"end\"").arg(m_data->name), m_data->line);

    ReportLayout& l = m_layout;
    if (l.detailData.isEmpty() && !l.data.empty())
        l.detailData = l.data.front().name;
    if (!l.detailData.isEmpty() && !l.dataSource(l.detailData))
        fail(QStringLiteral("the detail data \"%1\" is not a data block of this layout").arg(l.detailData), 0);

    for (const ReportDataSource& d : l.data) {
        static const QRegularExpression select(QStringLiteral("^\\s*(SELECT|WITH)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (!select.match(d.sql).hasMatch())
            fail(QStringLiteral("data %1 must be a SELECT").arg(d.name), d.line);
    }
    auto checkData = [&](const QString& name, int line) {
        if (!name.isEmpty() && !l.dataSource(name))
            fail(QStringLiteral("\"%1\" is not a data block of this layout").arg(name), line);
    };
    for (ReportTable& t : l.tables) {
        checkData(t.dataSet, t.line);
        checkData(t.headingSet, t.line);
        if (t.dataSet.isEmpty())
            t.dataSet = l.detailData;
        if (t.dataSet.isEmpty())
            fail(QStringLiteral("table %1 has no data to take its cells from").arg(t.name), t.line);
    }
    for (const ReportBand& b : l.bands) {
        const bool rowBand = b.kind == ReportBandKind::Detail || b.kind == ReportBandKind::GroupHeader
            || b.kind == ReportBandKind::GroupFooter;
        if (rowBand && l.detailData.isEmpty())
            fail(QStringLiteral("this band needs a data block to run over"), b.line);
        for (const ReportElement& e : b.elements) {
            for (const ReportToken& t : e.tokens)
                checkData(t.dataSet, e.line);
            if (e.pictureValue)
                checkData(e.pictureValue->dataSet, e.line);
            if (e.kind == ReportElement::Kind::Headings || e.kind == ReportElement::Kind::Cells) {
                const ReportTable* t = l.table(e.table);
                if (!t)
                    fail(QStringLiteral("\"%1\" is not a table of this layout").arg(e.table), e.line);
                if (e.kind == ReportElement::Kind::Headings && t->headings.isEmpty())
                    fail(QStringLiteral("table %1 has no headings").arg(e.table), e.line);
            }
        }
    }
}

ReportLayout Parser::run(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        m_line = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (m_data) {
            // SQL is kept as written; only a line holding "end" alone closes the block.
            if (line.trimmed().compare(QStringLiteral("end"), Qt::CaseInsensitive) == 0) {
                m_data->sql = m_data->sql.trimmed();
                if (m_data->sql.isEmpty())
                    fail(QStringLiteral("data %1 has no SELECT").arg(m_data->name));
                m_data = nullptr;
            } else {
                m_data->sql += line + QLatin1Char('\n');
            }
            continue;
        }
        const std::vector<Word> words = split(line);
        if (words.empty())
            continue;
        if (m_band)
            bandLine(words);
        else
            topLevel(words);
    }
    m_line = int(lines.size());
    finish();
    return std::move(m_layout);
}

} // namespace

namespace ReportLayoutParser {

ReportLayout parse(const QString& text, const QString& fileName, const QString& folder)
{
    return Parser(fileName, folder).run(text);
}

ReportLayout load(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(info.fileName(), 0, QStringLiteral("the layout file cannot be read (%1)").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw ReportError(info.fileName(), 0, QStringLiteral("the layout file is not UTF-8 text"));
    return parse(text, info.fileName(), info.absolutePath());
}

} // namespace ReportLayoutParser
