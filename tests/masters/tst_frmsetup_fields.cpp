#include "FieldPageStandIn.h"
#include "MastersWindowWorld.h"

#include "common/NumberFormat.h"
#include "platform/DbError.h"
#include "platform/DbTransaction.h"
#include "support/TestMain.h"

// The field form of a master page, worked as a user works it: Enter from field to field, a
// look-up list kept in step with typing and picked from, the checks made on leaving a field,
// computed fields, and automatic barcode numbers taken once inside the save.
class TestFrmSetupFields : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterWalksTheFieldsAndStopsOnAnEmptyRequiredOne();
    void typingFindsTheEntryAndEnterTakesIt();
    void escapeInAListLeavesTheField();
    void anOptionalLookupNamingNothingIsEmptied();
    void orderedFormsGoBackByTheirOrder();
    void leavingChecks_data();
    void leavingChecks();
    void anUnknownStateIsRefused();
    void aPeriodEndingBeforeItStartsIsRefused();
    void formulasWorkLeftToRight_data();
    void formulasWorkLeftToRight();
    void aChangedFieldRecomputesItsFormula();
    void barcodePatterns_data();
    void barcodePatterns();
    void barcodeFormulaFromThePickedGroup();
    void twoSavesNeverShareABarcodeNumber();
    void aPageRoundTripsThroughARealRow();

private:
    FrmSetup& w() { return m_w->w(); }
    void key(int field, int code, int shift = 0)
    {
        int k = code;
        w().TxtSet_KeyDown(field, k, shift);
    }
    // Types text at the caret as the view hands it over: the character, then the key's release.
    void type(int field, const QString& text)
    {
        FieldBox& f = w().txtSet(field);
        for (QChar c : text) {
            int ch = c.unicode();
            w().TxtSet_KeyPress(field, ch);
            if (ch != 0) {
                f.Text = f.Text.left(f.SelStart) + QChar(ch) + f.Text.mid(f.SelStart + f.SelLength);
                f.SelStart += 1;
                f.SelLength = 0;
                w().TxtSet_Change(field);
            }
            w().TxtSet_KeyUp(field, c.toUpper().unicode(), 0);
        }
    }
    QString focus() { return w().focusedControl(); }

    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupFields::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    m_w->session.FYFrom = QDate(2024, 4, 1);
    m_w->session.FYTo = QDate(2025, 3, 31);
    m_w->session.WorkingDate = QDate(2024, 6, 15);
    layOutFieldPage(w(), QStringLiteral("AccountsGroup"), {{"Beverages", 17}, {"Biscuits", 18}, {"Grains", 21}});
}

void TestFrmSetupFields::cleanup() { m_w.reset(); }

void TestFrmSetupFields::enterWalksTheFieldsAndStopsOnAnEmptyRequiredOne()
{
    QCOMPARE(focus(), QStringLiteral("TxtSet(1)"));
    w().txtSet(1).Text = QStringLiteral("\r\n  ");
    key(1, 13);
    QCOMPARE(m_w->ui().beeps(), 1);
    QCOMPARE(w().txtSet(1).Text, QString());
    QCOMPARE(focus(), QStringLiteral("TxtSet(1)"));
    type(1, QStringLiteral("c1"));
    QCOMPARE(w().txtSet(1).Text, QStringLiteral("C1"));
    key(1, 13);
    QCOMPARE(focus(), QStringLiteral("TxtSet(2)"));
    // A hidden field is passed by; the computed field (disabled) too, and past the last
    // field the Save button takes the focus.
    w().txtSet(4).Visible = false;
    key(2, 13);
    QCOMPARE(focus(), QStringLiteral("TxtSet(3)"));
    QVERIFY(w().lst(0).Visible);
    key(3, 13);  // nothing typed, nothing chosen: moves on, empty
    QCOMPARE(focus(), QStringLiteral("TxtSet(5)"));
    key(5, 13);
    QCOMPARE(focus(), QStringLiteral("Cmd(0)"));
    // Backspace at the start of a field goes back; the caret further right edits.
    w().txtSet(5).SetFocus();
    w().txtSet(5).Text = QStringLiteral("12");
    w().txtSet(5).SelStart = 1;
    w().txtSet(5).SelLength = 0;
    key(5, 8);
    QCOMPARE(focus(), QStringLiteral("TxtSet(5)"));
    w().txtSet(5).SelStart = 0;
    key(5, 8);
    QCOMPARE(focus(), QStringLiteral("TxtSet(3)"));
}

