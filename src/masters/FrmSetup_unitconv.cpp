// The unit conversion page: a main unit, a factor and an auxiliary unit (one main unit is
// worth `factor` auxiliary units). The units are Reference rows of the kind "Unit".
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/DbTransaction.h"

void FrmSetup::UnitConversion_Init(const QString& mode)
{
    minorPageBegin(mode, QStringLiteral("Unit Conversion"), 0.4);
    minorField(1, QStringLiteral("Main Unit*:"));
    minorField(2, QStringLiteral("Conversion Factor* :"), int(txtSet(0).Width * 0.4));
    minorField(3, QStringLiteral("Auxiliary Unit*:"));
    ClassPop pop(m_app);
    for (int list : {0, 1}) {
        const int field = list == 0 ? 1 : 3;
        ListBox& units = lst(list);
        pop.PopReference(units, QStringLiteral("Unit"), 0, false);
        units.Tag = QString::number(field);
        lbl(field).Tag = QString::number(list);
        const FieldBox& f = txtSet(field);
        units.Move(f.Left + 150, f.Top + f.Height, f.Width, f.Height * 3);
        units.ZOrder();
        units.Visible = false;
    }
    MSFList.grid.setTag(QString());
    minorPageEnd(1000);
}

void FrmSetup::UnitConversion_Display(qint32 lUCID, const QString& stRef, bool bEdit)
{
    FieldOrder = {0};
    const Db& db = m_app.session.CompanyConnection;
    if (lUCID == 0 && stRef.trimmed() == u"All") {
        InitListFrame(Caption(), false, QString());
        Grid& g = MSFList.grid;
        g.setTag(QStringLiteral("All"));
        g.setRows(2);
        g.setCols(4);
        const double unit = MSFList.Width / 17.0;
        const double widths[] = {1.2, 6, 3, 6};
        const char* headings[] = {"S.No.", "Main Unit", "Conversion Factor", "Auxiliary Unit"};
        for (int c = 0; c < 4; ++c) {
            g.setColWidth(c, int(unit * widths[c]));
            g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        }
        // The unit names come with the rows: one statement for the whole list.
        DbQuery q = db.query(QStringLiteral("SELECT U.UCID, M.Particular, U.CF, A.Particular FROM Units U "
                                            "LEFT JOIN Reference M ON M.Ref_ID = U.MainUnit "
                                            "LEFT JOIN Reference A ON A.Ref_ID = U.AUnit ORDER BY U.MainUnit"));
        int number = 0;
        while (q.next()) {
            const int row = g.Rows() - 1;
            g.AddItem(QString(), row);
            g.setTextMatrix(row, 0, QString::number(++number));
            g.setTextMatrix(row, 1, q.text(1));
            g.setTextMatrix(row, 2, QString::number(q.value(2).toDouble()));
            g.setTextMatrix(row, 3, q.text(3));
            g.setRowData(row, q.value(0).toInt());
        }
        ListofAll_Finish();
    } else if (lUCID != 0) {
        FrameList.Visible = false;
        DbQuery q = db.query(QStringLiteral("SELECT U.UCID, U.MainUnit, M.Particular, U.CF, U.AUnit, A.Particular "
                                            "FROM Units U LEFT JOIN Reference M ON M.Ref_ID = U.MainUnit "
                                            "LEFT JOIN Reference A ON A.Ref_ID = U.AUnit WHERE U.UCID = ?"),
                             {lUCID});
        if (!q.next())
            return;
        UnitConversion_Init(QStringLiteral("Edit"));
        txtSet(0).Tag = q.text(0);
        txtSet(1).Tag = q.text(1);
        txtSet(1).Text = q.text(2);
        txtSet(2).Text = QString::number(q.value(3).toDouble());
        txtSet(3).Tag = q.text(4);
        txtSet(3).Text = q.text(5);
        minorShowRecord(bEdit);
    }
}

bool FrmSetup::UnitConversion_Save()
{
    FieldBox& main = txtSet(1);
    FieldBox& factorBox = txtSet(2);
    FieldBox& aux = txtSet(3);
    const auto refuse = [&](const QString& text, Ui::Icon icon, FieldBox& focus) {
        m_app.ui.Message(text, icon);
        focus.SetFocus();
        return false;
    };
    const qint32 mainUnit = main.Tag.toInt();
    const qint32 auxUnit = aux.Tag.toInt();
    if (mainUnit == 0 || main.Text.isEmpty())
        return refuse(QStringLiteral("Please Select MainUnit."), Ui::Icon::None, main);
    if (factorBox.Text.isEmpty())
        return refuse(QStringLiteral("Conversion Factor cannot be blank."), Ui::Icon::Information, factorBox);
    const double factor = Modulemetro::Val(factorBox.Text);
    if (factor == 0)
        return refuse(QStringLiteral("Invalid Conversion Factor."), Ui::Icon::None, factorBox);
    if (auxUnit == 0 || aux.Text.isEmpty())
        return refuse(QStringLiteral("Please Select Auxiliary Unit."), Ui::Icon::None, aux);
    if (main.Text == aux.Text)
        return refuse(QStringLiteral("Main Unit and Auxiliary Unit are same."), Ui::Icon::Information, aux);
    const QString mode = Frame1.Caption;
    if (mode != u"Create" && mode != u"Edit")
        return false;
    if (!minorSaveAllowed(mode))
        return false;
    const QString duplicate = QStringLiteral("Unit Converion \"") + main.Text + QStringLiteral(" To ") + aux.Text
        + QStringLiteral("\" Already Exist.");
    const QString uid = QString::number(mainUnit) + QString::number(auxUnit);
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        if (mode == u"Create") {
            if (db.exists(QStringLiteral("SELECT 1 FROM Units WHERE MainUnit = ? AND AUnit = ?"), {mainUnit, auxUnit}))
                return refuse(duplicate, Ui::Icon::Information, main);
            db.exec(QStringLiteral("INSERT INTO Units (MainUnit, CF, AUnit, UID) VALUES (?, ?, ?, ?)"),
                    {mainUnit, factor, auxUnit, uid});
        } else {
            const qint32 key = txtSet(0).Tag.toInt();
            if (db.exists(QStringLiteral("SELECT 1 FROM Units WHERE MainUnit = ? AND AUnit = ? AND UCID <> ?"),
                          {mainUnit, auxUnit, key}))
                return refuse(duplicate, Ui::Icon::Information, main);
            if (!db.exists(QStringLiteral("SELECT 1 FROM Units WHERE UCID = ?"), {key}))
                return refuse(QStringLiteral("cannot Save."), Ui::Icon::Information, main);
            db.exec(QStringLiteral("UPDATE Units SET MainUnit = ?, CF = ?, AUnit = ?, UID = ? WHERE UCID = ?"),
                    {mainUnit, factor, auxUnit, uid, key});
        }
        work.commit();
    } catch (const std::exception& e) {
        return minorSaveFailed(e);
    }
    m_app.session.DataUpdated = true;
    if (mode == u"Create") {
        minorClearFields();
        main.SetFocus();
    }
    return true;
}
