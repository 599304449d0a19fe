#pragma once

#include "platform/Csv.h"
#include "platform/TextFile.h"
#include "support/TestWorkbook.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Opens the program's spreadsheets in LibreOffice, as a user would, and reads back what its
// cells show. Each conversion runs with a profile of its own, so tests running side by side
// do not wait on each other's lock. Tests skip these checks where LibreOffice is absent.
namespace TestLibreOffice {

inline QString binary()
{
    for (const char* name : {"libreoffice", "soffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Converts the file with the given target ("csv", "xls", "xlsx"); the new file's path, or
// empty with the reason in `error`.
inline QString convert(const QString& file, const QString& target, const QString& outDir, QString& error)
{
    QTemporaryDir profile(QDir::temp().filePath(QStringLiteral("velto-lo-XXXXXX")));
    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore")};
    QString convertTo = target;
    // Comma, double quote, UTF-8, from the first line; cells written as they are shown.
    if (target == u"csv")
        convertTo = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");
    if (file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        args << QStringLiteral("--infilter=CSV:44,34,76,1");
    args << QStringLiteral("--convert-to") << convertTo << QStringLiteral("--outdir") << outDir << file;
    QProcess lo;
    lo.start(binary(), args);
    if (!lo.waitForFinished(180000) || lo.exitCode() != 0) {
        error = QStringLiteral("LibreOffice failed: ") + QString::fromUtf8(lo.readAllStandardError());
        lo.kill();
        return {};
    }
    const QString out = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + u'.' + target);
    if (!QFileInfo::exists(out)) {
        error = QStringLiteral("LibreOffice wrote no file: ") + QString::fromUtf8(lo.readAllStandardOutput())
              + QString::fromUtf8(lo.readAllStandardError());
        return {};
    }
    return out;
}

// The cells of the workbook's first sheet as LibreOffice shows them, row by row, with the
// empty cells at the end of each row dropped.
inline QList<QStringList> shownCells(const QString& workbook, QString& error)
{
    QTemporaryDir out;
    const QString csv = convert(workbook, QStringLiteral("csv"), out.path(), error);
    if (csv.isEmpty())
        return {};
    QString text;
    QList<Csv::Record> records;
    if (!TextFile::read(csv, text, error) || !Csv::parse(text, records, error, Csv::EmptyLines::Keep))
        return {};
    QList<QStringList> rows;
    for (const Csv::Record& r : records) {
        QStringList cells;
        for (const Csv::Field& f : r)
            cells.append(f.text);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.append(cells);
    }
    return rows;
}

// The heights in points of the first sheet's rows (numbered from 1) as LibreOffice holds them
// after opening the workbook: what it shows, the rows it lets keep the default height
// included.
inline QMap<int, double> rowHeights(const QString& workbook, QString& error)
{
    QTemporaryDir out;
    const QString saved = convert(workbook, QStringLiteral("xlsx"), out.path(), error);
    if (saved.isEmpty())
        return {};
    QMap<int, double> heights;
    const QString sheet = QString::fromUtf8(TestWorkbook::part(saved, QStringLiteral("xl/worksheets/sheet1.xml")));
    static const QRegularExpression kRow(QStringLiteral("<row r=\"(\\d+)\"[^>]* ht=\"([0-9.]+)\""));
    for (auto it = kRow.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        heights.insert(m.captured(1).toInt(), m.captured(2).toDouble());
    }
    return heights;
}

} // namespace TestLibreOffice
