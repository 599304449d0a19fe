#include "common/AccountFindOrCreate.h"

#include "common/MasterSavers.h"
#include "common/NumberLists.h"
#include "common/ReusedLookup.h"
#include "common/SourceRow.h"
#include "platform/DbTransaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSet>

#include <algorithm>

using ReusedLookup::firstRow;
using ReusedLookup::firstValue;

namespace {

const QString kTransporters = QStringLiteral("TPT");
constexpr qint32 kFirstOwnGroup = 1001;

// The detail row's columns, in the order they are written.
const QStringList kDetailTexts = {
    QStringLiteral("ClientCode"), QStringLiteral("AcctName_Mail"), QStringLiteral("Address"), QStringLiteral("State"),
    QStringLiteral("PIN"), QStringLiteral("Place"), QStringLiteral("Range"), QStringLiteral("PAN"), QStringLiteral("TIN"),
    QStringLiteral("CSTNo"), QStringLiteral("ExciseNo")};
const QStringList kContactTexts = {QStringLiteral("ContactP"), QStringLiteral("TelePhone"), QStringLiteral("Fax"),
                                   QStringLiteral("E_Mail"), QStringLiteral("Remark")};

QString detailInsert()
{
    QStringList columns{QStringLiteral("Acct_Code")};
    columns << kDetailTexts << QStringLiteral("ShipAcCode") << kContactTexts;
    for (int i = 1; i <= 13; ++i)
        columns << QStringLiteral("ADF%1").arg(i);
    columns << QStringLiteral("GSTIN") << QStringLiteral("StateCode") << QStringLiteral("AcctType")
            << QStringLiteral("EGSTIN") << QStringLiteral("Transporter") << QStringLiteral("Distance")
            << QStringLiteral("BankAcNo") << QStringLiteral("BankName") << QStringLiteral("IFSC") << QStringLiteral("UName")
            << QStringLiteral("Upwd") << QStringLiteral("sRMN") << QStringLiteral("iStatus");
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO AccountsDetail (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")),
                                                                               marks.join(QStringLiteral(", ")));
}

// One call's work: the account made with its group, references and details.
class AccountImport final {
public:
    AccountImport(Ui& ui, const Db& target, const Db& source) : m_ui(ui), m_target(target), m_source(source) {}

    qint32 accountNamed(const QVariant& name) const
    {
        return firstValue(m_target, QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ? ORDER BY Acct_Code"),
                          {name})
            .toInt();
    }
    qint32 makeAccount(const QSqlRecord& sourceAccount);

private:
    struct GroupChoice {
        qint32 code = 0;
        qint32 acType = 0;
    };
    GroupChoice groupOf(const SourceRow& account);
    qint32 targetGroup(const QSqlRecord& sourceGroup, bool& keptCode);
    qint32 newGroup(const QSqlRecord& sourceGroup, bool& keptCode);
    std::optional<QSqlRecord> groupInSource(qint32 code) const
    {
        return firstRow(m_source, QStringLiteral("SELECT * FROM AcctGroup WHERE GrCode = ?"), {code});
    }
    std::optional<QSqlRecord> groupInTarget(qint32 code) const
    {
        return firstRow(m_target, QStringLiteral("SELECT Father, Matrix FROM AcctGroup WHERE GrCode = ?"), {code});
    }
    void copyDetails(qint32 sourceCode, qint32 newCode, const QString& name);
    QString transporters(const QString& sourceList, const QString& name);

