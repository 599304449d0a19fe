#pragma once

#include <QList>
#include <QString>

// The workbook part of a package: its sheets in tab order, which one is active, and the
// changes a filled copy needs: a sheet added, its formulas computed anew when it is opened.
class XlsxWorkbookPart final {
public:
    struct Sheet {
        QString name;
        QString relationshipId;
    };

    // False with the reason in `error` when the part is not readable.
    bool parse(const QString& xml, QString& error);

    const QList<Sheet>& sheets() const { return m_sheets; }
    QString mainNamespace() const { return m_namespace; }
    // The tab that shows when the workbook opens, counted from 0.
    int activeSheet() const { return m_active; }

    // A sheet inserted at the tab position (0 first). Names defined for one sheet follow
    // their sheet, and the sheet that was active stays so.
    void insertSheet(int position, const QString& name, const QString& relationshipId);
    // The values held for formulas were worked out from the template's cells; a spreadsheet
    // is told to work them out again when it opens the copy.
    void recalculateOnOpen();

    QString toXml() const;

private:
    struct Place {
        qsizetype start = -1;
        qsizetype end = -1;  // for a start tag: where it ends
    };

    QString m_xml;
    QString m_namespace;
    QList<Sheet> m_sheets;
    QList<int> m_original;  // per sheet: its place among the part's own, -1 when inserted
    QList<qsizetype> m_sheetStarts;
    qsizetype m_sheetsEnd = -1;  // where </sheets> begins
    QString m_sheetTag;          // the qualified names a <sheet> is written with
    QString m_idAttribute;
    int m_nextSheetId = 1;
    int m_active = 0;
    Place m_view;                   // the first <workbookView>
    QList<Place> m_localNames;      // <definedName localSheetId=...> start tags
    QList<int> m_localSheets;
    Place m_calc;                   // <calcPr>
    qsizetype m_calcGoesBefore = -1;  // where a new <calcPr> belongs
    QString m_prefix;

    struct Insertion {
        qsizetype at;
        Sheet sheet;
        int sheetId;
    };
    QList<Insertion> m_inserted;
    bool m_recalculate = false;
};
