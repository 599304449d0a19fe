#include "core/CompanySession.h"
#include "platform/SecretBox.h"
#include "shell/CompanyDesk.h"
#include "shell/CompanyMaster.h"
#include "support/TestMain.h"

#include <functional>

namespace {

const QString kCompany = QStringLiteral("Mehta Textiles");
const QString kYear = QStringLiteral("01/04/2025-31/03/2026");
const QString kGSTIN = QStringLiteral("27AAPFU0939F1ZV");  // Maharashtra

int stateIndex(const CompanyMaster& m, int code)
{
    return int(m.cmbStateData.indexOf(code));
}

} // namespace

// The "Edit Company" window from the company window's button, on both engines: what it
// writes of the company's row, its refusals with the focus on the box at fault, the right it
// asks in the save, the sealed messaging login and the multi-company list.
class TestCompanyMaster : public QObject {
    Q_OBJECT

private slots:
    void editWritesWhatTheProgramReads();
    void sealedLoginIsNeverShown();
    void refusals_data();
    void refusals();
    void rightsAreAskedInTheSave_data();
    void rightsAreAskedInTheSave();
    void multiCompanySelection();

private:
    // Presses Edit Company on the chosen company; `edit` acts in the window that opens.
    static void edit(CompanyDesk& d, const QString& company, const std::function<void(CompanyMaster&)>& edit)
    {
        d.choose(company);
        d.ui.onModal(CompanyMaster::kFormName, [&edit](FormModel& f) { edit(static_cast<CompanyMaster&>(f)); });
        d.window->cmdedit_Click();
    }
};

void TestCompanyMaster::editWritesWhatTheProgramReads()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString dbName = d.dbNameOf(kCompany);
    const QString renamed = QStringLiteral("Raj's Kirana & Co.");
    d.ui.clear();
    edit(d, kCompany, [&](CompanyMaster& m) {
        QCOMPARE(m.txtName.Text, kCompany);
        QCOMPARE(m.focusedControl(), QStringLiteral("txtName"));
        QCOMPARE(m.cmbState.Items.first(), QStringLiteral(" N/A"));
        QVERIFY(!m.cmbState.Items.contains(QString()));
        m.txtName.Text = renamed;
        m.txtAddress.Text = QStringLiteral("12, Market Road\nPune");
        m.txtShortName.Text = QStringLiteral("RKC");
        m.txtPlace.Text = QStringLiteral("Pune");
        m.cmbState.ListIndex = stateIndex(m, 27);
        m.txtGSTIN.Text = kGSTIN.toLower();
        m.txtTIN.Text = QStringLiteral("27123456789");
        m.txtECC.Text = QStringLiteral("AAPFU0939FEM001");
        m.txtString.Text = QStringLiteral("Subject to Pune jurisdiction");
        m.chkExcise.Value = true;
        m.cmdSave_Click();
    });
    QVERIFY2(d.ui.messages().isEmpty(), qPrintable(d.ui.messages().join(u'|')));
    QVERIFY(d.ui.formEvents().contains(QStringLiteral("close CompanyMaster")));

    const Db company = d.companyDb(renamed);
    DbQuery info = company.query(QStringLiteral("SELECT CName, Address, CF3, Loc, StateCode, GSTIN, TIN, ECC, String, Excise FROM CInfo"));
    QVERIFY(info.next());
    QCOMPARE(info.text(0), renamed);
    QCOMPARE(info.text(1), QStringLiteral("12, Market Road\r\nPune"));
    QCOMPARE(info.text(2), QStringLiteral("RKC"));
    QCOMPARE(info.text(3), QStringLiteral("Pune"));
    QCOMPARE(info.value(4).toInt(), 27);
    QCOMPARE(info.text(5), kGSTIN);
    QCOMPARE(info.text(6), QStringLiteral("27123456789"));
    QCOMPARE(info.text(7), QStringLiteral("AAPFU0939FEM001"));
    QCOMPARE(info.text(8), QStringLiteral("Subject to Pune jurisdiction"));
    QCOMPARE(info.value(9).toInt(), 1);

    // The catalogue knows the new name; the list shows it with the same year chosen, and the
    // company opens under it without a name mismatch.
    QCOMPARE(d.dbNameOf(renamed), dbName);
    frmcname& w = *d.window;
    QCOMPARE(w.cmbcname.Items, QStringList{renamed});
    QCOMPARE(w.cmbcname.Text(), renamed);
    QCOMPARE(w.lstfyear.Text(), kYear);
    d.ui.clear();
    QVERIFY2(d.open(renamed, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.ui.messages(), QStringList());
}