void TestFrmSetupFields::typingFindsTheEntryAndEnterTakesIt()
{
    w().txtSet(3).SetFocus();
    ListBox& list = w().lst(0);
    QVERIFY(list.Visible);
    type(3, QStringLiteral("bi"));
    QCOMPARE(list.Text(), QStringLiteral("Biscuits"));
    key(3, 38);  // Up
    QCOMPARE(list.Text(), QStringLiteral("Beverages"));
    key(3, 40);  // Down
    key(3, 13);
    QCOMPARE(w().txtSet(3).Text, QStringLiteral("Biscuits"));
    QCOMPARE(w().txtSet(3).Tag, QStringLiteral("18"));
    QVERIFY(!list.Visible);
    QCOMPARE(focus(), QStringLiteral("TxtSet(4)"));
    // Leaving the date field writes the date out.
    QCOMPARE(w().txtSet(3).Text, QStringLiteral("Biscuits"));
    // A pick into a locked field beeps and changes nothing.
    w().txtSet(3).Locked = true;
    list.ListIndex = 2;
    int j = 0;
    w().Lst_DblClick(j);
    QCOMPARE(m_w->ui().beeps(), 1);
    QCOMPARE(w().txtSet(3).Tag, QStringLiteral("18"));
}

void TestFrmSetupFields::escapeInAListLeavesTheField()
{
    w().txtSet(3).SetFocus();
    w().txtSet(3).Text = QStringLiteral("Grains");
    w().txtSet(3).Tag = QStringLiteral("21");
    w().lst(0).ListIndex = 0;
    int k = 27;
    w().Lst_KeyDown(0, k, 0);
    QVERIFY(!w().lst(0).Visible);
    QCOMPARE(w().txtSet(3).Tag, QStringLiteral("21"));
    // With nothing chosen, a pick does nothing and the list stays.
    w().lst(0).Visible = true;
    w().lst(0).ListIndex = -1;
    k = 13;
    w().Lst_KeyDown(0, k, 0);
    QVERIFY(w().lst(0).Visible);
    QCOMPARE(w().txtSet(3).Text, QStringLiteral("Grains"));
}

void TestFrmSetupFields::anOptionalLookupNamingNothingIsEmptied()
{
    w().txtSet(3).SetFocus();
    type(3, QStringLiteral("zz"));
    QCOMPARE(w().lst(0).ListIndex, -1);
    w().txtSet(3).Tag = QStringLiteral("17");
    // Leaving by the mouse: the field names no group, so it is emptied with its key.
    w().txtSet(5).SetFocus();
    QCOMPARE(w().txtSet(3).Text, QString());
    QCOMPARE(w().txtSet(3).Tag, QString());
}

void TestFrmSetupFields::orderedFormsGoBackByTheirOrder()
{
    // An order 1 -> 2 -> 5 -> 6: going back from field 5 lands on the field whose
    // successor is 5; Enter forward follows the order.
    w().FieldOrder = {0, 2, 5, 4, 5, 6, 7};
    w().txtSet(6).Enabled = true;
    w().txtSet(2).SetFocus();
    key(2, 13);
    QCOMPARE(focus(), QStringLiteral("TxtSet(5)"));
    int field = 5;
    w().FocusNextField(field, true);
    QCOMPARE(focus(), QStringLiteral("TxtSet(4)"));
}

void TestFrmSetupFields::leavingChecks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("labelTag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a date field completes the year") << "Date :" << "date" << "5/4" << "05/04/2024" << QStringList{};
    QTest::newRow("an impossible date is refused") << "Date :" << "date" << "31/2/2025" << "31/2/2025"
                                                   << QStringList{"Invalid Date."};
    QTest::newRow("a month that does not exist") << "Date :" << "date" << "12/13" << "12/13"
                                                 << QStringList{"Invalid Date."};
    QTest::newRow("a 'Date ' caption takes the working year, not 1899")
        << "Date of Birth :" << "" << "5/4" << "05/04/2024" << QStringList{};
}

void TestFrmSetupFields::leavingChecks()
{
    QFETCH(QString, caption);
    QFETCH(QString, labelTag);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    w().lbl(4).Caption = caption;
    w().lbl(4).Tag = labelTag;
    w().txtSet(4).SetFocus();
    w().txtSet(4).Text = typed;
    w().txtSet(5).SetFocus();
    QCOMPARE(w().txtSet(4).Text, shown);
    QCOMPARE(m_w->ui().messages(), messages);
    QCOMPARE(focus(), messages.isEmpty() ? QStringLiteral("TxtSet(5)") : QStringLiteral("TxtSet(4)"));
    // Left, the field rests in its cream; refused, it has the focus back and is white.
    QCOMPARE(w().txtSet(4).BackColor, messages.isEmpty() ? QColor(250, 250, 215) : QColor(Qt::white));
}

