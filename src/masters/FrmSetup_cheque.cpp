// The cheque printing layouts: per cheque book (a bank account, found by its name) where the
// date, the payee, the amount in words and in figures stand on the cheque, in centimetres, and
// a prefix printed before the payee's name. The layout "DEFAULT" serves the other accounts.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/MasterLookups.h"
#include "core/App.h"
#include "platform/DbTransaction.h"

namespace {

const QString kDefault = QStringLiteral("DEFAULT");
const QString kDenied = QStringLiteral("Permission Denied.");
// The position rows: caption, then the Left field; the Top field is the next one.
const QStringList kRows{QStringLiteral("Date"), QStringLiteral("A/c Name"), QStringLiteral("Amount in Word"),
                        QStringLiteral("Amount")};
const char* const kColumns[] = {"dtLeft", "dtTop", "AcLeft", "AcTop", "amtinWLeft", "amtinWtop", "AmtLeft", "AmtTop"};
constexpr int kFirstPosition = 3;
constexpr int kPrefix = 11;

} // namespace

void FrmSetup::Cheque_Init(const QString& mode)
{
    minorPageBegin(mode, QStringLiteral("Cheque Margin "), 0);
    Frame1.Width = 10000;
    FieldBox& key = txtSet(0);
    key.Move(int(Frame1.Width * 0.24), key.Top, int(Frame1.Width * 0.5), key.Height);
    lbl(0).Move((Frame1.Width - lbl(0).Width) / 2, lbl(0).Top, lbl(0).Width, lbl(0).Height);
    minorField(1, QStringLiteral("Cheque Book*:"));
    ListBox& banks = lst(0);
    banks.Clear();
    ClassPop(m_app).PopAccount(banks, {7, 23}, 0);
    lbl(1).Tag = QStringLiteral("0");
    banks.Tag = QStringLiteral("1");
    const FieldBox& book = txtSet(1);
    banks.Move(book.Left, book.Top + book.Height, book.Width, book.Height * 4);
    banks.ZOrder();
    banks.Visible = false;
    // Field 2 is the column heading of the position boxes.
    minorField(2, QStringLiteral("  Left") + QString(30, u' ') + QStringLiteral("Top"));
    lbl(2).Move(key.Left, lbl(2).Top + 200, 3000, lbl(2).Height);
    txtSet(2).Visible = false;
    txtSet(2).Enabled = false;
    for (int row = 0; row < kRows.size(); ++row) {
        const int left = kFirstPosition + 2 * row;
        minorField(left, kRows[row], 1200);
        const int top = lbl(left).Top;
        minorField(left + 1, QStringLiteral("Cm"), 1200);
        lbl(left + 1).Move(key.Left + 2 * 1300, top, 400, lbl(left).Height);
        txtSet(left + 1).Move(key.Left + 1300, top, 1200, txtSet(left).Height);
    }
    minorField(kPrefix, QStringLiteral("Prefix"), book.Width);
    CMSF[0].grid.setTag(QString());
    minorPageEnd(300);
}

void FrmSetup::Cheque_Display(qint32 lChequeID, const QString& stChequeName)
{
    if (!CheckRight(Right::View, QStringLiteral("No Permission to VIEW."), kDenied))
        return;
    const Db& db = m_app.session.CompanyConnection;
    // A layout stored under an account's code shows that account's name.
    const auto shownName = [&](const QString& stored) {
        bool numeric = false;
        const qint32 code = stored.trimmed().toInt(&numeric);
        if (!numeric)
            return stored;
        DbQuery& q = db.reusedQuery(QStringLiteral("SELECT Acct_Name FROM Accounts WHERE Acct_Code = ?"), {code});
        const QString name = q.next() ? q.text(0) : QString();
        q.finish();
        return name;
    };
    if (lChequeID == 0 && stChequeName.trimmed() == u"All") {
        DbQuery q = db.query(QStringLiteral("SELECT ChequeID, chqName FROM Cheque ORDER BY chqName"));
        if (!q.next())
            return;
        InitListFrame(Caption(), false, QString());
        Grid& g = MSFList.grid;
        g.setTag(QStringLiteral("All"));
        g.setRows(2);
        g.setCols(2);
        g.setColWidth(0, int(MSFList.Width * 1.5 / 12));
        g.setColWidth(1, int(MSFList.Width * 10.0 / 12));
        g.setColAlignment(1, Grid::AlignLeftCenter);
        g.setTextMatrix(0, 0, QStringLiteral("S.No."));
        g.setTextMatrix(0, 1, QStringLiteral("Cheque Book Name "));
        int number = 0;
        do {
            const int row = g.Rows() - 1;
            g.AddItem(QString(), row);
            g.setTextMatrix(row, 0, QString::number(++number));
            g.setTextMatrix(row, 1, shownName(q.text(1)));
            g.setRowData(row, q.value(0).toInt());
        } while (q.next());
        ListofAll_Finish();
    } else if (lChequeID != 0 && !stChequeName.isEmpty()) {
        DbQuery q = db.query(QStringLiteral("SELECT ChequeID, chqName, dtLeft, dtTop, AcLeft, AcTop, amtinWLeft, "
                                            "amtinWtop, AmtLeft, AmtTop, Prefix FROM Cheque WHERE ChequeID = ?"),
                             {lChequeID});
        if (!q.next())
            return;
        Cheque_Init(QStringLiteral("Edit"));
        txtSet(0).Tag = QString::number(lChequeID);
        const QString stored = q.text(1);
        txtSet(1).Text = stored == kDefault ? stored : shownName(stored);
        txtSet(1).Enabled = stored != kDefault;
        for (int i = 0; i < 8; ++i)
            txtSet(kFirstPosition + i).Text = QString::number(q.value(2 + i).toDouble());
        txtSet(kPrefix).Text = q.text(10);
        Frame1.Enabled = true;
        FrameMSF.Visible = false;
        cmd(0).Set(Command::Save);
    }
}

