#include "MastersWindowWorld.h"

#include "support/AccountGroupTreeCheck.h"
#include "support/TestMain.h"

namespace {

constexpr qint32 kGroupsMenu = 109;
constexpr qint32 kDutiesAndTaxes = 37;
constexpr qint32 kSundryDebtors = 9;

} // namespace

// The account group page: creating, opening, changing, moving and deleting groups, with the
// stored tree checked after every save. On both engines.
class TestFrmSetupAcctGroup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createTakesItsPlaceFromTheParent();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void editRenamesAndReloads();
    void moveBringsItsBranchAndAccountsAlong();
    void groupCannotGoUnderItselfOrItsBranch_data();
    void groupCannotGoUnderItselfOrItsBranch();
    void aNameAnotherGroupHasLeavesTheTreeAsItWas();
    void saveNeedsItsRightAtTheTimeItRuns();
    void listShowsGroupsWithTheirParents();
    void deleteKeepsTheTreeWhole();
    void viewedGroupIsLockedUntilF2();

private:
    FrmSetup& w() { return m_w->w(); }
    const Db& db() { return m_w->db(); }
    // The Create page, opened from the action menu.
    void createPage(const QString& rights = QStringLiteral("YYYYY"));
    void fill(const QString& name, const QString& under, qint32 underCode);
    qint32 code(const QString& name) { return db().scalar(QStringLiteral("SELECT GrCode FROM AcctGroup WHERE Gr_Name = ?"), {name}).toInt(); }
    QVariantList row(qint32 grCode)
    {
        DbQuery q = db().query(QStringLiteral("SELECT Father, Matrix, Acct_type, Act_Father FROM AcctGroup WHERE GrCode = ?"),
                               {grCode});
        return q.next() ? QVariantList{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}
                        : QVariantList{};
    }
    qint32 create(const QString& name, qint32 parent);
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupAcctGroup::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    VERIFY_GROUP_TREE(db());
}

void TestFrmSetupAcctGroup::cleanup()
{
    m_w.reset();
}

void TestFrmSetupAcctGroup::createPage(const QString& rights)
{
    m_w->grant(kGroupsMenu, rights);
    m_w->open(QStringLiteral("AccountsGroup"), QStringLiteral("Accounts Group"), QString(), kGroupsMenu);
    w().cmdMenu_Click(0);
}

void TestFrmSetupAcctGroup::fill(const QString& name, const QString& under, qint32 underCode)
{
    w().txtSet(1).Text = name;
    w().txtSet(2).Text = under;
    w().txtSet(2).Tag = underCode == 0 ? QString() : QString::number(underCode);
}

qint32 TestFrmSetupAcctGroup::create(const QString& name, qint32 parent)
{
    w().AcctGroup_Init(QStringLiteral("Create"));
    fill(name, QStringLiteral("x"), parent);
    if (!w().AcctGroup_Save())
        return 0;
    return code(name);
}

void TestFrmSetupAcctGroup::createTakesItsPlaceFromTheParent()
{
    createPage();
    QCOMPARE(w().Frame1.Caption, QStringLiteral("Create"));
    QCOMPARE(w().Caption(), QStringLiteral("Account Groups"));
    QCOMPARE(w().lbl(1).Caption, QStringLiteral("Group Name *:"));
    QCOMPARE(w().lbl(2).Caption, QStringLiteral("Under *:"));
    QVERIFY(w().lst(0).Items.contains(QStringLiteral("Duties & Taxes")));
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(1)"));

    fill(QStringLiteral("Freight's Tax"), QStringLiteral("Duties & Taxes"), kDutiesAndTaxes);
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{});
    QCOMPARE(code(QStringLiteral("Freight's Tax")), 1001);
    QCOMPARE(row(1001), (QVariantList{2, 6, kDutiesAndTaxes, kDutiesAndTaxes}));
    QVERIFY(m_w->session.DataUpdated);
    // Ready for the next one, which can go under the one just made.
    QCOMPARE(w().txtSet(1).Text, QString());
    QCOMPARE(w().txtSet(2).Tag, QString());
    ListBox& under = w().lst(0);
    QCOMPARE(under.List(under.ListCount() - 1), QStringLiteral("Freight's Tax"));
    QCOMPARE(under.ItemData(under.ListCount() - 1), 1001);
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(1)"));
    fill(QStringLiteral("Octroi"), QStringLiteral("Freight's Tax"), 1001);
    w().Cmd_Click(0);
    QCOMPARE(row(1002), (QVariantList{2, 9, kDutiesAndTaxes, 1001}));
    // A group that defines a type hands it down.
    QCOMPARE(create(QStringLiteral("Clearing Banks"), 7), 1003);
    QCOMPARE(row(1003).value(2).toInt(), 7);
    VERIFY_GROUP_TREE(db());
}

