#include "common/GSTIN.h"
#include "platform/SecretBox.h"
#include "shell/CompanyDesk.h"
#include "shell/CompanyMaster.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/shell/CompanyMasterView.h"
#include "ui/shell/frmcnameView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kCompany = QStringLiteral("Rana Foods");

} // namespace

// The company master on screen, on a real company: the "New Company" frame and the buttons
// of the company selection as the user meets them, and the "Edit Company" window.
class TestCompanyMasterView : public QObject {
    Q_OBJECT

private slots:
    void newCompanyWithQuotesInItsName();
    void aWrongDateTakesTheFocus_data();
    void aWrongDateTakesTheFocus();
    void buttonsAndTheServerShown();
    void editCompanyWindow();

private:
    struct Screen {
        CompanyDesk desk;
        std::unique_ptr<frmcnameView> view;
        Screen()
        {
            view = std::make_unique<frmcnameView>(*desk.window);
            view->resize(1200, 800);
            view->show();
            QApplication::setActiveWindow(view.get());
        }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view.get(), name); }
        // Fills the "New Company" frame as a user does and presses Save.
        void create(const QString& name, const QString& from, const QString& to)
        {
            QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdAdd")), Qt::LeftButton);
            auto* box = find<QLineEdit>(QStringLiteral("txtcname"));
            QTRY_VERIFY(box->hasFocus());
            QTest::keyClicks(box, name);
            for (const auto& [field, text] : {std::pair{QStringLiteral("txtFYFrom"), from}, std::pair{QStringLiteral("txtFYTo"), to}}) {
                auto* date = find<QLineEdit>(field);
                date->setFocus();
                date->selectAll();
                QTest::keyClicks(date, text);
            }
            for (const QString& field : {QStringLiteral("txtnewpw"), QStringLiteral("txtpwvalidate")})
                QTest::keyClicks(find<QLineEdit>(field), QStringLiteral("pw1"));
            desk.ui.clear();
            QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdok")), Qt::LeftButton);
        }
    };
};

void TestCompanyMasterView::newCompanyWithQuotesInItsName()
{
    Screen s;
    const QString name = QStringLiteral("Kapoor's Kirana & Co.");
    s.create(name, QStringLiteral("01042025"), QStringLiteral("31032026"));
    QCOMPARE(s.desk.ui.messages(), QStringList{QStringLiteral("Company Created Successfully!")});
    auto* companies = s.find<QComboBox>(QStringLiteral("cmbcname"));
    QCOMPARE(companies->currentText(), name);
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblSelCo(0)"))->text(), name);
    QCOMPARE(s.find<QListWidget>(QStringLiteral("lstfyear"))->currentItem()->text(), QStringLiteral("01/04/2025-31/03/2026"));
    QVERIFY(s.find<QPushButton>(QStringLiteral("cmdOkAcct"))->isEnabled());
}

void TestCompanyMasterView::aWrongDateTakesTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("box");
    QTest::newRow("Year From") << "31022025" << "31032026" << "txtFYFrom";
    QTest::newRow("Year To") << "01042025" << "31042026" << "txtFYTo";
}

void TestCompanyMasterView::aWrongDateTakesTheFocus()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, box);
    Screen s;
    s.create(QStringLiteral("Beta"), from, to);
    QCOMPARE(s.desk.ui.messages().size(), 1);
    QVERIFY2(s.desk.ui.lastMessage().startsWith(QStringLiteral("Invalid Date!\n") + (box == u"txtFYFrom" ? "Year From" : "Year To")),
             qPrintable(s.desk.ui.lastMessage()));
    QTRY_VERIFY(s.find<QLineEdit>(box)->hasFocus());
}

void TestCompanyMasterView::buttonsAndTheServerShown()
{
    Screen s;
    QVERIFY(s.desk.createCompany(kCompany));
    s.desk.choose(kCompany);
    // Utilities has no window yet: it is not offered at all.
    for (const QString& name : {QStringLiteral("cmdAdd"), QStringLiteral("cmdedit"), QStringLiteral("cmddel")})
        QVERIFY2(s.find<QPushButton>(name)->isVisible(), qPrintable(name));
    QVERIFY(!s.find<QPushButton>(QStringLiteral("cmdutility"))->isVisible());

    // Delete asks first, No being the answer Enter gives.
    s.desk.ui.answer(Ui::Answer::No);
    QTest::mouseClick(s.find<QPushButton>(QStringLiteral("cmddel")), Qt::LeftButton);
    QCOMPARE(s.desk.ui.questionDefaults(), QList<Ui::Answer>{Ui::Answer::No});
    QVERIFY(s.desk.databaseExists(s.desk.dbNameOf(kCompany)));

    // The information panel names the server the company was reached on.
    if (!CompanyDesk::onServer())
        s.desk.session.ServerName = QStringLiteral("OFFICE-PC\\SQLEXPRESS");
    QVERIFY(s.desk.open(kCompany, QStringLiteral("pw1")));
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblInfoVal(3)"))->text(),
             CompanyDesk::onServer() ? Modulemetro::GetConnServer(CompanyDesk::testServer()) : Modulemetro::kLocalDbServer);
}

