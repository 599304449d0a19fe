#include "platform/ListBox.h"
#include "support/TestMain.h"

// The list box of the form models: each entry's key stays with it, whatever moves it.
class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void keysTravelWithTheirEntries();
    void sortedListPlacesEntriesAndReportsWhere();
    void choiceFollowsItsEntry();
    void entriesAddedDirectlyCarryNoKey();
    void outOfRange();
};

namespace {

QStringList entries(const ListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i) + u'=' + QString::number(list.ItemData(i));
    return out;
}

void add(ListBox& list, const QString& text, qint32 key, int at = -1)
{
    list.AddItem(text, at);
    list.setItemData(list.NewIndex, key);
}

} // namespace

void TestListBox::keysTravelWithTheirEntries()
{
    ListBox list;
    add(list, QStringLiteral("Tea"), 1);
    add(list, QStringLiteral("Sugar"), 2);
    add(list, QStringLiteral("All"), 0, 0);
    add(list, QStringLiteral("Rice"), 3, 2);
    QCOMPARE(entries(list), (QStringList{"All=0", "Tea=1", "Rice=3", "Sugar=2"}));
    list.RemoveItem(1);
    QCOMPARE(entries(list), (QStringList{"All=0", "Rice=3", "Sugar=2"}));
    list.Clear();
    QCOMPARE(list.ListCount(), 0);
    QCOMPARE(list.NewIndex, -1);
    add(list, QStringLiteral("Oil"), 9);
    QCOMPARE(entries(list), (QStringList{"Oil=9"}));
}

void TestListBox::sortedListPlacesEntriesAndReportsWhere()
{
    ListBox list;
    list.Sorted = true;
    add(list, QStringLiteral("tea"), 1);
    add(list, QStringLiteral("Apple"), 2);
    QCOMPARE(list.NewIndex, 0);
    add(list, QStringLiteral("mango"), 3);
    QCOMPARE(list.NewIndex, 1);
    QCOMPARE(entries(list), (QStringList{"Apple=2", "mango=3", "tea=1"}));
}

void TestListBox::choiceFollowsItsEntry()
{
    ListBox list;
    add(list, QStringLiteral("b"), 2);
    list.ListIndex = 0;
    add(list, QStringLiteral("a"), 1, 0);
    QCOMPARE(list.Text(), QStringLiteral("b"));
    list.RemoveItem(0);
    QCOMPARE(list.Text(), QStringLiteral("b"));
    list.RemoveItem(0);
    QCOMPARE(list.ListIndex, -1);
}

void TestListBox::entriesAddedDirectlyCarryNoKey()
{
    ListBox list;
    list.Items << QStringLiteral("first");
    add(list, QStringLiteral("second"), 7);
    list.Items << QStringLiteral("third");
    add(list, QStringLiteral("zero"), 5, 0);
    QCOMPARE(entries(list), (QStringList{"zero=5", "first=0", "second=7", "third=0"}));
}

void TestListBox::outOfRange()
{
    ListBox list;
    add(list, QStringLiteral("only"), 1);
    QCOMPARE(list.List(5), QString());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ItemData(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.setItemData(-1, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.AddItem(QStringLiteral("x"), 3));
}

VELTO_TEST_MAIN(TestListBox)
#include "tst_listbox.moc"
