#include "common/PrnSetupRow.h"

#include "platform/Db.h"

#include <QSqlRecord>

PrnSetupRow PrnSetupRow::fromRecord(const QSqlRecord& record)
{
    PrnSetupRow row;
    auto value = [&](const char* name) -> QVariant {
        const int i = record.indexOf(QLatin1String(name));
        return i < 0 ? QVariant() : record.value(i);
    };
    auto setText = [&](const char* name, QString& field) {
        const QVariant v = value(name);
        if (v.isValid() && !v.isNull())
            field = v.toString();
    };
    auto setNumber = [&](const char* name, double& field) {
        const QVariant v = value(name);
        if (v.isValid() && !v.isNull())
            field = v.toDouble();
    };
    setText("RepName", row.RepName);
    setText("Rep", row.Rep);
    setText("PrnName", row.PrnName);
    setText("PaperSz", row.PaperSz);
    setNumber("LeftMargin", row.LeftMargin);
    setNumber("TopMargin", row.TopMargin);
    const QVariant defaultRep = value("DefaultRep");
    if (defaultRep.isValid() && !defaultRep.isNull())
        row.DefaultRep = defaultRep.toInt() != 0;
    return row;
}

std::optional<PrnSetupRow> PrnSetupRow::find(const Db& company, const QString& repName)
{
    DbQuery q = company.query(QStringLiteral("SELECT * FROM PrnSetup WHERE RepName = ? ORDER BY PrnRepID"), {repName});
    if (!q.next())
        return std::nullopt;
    return fromRecord(q.record());
}
