#include "MastersWindowWorld.h"

#include "support/TestMain.h"

namespace {

constexpr qint32 kMenu = 2000;

} // namespace

// Picking in the pop-up opens the record, list or sub-list through the master's display
// routine; Escape goes back; Ctrl+Delete deletes under the delete right; the find box moves,
// jumps and searches. On both engines.
class TestFrmSetupPick : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickOpensThroughTheMastersRoutine_data();
    void pickOpensThroughTheMastersRoutine();
    void subListsThenTheirRecords_data();
    void subListsThenTheirRecords();
    void nothingChosenDoesNothing();
    void pickWithoutTheViewRight();
    void masterSetupCommandRunsAsAMenuCommand();
    void escapeGoesBackOrCloses_data();
    void escapeGoesBackOrCloses();

    void deletingAMember_data();
    void deletingAMember();
    void deletingABillOfMaterial_data();
    void deletingABillOfMaterial();
    void deletingAnItemRemovesItsEntry();
    void entriesThatAreNoRecordAreNotDeleted();

    void arrowsInTheFindBox();
    void typingJumpsToTheEntry_data();
    void typingJumpsToTheEntry();
    void searchAsYouType_data();
    void searchAsYouType();
    void searchOnEnterInLargeData_data();
    void searchOnEnterInLargeData();

private:
    FrmSetup& w() { return m_w->w(); }
    // The master's pop-up, refilled, with every right on its menu entry but those refused.
    void popUp(const QString& tag, const QString& title, const QString& rights = QStringLiteral("YYYYY"));
    void choose(const QString& text);
    void type(const QString& text);
    void keyInFind(int key, int shift = 0);
    int newMember(const QString& name, const QString& mobile);
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupPick::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupPick::cleanup()
{
    m_w.reset();
}

void TestFrmSetupPick::popUp(const QString& tag, const QString& title, const QString& rights)
{
    m_w->grant(kMenu, rights);
    m_w->open(tag, title, QString(), kMenu);
    w().cmdMenu_Click(1);
    m_w->calls.clear();
}

void TestFrmSetupPick::choose(const QString& text)
{
    w().LstPop.ListIndex = w().LstPop.IndexOfText(text);
    QVERIFY2(w().LstPop.ListIndex >= 0, qPrintable(text));
}

void TestFrmSetupPick::type(const QString& text)
{
    for (QChar c : text) {
        w().TxtFind.Text += c;
        w().TxtFind_KeyUp(c.toUpper().unicode(), 0);
    }
}

void TestFrmSetupPick::keyInFind(int key, int shift)
{
    int code = key;
    w().TxtFind_KeyDown(code, shift);
}

int TestFrmSetupPick::newMember(const QString& name, const QString& mobile)
{
    m_w->db().exec(QStringLiteral("INSERT INTO AddressBook (FName, Mobile) VALUES (?, ?)"), {name, mobile});
    return m_w->count(QStringLiteral("SELECT AddID FROM AddressBook WHERE FName = ?"), {name});
}

void TestFrmSetupPick::pickOpensThroughTheMastersRoutine_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("call");

    QTest::newRow("an account") << "LedgerAccounts" << "Ledger Accounts" << "Ravi Traders"
                                << "Account_Disp({party}, \"Ravi Traders\", false, false, false)";
    QTest::newRow("every account") << "LedgerAccounts" << "Ledger Accounts" << " All"
                                   << "Account_Disp(0, \" All\", false, false, false)";
    QTest::newRow("an item") << "StockItems" << "Stock Items" << "Tea" << "Item_Display({tea}, \"Tea\", false, 0)";
    QTest::newRow("a godown") << "Reference" << "Store" << "Back Store"
                              << "Ref_Display({store}, \"Back Store\", \"\", false)";
    QTest::newRow("a member") << "AddressBook" << "Address Book" << "9800000001  Ram "
                              << "AddBook_Display({member}, \"\", no date, no date)";
    QTest::newRow("every member") << "AddressBook" << "Address Book" << " All"
                                  << "AddBook_Display(0, \"All\", no date, no date)";
    QTest::newRow("a bill of material") << "BOM" << "Bill of Material" << "All Product Vs RM"
                                        << "BOM_Display(-1, \"All Product Vs RM\", false)";
}

