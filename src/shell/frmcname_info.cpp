// The company information panel and the company's printed particulars in the scratch file.
#include "shell/frmcname.h"

#include "common/GSTStates.h"
#include "common/LocalConnection.h"
#include "core/App.h"
#include "platform/DbTransaction.h"
#include "shell/CommandTarget.h"

namespace {

QString dmy(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void frmcname::CInfo_Refresh()
{
    Session& s = m_app.session;
    try {
        DbQuery q = s.CompanyConnection.query(
            QStringLiteral("SELECT CName, Address, TIN, CST, ECC, CF1, CF2, CF3, CF4, CF5, CF6, CF7, CF8, CF9, CF10, "
                           "CIN, GSTIN, StateCode, PIN, String, EMail FROM CInfo"));
        if (!q.next())
            throw DbError(QStringLiteral("-1"), QStringLiteral("The company's particulars (CInfo) are missing."));

        lblInfoVal[0].Caption = dmy(s.RepDateFrom) + QStringLiteral(" to ") + dmy(s.RepDateTo);
        lblInfoVal[1].Caption = dmy(s.WorkingDate);
        lblInfoVal[2].Caption = dmy(s.LastEntryDate);
        if (s.RepDateFrom != s.FYFrom || s.RepDateTo != s.LastEntryDate) {
            if (auto* report = dynamic_cast<CommandTarget*>(m_app.forms.find(QStringLiteral("frmBookAcct")))) {
                report->setControlValue(QStringLiteral("dfDate"), QStringLiteral("Value"), s.RepDateFrom);
                report->setControlValue(QStringLiteral("dtDate"), QStringLiteral("Value"), s.RepDateTo);
            }
        }
        s.MsgAccount.clear();

        // The printed particulars: the company's own, with the GST particulars in place of the
        // older ones when GST is on. Everything is worked out before the row is written, so
        // a failure leaves the row as it was.
        QVariantList values;
        for (int column = 0; column < 15; ++column)
            values << q.text(column);
        QString gstin;
        int stateCode = 0;
        if (s.UseGST) {
            values[2] = q.text(15);  // TIN: the CIN
            gstin = q.text(16);
            if (gstin.size() >= 15)
                values[5] = gstin.mid(2, 10);  // CF1: the PAN inside the GSTIN
            bool numeric = false;
            stateCode = q.text(17).trimmed().toInt(&numeric);
            bool known = false;
            const QString state = Modulemetro::GSTStateName(stateCode, &known);
            if (!numeric && !q.text(17).trimmed().isEmpty())
                known = false;
            if (!known)
                throw DbError(QStringLiteral("9"), QStringLiteral("Subscript out of range: GST state code %1.").arg(q.text(17)));
            values[12] = state;  // CF8
            const QString pin = q.text(18);
            QString address = values[1].toString();
            if (!address.contains(pin, Qt::CaseInsensitive)) {
                if (!address.contains(state, Qt::CaseInsensitive))
                    m_app.ui.Message(QStringLiteral("Incomplete Address!"), Ui::Icon::Information);
                else
                    values[1] = address.replace(state, state + u'-' + pin, Qt::CaseSensitive);
            }
        }

        const Db& local = Modulemetro::EnsureLocalConnection(s);
        DbTransaction t(local);
        const QString columns = QStringLiteral("cName = ?, Address = ?, TIN = ?, CST = ?, ECC = ?, CF1 = ?, CF2 = ?, CF3 = ?, "
                                               "CF4 = ?, CF5 = ?, CF6 = ?, CF7 = ?, CF8 = ?, CF9 = ?, CF10 = ?, CString = ?, EMail = ?");
        QVariantList params = values;
        params << q.text(19) << q.text(20);
        if (!local.exists(QStringLiteral("SELECT 1 FROM Company")))
            local.exec(QStringLiteral("INSERT INTO Company (HID) VALUES (1)"));
        local.exec(QStringLiteral("UPDATE Company SET ") + columns, params);
        if (s.UseGST)
            local.exec(QStringLiteral("UPDATE Company SET GSTIN = ?, SCode = ?"), {gstin, stateCode});
        t.commit();

        const QString cst = q.text(3);
        const qsizetype comma = cst.indexOf(u',');
        s.MsgAccount = comma >= 0 ? cst.left(comma) : cst;
        s.SmsEntityID = comma >= 0 ? cst.mid(comma + 1) : QString();
    } catch (const DbError& e) {
        m_app.ui.Message(e.text());
    }
    emit changed();
}
