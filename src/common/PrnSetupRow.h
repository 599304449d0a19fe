#pragma once

#include <QString>

#include <optional>

class Db;
class QSqlRecord;

// The print set-up of one printout (a `PrnSetup` row): which layout prints it, and on what
// printer, margins and paper.
struct PrnSetupRow {
    QString RepName;
    QString Rep;             // the layout's name in the reports folder, stored with a leading "\"
    bool DefaultRep = true;  // the layout's own printer and paper; only the margins apply
    QString PrnName;         // printer to print on when DefaultRep is off
    double LeftMargin = 1;   // centimetres
    double TopMargin = 1;    // centimetres
    QString PaperSz;         // printer-driver paper number in digits; 0 or less: the layout's paper

    // The columns of a row read whole (SELECT * FROM PrnSetup ...); missing ones keep the
    // defaults above.
    static PrnSetupRow fromRecord(const QSqlRecord& record);
    // The first row of that report name, whichever user it belongs to.
    static std::optional<PrnSetupRow> find(const Db& company, const QString& repName);
};
