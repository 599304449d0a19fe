#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The styles part of a workbook, for giving cells a number form while keeping the rest of
// their look (font, fill, borders, alignment) and every style the workbook already has.
class XlsxStylesPart final {
public:
    // False with the reason in `error` when the part is not readable.
    bool parse(const QString& xml, QString& error);

    // Whether the cell style shows numbers in a form of its own rather than the plain one.
    bool hasNumberFormat(int style) const;
    // A cell style like the given one but for its number form; added to the part the first
    // time it is asked for.
    int withNumberFormat(int style, const QString& formatCode);

    QString toXml() const;

private:
    int numberFormatId(const QString& formatCode);

    QString m_xml;
    QString m_prefix;
    QList<QString> m_cellStyles;  // the <xf> elements of <cellXfs>, as written
    qsizetype m_cellStylesEnd = -1;  // where </cellXfs> begins
    qsizetype m_cellStylesTagStart = -1;
    qsizetype m_cellStylesTagEnd = -1;
    qsizetype m_formatsTagStart = -1;  // <numFmts ...>, when the part has it
    qsizetype m_formatsTagEnd = -1;
    qsizetype m_formatsEnd = -1;  // where </numFmts> begins
    qsizetype m_rootTagEnd = -1;
    QHash<QString, int> m_formatIds;  // custom forms by code
    int m_nextFormatId = 164;
    QList<QPair<int, QString>> m_addedFormats;
    int m_originalCellStyles = 0;
    QHash<QPair<int, QString>, int> m_derived;
};