void TestCompanyMaster::sealedLoginIsNeverShown()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString key = QStringLiteral("k3y-Secret!");
    edit(d, kCompany, [&](CompanyMaster& m) {
        QVERIFY(!m.EwbKeyStored());
        m.txtEwbUser.Text = QStringLiteral("acme_ewb");
        m.txtEwbKey.Text = key;
        m.cmdSave_Click();
    });
    const auto stored = [&d] {
        const Db company = d.companyDb(kCompany);
        DbQuery q = company.query(QStringLiteral("SELECT EwbUser, EwbPwd FROM CInfo"));
        q.next();
        return std::pair{q.text(0), q.text(1)};
    };
    const auto [user, sealedKey] = stored();
    QVERIFY2(SecretBox::isSealed(user) && SecretBox::isSealed(sealedKey), qPrintable(user + u'|' + sealedKey + u'|' + d.ui.messages().join(u'|')));
    QCOMPARE(SecretBox::open(user).value_or(QString()), QStringLiteral("acme_ewb"));
    QCOMPARE(SecretBox::open(sealedKey).value_or(QString()), key);

    // Opened again: the user shows, the key never; saving without a new key keeps it.
    edit(d, kCompany, [&](CompanyMaster& m) {
        QCOMPARE(m.txtEwbUser.Text, QStringLiteral("acme_ewb"));
        QCOMPARE(m.txtEwbKey.Text, QString());
        QVERIFY(m.EwbKeyStored());
        m.cmdSave_Click();
    });
    QCOMPARE(SecretBox::open(stored().second).value_or(QString()), key);
    // Forgotten on request.
    edit(d, kCompany, [&](CompanyMaster& m) {
        m.chkForgetEwbKey.Value = true;
        m.cmdSave_Click();
    });
    QCOMPARE(stored().second, QString());
    for (const ScriptedUi::Shown& shown : d.ui.shown())
        QVERIFY(!shown.text.contains(key));
}

void TestCompanyMaster::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("gstin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no name") << " " << 27 << kGSTIN << "Company Name?" << "txtName";
    QTest::newRow("another company's name") << "nanda stores" << 27 << kGSTIN << "Company already exists!" << "txtName";
    QTest::newRow("wrong check character") << kCompany << 27 << "27AAPFU0939F1Z5" << "Invalid GSTIN!" << "txtGSTIN";
    QTest::newRow("fourteen characters") << kCompany << 27 << "27AAPFU0939F1Z" << "Invalid GSTIN!" << "txtGSTIN";
    QTest::newRow("GSTIN of another state") << kCompany << 7 << kGSTIN
                                            << "The GSTIN is of the state 27 (Maharashtra): choose that state for the company."
                                            << "cmbState";
    QTest::newRow("GSTIN without a state") << kCompany << 0 << kGSTIN
                                           << "The GSTIN is of the state 27 (Maharashtra): choose that state for the company."
                                           << "cmbState";
}

void TestCompanyMaster::refusals()
{
    QFETCH(QString, name);
    QFETCH(int, state);
    QFETCH(QString, gstin);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    QVERIFY(d.createCompany(QStringLiteral("Nanda Stores")));
    edit(d, kCompany, [&](CompanyMaster& m) {
        m.txtName.Text = name;
        m.cmbState.ListIndex = stateIndex(m, state);
        m.txtGSTIN.Text = gstin;
        m.txtPlace.Text = QStringLiteral("Pune");
        m.cmdSave.SetFocus();
        d.ui.clear();
        m.cmdSave_Click();
        QCOMPARE(d.ui.messages(), QStringList{message});
        QCOMPARE(m.focusedControl(), focus);
        QVERIFY(!m.Saved());
        // The window stays for a correction.
        QVERIFY(!d.ui.formEvents().contains(QStringLiteral("close CompanyMaster")));
        m.cmdCancel_Click();
    });
    const Db company = d.companyDb(kCompany);
    DbQuery info = company.query(QStringLiteral("SELECT CName, Loc, GSTIN FROM CInfo"));
    QVERIFY(info.next());
    QCOMPARE(info.text(0), kCompany);
    QCOMPARE(info.text(1), QString());
    QCOMPARE(info.text(2), QString());
}