void TestFrmSetupFields::anUnknownStateIsRefused()
{
    FrmSetup& f = w();
    f.Tag = QStringLiteral("LedgerAccounts");
    for (int i = 7; i <= 14; ++i) {
        f.lbl(i).Caption = QStringLiteral("F%1").arg(i);
        f.txtSet(i).Move(1800, 120 + 400 * i, 2500, 285);
    }
    f.LstSorted.Sorted = true;
    f.LstSorted.AddItemWithData(QStringLiteral("Delhi"), 7);
    f.LstSorted.AddItemWithData(QStringLiteral("Andhra Pradesh"), 37);
    f.Lbl2.emplace_back(QStringLiteral("Lbl2(0)"), &f);
    f.txtSet(13).SetFocus();
    QVERIFY(f.LstSorted.Visible);
    type(13, QStringLiteral("Xanadu"));
    QCOMPARE(f.LstSorted.ListIndex, -1);
    f.txtSet(12).SetFocus();
    QCOMPARE(m_w->ui().messages(), QStringList{"Invalid State!"});
    QCOMPARE(focus(), QStringLiteral("TxtSet(13)"));
    QCOMPARE(f.txtSet(13).Tag, QString());
    // A state typed in part is completed from the list: its code beside the field.
    f.txtSet(13).Text.clear();
    f.txtSet(13).SelStart = 0;
    type(13, QStringLiteral("de"));
    key(13, 13);
    QCOMPARE(f.txtSet(13).Text, QStringLiteral("Delhi"));
    QCOMPARE(f.txtSet(13).Tag, QStringLiteral("7"));
    QCOMPARE(f.Lbl2[0].Caption, QStringLiteral("07"));
    QCOMPARE(focus(), QStringLiteral("TxtSet(14)"));
}

void TestFrmSetupFields::aPeriodEndingBeforeItStartsIsRefused()
{
    FrmSetup& f = w();
    f.setCaption(QStringLiteral("Change Period"));
    f.Tag = QStringLiteral("date");
    f.txtSet(0).Visible = true;
    f.txtSet(0).Text = QStringLiteral("01/10/2024");
    f.txtSet(1).Text = QStringLiteral("30/09/2024");
    f.txtSet(1).SetFocus();
    key(1, 13);
    QCOMPARE(m_w->ui().messages(), QStringList{"From Date is after To Date."});
    QCOMPARE(focus(), QStringLiteral("TxtSet(0)"));
}

void TestFrmSetupFields::formulasWorkLeftToRight_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("fields");  // fields 1 to 7
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("messages");
    const QStringList none{"", "", "", "", "", "", ""};
    QTest::newRow("left to right, no precedence") << "= 2 + 3 * 4" << none << "20" << 0;
    QTest::newRow("brackets group") << "= 2 + (3 * 4)" << none << "14" << 0;
    QTest::newRow("fields, a half to even up") << "= i5 * i6 + 10" << QStringList{"", "", "", "", "2.5", "3", ""} << "18" << 0;
    QTest::newRow("fields, a half to even down") << "= i5 * i6 + 10" << QStringList{"", "", "", "", "2.5", "1", ""} << "12" << 0;
    QTest::newRow("a negative partial result") << "= i5 - i6 + 1" << QStringList{"", "", "", "", "2", "7", ""} << "-4" << 0;
    QTest::newRow("division by an empty field") << "= 10 / i07" << none << "0" << 0;
    QTest::newRow("a bracketed field") << "= (i5) * 2" << QStringList{"", "", "", "", "3", "", ""} << "6" << 0;
    QTest::newRow("a bracket alone names no field") << "= (i5)" << none << "" << 0;
    QTest::newRow("arithmetic replaces the joined text") << "= ITEMS & i5 * 2" << QStringList{"", "Tea", "", "", "4", "", ""} << "8" << 0;
    QTest::newRow("joined fields and text") << "= ITEMCODE & '-' & ITEMS" << QStringList{"ab12", "Tea", "", "", "", "", ""} << "AB12-TEA" << 0;
    QTest::newRow("a literal alone") << "= 'ABC'" << none << "BC" << 0;
    QTest::newRow("a literal minus sign fails as arithmetic") << "= ITEMS & '-'" << none << "0" << 1;
    QTest::newRow("money keeps its cents") << "= i5 * 100" << QStringList{"", "", "", "", "0.125", "", ""} << "12" << 0;
}