void TestFrmSetupPick::pickOpensThroughTheMastersRoutine()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    QFETCH(QString, entry);
    QFETCH(QString, call);
    const int member = newMember(QStringLiteral("Ram"), QStringLiteral("9800000001"));
    m_w->db().exec(QStringLiteral("UPDATE Accounts SET AcType = 9 WHERE Acct_Name = 'Ravi Traders'"));
    m_w->db().exec(QStringLiteral("INSERT INTO BoM (BoMName) VALUES ('Chair')"));
    m_w->db().exec(QStringLiteral("INSERT INTO NarrationMaster (DefCode, Narration) VALUES (6, 'Cash sale')"));
    if (tag == u"Reference")
        w().RefKind = QStringLiteral("Godown");
    popUp(tag, title);
    w().cmd(1).Set(Command::ExportExcel);
    choose(entry);
    w().LstPop_KeyDown(13, 0);
    call.replace(QStringLiteral("{party}"), QString::number(m_w->fixture.party))
        .replace(QStringLiteral("{tea}"), QString::number(m_w->fixture.tea))
        .replace(QStringLiteral("{store}"), QString::number(m_w->fixture.backStore))
        .replace(QStringLiteral("{member}"), QString::number(member));
    QCOMPARE(m_w->calls, QStringList{call});
    QVERIFY(!w().FramePop.Visible);
    QCOMPARE(w().TxtFind.Text, entry);
    QCOMPARE(int(w().Cmd.size()), 1);
    QCOMPARE(w().Mode, FrmSetup::PageMode::Edit);
}

void TestFrmSetupPick::subListsThenTheirRecords_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subList");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("call");
    QTest::newRow("accounts of a group") << "LedgerAccounts" << "Ledger Accounts" << " GROUP wise>>" << "Sundry Debtors"
                                         << "Account_Disp(%1, \"Sundry Debtors\", false, true, false)";
    QTest::newRow("accounts of an agent") << "LedgerAccounts" << "Ledger Accounts" << " AGENT wise>>" << "Mohan"
                                          << "Account_Disp(%1, \"Mohan\", false, false, true)";
    QTest::newRow("items of a stock group") << "StockItems" << "Stock Items" << " GROUP wise>>" << "Beverages"
                                            << "Item_Display(%1, \"Beverages\", false, 1)";
    QTest::newRow("items of a category") << "StockItems" << "Stock Items" << " CATEGORY wise>>" << "Loose"
                                         << "Item_Display(%1, \"Loose\", false, 2)";
}

void TestFrmSetupPick::subListsThenTheirRecords()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    QFETCH(QString, subList);
    QFETCH(QString, record);
    QFETCH(QString, call);
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType) VALUES ('Mohan', 44, 10)"));
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('Stock Groups', 'Beverages', 'SG1'), "
                           "('Stock Category', 'Loose', 'SC1')"));
    m_w->session.UseStockGroups = m_w->session.UseStockCategory = true;
    popUp(tag, title);
    choose(subList);
    w().LstPop_DblClick();
    QVERIFY(m_w->calls.isEmpty());
    QVERIFY(w().FramePop.Visible);
    QVERIFY(w().PopSubList != FrmSetup::SubList::None);
    choose(record);
    const qint32 key = w().LstPop.Data();
    w().LstPop_DblClick();
    QCOMPARE(m_w->calls, QStringList{call.arg(key)});
    // The list view opened by the routine takes the window; the pop-up is not hidden here.
    QVERIFY(w().FramePop.Visible);
    if (record == u"Sundry Debtors")
        QCOMPARE(key, m_w->count(QStringLiteral("SELECT GrCode FROM AcctGroup WHERE Gr_Name = 'Sundry Debtors'")));
}