void TestCompanyMaster::rightsAreAskedInTheSave_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("mayEdit");
    QTest::newRow("2 Guest Users") << 2 << false;
    QTest::newRow("3 Retail Users") << 3 << false;
    QTest::newRow("4 Advance Users") << 4 << true;
    QTest::newRow("5 AcctOnly User") << 5 << true;
    QTest::newRow("6 AcctInv User") << 6 << false;
    QTest::newRow("8 Admin") << 8 << true;
}

void TestCompanyMaster::rightsAreAskedInTheSave()
{
    QFETCH(int, group);
    QFETCH(bool, mayEdit);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = ?"), {group});
    d.choose(kCompany);
    QCOMPARE(d.window->cmdedit.Visible, mayEdit);

    // The button's command asks before the window opens, hidden button or not.
    bool shown = false;
    edit(d, kCompany, [&](CompanyMaster& m) {
        shown = true;
        m.txtPlace.Text = QStringLiteral("Pune");
        m.cmdSave_Click();
    });
    QCOMPARE(shown, mayEdit);
    QCOMPARE(d.ui.saw(QStringLiteral("Permission Denied!")), !mayEdit);

    // And the save asks again: a right taken away while the window was open holds.
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE CInfo SET Loc = ''"));
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = 16"));
    edit(d, kCompany, [&](CompanyMaster& m) {
        d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = ?"), {group});
        m.txtPlace.Text = QStringLiteral("Pune");
        d.ui.clear();
        m.cmdSave_Click();
        QCOMPARE(d.ui.messages().join(u'|'), mayEdit ? QString() : QStringLiteral("Permission Denied!"));
    });
    QCOMPARE(d.companyDb(kCompany).scalar(QStringLiteral("SELECT Loc FROM CInfo")).toString(),
             mayEdit ? QStringLiteral("Pune") : QString());
}

void TestCompanyMaster::multiCompanySelection()
{
    CompanyDesk d;
    for (const QString& name : {kCompany, QStringLiteral("Nanda Stores"), QStringLiteral("Oberoi Mills")})
        QVERIFY(d.createCompany(name));
    const auto codeOf = [&d](const QString& name) {
        return d.session.ServerConnection.scalar(QStringLiteral("SELECT CCode FROM FinanceYear WHERE CName = ?"), {name})
            .toInt();
    };
    edit(d, kCompany, [&](CompanyMaster& m) {
        // The other companies, never the one shown.
        QCOMPARE(m.MultiComp.size(), 2);
        QCOMPARE(m.MultiComp[0].name, QStringLiteral("Nanda Stores"));
        QCOMPARE(m.MultiComp[1].name, QStringLiteral("Oberoi Mills"));
        QCOMPARE(m.MultiComp[1].years, kYear);
        m.MultiComp[0].selected = true;
        m.MultiComp[1].selected = true;
        m.cmdSave_Click();
    });
    // The company shown comes first, then the chosen ones in the list's order.
    const auto rows = [&d] {
        QList<std::pair<QString, int>> list;
        const Db company = d.companyDb(kCompany);
        DbQuery q = company.query(QStringLiteral("SELECT DbName, CCode FROM MultiComp ORDER BY CID"));
        while (q.next())
            list.append({q.text(0), q.value(1).toInt()});
        return list;
    };
    const QList<std::pair<QString, int>> expected = {{d.dbNameOf(kCompany), codeOf(kCompany)},
                                                     {d.dbNameOf(QStringLiteral("Nanda Stores")), codeOf(QStringLiteral("Nanda Stores"))},
                                                     {d.dbNameOf(QStringLiteral("Oberoi Mills")), codeOf(QStringLiteral("Oberoi Mills"))}};
    QCOMPARE(rows(), expected);
    // The multi-company reports are on once the company is opened.
    QVERIFY(d.open(kCompany, QStringLiteral("pw1")));
    QVERIFY(d.session.MultiCompOn);
    d.window->ExitCompany();

    // The list is shown as saved; choosing none empties it.
    edit(d, kCompany, [&](CompanyMaster& m) {
        QVERIFY(m.MultiComp[0].selected && m.MultiComp[1].selected);
        m.MultiComp[0].selected = false;
        m.MultiComp[1].selected = false;
        m.cmdSave_Click();
    });
    QCOMPARE(rows(), (QList<std::pair<QString, int>>()));
}

VELTO_DB_TEST_MAIN(TestCompanyMaster)
#include "tst_companymaster.moc"