void TestFrmSetupAcctGroup::refusalsWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("under");
    QTest::addColumn<int>("underCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << "" << "" << 0 << "Account Group Name cannot be Left Blank.";
    QTest::newRow("no parent") << "Freight" << "" << 0 << " Please Select 'Under' ";
    QTest::newRow("parent typed, not picked") << "Freight" << "Duties & Taxes" << 0 << "cannot save.";
    QTest::newRow("a name that exists, in other letters")
        << "sundry DEBTORS" << "Assets" << 1 << "Account Group sundry DEBTORS Alredy Exists.";
}

void TestFrmSetupAcctGroup::refusalsWriteNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, under);
    QFETCH(int, underCode);
    QFETCH(QString, message);
    createPage();
    const int before = m_w->count(QStringLiteral("SELECT COUNT(*) FROM AcctGroup"));
    fill(name, under, underCode);
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{message});
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AcctGroup")), before);
    QCOMPARE(w().txtSet(1).Text, name);
}

void TestFrmSetupAcctGroup::editRenamesAndReloads()
{
    createPage();
    const qint32 freight = create(QStringLiteral("Freight"), kDutiesAndTaxes);
    w().AcctGroup_Display(freight, QString(), true);
    QCOMPARE(w().Frame1.Caption, QStringLiteral("Edit"));
    QCOMPARE(w().cmd(0).Caption, QStringLiteral("&Save"));
    QCOMPARE(w().txtSet(0).Tag, QString::number(freight));
    QCOMPARE(w().txtSet(1).Text, QStringLiteral("Freight"));
    QCOMPARE(w().txtSet(2).Text, QStringLiteral("Duties & Taxes"));
    QCOMPARE(w().txtSet(2).Tag, QString::number(kDutiesAndTaxes));
    // Its own name, unchanged, saves.
    QVERIFY(w().AcctGroup_Save());
    w().txtSet(1).Text = QStringLiteral("Freight Out");
    QVERIFY(w().AcctGroup_Save());
    w().AcctGroup_Display(freight, QString(), false);
    QCOMPARE(w().txtSet(1).Text, QStringLiteral("Freight Out"));
    QCOMPARE(row(freight), (QVariantList{2, 6, kDutiesAndTaxes, kDutiesAndTaxes}));
    VERIFY_GROUP_TREE(db());
    // A top group has no parent row: the page stays empty.
    w().AcctGroup_Display(1, QString(), true);
    QCOMPARE(w().txtSet(1).Text, QString());
    QCOMPARE(w().txtSet(0).Tag, QString());
}