void TestFrmSetupPick::nothingChosenDoesNothing()
{
    popUp(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    w().cmd(2);
    w().LstPop.ListIndex = -1;
    w().LstPop_DblClick();
    QVERIFY(m_w->calls.isEmpty());
    QCOMPARE(int(w().Cmd.size()), 3);
}

void TestFrmSetupPick::pickWithoutTheViewRight()
{
    // Display needs the view right too, so the pop-up is opened under it and then refused.
    popUp(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    m_w->grant(kMenu, QStringLiteral("YYYYN"));
    w().SetMenuID(kMenu);
    w().cmd(1);
    choose(QStringLiteral("Tea"));
    w().LstPop_DblClick();
    QVERIFY(m_w->calls.isEmpty());
    QCOMPARE(m_w->ui().messages(), QStringList{"No Permission to View."});
    QCOMPARE(int(w().Cmd.size()), 1);
    QVERIFY(w().FramePop.Visible);
}

void TestFrmSetupPick::masterSetupCommandRunsAsAMenuCommand()
{
    m_w->db().exec(
        QStringLiteral("INSERT INTO _MConfig (MMID, MType, Grp, MCap, iMaintain) VALUES (9901, 'SET', 77, 'Sizes', 6)"));
    m_w->session.CurrentUserGroup = 77;
    m_w->session.MaintainLevel = 8;
    w().InitMasterSetup();
    choose(QStringLiteral("Sizes"));
    // The menu command checks its own view right: none is needed here.
    w().LstPop_DblClick();
    QCOMPARE(m_w->window->menuCommands, QStringList{"9901"});
    QVERIFY(m_w->ui().messages().isEmpty());
}

void TestFrmSetupPick::escapeGoesBackOrCloses_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a master's pop-up") << "master" << false;
    QTest::newRow("master set-up") << "setup" << true;
    QTest::newRow("display in book") << "book" << true;
}

void TestFrmSetupPick::escapeGoesBackOrCloses()
{
    QFETCH(QString, opening);
    QFETCH(bool, closes);
    if (opening == u"master") {
        popUp(QStringLiteral("BOM"), QStringLiteral("Bill of Material"));
    } else if (opening == u"setup") {
        w().InitMasterSetup();
    } else {
        w().Tag = QStringLiteral("DisplayInBook");
        w().setCaption(QStringLiteral("Display In Book"));
        w().InitSelPop(QStringLiteral("Display In Book"), true);
    }
    keyInFind(27);
    QCOMPARE(m_w->closed(), closes);
    if (!closes) {
        QVERIFY(w().FrameSelect.Visible);
        QVERIFY(!w().FramePop.Visible);
        QCOMPARE(w().Caption(), QStringLiteral("Bill of Material"));
        QCOMPARE(w().focusedControl(), QStringLiteral("cmdMenu(1)"));
    }
}

void TestFrmSetupPick::deletingAMember_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("usedByAVoucher");
    QTest::addColumn<QList<Ui::Answer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << "YYYYY" << false << QList<Ui::Answer>{Ui::Answer::Yes} << QStringList{} << true;
    QTest::newRow("not confirmed") << "YYYYY" << false << QList<Ui::Answer>{Ui::Answer::No} << QStringList{} << false;
    QTest::newRow("used by a voucher") << "YYYYY" << true << QList<Ui::Answer>{}
                                       << QStringList{"Active Address Book couldn't be deleted!"} << false;
    QTest::newRow("without the delete right")
        << "YYNYY" << false << QList<Ui::Answer>{} << QStringList{"Permission Denied!"} << false;
}

void TestFrmSetupPick::deletingAMember()
{
    QFETCH(QString, rights);
    QFETCH(bool, usedByAVoucher);
    QFETCH(QList<Ui::Answer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, deleted);
    const int member = newMember(QStringLiteral("Ram"), QStringLiteral("9800000001"));
    newMember(QStringLiteral("Shyam"), QStringLiteral("9800000002"));
    if (usedByAVoucher) {
        const int sale = m_w->fixture.post({CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 5, 2), {}});
        m_w->db().exec(QStringLiteral("UPDATE Vouchers SET AddID = ? WHERE Intr_Link = ?"), {member, sale});
    }
    popUp(QStringLiteral("AddressBook"), QStringLiteral("Address Book"), rights);
    for (Ui::Answer a : answers)
        m_w->ui().answer(a);
    choose(QStringLiteral("9800000001  Ram "));
    w().LstPop_KeyDown(46, 2);
    QCOMPARE(m_w->ui().messages(), messages);
    if (!answers.isEmpty()) {
        QCOMPARE(m_w->ui().questions(), QStringList{"Are you sure to delete?"});
        QCOMPARE(m_w->ui().questionDefaults(), QList<Ui::Answer>{Ui::Answer::No});
    }
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddressBook WHERE AddID = ?"), {member}), deleted ? 0 : 1);
    QCOMPARE(m_w->popEntries().contains(QStringLiteral("9800000001  Ram ")), !deleted);
    QVERIFY(m_w->popEntries().contains(QStringLiteral("9800000002  Shyam ")));
    QCOMPARE(m_w->session.DataUpdated, deleted);
}