    Ui& m_ui;
    Db m_target;
    Db m_source;
    QSet<qint32> m_making;  // source groups being made, up their parents' line
};

qint32 AccountImport::makeAccount(const QSqlRecord& sourceAccount)
{
    const SourceRow source(sourceAccount);
    const QString name = source.text(QStringLiteral("Acct_Name"));
    const GroupChoice group = groupOf(source);

    up_SaveMasterAccountsParams p;
    p.Acct_Name = name;
    p.GrCode = group.code;
    p.AcType = group.acType;
    p.Open_Bal = source.money(QStringLiteral("Open_Bal"));
    p.BillbyBill = source.flag(QStringLiteral("BillbyBill"));
    p.CrDays = qint16(source.number(QStringLiteral("crDays")));
    p.CostCenter = source.text(QStringLiteral("CostCenter"));
    p.Budget = source.money(QStringLiteral("Budget"));
    p.Interest = source.flag(QStringLiteral("Interest"));
    p.curID = source.number(QStringLiteral("CurID"));  // currencies are not translated
    p.Optional = source.flag(QStringLiteral("Optional"));
    p.HSN = source.number(QStringLiteral("HSN"));
    p.ITCType = source.number(QStringLiteral("ITCType"));
    p.bTCS = source.flag(QStringLiteral("bTCS"));
    // The agent is the target's account of the agent's name; an agent is never made here.
    if (const qint32 agent = source.number(QStringLiteral("AgID")); agent != 0) {
        const QVariant agentName =
            firstValue(m_source, QStringLiteral("SELECT Acct_Name FROM Accounts WHERE Acct_Code = ?"), {agent});
        p.AgID = agentName.isValid() ? accountNamed(agentName) : 0;
    }
    // The GST type is the target's entry of the same unique text, of whatever kind.
    if (const qint32 gstType = source.number(QStringLiteral("RefID1")); gstType != 0) {
        const QVariant uniField = firstValue(m_source, QStringLiteral("SELECT UniField FROM Reference WHERE Ref_ID = ?"), {gstType});
        p.RefID1 = uniField.isValid()
            ? firstValue(m_target, QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ? ORDER BY Ref_ID"), {uniField}).toInt()
            : 0;
    }
    bool isDuplicate = true;
    const qint32 code = Modulemetro::SaveMasterAccounts(m_target, isDuplicate, p);
    // The saver answers 0 for a name another account took meanwhile: then nothing of this
    // account is written, and the group made for it goes with the rolled-back work.
    if (code == 0)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The account %1 could not be created: an account of that name "
                                                           "exists already.").arg(name));
    copyDetails(source.number(QStringLiteral("Acct_Code")), code, name);
    return code;
}

AccountImport::GroupChoice AccountImport::groupOf(const SourceRow& account)
{
    const std::optional<QSqlRecord> group = groupInSource(account.number(QStringLiteral("GrCode")));
    if (!group)
        return {};
    bool keptCode = true;
    const qint32 code = targetGroup(*group, keptCode);
    // A group made under a new code takes its account type with it; otherwise the account
    // keeps its own.
    return {code, keptCode ? account.number(QStringLiteral("AcType")) : SourceRow(*group).number(QStringLiteral("Acct_type"))};
}

qint32 AccountImport::targetGroup(const QSqlRecord& sourceGroup, bool& keptCode)
{
    const QVariant found = firstValue(m_target, QStringLiteral("SELECT GrCode FROM AcctGroup WHERE Gr_Name = ? ORDER BY GrCode"),
                                      {SourceRow(sourceGroup).text(QStringLiteral("Gr_Name"))});
    if (found.isValid()) {
        keptCode = true;
        return found.toInt();
    }
    return newGroup(sourceGroup, keptCode);
}

