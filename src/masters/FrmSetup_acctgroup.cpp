// The account group page: the group's name and the group it lies under; everything else about
// a group follows from its parent when it is saved. Moving a group brings its branch along and
// never puts a group under itself or one of its own sub-groups.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "core/App.h"
#include "masters/AccountGroupTree.h"
#include "platform/DbTransaction.h"

namespace {

const QString kTitle = QStringLiteral("Account Groups");

} // namespace

void FrmSetup::AcctGroup_Init(const QString& sRepName)
{
    minorPageBegin(sRepName, kTitle, 0.4);
    setCaption(kTitle);
    txtSet(0).Move(int(Frame1.Width * 0.28), txtSet(0).Top, Frame1.Width / 2, txtSet(0).Height);
    minorField(1, QStringLiteral("Group Name *:"));
    minorField(2, QStringLiteral("Under *:"));
    lbl(2).Tag = QStringLiteral("0");
    ListBox& under = lst(0);
    under.Tag = QStringLiteral("2");
    under.Sorted = false;
    ClassPop(m_app).PopGroups(under, 0);
    const FieldBox& field = txtSet(2);
    under.Move(field.Left + 150, field.Top + field.Height, field.Width, int(field.Height * 2.5));
    under.ZOrder();
    under.Visible = false;
    CMSF[0].grid.setTag(QString());
    minorPageEnd(300);
}

void FrmSetup::AcctGroup_Display(qint32 lGrID, const QString& stgrName, bool bEdit)
{
    FieldOrder = {0};
    setCaption(kTitle);
    const Db& db = m_app.session.CompanyConnection;
    if (lGrID == 0 && stgrName.trimmed() == u"All") {
        // The parent's name comes with the group; a group whose parent row is missing is left
        // out, its number used up.
        DbQuery q = db.query(QStringLiteral("SELECT G.GrCode, G.Gr_Name, P.Gr_Name FROM AcctGroup G "
                                            "LEFT JOIN AcctGroup P ON P.GrCode = G.Act_Father "
                                            "WHERE G.Acct_type <> 0 ORDER BY G.Gr_Name"));
        if (!q.next())
            return;
        InitListFrame(QStringLiteral("Accounts group"), false, QString());
        Grid& g = MSFList.grid;
        g.setTag(QStringLiteral("All"));
        g.setRows(2);
        g.setCols(3);
        const double unit = MSFList.Width / 12.0;
        g.setColWidth(0, int(unit));
        g.setColWidth(1, int(unit * 6));
        g.setColWidth(2, int(unit * 4.5));
        g.setTextMatrix(0, 0, QStringLiteral("S.No."));
        g.setTextMatrix(0, 1, QStringLiteral("Group Name"));
        g.setTextMatrix(0, 2, QStringLiteral("Under"));
        int number = 0;
        do {
            ++number;
            if (q.isNull(2))
                continue;
            const int row = g.Rows() - 1;
            g.AddItem(QString(), row);
            g.setTextMatrix(row, 0, QString::number(number));
            g.setTextMatrix(row, 1, q.text(1));
            g.setTextMatrix(row, 2, q.text(2));
            g.setRowData(row, q.value(0).toInt());
        } while (q.next());
        ListofAll_Finish();
        if (cmd(0).Tag != u"Return")
            MSFList.SetFocus();
    } else if (lGrID != 0) {
        AccountGroupTree tree(db);
        const auto group = tree.read(lGrID);
        if (!group)
            return;
        AcctGroup_Init(QStringLiteral("Edit"));
        // A top group has no parent row: the page stays empty and the group cannot be changed here.
        const auto parent = tree.read(group->actFather);
        if (!parent)
            return;
        txtSet(0).Tag = QString::number(lGrID);
        txtSet(1).Text = group->name;
        txtSet(2).Text = parent->name;
        txtSet(2).Tag = QString::number(parent->code);
        txtSet(1).SetFocus();
        minorShowRecord(bEdit);
        UnloadCmdAbove(0);
    } else {
        return;
    }
    if (Tag.isEmpty())
        Tag = QStringLiteral("AccountsGroup");
}

bool FrmSetup::AcctGroup_Save()
{
    const QString name = txtSet(1).Text;
    if (name.isEmpty()) {
        m_app.ui.Message(QStringLiteral("Account Group Name cannot be Left Blank."), Ui::Icon::Information);
        return false;
    }
    if (txtSet(2).Text.isEmpty()) {
        m_app.ui.Message(QStringLiteral(" Please Select 'Under' "), Ui::Icon::Information);
        return false;
    }
    const qint32 parentCode = txtSet(2).Tag.toInt();
    if (parentCode == 0) {
        m_app.ui.Message(QStringLiteral("cannot save."));
        return false;
    }
    const QString mode = Frame1.Caption;
    if (mode != u"Create" && mode != u"Edit")
        return false;
    if (!minorSaveAllowed(mode))
        return false;
    const Db& db = m_app.session.CompanyConnection;
    qint32 newCode = 0;
    try {
        DbTransaction work(db);
        AccountGroupTree tree(db);
        const auto parent = tree.read(parentCode);
        if (!parent)
            return false;
        if (mode == u"Create") {
            if (db.exists(QStringLiteral("SELECT 1 FROM AcctGroup WHERE Gr_Name = ?"), {name})) {
                work.rollback();
                m_app.ui.Message(QStringLiteral("Account Group ") + name + QStringLiteral(" Alredy Exists."),
                                 Ui::Icon::Information);
                return false;
            }
            const qint32 highest = db.scalar(QStringLiteral("SELECT COALESCE(MAX(GrCode), 0) FROM AcctGroup")).toInt();
            newCode = highest >= 1000 ? highest + 1 : 1001;
            db.exec(QStringLiteral("INSERT INTO AcctGroup (GrCode, Gr_Name, Father, Acct_type, Matrix, Act_Father) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {newCode, name, parent->father, parent->acctType, parent->matrix + 3, parent->code});
        } else {
            const auto group = tree.read(txtSet(0).Tag.toInt());
            if (!group) {
                work.rollback();
                m_app.ui.Message(QStringLiteral("cannot Save."), Ui::Icon::Information);
                return false;
            }
            // The readers walk the tree by Act_Father: a group under itself would never end.
            if (tree.isWithin(parent->code, group->code)) {
                work.rollback();
                m_app.ui.Message(QStringLiteral("A Group cannot be placed Under itself or its own Sub-Group."),
                                 Ui::Icon::Information);
                return false;
            }
            tree.move(*group, name, *parent);
        }
        work.commit();
    } catch (const std::exception& e) {
        return minorSaveFailed(e);
    }
    m_app.session.DataUpdated = true;
    if (mode == u"Create") {
        // The new group can be chosen as a parent at once.
        ListBox& under = lst(lbl(2).Tag.toInt());
        under.AddItem(name);
        under.setItemData(under.ListCount() - 1, newCode);
        minorClearFields();
    }
    return true;
}
