#include "common/ClassPop.h"
#include "common/PickListCompany.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "support/TestMain.h"

// The item pick lists and the item pick grid, on a company with items of known groups,
// categories, sides and states, some of whose names hold the characters a LIKE pattern
// would take for wildcards.
class TestClassPopItems : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void itemLists_data();
    void itemLists();
    void searchMatchesTypedTextLiterally_data();
    void searchMatchesTypedTextLiterally();
    void failedSearchKeepsThePreviousEntries();
    void itemsOfSeveralGroups_data();
    void itemsOfSeveralGroups();
    void pickGridOfEverySelector_data();
    void pickGridOfEverySelector();
    void pickGridShowsTheBalance();
    void pickGridWithoutItemsHasNoClosingRow();
    void partyItemsFromTheRateList();
    void pendingOrderItems();

private:
    // Each shown code or name with its item's key, "text=key".
    QStringList keyed(const QStringList& shown) const;
    // The item rows of a pick grid (from row 2, the closing row left out) as "text|qty|key".
    static QStringList gridRows(const Grid& grid);

    std::unique_ptr<PickListCompany> m_c;
    QMap<QString, int> m_id;        // by code and by name
};

void TestClassPopItems::initTestCase()
{
    m_c = std::make_unique<PickListCompany>();
    QVERIFY(m_c->ready());
    using Item = PickListCompany::Item;
    const QList<Item> items{
        {"A01", "Assam Tea 50% Dust", true, true, 501, 601, 12, true},
        {"A02", "Assam Tea 500g", true, true, 501, 602, 12, true},
        {"B01", "Biscuit a_b pack", true, false, 502, 601, 12, true},
        {"B02", "Biscuit axb pack", true, false, 502, 0, 3, true},
        {"R01", "Raw Leaf", false, true, 501, 601, 12, false},
        {"P01", "Gift Hamper", true, false, 503, 0, 12, true},
        {"P02", "Old Hamper", true, false, 503, 0, 3, true},
        {"Q01", "O'Brien Tea", true, true, 0, 0, 12, true},
        {"W01", "Back\\Slash Tea", true, true, 0, 0, 12, true},
    };
    for (const Item& i : items) {
        const int id = m_c->item(i);
        m_id[i.code] = id;
        m_id[i.name] = id;
    }
    // The fixture's own two items, neither sold nor bought.
    for (const auto& [code, name] : {std::pair{"T1", "Tea"}, std::pair{"S1", "Sugar"}}) {
        const int id = m_c->db().scalar(QStringLiteral("SELECT ItemID FROM Items WHERE ItemCode = ?"),
                                        {QString::fromLatin1(code)}).toInt();
        m_id[QString::fromLatin1(code)] = id;
        m_id[QString::fromLatin1(name)] = id;
    }
    // Stock: opening 10 and 2.5 moved in, of which 1.25 reserved.
    m_c->db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, Open_Stock, QOH, ResvQty) "
                                  "VALUES (1, ?, '', 10, 2.5, 1.25), (1, ?, '', 4, 0, 0)"),
                   {m_id["A01"], m_id["R01"]});
}

QStringList TestClassPopItems::keyed(const QStringList& shown) const
{
    QStringList out;
    for (const QString& s : shown)
        out << s + u'=' + QString::number(m_id.value(s));
    return out;
}

QStringList TestClassPopItems::gridRows(const Grid& grid)
{
    QStringList rows;
    for (int r = 2; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 0) == QLatin1String("BILL SUNDRY...."))
            continue;
        rows << grid.TextMatrix(r, 0) + u'|' + grid.TextMatrix(r, 1) + u'|' + QString::number(grid.RowData(r));
    }
    return rows;
}

