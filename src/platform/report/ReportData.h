#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class Db;
struct ReportLayout;

// The rows of one data block of a layout, as the SELECT gave them.
struct ReportDataSet {
    QString name;
    QStringList columns;
    std::vector<QVariantList> rows;

    // Column names compare without regard to case, as SQL names do (PostgreSQL gives them
    // in lower case); -1 when there is no such column.
    int column(const QString& name) const;
};

// Every data block of a layout, read once before the pages are made.
class ReportData final {
public:
    ReportData() = default;

    // Runs every SELECT of the layout on `db`. The reads run inside a transaction that is
    // rolled back, so a layout can never change the tables it prints. Throws DbError when a
    // statement fails.
    static ReportData fetch(const ReportLayout& layout, const Db& db);

    void add(ReportDataSet set) { m_sets.push_back(std::move(set)); }
    const ReportDataSet* find(const QString& name) const;

private:
    std::vector<ReportDataSet> m_sets;
};
