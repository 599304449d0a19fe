#pragma once

#include "shell/frmcname.h"
#include "shell/MenuTestCompany.h"
#include "shell/RunMenuCommand.h"

#include <QTemporaryDir>

// The company window of an open company whose main menu shows three buttons ("&Reports",
// "&Masters", "E&xit"), reached by the menu commands as the program reaches it, on a company
// with a few accounts, items, groups and godowns of its own. The reports the selection runs
// are recorded, with whether the hourglass showed while they ran. Everything a test writes
// goes with the test (MenuTestCompany).
class SelectionDesk final {
public:
    static constexpr qint16 kHelp = 77;

    bool ready() const { return c.ready(); }

    void begin()
    {
        c.begin();
        c.setYear(2025);
        picks.clear();
        busyWhileReporting.clear();
        key.clear();
        c.forms->registerForm(CompanyWindow::kFormName,
                              [this] { return std::make_unique<frmcname>(*c.app, program.path()); });
        w = c.forms->load<frmcname>(CompanyWindow::kFormName);
        c.forms->CurrentForm = CompanyWindow::kFormName;
        w->cmdMenu = {{QStringLiteral("&Reports"), QStringLiteral("5")},
                      {QStringLiteral("&Masters"), QStringLiteral("7")},
                      {QStringLiteral("E&xit"), QStringLiteral("0")}};
        w->FrameCompany.Visible = false;
        w->FrameMenu().Visible = true;
        w->RunSelectionReport = [this](const SelectionPick& pick) {
            picks << pick;
            busyWhileReporting << (c.ui->busyDepth() > 0);
        };
        addBooks();
    }
    void end()
    {
        w = nullptr;
        c.end();
    }

    // The menu command of the main menu, as a button runs it.
    void run(const QString& command, const QString& caption = {})
    {
        Modulemetro::RunMenuCommand(*c.app, command, 0, kHelp, caption);
    }

    int account(const QString& name, int group, int type) const
    {
        c.db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType, iStatus) VALUES (?, ?, ?, 12)"),
                    {name, group, type});
        return c.db().scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
    }
    int item(const QString& name, const QString& code, const QString& barcode = {}, const QString& article = {}) const
    {
        c.db().exec(QStringLiteral("INSERT INTO Items (Items, ItemCode, BarCode, Article) VALUES (?, ?, ?, ?)"),
                    {name, code, barcode, article});
        return c.db().scalar(QStringLiteral("SELECT ItemID FROM Items WHERE Items = ?"), {name}).toInt();
    }
    int reference(const QString& kind, const QString& name) const
    {
        c.db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, Father, UniField) VALUES (?, ?, 0, ?)"),
                    {kind, name, kind + name});
        return c.db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + name}).toInt();
    }

    // The entries of a list as "text=key".
    static QStringList entries(const ListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i) + u'=' + QString::number(list.ItemData(i));
        return out;
    }
    // `name` with the key of the master of that name after it ("Amit Stores=14").
    QString keyed(const QString& name) const { return name + u'=' + QString::number(key.value(name)); }

    // Chooses the entry of that text, as a click does.
    void choose(const QString& text)
    {
        const int at = int(w->LstSummery.Items.indexOf(text));
        QVERIFY2(at >= 0, qPrintable(text));
        w->LstSummery.ListIndex = at;
    }
    // Types into the search box, key by key, as the view hands each key to the window.
    void type(const QString& text)
    {
        for (const QChar ch : text) {
            w->TxtLAcctSel.Text += ch;
            w->TxtLAcctSel_KeyUp(ch.toUpper().unicode(), 0);
        }
    }
    // A key pressed in the search box; what comes back of its code.
    int press(int code, int shift = 0)
    {
        w->TxtLAcctSel_KeyDown(code, shift);
        return code;
    }

    MenuTestCompany c;
    QTemporaryDir program;
    frmcname* w = nullptr;
    QList<SelectionPick> picks;
    QList<bool> busyWhileReporting;
    QMap<QString, int> key;

private:
    void addBooks()
    {
        key[QStringLiteral("Amit Stores")] = account(QStringLiteral("Amit Stores"), 9, 9);
        key[QStringLiteral("Bharat Supply")] = account(QStringLiteral("Bharat Supply"), 10, 10);
        key[QStringLiteral("Zeta Traders")] = account(QStringLiteral("Zeta Traders"), 9, 9);
        key[QStringLiteral("Grains")] = reference(QStringLiteral("Stock Groups"), QStringLiteral("Grains"));
        key[QStringLiteral("Loose")] = reference(QStringLiteral("Stock Category"), QStringLiteral("Loose"));
        key[QStringLiteral("Main")] = 1;
        key[QStringLiteral("Back Store")] = c.company().backStore;
        key[QStringLiteral("Tea")] = c.company().tea;
        key[QStringLiteral("Sugar")] = c.company().sugar;
        key[QStringLiteral("Ravi Traders")] = c.company().party;
    }
};
