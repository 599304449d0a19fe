#include "platform/report/ReportLayout.h"

#include "platform/IndianScriptFonts.h"

QFont ReportFont::toQFont() const
{
    QFont f = IndianScriptFonts::withFallback(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

const ReportBand* ReportLayout::band(ReportBandKind kind, const QString& groupKey) const
{
    for (const ReportBand& b : bands)
        if (b.kind == kind && b.groupKey.compare(groupKey, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const ReportTable* ReportLayout::table(const QString& name) const
{
    for (const ReportTable& t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const ReportDataSource* ReportLayout::dataSource(const QString& name) const
{
    for (const ReportDataSource& d : data)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QStringList ReportLayout::groupKeys() const
{
    QStringList keys;
    for (const ReportBand& b : bands) {
        if (b.kind != ReportBandKind::GroupHeader && b.kind != ReportBandKind::GroupFooter)
            continue;
        if (!keys.contains(b.groupKey, Qt::CaseInsensitive))
            keys << b.groupKey;
    }
    return keys;
}
