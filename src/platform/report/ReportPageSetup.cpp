#include "platform/report/ReportPageSetup.h"

#include <QRectF>
#include <QRegularExpression>

QPageLayout ReportPageSetup::pageLayout() const
{
    return QPageLayout(pageSize, orientation, marginsMm, QPageLayout::Millimeter);
}

QSizeF ReportPageSetup::contentSizeMm() const
{
    return pageLayout().paintRect(QPageLayout::Millimeter).size();
}

std::optional<QPageSize> ReportPageSetup::paperFromCode(int code)
{
    if (code <= 0)
        return std::nullopt;
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom)
        return std::nullopt;
    return QPageSize(id);
}

std::optional<QPageSize> ReportPageSetup::paperFromName(const QString& name)
{
    static const QRegularExpression dimensions(QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = dimensions.match(name.trimmed());
    if (m.hasMatch()) {
        const QSizeF size(m.captured(1).toDouble(), m.captured(2).toDouble());
        if (size.width() <= 0 || size.height() <= 0)
            return std::nullopt;
        return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return std::nullopt;
}