void TestFrmSetupPick::deletingABillOfMaterial_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("routineDeletes");
    QTest::addColumn<bool>("entryGoes");
    QTest::newRow("deleted") << "YYYYY" << true << true;
    QTest::newRow("kept by its own checks") << "YYYYY" << false << false;
    QTest::newRow("without the delete right") << "YNYYY" << true << false;
}

void TestFrmSetupPick::deletingABillOfMaterial()
{
    QFETCH(QString, rights);
    QFETCH(bool, routineDeletes);
    QFETCH(bool, entryGoes);
    m_w->db().exec(QStringLiteral("INSERT INTO BoM (BoMName) VALUES ('Chair'), ('Table')"));
    m_w->answers[QStringLiteral("BOM_Delete")] = routineDeletes;
    popUp(QStringLiteral("BOM"), QStringLiteral("Bill of Material"), rights);
    choose(QStringLiteral("Chair"));
    const qint32 key = w().LstPop.Data();
    keyInFind(46, 2);
    const bool allowed = rights == u"YYYYY";
    QCOMPARE(m_w->calls, allowed ? QStringList{QStringLiteral("BOM_Delete(%1, \"Chair\")").arg(key)} : QStringList{});
    QCOMPARE(m_w->ui().messages(), allowed ? QStringList{} : QStringList{"Permission Denied!"});
    QCOMPARE(m_w->popEntries().contains(QStringLiteral("Chair")), !entryGoes);
    QVERIFY(m_w->popEntries().contains(QStringLiteral("Table")));
}

void TestFrmSetupPick::deletingAnItemRemovesItsEntry()
{
    m_w->grant(110, QStringLiteral("YYYYY"));
    popUp(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    m_w->ui().answer(Ui::Answer::Yes);
    choose(QStringLiteral("Sugar"));
    w().LstPop_KeyDown(46, 2);
    QCOMPARE(m_w->ui().questions(), QStringList{"Are you Sure to Delete Stock Item 'Sugar' ?"});
    QCOMPARE(m_w->popEntries(), (QStringList{" All", "Tea"}));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Items = 'Sugar'")), 0);
}

void TestFrmSetupPick::entriesThatAreNoRecordAreNotDeleted()
{
    popUp(QStringLiteral("AddressBook"), QStringLiteral("Address Book"));
    w().LstPop.ListIndex = -1;
    w().LstPop_KeyDown(46, 2);
    choose(QStringLiteral(" All"));
    w().LstPop_KeyDown(46, 2);
    QCOMPARE(m_w->ui().beeps(), 2);
    QVERIFY(m_w->ui().questions().isEmpty());
    QCOMPARE(m_w->popEntries(), QStringList{" All"});
}

void TestFrmSetupPick::arrowsInTheFindBox()
{
    popUp(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    w().LstPop.ListIndex = -1;
    int down = 40;
    w().TxtFind_KeyDown(down, 0);
    QCOMPARE(down, 0);
    QCOMPARE(w().LstPop.ListIndex, 0);
    keyInFind(38);
    QCOMPARE(w().LstPop.ListIndex, 0);
    keyInFind(40);
    keyInFind(40);
    keyInFind(40);
    QCOMPARE(w().LstPop.Text(), QStringLiteral("Tea"));
    keyInFind(38);
    QCOMPARE(w().LstPop.Text(), QStringLiteral("Sugar"));
    keyInFind(13);
    QCOMPARE(m_w->calls, QStringList{QStringLiteral("Item_Display(%1, \"Sugar\", false, 0)").arg(m_w->fixture.sugar)});
}

void TestFrmSetupPick::typingJumpsToTheEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("beginning, any case") << "su" << "Sugar";
    QTest::newRow("a later exact entry wins") << "tea" << "Tea";
    QTest::newRow("nothing begins so") << "x" << "";
}

void TestFrmSetupPick::typingJumpsToTheEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    m_w->db().exec(QStringLiteral("INSERT INTO Items (ItemCode, Items) VALUES ('T2', 'Tea Bags')"));
    popUp(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    type(typed);
    QCOMPARE(w().LstPop.Text(), chosen);
    if (!chosen.isEmpty())
        QCOMPARE(w().LstPop.TopIndex, w().LstPop.ListIndex);
    w().TxtFind.Text.clear();
    w().TxtFind_KeyUp(8, 0);
    QCOMPARE(w().LstPop.ListIndex, 0);
}

void TestFrmSetupPick::searchAsYouType_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("items by part of the name") << "StockItems" << "Stock Items" << "ea" << QStringList{"Green Tea's", "Tea"}
                                               << "";
    QTest::newRow("an apostrophe found as such") << "StockItems" << "Stock Items" << "a's" << QStringList{"Green Tea's"}
                                                 << "";
    QTest::newRow("a percent sign is no wildcard") << "StockItems" << "Stock Items" << "%ea" << QStringList{} << "";
    QTest::newRow("accounts") << "LedgerAccounts" << "Ledger Accounts" << "ravi" << QStringList{"Ravi Traders"}
                              << "Ravi Traders";
    QTest::newRow("one letter only jumps") << "LedgerAccounts" << "Ledger Accounts" << "r" << QStringList{} << "Ravi Traders";
}

