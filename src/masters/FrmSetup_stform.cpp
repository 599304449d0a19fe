// The sales-tax form page: a form is one row of Form of the kind "F", with a name only.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/DbTransaction.h"

void FrmSetup::STForm_Init(const QString& mode)
{
    // The name keeps what the window last showed in it.
    const QString shown = TxtSet.size() > 1 ? TxtSet[1].Text : QString();
    minorPageBegin(mode, QStringLiteral("ST Forms"), 0.32);
    minorField(1, QStringLiteral("ST Form Name*:"));
    txtSet(1).Text = shown;
    CMSF[0].grid.setTag(QString());
    minorPageEnd(txtSet(1).Height * 2);
}

void FrmSetup::STForm_Display(qint32 lSTFID, const QString& strSTform, bool bEdit)
{
    const Db& db = m_app.session.CompanyConnection;
    if (lSTFID == 0 && strSTform.trimmed() == u"All") {
        DbQuery q = db.query(QStringLiteral("SELECT RF_Code, RF_Name FROM Form WHERE RF = ?"), {QStringLiteral("F")});
        if (!q.next())
            return;
        InitListFrame(Caption(), false, QString());
        Grid& g = MSFList.grid;
        g.setTag(QStringLiteral("All"));
        g.setRows(2);
        g.setCols(2);
        g.setColWidth(0, int(MSFList.Width * 1.5 / 12));
        g.setColWidth(1, int(MSFList.Width * 10.0 / 12));
        g.setTextMatrix(0, 0, QStringLiteral("S.No."));
        g.setTextMatrix(0, 1, Caption());
        int number = 0;
        do {
            const int row = g.Rows() - 1;
            g.AddItem(QString(), row);
            g.setTextMatrix(row, 0, QString::number(++number));
            g.setTextMatrix(row, 1, q.text(1));
            g.setRowData(row, q.value(0).toInt());
        } while (q.next());
        ListofAll_Finish();
    } else if (lSTFID != 0) {
        STForm_Init(QStringLiteral("Edit"));
        txtSet(0).Tag = QString::number(lSTFID);
        txtSet(1).Text = strSTform;
        txtSet(1).SetFocus();
        minorShowRecord(bEdit);
    }
}

bool FrmSetup::STForm_Save()
{
    const QString name = txtSet(1).Text;
    const auto refuse = [&](const QString& text) {
        m_app.ui.Message(text, Ui::Icon::Information);
        txtSet(1).SetFocus();
        return false;
    };
    if (name.isEmpty())
        return refuse(QStringLiteral("ST Form Name cannot be Left Blank."));
    const QString mode = Frame1.Caption;
    if (mode != u"Create" && mode != u"Edit")
        return false;
    if (!minorSaveAllowed(mode))
        return false;
    const Db& db = m_app.session.CompanyConnection;
    const QString kind = QStringLiteral("F");
    try {
        DbTransaction work(db);
        if (mode == u"Edit") {
            const qint32 key = txtSet(0).Tag.toInt();
            if (db.exists(QStringLiteral("SELECT 1 FROM Form WHERE RF = ? AND RF_Name = ? AND RF_Code <> ?"),
                          {kind, name, key}))
                return refuse(QStringLiteral("Duplicate STForm '") + name + u'\'');
            if (!db.exists(QStringLiteral("SELECT 1 FROM Form WHERE RF_Code = ?"), {key})) {
                m_app.ui.Message(QStringLiteral("cannot Save."));
                return false;
            }
            db.exec(QStringLiteral("UPDATE Form SET RF_Name = ?, RF = ? WHERE RF_Code = ?"), {name, kind, key});
        } else {
            if (db.exists(QStringLiteral("SELECT 1 FROM Form WHERE RF = ? AND RF_Name = ?"), {kind, name}))
                return refuse(QStringLiteral("ST Form '") + name + QStringLiteral("' Alredy Exists."));
            db.exec(QStringLiteral("INSERT INTO Form (RF_Name, RF) VALUES (?, ?)"), {name, kind});
        }
        work.commit();
    } catch (const std::exception& e) {
        return minorSaveFailed(e);
    }
    m_app.session.DataUpdated = true;
    if (mode == u"Create")
        minorClearFields();
    return true;
}