void TestClassPopItems::itemLists_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("like");
    QTest::addColumn<QStringList>("expected");  // shown texts, in order

    const QStringList everyName{"Assam Tea 50% Dust", "Assam Tea 500g", "Back\\Slash Tea", "Biscuit a_b pack",
                                "Biscuit axb pack", "Gift Hamper", "O'Brien Tea", "Old Hamper", "Raw Leaf", "Sugar",
                                "Tea"};
    QTest::newRow("every item") << 0 << false << 0 << 0 << "" << everyName;
    QStringList active = everyName;
    active.removeAll(QStringLiteral("Biscuit axb pack"));
    active.removeAll(QStringLiteral("Old Hamper"));
    QTest::newRow("without the deactivated") << 0 << false << 0 << 3 << "" << active;
    QTest::newRow("one group") << 501 << false << 0 << 0 << ""
                               << QStringList{"Assam Tea 50% Dust", "Assam Tea 500g", "Raw Leaf"};
    QTest::newRow("a group wins over a category") << 501 << false << 602 << 0 << ""
                                                  << QStringList{"Assam Tea 50% Dust", "Assam Tea 500g", "Raw Leaf"};
    QTest::newRow("one category") << 0 << false << 601 << 0 << ""
                                  << QStringList{"Assam Tea 50% Dust", "Biscuit a_b pack", "Raw Leaf"};
    QTest::newRow("by code") << 501 << true << 0 << 0 << "" << QStringList{"A01", "A02", "R01"};
    QTest::newRow("sale items") << -15 << false << 0 << 0 << ""
                                << QStringList{"Assam Tea 50% Dust", "Assam Tea 500g", "Back\\Slash Tea",
                                               "Biscuit a_b pack", "Biscuit axb pack", "Gift Hamper", "O'Brien Tea",
                                               "Old Hamper"};
    QTest::newRow("active sale items by code") << -15 << true << 0 << 3 << ""
                                               << QStringList{"A01", "A02", "B01", "P01", "Q01", "W01"};
    QTest::newRow("purchase items") << -16 << false << 0 << 0 << ""
                                    << QStringList{"Assam Tea 50% Dust", "Assam Tea 500g", "Back\\Slash Tea",
                                                   "O'Brien Tea", "Raw Leaf"};
    // Made here and sold: not bought.
    QTest::newRow("bill of material products")
        << -17 << false << 0 << 0 << ""
        << QStringList{"Biscuit a_b pack", "Biscuit axb pack", "Gift Hamper", "Old Hamper"};
    QTest::newRow("active bill of material products") << -17 << true << 0 << 3 << "" << QStringList{"B01", "P01"};
    QTest::newRow("percent sign taken literally") << 0 << false << 0 << 0 << "50%"
                                                  << QStringList{"Assam Tea 50% Dust"};
    QTest::newRow("underscore taken literally") << 0 << false << 0 << 0 << "a_b" << QStringList{"Biscuit a_b pack"};
    QTest::newRow("blanks round the text do not count") << 501 << false << 0 << 0 << "  tea  "
                                                        << QStringList{"Assam Tea 50% Dust", "Assam Tea 500g"};
    QTest::newRow("blanks only match every item") << 0 << false << 0 << 0 << "   " << everyName;
    QTest::newRow("a quote") << 0 << false << 0 << 0 << "o'b" << QStringList{"O'Brien Tea"};
    QTest::newRow("a code part") << 0 << true << 0 << 0 << "a0" << QStringList{"A01", "A02"};
}

void TestClassPopItems::itemLists()
{
    QFETCH(int, group);
    QFETCH(bool, byCode);
    QFETCH(int, category);
    QFETCH(int, status);
    QFETCH(QString, like);
    QFETCH(QStringList, expected);
    ListBox list;
    list.AddItem(QStringLiteral("left over"));
    ClassPop(m_c->session, m_c->ui).PopItems(list, group, byCode, category, quint8(status), like);
    QCOMPARE(PickListCompany::entries(list), keyed(expected));
}

void TestClassPopItems::searchMatchesTypedTextLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing typed") << "" << false
                                   << QStringList{"Assam Tea 50% Dust", "Assam Tea 500g", "Back\\Slash Tea",
                                                  "Biscuit a_b pack", "Biscuit axb pack", "Gift Hamper",
                                                  "O'Brien Tea", "Old Hamper", "Raw Leaf", "Sugar", "Tea"};
    QTest::newRow("50%") << "50%" << false << QStringList{"Assam Tea 50% Dust"};
    QTest::newRow("a_b") << "a_b" << false << QStringList{"Biscuit a_b pack"};
    QTest::newRow("backslash") << "\\" << false << QStringList{"Back\\Slash Tea"};
    QTest::newRow("a quote") << "'" << false << QStringList{"O'Brien Tea"};
    QTest::newRow("any case") << "HAMPER" << false << QStringList{"Gift Hamper", "Old Hamper"};
    // The name is searched; the codes are shown, in their order.
    QTest::newRow("codes shown") << "hamper" << true << QStringList{"P01", "P02"};
}

