#pragma once

#include "core/Session.h"
#include "platform/Currency.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QList>

#include <memory>

// A fresh company database on this run's engine, made by the schema upgrade, with a few
// masters written through the master procedures: a party and a goods account, two items and
// a second godown besides the main one (1). Vouchers are posted from compact rows through
// the posting procedures, the way the voucher windows post them.
class CompanyFixture final {
public:
    // Voucher families used by the rows below.
    static constexpr int kSaleFamily = 6;
    static constexpr int kPurchaseFamily = 8;
    static constexpr int kChallanFamily = 11;
    static constexpr int kOrderFamily = 16;
    static constexpr int kMainGodown = 1;

    struct Line {
        Line(int item, double qty, Currency amount, int godown = kMainGodown, QString batch = {}, int linkGid = 0,
             double pkt = 0)
            : item(item), qty(qty), amount(amount), godown(godown), batch(std::move(batch)), linkGid(linkGid), pkt(pkt)
        {
        }
        int item;
        double qty;               // as the operator sees it; the family gives the sign
        Currency amount;
        int godown;
        QString batch;
        int linkGid;              // the order or challan line settled
        double pkt;
    };
    struct Voucher {
        int family = kPurchaseFamily;
        QString number;           // printed number; the unique number is made from it
        QDate date;
        QList<Line> lines;
    };

    CompanyFixture();

    const Db& db() const { return m_test->db(); }
    bool ready() const { return m_ready; }
    ScriptedUi& ui() { return m_ui; }

    int party = 0;      // "Ravi Traders"
    int goods = 0;      // "Goods Account"
    int tea = 0;        // item "Tea"
    int sugar = 0;      // item "Sugar"
    int backStore = 0;  // godown "Back Store"

    // Posts a voucher in one transaction: the header, its two ledger lines when it carries
    // amounts, its item lines, their godown lines and (for families that move stock) their
    // stock movements. Intr_Link 0 posts a new voucher; an existing one is written over, its
    // posting rows having been taken away with unpost().
    int post(const Voucher& v, int intrLink = 0);
    // Takes away a voucher's posting rows (ledger and item lines, and with them its godown
    // lines and stock), keeping the header: the first half of an edit.
    void unpost(int intrLink);
    // Deletes the voucher header; the database takes everything under it along.
    void remove(int intrLink);

    // The godown lines of a voucher, in line order.
    QList<int> gids(int intrLink) const;
    double onHand(int item, int godown = kMainGodown, const QString& batch = {}) const;
    double itemOnHand(int item) const;
    Currency balance(int account) const;
    double openBalance(int gid) const;

    static bool movesStock(int family) { return family != kOrderFamily; }
    // Outward families take stock away: their quantities are stored below 0.
    static bool isOutward(int family) { return family == kSaleFamily || family == kChallanFamily; }

private:
    std::unique_ptr<TestDatabase> m_test;
    Session m_session;
    ScriptedUi m_ui;
    bool m_ready = false;
};