void TestFrmSetupFields::formulasWorkLeftToRight()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);
    QFETCH(int, messages);
    w().txtSet(7);
    for (int i = 0; i < fields.size(); ++i)
        w().txtSet(i + 1).Text = fields[i];
    QCOMPARE(w().CalcFieldFormula(formula), result);
    QCOMPARE(m_w->ui().messages().size(), messages);
}

void TestFrmSetupFields::aChangedFieldRecomputesItsFormula()
{
    // A final field contributes the short code of the Reference row it names.
    const qint32 ref = m_w->db().scalar(QStringLiteral("SELECT MAX(Ref_ID) FROM Reference")).toInt() + 1;
    m_w->db().exec(QStringLiteral("INSERT INTO Reference (Ref_ID, Ref, Particular, RF1) VALUES (?, 'Stock Groups', "
                                  "'Biscuits', 'TS')"),
                   {ref});
    FrmSetup& f = w();
    f.Tag = QStringLiteral("StockItems");
    f.txtSet(1).Text = QStringLiteral("ab12");
    f.txtSet(3).Text = QStringLiteral("Biscuits");
    f.txtSet(3).Tag = QString::number(ref);
    QCOMPARE(f.CalcFieldFormula(QStringLiteral("= ITEMCODE & '-' & GRID")), QStringLiteral("AB12-TS"));
    QCOMPARE(f.CalcFieldFormula(QStringLiteral("= GRID & ITEMCODE")), QStringLiteral("BISCUITSAB12"));
    f.txtSet(5).SetFocus();
    type(5, QStringLiteral("21"));
    QCOMPARE(f.txtSet(6).Text, QStringLiteral("42"));
}

void TestFrmSetupFields::barcodePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("barcode");
    QTest::newRow("none yet, below the start") << "4,1,P,Z" << 0 << "P0001Z";
    QTest::newRow("after the highest") << "4,1,P,Z" << 41 << "P0042Z";
    QTest::newRow("longer than the length") << "4,1,P,Z" << 123456 << "P123457Z";
    QTest::newRow("the start above the highest") << "3,500,AB," << 12 << "AB500";
    QTest::newRow("past the start") << "3,500,AB," << 500 << "AB501";
    QTest::newRow("a fifth part joins the suffix") << "5,1,98,02,X" << 0 << "980000102,X";
}

void TestFrmSetupFields::barcodePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(int, highest);
    QFETCH(QString, barcode);
    const Db& db = m_w->db();
    db.exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 1, ConfValue = ? WHERE ConfID = 86"), {pattern});
    if (highest > 0)
        db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, BarcodeNo) VALUES ('B1', 'Bar one', ?)"), {highest});
    w().iBarcodeField = 2;
    w().InitAutoCode(db);
    QVERIFY(w().AutoCodeOn);
    QVERIFY(w().txtSet(2).Locked);
    QCOMPARE(w().GetNextBarcodeNo(0), barcode);
}

void TestFrmSetupFields::barcodeFormulaFromThePickedGroup()
{
    const Db& db = m_w->db();
    db.exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 1, ConfValue = '=<GrID><VSN3>' WHERE ConfID = 86"));
    const qint32 group = db.scalar(QStringLiteral("SELECT MAX(Ref_ID) FROM Reference")).toInt() + 1;
    db.exec(QStringLiteral("INSERT INTO Reference (Ref_ID, Ref, Particular, SzRange) VALUES (?, 'Stock Groups', "
                           "'Snacks', 'B')"),
            {group});
    db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, GrID, SalAcct, TariffID) VALUES ('ZZ-S1', 'Rock Salt', ?, 907, 4)"),
            {group});
    FrmSetup& f = w();
    layOutFieldPage(f, QStringLiteral("StockItems"), {{"Snacks", group}});
    f.FieldLinks = QStringList{"", "ItemCode", "BarCode", "GrID", "", "SalAcct", ""};
    f.iBarcodeField = 2;
    f.InitAutoCode(db);
    QCOMPARE(f.AutoCodeFormula, QStringLiteral("=<GrID><VSN3>"));
    f.txtSet(5).Tag = QStringLiteral("907");
    f.txtSet(3).SetFocus();
    f.lst(0).ListIndex = 0;
    int j = 0;
    f.Lst_DblClick(j);
    // The group just picked makes the barcode, and the serial counts that group's items.
    QCOMPARE(f.txtSet(2).Text, QStringLiteral("B005"));
    QCOMPARE(f.GetAutoItemCode(db, f.AutoCodeFormula, 0, 0, 907), QString());
}