void TestFrmSetupAcctGroup::moveBringsItsBranchAndAccountsAlong()
{
    createPage();
    const qint32 a = create(QStringLiteral("Branch A"), kDutiesAndTaxes);
    const qint32 b = create(QStringLiteral("Branch B"), a);
    const qint32 c = create(QStringLiteral("Branch C"), b);
    const qint32 own = create(QStringLiteral("Own Type"), b);
    db().exec(QStringLiteral("UPDATE AcctGroup SET Acct_type = GrCode WHERE GrCode = ?"), {own});
    const qint32 d = create(QStringLiteral("Under Own"), own);
    db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType) VALUES ('In C', ?, ?)"),
              {c, kDutiesAndTaxes});
    db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType) VALUES ('In D', ?, ?)"), {d, own});
    VERIFY_GROUP_TREE(db());

    w().AcctGroup_Display(a, QString(), true);
    w().txtSet(2).Text = QStringLiteral("Sundry Debtors");
    w().txtSet(2).Tag = QString::number(kSundryDebtors);
    QVERIFY(w().AcctGroup_Save());
    QCOMPARE(row(a), (QVariantList{1, 6, kSundryDebtors, kSundryDebtors}));
    QCOMPARE(row(b), (QVariantList{1, 9, kSundryDebtors, a}));
    QCOMPARE(row(c), (QVariantList{1, 12, kSundryDebtors, b}));
    // A group with a type of its own keeps it, and so does its branch.
    QCOMPARE(row(own), (QVariantList{1, 12, own, b}));
    QCOMPARE(row(d), (QVariantList{1, 15, own, own}));
    QCOMPARE(db().scalar(QStringLiteral("SELECT AcType FROM Accounts WHERE Acct_Name = 'In C'")).toInt(), kSundryDebtors);
    QCOMPARE(db().scalar(QStringLiteral("SELECT AcType FROM Accounts WHERE Acct_Name = 'In D'")).toInt(), own);
    VERIFY_GROUP_TREE(db());
}

void TestFrmSetupAcctGroup::groupCannotGoUnderItselfOrItsBranch_data()
{
    QTest::addColumn<int>("depth");  // 0 the group itself, 1 its child, 2 its grandchild
    QTest::newRow("itself") << 0;
    QTest::newRow("its sub-group") << 1;
    QTest::newRow("a sub-group of its sub-group") << 2;
}

void TestFrmSetupAcctGroup::groupCannotGoUnderItselfOrItsBranch()
{
    QFETCH(int, depth);
    createPage();
    const QList<qint32> chain{create(QStringLiteral("Top"), kDutiesAndTaxes), create(QStringLiteral("Mid"), 1001),
                              create(QStringLiteral("Low"), 1002)};
    const QVariantList before = row(chain[0]);
    w().AcctGroup_Display(chain[0], QString(), true);
    w().txtSet(2).Tag = QString::number(chain[depth]);
    m_w->ui().clear();
    QVERIFY(!w().AcctGroup_Save());
    QCOMPARE(m_w->ui().messages(), QStringList{"A Group cannot be placed Under itself or its own Sub-Group."});
    QCOMPARE(row(chain[0]), before);
    VERIFY_GROUP_TREE(db());
}

void TestFrmSetupAcctGroup::aNameAnotherGroupHasLeavesTheTreeAsItWas()
{
    createPage();
    const qint32 a = create(QStringLiteral("Parent A"), kDutiesAndTaxes);
    const qint32 b = create(QStringLiteral("Child B"), a);
    w().AcctGroup_Display(a, QString(), true);
    w().txtSet(1).Text = QStringLiteral("Sundry Debtors");
    w().txtSet(2).Tag = QString::number(kSundryDebtors);
    m_w->ui().clear();
    QVERIFY(!w().AcctGroup_Save());
    QCOMPARE(m_w->ui().messages().size(), 1);
    QCOMPARE(m_w->ui().shown().first().icon, Ui::Icon::None);
    QCOMPARE(row(a), (QVariantList{2, 6, kDutiesAndTaxes, kDutiesAndTaxes}));
    QCOMPARE(row(b), (QVariantList{2, 9, kDutiesAndTaxes, a}));
    QCOMPARE(code(QStringLiteral("Parent A")), a);
    VERIFY_GROUP_TREE(db());
}

