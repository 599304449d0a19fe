#pragma once

#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What a PDF file says, read back with poppler's pdftotext in its layout mode (texts stay on
// their lines, in reading order); tests of printouts compare against it.
namespace PdfText {

// The text of the whole file, or of one page (from 1); pages are separated by form feeds.
// An empty text when the tool is missing or the file cannot be read.
inline QString read(const QString& pdfPath, int page = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdfPath << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The non-empty lines of the text, blanks between words squeezed to one.
inline QStringList lines(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        const QString s = l.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// A line of pdfinfo's report on the file ("Pages:", "Page size:"), without its label; empty
// when it cannot be read.
inline QString info(const QString& pdfPath, const QString& label)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(label))
            return l.mid(label.size()).trimmed();
    return {};
}

// The number of pages; 0 when it cannot be read.
inline int pageCount(const QString& pdfPath)
{
    return info(pdfPath, QStringLiteral("Pages:")).toInt();
}

// The size of the first page in points ("841.89 x 595.276 pts (A4)"); empty when unknown.
inline QSizeF pageSize(const QString& pdfPath)
{
    const QStringList words = info(pdfPath, QStringLiteral("Page size:")).split(QLatin1Char(' '));
    if (words.size() < 3 || words[1] != QStringLiteral("x"))
        return {};
    return {words[0].toDouble(), words[2].toDouble()};
}

} // namespace PdfText