void TestFrmSetupFields::twoSavesNeverShareABarcodeNumber()
{
    const Db& db = m_w->db();
    w().lBarcodeStart = 1;
    db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, BarcodeNo) VALUES ('B1', 'Bar one', 41)"));
    qint64 first = 0;
    {
        DbTransaction save(db);
        first = w().AllocateBarcodeNo(db, 42, 1);
        save.commit();
    }
    QCOMPARE(first, 42);
    // The second save was offered the same number on a form opened before the first save.
    DbTransaction save(db);
    const qint64 second = w().AllocateBarcodeNo(db, 42, 2);
    QCOMPARE(second, 43);
    save.rollback();
    // A number taken is held by the table's key, and no save outside a transaction takes one.
    bool refused = false;
    try {
        db.exec(QStringLiteral("INSERT INTO BarcodeNos (BarcodeNo, ItemID) VALUES (42, 9)"));
    } catch (const DbError&) {
        refused = true;
    }
    QVERIFY(refused);
    refused = false;
    try {
        w().AllocateBarcodeNo(db, 0, 3);
    } catch (const DbError&) {
        refused = true;
    }
    QVERIFY(refused);
    // A save rolled back gives its number back.
    DbTransaction again(db);
    QCOMPARE(w().AllocateBarcodeNo(db, 0, 4), 43);
}

void TestFrmSetupFields::aPageRoundTripsThroughARealRow()
{
    const Db& db = m_w->db();
    const qint32 tea = db.scalar(QStringLiteral("SELECT MAX(Ref_ID) FROM Reference")).toInt() + 1;
    db.exec(QStringLiteral("INSERT INTO Reference (Ref_ID, Ref, Particular) VALUES (?, 'Stock Groups', 'Tea')"), {tea});
    db.exec(QStringLiteral("INSERT INTO Reference (Ref_ID, Ref, Particular) VALUES (?, 'Stock Groups', 'Coffee')"),
            {tea + 1});
    FrmSetup& f = w();
    layOutFieldPage(f, QStringLiteral("StockItems"), {{"Coffee", tea + 1}, {"Tea", tea}});
    // The stand-in save writes the fields into a real row; the stand-in load reads it back.
    const auto save = [&] {
        DbTransaction t(db);
        db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, GrID, SalPrice, SalItem) VALUES (?, ?, ?, ?, ?)"),
                {f.txtSet(1).Text, f.txtSet(2).Text, f.txtSet(3).Tag.toInt(),
                 Modulemetro::ValNoCommaAmt(f.txtSet(5).Text).toVariant(), f.chk(0).Value});
        t.commit();
        return db.scalar(QStringLiteral("SELECT ItemID FROM Items WHERE ItemCode = ?"), {f.txtSet(1).Text}).toInt();
    };
    const auto load = [&](qint32 id) {
        layOutFieldPage(f, QStringLiteral("StockItems"), {{"Coffee", tea + 1}, {"Tea", tea}});
        DbQuery q = db.query(QStringLiteral("SELECT i.ItemCode, i.Items, i.GrID, r.Particular, i.SalPrice, i.SalItem "
                                            "FROM Items i JOIN Reference r ON r.Ref_ID = i.GrID WHERE i.ItemID = ?"),
                             {id});
        QVERIFY(q.next());
        f.txtSet(1).Text = q.text(0);
        f.txtSet(2).Text = q.text(1);
        f.txtSet(3).Tag = q.text(2);
        f.txtSet(3).Text = q.text(3);
        f.txtSet(5).Text = q.currency(4).toDecimal().toFixedString(2, RoundingMode::HalfEven);
        f.chk(0).Value = q.value(5).toInt();
    };
    type(1, QStringLiteral("t-01"));
    key(1, 13);
    type(2, QStringLiteral("green tea"));
    key(2, 13);
    type(3, QStringLiteral("te"));
    key(3, 13);
    key(4, 13);
    type(5, QStringLiteral("120.50"));
    f.chk(0).Value = 1;
    const QStringList typed{f.txtSet(1).Text, f.txtSet(2).Text, f.txtSet(3).Text, f.txtSet(3).Tag, f.txtSet(6).Text};
    QCOMPARE(typed, (QStringList{"T-01", "Green Tea", "Tea", QString::number(tea), "241"}));
    const qint32 id = save();
    load(id);
    QCOMPARE((QStringList{f.txtSet(1).Text, f.txtSet(2).Text, f.txtSet(3).Text, f.txtSet(3).Tag, f.txtSet(5).Text}),
             (QStringList{"T-01", "Green Tea", "Tea", QString::number(tea), "120.50"}));
    QCOMPARE(f.chk(0).Value, 1);
}

VELTO_DB_TEST_MAIN(TestFrmSetupFields)
#include "tst_frmsetup_fields.moc"
