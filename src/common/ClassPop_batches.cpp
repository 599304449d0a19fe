#include "common/ClassPop.h"

#include "core/Session.h"
#include "platform/Db.h"
#include "platform/DbTransaction.h"
#include "platform/DecimalDigits.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/Ui.h"

#include <QDate>

#include <optional>
#include <stdexcept>

// The batch pick grid of the voucher windows: the batches of one item, in one godown or in
// all, with their dates and stock in units and packets, and a row for a new batch.

namespace {

// The direction of a voucher whose stock goes out.
constexpr qint16 kOutward = 1;

// The columns of the caller's batch grid, found by their header texts; -1 for none.
struct BatchColumns {
    int mfgDate = -1;
    int expDate = -1;
    int packets = -1;  // the column right of it takes the quantity per packet
    int quantity = -1;
};

BatchColumns findColumns(const Grid& grid, const QString& pktTerm)
{
    const QStringList packetHeaders{QStringLiteral("Pkt Qty"), QStringLiteral("Packet"), QStringLiteral("Carton"),
                                    pktTerm + QStringLiteral(" Qty")};
    BatchColumns found;
    // Header texts match exactly, case included; a hidden column takes no part, and where
    // a kind repeats the rightmost one counts.
    for (int c = 1; c < grid.Cols(); ++c) {
        if (grid.ColWidth(c) == 0)
            continue;
        const QString header = grid.TextMatrix(0, c);
        if (header == QLatin1String("Mfg. Date"))
            found.mfgDate = c;
        else if (header == QLatin1String("Exp. Date"))
            found.expDate = c;
        else if (packetHeaders.contains(header))
            found.packets = c;
        else if (header == QLatin1String("Qty") || header == QLatin1String("Qty."))
            found.quantity = c;
    }
    return found;
}

// Stock figures as the grid shows them: four decimals at most, ties to even, no grouping.
QString figure(double value)
{
    return DecimalDigits::fromDouble(value).rounded(4, RoundingMode::HalfEven).toPlainString();
}

// A batch without a date shows an empty cell.
QString dateText(const QVariant& value)
{
    if (value.isNull())
        return {};
    QDate d;
    if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else
        d = QDate::fromString(value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Thrown to end the filling with a message of our own.
class BatchListRefused final : public std::runtime_error {
public:
    explicit BatchListRefused(const QString& message)
        : std::runtime_error("batch list refused"), text(message) {}
    QString text;
};

} // namespace

void ClassPop::PopItemBatch(Grid& CMSF, Label& lblCap, qint32 lItemID, const QString& sGodown, qint16 liDr,
                            bool bSupressZero)
{
    const Session& s = m_session;
    try {
        // Inside the caller's open work a failure here must not spoil it.
        std::optional<DbTransaction> step;
        if (m_db.inTransaction())
            step.emplace(m_db);
        lblCap.Caption = QStringLiteral("List of ") + s.BatchTerm;
        // Back to the header and one hidden row; the batches start at row 2.
        CMSF.AddItem(QString(), 1);
        CMSF.setRowHeight(1, 0);
        CMSF.setRows(2);

        const BatchColumns cols = findColumns(CMSF, s.PktTerm);
        // The windows read back which column holds what the user picks.
        if (cols.packets >= 0)
            CMSF.setRowData(0, cols.packets);
        else if (cols.quantity >= 0)
            CMSF.setRowData(0, cols.quantity);
        CMSF.setTag(sGodown);

        QString sql = QStringLiteral("SELECT BatchNo, MfgDate, ExpDate, Open_Stock, QOH, Pkt_Op, Pkt_QoH "
                                     "FROM GodownItems WHERE ItemID = ?");
        QVariantList params{lItemID};
        if (!sGodown.isEmpty() && s.UseGodowns) {
            std::optional<qint32> godown;
            forEachRow(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = ? AND Particular = ? "
                                      "ORDER BY Particular"),
                       {QStringLiteral("Godown"), sGodown}, [&godown](const DbQuery& row) {
                           if (!godown)
                               godown = row.value(0).toInt();
                       });
            // Listing another godown's batches under this name would let the user take
            // stock from the wrong place.
            if (!godown)
                throw BatchListRefused(s.GodownTerm + QStringLiteral(" '") + sGodown + QStringLiteral("' does not exist!"));
            sql += QStringLiteral(" AND GdID = ?");
            params << *godown;
        }
        // One batch held in two godowns is listed once for each, in godown order.
        sql += QStringLiteral(" ORDER BY BatchNo, GdID");

        const bool outward = liDr == kOutward;
        const int last = CMSF.Cols() - 1;
        forEachRow(sql, params, [&](const DbQuery& row) {
            const double units = row.value(QStringLiteral("Open_Stock")).toDouble() + row.value(QStringLiteral("QOH")).toDouble();
            const double packets = row.value(QStringLiteral("Pkt_Op")).toDouble() + row.value(QStringLiteral("Pkt_QoH")).toDouble();
            // Judged on the figure shown, so a sum that is zero but for binary dust counts as zero.
            const DecimalDigits shown = DecimalDigits::fromDouble(units).rounded(4, RoundingMode::HalfEven);
            if (outward && !s.AllowNegativeStock) {
                if (shown.isZero() || shown.isNegative())
                    return;
            } else if (bSupressZero && shown.isZero()) {
                return;
            }
            CMSF.AddItem(row.text(QStringLiteral("BatchNo")));
            const int r = CMSF.Rows() - 1;
            if (cols.mfgDate >= 0)
                CMSF.setTextMatrix(r, cols.mfgDate, dateText(row.value(QStringLiteral("MfgDate"))));
            if (cols.expDate >= 0)
                CMSF.setTextMatrix(r, cols.expDate, dateText(row.value(QStringLiteral("ExpDate"))));
            if (cols.packets < 0) {
                CMSF.setTextMatrix(r, last, figure(units));
            } else {
                CMSF.setTextMatrix(r, cols.packets, figure(packets));
                CMSF.setTextMatrix(r, last, figure(packets));
                if (packets > 0)
                    CMSF.setTextMatrix(r, cols.packets + 1, figure(units / packets));
            }
            // Last, so that a quantity column that is also the last one holds the quantity.
            if (cols.quantity >= 0)
                CMSF.setTextMatrix(r, cols.quantity, figure(units));
        });

        // A new batch may be typed where stock comes in, or goes out of a stock allowed to
        // go negative, except in multi-MRP companies, whose "batches" are the item's MRPs.
        const bool offerNew = cols.quantity >= 0 && !s.ConfigSwitch29 &&
            (!outward || (s.AllowNegativeStock && !s.UseMultiMRP));
        if (offerNew)
            CMSF.AddItem(QStringLiteral("New ") + s.BatchTerm, 2);
        if (s.ConfigSwitch29) {
            for (const int c : {cols.mfgDate, cols.expDate, cols.quantity, cols.packets})
                if (c >= 0)
                    CMSF.setColWidth(c, 0);
        }
        if (step)
            step->commit();
    } catch (const BatchListRefused& e) {
        m_ui.Message(e.text);
    } catch (const DbError& e) {
        m_ui.Message(e.text());
    } catch (const std::exception& e) {
        m_ui.Message(QString::fromUtf8(e.what()));
    }
}