bool FrmSetup::Cheque_Save()
{
    const bool mayCreate = Permits(Right::Save);
    const bool mayModify = Permits(Right::Update);
    if (!mayCreate && !mayModify) {
        m_app.ui.Message(QStringLiteral("No Permission to SAVE."), Ui::Icon::Critical, kDenied);
        return false;
    }
    FieldBox& book = txtSet(1);
    if (book.Text.isEmpty()) {
        m_app.ui.Message(QStringLiteral("Cheque book Name cannot be Blank."), Ui::Icon::Information);
        book.SetFocus();
        return false;
    }
    QVariantList positions;
    for (int i = 0; i < 8; ++i) {
        FieldBox& box = txtSet(kFirstPosition + i);
        const QString side = i % 2 == 0 ? QStringLiteral(" Left Value.") : QStringLiteral(" Top Value.");
        bool number = false;
        const double value = box.Text.trimmed().toDouble(&number);
        if (box.Text.isEmpty() || !number) {
            m_app.ui.Message((box.Text.isEmpty() ? QStringLiteral("Please Fill ") : QStringLiteral("Invalid "))
                             + kRows[i / 2] + side);
            box.SetFocus();
            return false;
        }
        positions << value;
    }
    const QString mode = Frame1.Caption;
    if (mode != u"Create" && mode != u"Edit")
        return false;
    // The right checked again now, not as the window was opened.
    if (mode == u"Create" && !CheckRight(Right::Save, QStringLiteral("No Permission to CREATE."), kDenied))
        return false;
    if (mode == u"Edit" && !CheckRight(Right::Update, QStringLiteral("No Permission to Modify."), kDenied))
        return false;
    const QString name = book.Text.trimmed();
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        const qint32 account = Modulemetro::GetIDByText(m_app.session, QStringLiteral("Acct_Name"), name,
                                                        QStringLiteral("Accounts"));
        const qint32 key = txtSet(0).Tag.toInt();
        if (mode == u"Create") {
            const bool taken = account != 0
                ? db.exists(QStringLiteral("SELECT 1 FROM Cheque WHERE F1L = ?"), {account})
                : db.exists(QStringLiteral("SELECT 1 FROM Cheque WHERE chqName = ?"), {book.Text});
            if (taken) {
                m_app.ui.Message(QStringLiteral("Cheque Book ") + book.Text + QStringLiteral(" Already Exist."),
                                 Ui::Icon::Information);
                book.SetFocus();
                return false;
            }
        } else {
            if (db.exists(QStringLiteral("SELECT 1 FROM Cheque WHERE chqName = ? AND ChequeID <> ?"), {book.Text, key})) {
                m_app.ui.Message(QStringLiteral("Duplicate Cheque Margin Name."), Ui::Icon::Information);
                book.SetFocus();
                return false;
            }
            if (!db.exists(QStringLiteral("SELECT 1 FROM Cheque WHERE ChequeID = ?"), {key})) {
                m_app.ui.Message(QStringLiteral("cannot Save."), Ui::Icon::Critical);
                return false;
            }
        }
        QStringList columns{QStringLiteral("chqName")};
        for (const char* c : kColumns)
            columns << QString::fromLatin1(c);
        columns << QStringLiteral("F1L") << QStringLiteral("Prefix");
        QVariantList values{name.left(30)};
        values << positions << account << txtSet(kPrefix).Text;
        if (mode == u"Create") {
            db.exec(QStringLiteral("INSERT INTO Cheque (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')',
                    values);
        } else {
            db.exec(QStringLiteral("UPDATE Cheque SET ") + columns.join(QStringLiteral(" = ?, "))
                        + QStringLiteral(" = ? WHERE ChequeID = ?"),
                    values << key);
        }
        work.commit();
    } catch (const std::exception& e) {
        return minorSaveFailed(e);
    }
    m_app.session.DataUpdated = true;
    if (mode == u"Create") {
        minorClearFields();
        book.SetFocus();
    }
    return true;
}