void TestFrmSetupPick::searchAsYouType()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    m_w->db().exec(QStringLiteral("INSERT INTO Items (ItemCode, Items) VALUES ('G1', 'Green Tea''s')"));
    m_w->db().exec(QStringLiteral("UPDATE Accounts SET AcType = 9 WHERE Acct_Name = 'Ravi Traders'"));
    m_w->session.ItemSearch = m_w->session.AcctSearch = true;
    m_w->session.ItemSearchMinChars = 2;
    popUp(tag, title);
    const QStringList before = m_w->popEntries();
    w().TxtFind.Text = typed;
    w().TxtFind_KeyUp(65, 0);
    if (typed.size() >= 2)
        QCOMPARE(m_w->popEntries(), entries);
    else
        QCOMPARE(m_w->popEntries(), before);
    QCOMPARE(w().LstPop.Text(), chosen);
}

void TestFrmSetupPick::searchOnEnterInLargeData_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("barcodes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("beeps");
    QTest::newRow("names containing the text") << "Tea" << false << QStringList{"Tea", "Tea Bags"} << "" << 0;
    QTest::newRow("no hit, no barcodes") << "BC7" << false << QStringList{} << "" << 1;
    QTest::newRow("one barcode opens its item") << "BC1" << true << QStringList{} << "Item_Display(%1, \"T1\", false, 0)" << 0;
    QTest::newRow("a shared barcode lists its items") << "BC2" << true << QStringList{"Sugar", "Tea Bags"} << "" << 0;
    QTest::newRow("too short: the barcode only") << "B" << true << QStringList{" All"} << "" << 0;
}

void TestFrmSetupPick::searchOnEnterInLargeData()
{
    QFETCH(QString, typed);
    QFETCH(bool, barcodes);
    QFETCH(QStringList, entries);
    QFETCH(QString, call);
    QFETCH(int, beeps);
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, Barcode) VALUES ('T2', 'Tea Bags', 'BC2')"));
    db.exec(QStringLiteral("UPDATE Items SET Barcode = 'BC1' WHERE Items = 'Tea'"));
    db.exec(QStringLiteral("UPDATE Items SET Barcode = 'BC2' WHERE Items = 'Sugar'"));
    m_w->session.LargeItemSearch = true;
    m_w->session.BarcodeInVouch = barcodes;
    popUp(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    w().LstPop.ListIndex = -1;
    w().TxtFind.Text = typed;
    keyInFind(13);
    QCOMPARE(m_w->calls, call.isEmpty() ? QStringList{} : QStringList{call.arg(m_w->fixture.tea)});
    QCOMPARE(w().FramePop.Visible, call.isEmpty());
    if (call.isEmpty())
        QCOMPARE(m_w->popEntries(), entries);
    QCOMPARE(w().LstPop.ListIndex, -1);
    QCOMPARE(m_w->ui().beeps(), beeps);
}

VELTO_DB_TEST_MAIN(TestFrmSetupPick)
#include "tst_frmsetup_pick.moc"
