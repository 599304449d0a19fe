#include "platform/report/ReportData.h"

#include "platform/Db.h"
#include "platform/DbTransaction.h"
#include "platform/report/ReportLayout.h"

int ReportDataSet::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ReportData ReportData::fetch(const ReportLayout& layout, const Db& db)
{
    ReportData data;
    DbTransaction readOnly(db);
    for (const ReportDataSource& source : layout.data) {
        ReportDataSet set;
        set.name = source.name;
        DbQuery q = db.query(source.sql);
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i)
            set.columns << record.fieldName(i);
        while (q.next()) {
            QVariantList row;
            row.reserve(set.columns.size());
            for (int i = 0; i < set.columns.size(); ++i)
                row << q.value(i);
            set.rows.push_back(std::move(row));
        }
        data.add(std::move(set));
    }
    readOnly.rollback();
    return data;
}

const ReportDataSet* ReportData::find(const QString& name) const
{
    for (const ReportDataSet& s : m_sets)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}