void TestClassPopItems::searchMatchesTypedTextLiterally()
{
    QFETCH(QString, typed);
    QFETCH(bool, byCode);
    QFETCH(QStringList, expected);
    m_c->session.PopItemsByCode = byCode;
    ClassPop pop(m_c->session, m_c->ui);
    ListBox list;
    // As at every key press: the same search object, one letter after another.
    for (qsizetype n = 0; n <= typed.size(); ++n)
        pop.PopItemsSearch(typed.left(n), list);
    m_c->session.PopItemsByCode = false;
    QCOMPARE(PickListCompany::entries(list), keyed(expected));
}

void TestClassPopItems::failedSearchKeepsThePreviousEntries()
{
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopItemsSearch(QStringLiteral("hamper"), list);
    const Db& db = m_c->db();
    DbTransaction t(db);
    db.exec(QStringLiteral("ALTER TABLE Items RENAME TO ItemsAway"));
    QVERIFY_THROWS_EXCEPTION(DbError, ClassPop(m_c->session, m_c->ui).PopItemsSearch(QStringLiteral("hampe"), list));
    QCOMPARE(list.Items, (QStringList{"Gift Hamper", "Old Hamper"}));
}

void TestClassPopItems::itemsOfSeveralGroups_data()
{
    QTest::addColumn<QList<qint32>>("groups");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two groups") << QList<qint32>{502, 503} << false << 0
                                << QStringList{"Biscuit a_b pack", "Biscuit axb pack", "Gift Hamper", "Old Hamper"};
    QTest::newRow("two groups, active, by code") << QList<qint32>{502, 503} << true << 3 << QStringList{"B01", "P01"};
    QTest::newRow("one group") << QList<qint32>{501} << true << 0 << QStringList{"A01", "A02", "R01"};
    QTest::newRow("group 0: every item") << QList<qint32>{0} << true << 0
                                         << QStringList{"A01", "A02", "B01", "B02", "P01", "P02", "Q01", "R01", "S1",
                                                        "T1", "W01"};
    QTest::newRow("no group: nothing") << QList<qint32>{} << false << 0 << QStringList{};
}

void TestClassPopItems::itemsOfSeveralGroups()
{
    QFETCH(QList<qint32>, groups);
    QFETCH(bool, byCode);
    QFETCH(int, status);
    QFETCH(QStringList, expected);
    ListBox list;
    list.AddItem(QStringLiteral("left over"));
    ClassPop(m_c->session, m_c->ui).PopItemsGrp(list, groups, byCode, quint8(status));
    QCOMPARE(PickListCompany::entries(list), keyed(expected));
}

void TestClassPopItems::pickGridOfEverySelector_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("codes");

    const QStringList all{"A01", "A02", "B01", "B02", "P01", "P02", "Q01", "R01", "S1", "T1", "W01"};
    QTest::newRow("sale") << -15 << 0 << 3 << QStringList{"A01", "A02", "B01", "P01", "Q01", "W01"};
    QTest::newRow("purchase") << -16 << 0 << 3 << QStringList{"A01", "A02", "Q01", "R01", "W01"};
    QTest::newRow("-17 as purchase") << -17 << 0 << 3 << QStringList{"A01", "A02", "Q01", "R01", "W01"};
    QTest::newRow("no side") << 0 << 0 << 0 << all;
    QTest::newRow("another number: no side") << 12 << 0 << 0 << all;
    QTest::newRow("sale of one category") << -15 << 601 << 0 << QStringList{"A01", "B01"};
}

void TestClassPopItems::pickGridOfEverySelector()
{
    QFETCH(int, selector);
    QFETCH(int, category);
    QFETCH(int, status);
    QFETCH(QStringList, codes);
    Grid grid;
    grid.AddItem(QStringLiteral("stale"));
    ClassPop(m_c->session, m_c->ui).PopItemsMSF(grid, selector, true, category, quint8(status));
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("List of Item Codes"));
    QStringList expected;
    for (const QString& c : codes)
        expected << c + QStringLiteral("||") + QString::number(m_id[c]);
    QCOMPARE(gridRows(grid), expected);
    QCOMPARE(grid.TextMatrix(grid.Rows() - 1, 0), QStringLiteral("BILL SUNDRY...."));
    QCOMPARE(grid.RowData(grid.Rows() - 1), 0);
    QCOMPARE(grid.Col(), 0);
}

