#include "common/GridCaptions.h"

#include "common/NumberFormat.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/Grid.h"

#include <cmath>

namespace Modulemetro {

namespace {

constexpr int kCaptionColumns = 24;

// Runs one step of a layout that must go on whatever fails.
template <typename Step> void tryStep(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

int roundTwips(double value)
{
    return int(std::nearbyint(value));  // ties to even, as the program has always rounded
}

} // namespace

void SetGridCaptions(Grid& grid, const QString& capId, int headerRowHeight, bool keepRows,
                     int& colCount, const Session& session)
{
    std::optional<DbQuery> row;
    tryStep([&] {
        // Ids were compared ignoring trailing blanks by the program's earlier database; some
        // callers still pass "CashBook " for "CashBook".
        QString id = capId;
        while (id.endsWith(u' '))
            id.chop(1);
        DbQuery q = session.CompanyConnection.query(
            QStringLiteral("SELECT * FROM CaptionDefN WHERE CapID = ?"), {id});
        if (q.next())
            row = std::move(q);
    });
    tryStep([&] { grid.setFont(QStringLiteral("Verdana"), 9); });

    if (row) {
        tryStep([&] { grid.setCols(row->value(QStringLiteral("TotCols")).toInt()); });
        const int weightTotal = row->value(QStringLiteral("TPCols")).toInt();
        const double unit = weightTotal == 0 ? 1500.0 : double(grid.Width() - 360) / weightTotal;
        tryStep([&] { grid.setRow(0); });
        colCount = grid.Cols();
        for (int i = 0; i < grid.Cols(); ++i) {
            tryStep([&] {
                grid.setCol(i);
                grid.setCellAlignment(Grid::AlignCenterCenter);
                grid.setColData(i, 0);
            });
            QString caption;
            if (i < kCaptionColumns)
                tryStep([&] { caption = row->text(QStringLiteral("Cap%1").arg(i + 1)); });
            QString header;
            const qsizetype star = caption.indexOf(u'*');
            if (star >= 0) {
                header = caption.left(star);
                const double weight = ReadNumber(QStringView(caption).mid(star + 1)).toDouble();
                tryStep([&] { grid.setColWidth(i, roundTwips(unit * weight)); });
            }
            if (header == u"Batch No")
                header = session.BatchTerm;
            else if (header == u"Pkt")
                header = session.PktTerm;
            else if (header == u"Godown")
                header = session.GodownTerm;
            tryStep([&] { grid.setTextMatrix(0, i, header); });
        }
    }

    tryStep([&] { grid.setRowHeight(0, headerRowHeight); });
    if (!keepRows) {
        tryStep([&] {
            grid.AddItem(QString(), grid.FixedRows());
            grid.setRows(grid.FixedRows() + 1);
        });
    }
}

void MSF_SetCaptions(Grid& grid, const QStringList& captions, int headerRowHeight, int& colCount)
{
    if (captions.size() < 3)
        return;
    grid.setCols(int(captions.size()));
    int total = 0;
    std::vector<int> weights;
    for (int i = 0; i < captions.size(); ++i) {
        const QString& entry = captions[i];
        grid.setTextMatrix(0, i, entry.left(std::max<qsizetype>(entry.size() - 2, 0)));
        const int weight = int(ReadNumber(QStringView(entry).right(1)).toDouble());
        weights.push_back(weight);
        total += weight;
    }
    if (total > 0) {
        const double unit = double(grid.Width() - 320) / total;
        for (int i = 0; i < grid.Cols(); ++i)
            grid.setColWidth(i, roundTwips(weights[size_t(i)] * unit));
    }
    grid.setRowHeight(0, headerRowHeight);
    colCount = grid.Cols();
}

void AddPktQtyCols(Grid& grid, bool dozen, const QString& pktTerm)
{
    static const QStringList kDozenHeaders = {QStringLiteral("QTY"), QStringLiteral("QUANTITY")};
    static const QStringList kPacketHeaders = {
        QStringLiteral("QTY"), QStringLiteral("QUANTITY"), QStringLiteral("INWARD"),
        QStringLiteral("OUTWARD"), QStringLiteral("CLOSING"), QStringLiteral("BALANCE QTY")};
    const QStringList& quantityHeaders = dozen ? kDozenHeaders : kPacketHeaders;

    int q = -1;
    for (int c = 1; c < grid.Cols(); ++c) {
        if (quantityHeaders.contains(grid.TextMatrix(0, c).toUpper())) {
            q = c;
            break;
        }
    }

    int extraWidth = 0;
    if (q >= 0) {
        const int added = dozen ? 1 : 3;
        const int oldLast = grid.Cols() - 1;
        const int quantityWidth = grid.ColWidth(q);
        grid.setCols(grid.Cols() + added);
        for (int c = oldLast; c >= q; --c) {
            grid.setTextMatrix(0, c + added, grid.TextMatrix(0, c));
            grid.setColWidth(c + added, grid.ColWidth(c));
            grid.setColData(c + added, grid.ColData(c));
        }
        if (dozen) {
            grid.setTextMatrix(0, q, QStringLiteral("Dozen"));
            grid.setColWidth(q, quantityWidth);
            extraWidth = quantityWidth;
        } else {
            grid.setTextMatrix(0, q, pktTerm + QStringLiteral(" Qty"));
            grid.setTextMatrix(0, q + 1, QStringLiteral("Per"));
            grid.setTextMatrix(0, q + 2, pktTerm + QStringLiteral(" Nos"));
            grid.setColWidth(q, quantityWidth);
            grid.setColWidth(q + 1, quantityWidth);
            grid.setColWidth(q + 2, 0);
            extraWidth = 2 * quantityWidth;
        }
    }

    const double factor = 1.0 - double(extraWidth) / (grid.Width() - 320);
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > 0)
            grid.setColWidth(c, roundTwips(grid.ColWidth(c) * factor));
}

void MSF_BoldRow(Grid& grid, int row, int fontSize)
{
    grid.setRow(row);
    grid.setCol(0);
    grid.setCellFontSize(fontSize);
    grid.setCellFontBold(true);
    for (int c = 1; c < grid.Cols(); ++c) {
        grid.setCol(c);
        grid.setCellFontSize(9);
        grid.setCellFontBold(true);
    }
    if (fontSize > 9)
        grid.setRowHeight(row, 300);
}

} // namespace Modulemetro
