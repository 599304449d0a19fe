#pragma once

#include <QProcess>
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

// The number of pages, from pdfinfo; 0 when it cannot be read.
inline int pageCount(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return 0;
}

} // namespace PdfText
