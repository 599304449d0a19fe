#include "common/ClassVouch.h"

#include "common/NumberFormat.h"

#include <limits>
#include <stdexcept>

namespace {

// A packet number read the way typed numbers are read: blanks skipped, the leading number
// taken, halves to the even neighbour; no number reads as 0.
qint16 packetNumber(const QString& text)
{
    std::optional<qint64> whole;
    try {
        whole = Modulemetro::ReadNumber(text).toScaled(0, RoundingMode::HalfEven);
    } catch (const std::invalid_argument&) {
    }
    if (!whole || *whole < std::numeric_limits<qint16>::min() || *whole > std::numeric_limits<qint16>::max())
        throw ClassVouchError(ClassVouchError::Kind::Refused, QStringLiteral("Overflow"));
    return qint16(*whole);
}

class PacketWriter {
public:
    PacketWriter(const Db& db, int gid) : m_db(db), m_gid(gid) {}

    void store(qint16 number)
    {
        m_db.reusedQuery(QStringLiteral("INSERT INTO GdLedgerL02 (GID, CrtNo) VALUES (?, ?)"), {m_gid, int(number)})
            .finish();
    }
    // "3-6" stores 3 to 6; a range running down stores nothing.
    void storeRange(const QString& element)
    {
        const int dash = int(element.indexOf(u'-'));
        const qint16 first = packetNumber(element);
        const qint16 last = packetNumber(element.mid(dash + 1));
        for (int n = first; n <= last; ++n)
            store(qint16(n));
    }

private:
    const Db& m_db;
    int m_gid;
};

} // namespace

void ClassVouch::SavePktNosGDLedger(const Db& lCon, int lGID, const QString& sPktNos)
{
    if (sPktNos.isEmpty())
        return;
    PacketWriter writer(lCon, lGID);
    qsizetype comma = sPktNos.indexOf(u',');
    if (comma < 0) {
        if (sPktNos.contains(u'-'))
            writer.storeRange(sPktNos);
        else
            writer.store(packetNumber(sPktNos));
        return;
    }

    const QString first = sPktNos.left(comma);
    if (first.contains(u'-'))
        writer.storeRange(first);
    else
        writer.store(packetNumber(first));

    while (comma >= 0 && comma < sPktNos.size()) {
        const qsizetype next = sPktNos.indexOf(u',', comma + 1);
        if (next >= 0) {
            // Between two commas every element counts, an empty one as packet 0.
            const QString element = sPktNos.mid(comma + 1, next - comma - 1).trimmed();
            if (element.contains(u'-'))
                writer.storeRange(element);
            else
                writer.store(packetNumber(element));
        } else {
            // After the last comma an element of no number adds nothing: "1,2," is 1 and 2.
            const QString element = sPktNos.mid(comma + 1);
            if (element.contains(u'-')) {
                writer.storeRange(element);
            } else {
                const qint16 number = packetNumber(element);
                if (number != 0)
                    writer.store(number);
            }
        }
        comma = next;
    }
}