qint32 AccountImport::newGroup(const QSqlRecord& sourceGroup, bool& keptCode)
{
    const SourceRow group(sourceGroup);
    const qint32 sourceCode = group.number(QStringLiteral("GrCode"));

    // The group stands under the target's group of its parent's name (made first when the
    // target lacks it too), one level below it and in its parent's class. A group without a
    // parent in the source heads a class of its own, as the top groups do.
    qint32 parent = 0;
    qint32 father = 0;
    qint32 matrix = 0;
    const qint32 sourceParent = group.number(QStringLiteral("Act_Father"));
    std::optional<QSqlRecord> parentGroup;
    if (sourceParent != 0 && sourceParent != sourceCode && !m_making.contains(sourceParent))
        parentGroup = groupInSource(sourceParent);
    if (parentGroup) {
        m_making.insert(sourceCode);
        try {
            bool parentKept = true;
            parent = targetGroup(*parentGroup, parentKept);
        } catch (...) {
            m_making.remove(sourceCode);
            throw;
        }
        m_making.remove(sourceCode);
        if (const std::optional<QSqlRecord> row = groupInTarget(parent)) {
            father = SourceRow(*row).number(QStringLiteral("Father"));
            matrix = SourceRow(*row).number(QStringLiteral("Matrix")) + 3;
        }
    }

    qint32 code = sourceCode;
    keptCode = !groupInTarget(sourceCode);
    if (!keptCode)  // the codes below 1001 are the program's own
        code = std::max(m_target.scalar(QStringLiteral("SELECT MAX(GrCode) FROM AcctGroup")).toInt() + 1, kFirstOwnGroup);
    if (!parentGroup && group.number(QStringLiteral("Father")) == sourceCode)
        father = code;
    ReusedLookup::run(m_target,
                      QStringLiteral("INSERT INTO AcctGroup (GrCode, Gr_Name, Father, Acct_type, Matrix, Act_Father) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {code, group.text(QStringLiteral("Gr_Name")), father, group.number(QStringLiteral("Acct_type")), matrix, parent});
    return code;
}

void AccountImport::copyDetails(qint32 sourceCode, qint32 newCode, const QString& name)
{
    const std::optional<QSqlRecord> row =
        firstRow(m_source, QStringLiteral("SELECT d.*, s.Acct_Name AS SName FROM AccountsDetail d "
                                          "LEFT JOIN Accounts s ON s.Acct_Code = d.ShipAcCode WHERE d.Acct_Code = ?"),
                 {sourceCode});
    if (!row)
        return;
    const SourceRow detail(*row);
    QVariantList values{newCode};
    for (const QString& column : kDetailTexts)
        values << detail.text(column);
    // The shipping account is the target's account of that name; it is never made here.
    const QString shipTo = detail.text(QStringLiteral("SName"));
    values << (shipTo.isEmpty() ? 0 : accountNamed(shipTo));
    for (const QString& column : kContactTexts)
        values << detail.text(column);
    for (int i = 1; i <= 13; ++i)
        values << detail.text(QStringLiteral("ADF%1").arg(i));
    // A detail row without a login name gets one of its own, unique as the column must be.
    QString login = detail.text(QStringLiteral("UName"));
    if (detail.isNull(QStringLiteral("UName")))
        login = QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
    values << detail.text(QStringLiteral("GSTIN")) << detail.number(QStringLiteral("StateCode"))
           << detail.number(QStringLiteral("AcctType")) << detail.text(QStringLiteral("EGSTIN"))
           << transporters(detail.text(QStringLiteral("Transporter")), name) << detail.real(QStringLiteral("Distance"))
           << detail.text(QStringLiteral("BankAcNo")) << detail.text(QStringLiteral("BankName"))
           << detail.text(QStringLiteral("IFSC")) << login << detail.text(QStringLiteral("UPwd"))
           << detail.text(QStringLiteral("sRMN")) << detail.number(QStringLiteral("iStatus"));
    ReusedLookup::run(m_target, detailInsert(), values);
}

QString AccountImport::transporters(const QString& sourceList, const QString& name)
{
    const std::optional<QList<qint32>> ids = Modulemetro::ParseIdList(sourceList);
    if (!ids)
        throw DbError(QStringLiteral("-1"),
                      QStringLiteral("The transporters \"%1\" of the account %2 are not a list of entries.").arg(sourceList, name));
    QStringList targets;
    for (const qint32 id : *ids) {
        const std::optional<QSqlRecord> row = firstRow(m_source, QStringLiteral("SELECT * FROM Reference WHERE Ref_ID = ?"), {id});
        if (!row)
            continue;  // an entry the source no longer has
        const SourceRow entry(*row);
        // Found among the target's transporters by name, whatever list the source kept it in.
        const QVariant found =
            firstValue(m_target, QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = ? AND Particular = ? ORDER BY Ref_ID"),
                       {kTransporters, entry.text(QStringLiteral("Particular"))});
        if (found.isValid()) {
            targets << QString::number(found.toInt());
            continue;
        }
        up_SaveMasterReferenceParams p;
        p.Ref = entry.text(QStringLiteral("Ref"));
        p.Particular = entry.text(QStringLiteral("Particular"));
        p.UniField = entry.text(QStringLiteral("UniField"));
        p.RF1 = entry.text(QStringLiteral("RF1"));
        p.RF2 = entry.text(QStringLiteral("RF2"));
        p.RF3 = entry.text(QStringLiteral("RF3"));
        p.RF4 = entry.text(QStringLiteral("RF4"));
        p.GroupCode = entry.number(QStringLiteral("GroupCode"));
        p.LID1 = entry.number(QStringLiteral("LID1"));
        p.SzRange = entry.text(QStringLiteral("SzRange"));
        p.wefDate = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        // A refused copy ends the account: no transporter list is saved with a 0 in it.
        const qint32 copied = Modulemetro::SaveMasterReference(m_ui, m_target, p);
        if (copied == 0)
            throw DbError(QStringLiteral("-1"), QStringLiteral("The transporter %1 of the account %2 was not copied.")
                                                    .arg(p.Particular, name));
        targets << QString::number(copied);
    }
    return targets.join(u',');
}

} // namespace

namespace Modulemetro {

qint32 GetOrCreateAccount(Ui& ui, const Db& dstCon, const Db& srcCon, const QSqlRecord& rsSrcAcct, bool bCreate)
{
    DbTransaction work(dstCon);
    AccountImport import(ui, dstCon, srcCon);
    // Found: the target's account stays as it is, whatever the source's details say.
    const qint32 found = import.accountNamed(SourceRow(rsSrcAcct).text(QStringLiteral("Acct_Name")));
    if (found != 0 || !bCreate)
        return found;
    const qint32 code = import.makeAccount(rsSrcAcct);
    work.commit();
    return code;
}

} // namespace Modulemetro