void TestCompanyMasterView::editCompanyWindow()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    QVERIFY(d.createCompany(QStringLiteral("Sethi Brothers")));
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE CInfo SET EwbUser = ?, EwbPwd = ?"),
                               {SecretBox::seal(QStringLiteral("acme_ewb")), SecretBox::seal(QStringLiteral("old-key"))});
    d.choose(kCompany);
    QVERIFY(d.window->getFYear());
    CompanyMaster model(d.app);
    QVERIFY2(model.Load(d.window->FinanceYearRow->cCode), qPrintable(d.ui.messages().join(u'|')));
    CompanyMasterView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    const auto find = [&view](const QString& name) { return viewChild<QWidget>(&view, name); };

    QCOMPARE(static_cast<QLineEdit*>(find(QStringLiteral("txtName")))->text(), kCompany);
    QTRY_VERIFY(find(QStringLiteral("txtName"))->hasFocus());
    // The login's user shows; its key never does, and the box for a new one is masked.
    QCOMPARE(static_cast<QLineEdit*>(find(QStringLiteral("txtEwbUser")))->text(), QStringLiteral("acme_ewb"));
    auto* key = static_cast<QLineEdit*>(find(QStringLiteral("txtEwbKey")));
    QCOMPARE(key->text(), QString());
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    QVERIFY(!key->placeholderText().isEmpty());

    // A GSTIN of another state than the one chosen: the state box takes the focus.
    auto* state = static_cast<QComboBox*>(find(QStringLiteral("cmbState")));
    state->setFocus();
    state->setCurrentIndex(state->findText(QStringLiteral("Delhi")));
    emit state->activated(state->currentIndex());
    auto* gstin = static_cast<QLineEdit*>(find(QStringLiteral("txtGSTIN")));
    gstin->setFocus();
    QTest::keyClicks(gstin, QStringLiteral("27AAPFU0939F1ZV"));
    QTest::mouseClick(static_cast<QPushButton*>(find(QStringLiteral("cmdSave"))), Qt::LeftButton);
    QVERIFY2(d.ui.lastMessage().startsWith(QStringLiteral("The GSTIN is of the state 27")), qPrintable(d.ui.lastMessage()));
    QTRY_VERIFY(state->hasFocus());
    // A wrong check character: the GSTIN box.
    gstin->setFocus();
    gstin->selectAll();
    QTest::keyClicks(gstin, QStringLiteral("07AAPFU0939F1Z5"));
    QTest::mouseClick(static_cast<QPushButton*>(find(QStringLiteral("cmdSave"))), Qt::LeftButton);
    QCOMPARE(d.ui.lastMessage(), QStringLiteral("Invalid GSTIN!"));
    QTRY_VERIFY(gstin->hasFocus());

    // Put right, with a new key and the other company ticked for the multi-company reports.
    gstin->selectAll();
    QTest::keyClicks(gstin, QStringLiteral("07AAPFU0939F1Z") + Modulemetro::GSTINCheckCharacter(u"07AAPFU0939F1Z"));
    key->setFocus();
    QTest::keyClicks(key, QStringLiteral("new-key"));
    auto* others = static_cast<QListWidget*>(find(QStringLiteral("lstMultiComp")));
    QCOMPARE(others->count(), 1);
    others->item(0)->setCheckState(Qt::Checked);
    d.ui.clear();
    QTest::mouseClick(static_cast<QPushButton*>(find(QStringLiteral("cmdSave"))), Qt::LeftButton);
    QVERIFY2(model.Saved(), qPrintable(d.ui.messages().join(u'|')));
    const Db company = d.companyDb(kCompany);
    QCOMPARE(company.scalar(QStringLiteral("SELECT StateCode FROM CInfo")).toInt(), 7);
    QCOMPARE(SecretBox::open(company.scalar(QStringLiteral("SELECT EwbPwd FROM CInfo")).toString()).value_or(QString()),
             QStringLiteral("new-key"));
    QCOMPARE(company.scalar(QStringLiteral("SELECT COUNT(*) FROM MultiComp")).toInt(), 2);
}

// Widgets on a database of either engine.
int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestCompanyMasterView>(argc, argv, true);
}
#include "tst_companymasterview.moc"