void TestClassPopItems::pickGridShowsTheBalance()
{
    m_c->session.ShowBalanceQty = true;
    m_c->session.QtyDecimals = 1;
    Grid grid;
    ClassPop(m_c->session, m_c->ui).PopItemsMSF(grid, -16, false, 601);
    m_c->session.ShowBalanceQty = false;
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("List of Items"));
    QCOMPARE(grid.TextMatrix(1, 0), QString());
    // 10 + 2.5 - 1.25 to one decimal; an item that keeps no stock shows its balance too.
    QCOMPARE(gridRows(grid), (QStringList{QStringLiteral("Assam Tea 50% Dust|11.3|%1").arg(m_id["A01"]),
                                          QStringLiteral("Raw Leaf|4|%1").arg(m_id["R01"])}));
}

void TestClassPopItems::pickGridWithoutItemsHasNoClosingRow()
{
    Grid grid;
    grid.AddItem(QStringLiteral("stale"));
    ClassPop(m_c->session, m_c->ui).PopItemsMSF(grid, -15, false, 999);
    QCOMPARE(grid.Rows(), 2);
    Grid party;
    ClassPop(m_c->session, m_c->ui).PopPartyWiseItems(party, 987654);
    QCOMPARE(party.Rows(), 2);
    QCOMPARE(party.TextMatrix(0, 0), QStringLiteral("List of Items"));
}

void TestClassPopItems::partyItemsFromTheRateList()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    const int party = m_c->account(QStringLiteral("Rate Party"), 9, 9);
    for (const QString& code : {QStringLiteral("R01"), QStringLiteral("A01"), QStringLiteral("B01"), QStringLiteral("A01")})
        db.exec(QStringLiteral("INSERT INTO RateList (Acct_Code, ItemID) VALUES (?, ?)"), {party, m_id[code]});
    Grid grid;
    grid.setCol(0);
    ClassPop(m_c->session, m_c->ui).PopPartyWiseItems(grid, party, true);
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("List of Item Codes"));
    // Listed once per rate-list line, sorted; stock without the reserved part, none where
    // the item keeps no stock.
    QCOMPARE(gridRows(grid), (QStringList{QStringLiteral("A01|12.5|%1").arg(m_id["A01"]),
                                          QStringLiteral("A01|12.5|%1").arg(m_id["A01"]),
                                          QStringLiteral("B01|0|%1").arg(m_id["B01"]),
                                          QStringLiteral("R01||%1").arg(m_id["R01"])}));
    QCOMPARE(grid.TextMatrix(grid.Rows() - 1, 0), QStringLiteral("BILL SUNDRY...."));
}

void TestClassPopItems::pendingOrderItems()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    for (const auto& [code, pending] : {std::pair{"R01", 1.0}, std::pair{"A01", 3.5}, std::pair{"B01", 0.0}})
        db.exec(QStringLiteral("INSERT INTO Todo (Intr_Link, itemCode, RQty) VALUES (77, ?, ?)"),
                {m_id[QString::fromLatin1(code)], pending});
    db.exec(QStringLiteral("INSERT INTO Todo (Intr_Link, itemCode, RQty) VALUES (78, ?, 2)"), {m_id["Q01"]});
    Grid grid;
    grid.setCol(0);
    ClassPop pop(m_c->session, m_c->ui);
    pop.PopPOItems(grid, 77);
    QCOMPARE(gridRows(grid), (QStringList{"Assam Tea 50% Dust|3.50|0", "Raw Leaf|1.00|0"}));
    QCOMPARE(grid.TextMatrix(grid.Rows() - 1, 0), QStringLiteral("BILL SUNDRY...."));

    // Appending keeps the earlier rows, sorts them with the new ones and adds no closing row.
    grid.RemoveItem(grid.Rows() - 1);
    pop.PopPOItems(grid, 78, false, true);
    QCOMPARE(gridRows(grid), (QStringList{"Assam Tea 50% Dust|3.50|0", "O'Brien Tea|2.00|0", "Raw Leaf|1.00|0"}));
    QCOMPARE(grid.TextMatrix(grid.Rows() - 1, 0), QStringLiteral("Raw Leaf"));
}

VELTO_DB_TEST_MAIN(TestClassPopItems)
#include "tst_classpop_items.moc"
