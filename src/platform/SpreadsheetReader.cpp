#include "platform/SpreadsheetReader.h"

#include "platform/XlsReader.h"
#include "platform/XlsxReader.h"

#include <QDir>
#include <QFile>

namespace SpreadsheetReader {

bool kindOf(const QString& path, Kind& kind, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const QByteArray head = file.read(8);
    file.close();
    if (head.isEmpty()) {
        error = QStringLiteral("The file %1 is empty.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (head.startsWith("PK\x03\x04")) {
        kind = Kind::Xlsx;
        return true;
    }
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        kind = Kind::Xls;
        return true;
    }
    error = QStringLiteral("%1 is not an Excel workbook.").arg(QDir::toNativeSeparators(path));
    return false;
}

bool readSheet(const QString& path, const QString& sheetName, SheetData& sheet, QString& error)
{
    Kind kind = Kind::Xlsx;
    if (!kindOf(path, kind, error))
        return false;
    return kind == Kind::Xlsx ? XlsxReader::readSheet(path, sheetName, sheet, error)
                              : XlsReader::readSheet(path, sheetName, sheet, error);
}

} // namespace SpreadsheetReader