void TestFrmSetupAcctGroup::saveNeedsItsRightAtTheTimeItRuns()
{
    createPage();
    const qint32 a = create(QStringLiteral("Kept"), kDutiesAndTaxes);
    // The right went after the window opened.
    m_w->grant(kGroupsMenu, QStringLiteral("NNYYY"));
    w().AcctGroup_Display(a, QString(), true);
    w().txtSet(1).Text = QStringLiteral("Changed");
    m_w->ui().clear();
    QVERIFY(!w().AcctGroup_Save());
    QCOMPARE(m_w->ui().messages(), QStringList{"No Permission to Modify."});
    QCOMPARE(code(QStringLiteral("Kept")), a);
    w().AcctGroup_Init(QStringLiteral("Create"));
    fill(QStringLiteral("New"), QStringLiteral("x"), kDutiesAndTaxes);
    QVERIFY(!w().AcctGroup_Save());
    QCOMPARE(code(QStringLiteral("New")), 0);
    // No rights row at all is no right.
    db().exec(QStringLiteral("DELETE FROM USER_RIGHTS WHERE MMID = ?"), {kGroupsMenu});
    fill(QStringLiteral("New"), QStringLiteral("x"), kDutiesAndTaxes);
    QVERIFY(!w().AcctGroup_Save());
    QCOMPARE(code(QStringLiteral("New")), 0);
}

void TestFrmSetupAcctGroup::listShowsGroupsWithTheirParents()
{
    createPage();
    create(QStringLiteral("Aaa Freight"), kDutiesAndTaxes);
    w().AcctGroup_Display(0, QStringLiteral(" All "), false);
    const Grid& g = w().MSFList.grid;
    QVERIFY(w().ListShown());
    QCOMPARE(g.Tag(), QStringLiteral("All"));
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Group Name"));
    QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("Under"));
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("Aaa Freight"));
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("Duties & Taxes"));
    QCOMPARE(g.RowData(1), qint64(1001));
    // Top groups have no parent row: left out, their numbers used up.
    for (int r = 1; r < g.Rows(); ++r)
        QVERIFY(g.TextMatrix(r, 1) != u"Assets");
    QCOMPARE(w().Tag, QStringLiteral("AccountsGroup"));
}

void TestFrmSetupAcctGroup::deleteKeepsTheTreeWhole()
{
    createPage();
    const qint32 a = create(QStringLiteral("Aaa Parent"), kDutiesAndTaxes);
    const qint32 b = create(QStringLiteral("Aab Child"), a);
    w().AcctGroup_Display(0, QStringLiteral("All"), false);
    Grid& g = w().MSFList.grid;
    QCOMPARE(g.RowData(1), qint64(a));
    g.setRow(1);
    m_w->ui().clear();
    m_w->ui().answer(Ui::Answer::Yes);
    w().DeleteListRow(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"Active Account Groups cannot be Deleted."});
    QCOMPARE(code(QStringLiteral("Aaa Parent")), a);
    g.setRow(2);
    m_w->ui().answer(Ui::Answer::Yes);
    w().DeleteListRow(0);
    QCOMPARE(code(QStringLiteral("Aab Child")), 0);
    (void)b;
    VERIFY_GROUP_TREE(db());
}

void TestFrmSetupAcctGroup::viewedGroupIsLockedUntilF2()
{
    createPage();
    const qint32 a = create(QStringLiteral("Looked At"), kDutiesAndTaxes);
    w().AcctGroup_Display(a, QString(), false);
    QCOMPARE(w().Frame1.Caption, QStringLiteral("<F2> for Edit"));
    QCOMPARE(w().cmd(0).Caption, QStringLiteral("E&xit"));
    QVERIFY(w().txtSet(1).Locked);
    // Nothing is written while only looking.
    QVERIFY(!w().AcctGroup_Save());
    w().PressKey(113, 0);
    QCOMPARE(w().Frame1.Caption, QStringLiteral("Edit"));
    QVERIFY(!w().txtSet(1).Locked);
    QCOMPARE(w().cmd(0).Caption, QStringLiteral("&Save"));
}

VELTO_DB_TEST_MAIN(TestFrmSetupAcctGroup)
#include "tst_frmsetup_acctgroup.moc"
