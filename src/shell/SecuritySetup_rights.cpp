#include "shell/SecuritySetup.h"

#include "core/App.h"
#include "platform/DbTransaction.h"
#include "platform/KeyCodes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kSave = QStringLiteral("Save");
const QString kModify = QStringLiteral("Modify");
const QString kDelete = QStringLiteral("Delete");
const QString kView = QStringLiteral("View");
const QString kPrint = QStringLiteral("Print");
const QString kEditAmount = QStringLiteral("Edit-Amount");

// One of the user's rights rows with its menu entry, as the tree is built from them.
struct RightsRow {
    qint32 mmid = 0;
    qint32 subMid = 0;
    QString caption;
    QString type;
    QVariant defCode;
    QString save, update, del, view, print;
    bool editAmount = false;
    QVariant dsp;
    QVariant mdsp;

    bool grantsAny() const
    {
        return save == u"Y" || update == u"Y" || del == u"Y" || view == u"Y" || print == u"Y";
    }
    // The entry is hidden from the user, or from everyone.
    bool hidden() const
    {
        return (!mdsp.isNull() && mdsp.toInt() == 0) || (!dsp.isNull() && dsp.toInt() == 0);
    }
};

// The built-in voucher types: their entries carry rights of their own even when the voucher
// types the operator defined hang below them.
bool isVoucherTypeEntry(qint32 mmid)
{
    return (mmid >= 11 && mmid <= 24) || (mmid >= 170 && mmid <= 176);
}

// Voucher families whose amounts the inventory voucher window lets a user change or not.
bool hasEditAmount(const QVariant& defCode)
{
    if (defCode.isNull())
        return false;
    static const QSet<int> families = {6, 7, 8, 9, 16, 17};
    return families.contains(defCode.toInt());
}

QString withoutAccessKeys(QString caption)
{
    return caption.remove(u'&');
}

class TreeBuilder {
public:
    TreeBuilder(RightsTree& tree, const QList<RightsRow>& rows) : m_tree(tree), m_rows(rows)
    {
        for (int i = 0; i < m_rows.size(); ++i)
            m_below[m_rows[i].subMid] << i;
    }

    QList<int> entriesBelow(qint32 mmid) const { return m_below.value(mmid); }

    void addRightsNode(int node, const QString& caption, qint32 mmid, bool granted)
    {
        const int right = m_tree.AddNode(node, caption + QString::number(mmid), caption);
        m_tree.setChecked(right, granted);
    }

    void addRightsNodes(int rowIndex, int node)
    {
        const RightsRow& e = m_rows[rowIndex];
        m_path.insert(e.mmid);
        const QList<int> subs = entriesBelow(e.mmid);
        if (subs.isEmpty()) {
            m_tree.setTag(node, QString::number(e.mmid));
            if (e.hidden())
                m_tree.setChecked(node, false);
            const QString type = e.type.trimmed();
            if (type == u"AV" || type == u"ORD" || type == u"IV") {
                addFive(node, e);
                if (hasEditAmount(e.defCode))
                    addRightsNode(node, kEditAmount, e.mmid, e.editAmount);
            } else if (type == u"SET") {
                addRightsNode(node, kSave, e.mmid, e.save == u"Y");
                addRightsNode(node, kModify, e.mmid, e.update == u"Y");
                addRightsNode(node, kDelete, e.mmid, e.del == u"Y");
                addRightsNode(node, kView, e.mmid, e.view == u"Y");
            } else {
                addRightsNode(node, kView, e.mmid, e.view == u"Y");
                addRightsNode(node, kPrint, e.mmid, e.print == u"Y");
            }
            m_path.remove(e.mmid);
            return;
        }
        for (int s : subs) {
            const RightsRow& sub = m_rows[s];
            // Below the first level only a caption of exactly "-" is a separator. An entry
            // that hangs below itself, however far down, is not followed round again.
            if (sub.caption == u"-" || m_path.contains(sub.mmid))
                continue;
            const QString key = QStringLiteral("A") + QString::number(sub.mmid);
            const int child = m_tree.AddNode(node, key, withoutAccessKeys(sub.caption), key);
            const bool shown = !sub.dsp.isNull() && sub.dsp.toInt() != 0;
            if (shown && sub.grantsAny()) {
                m_tree.setChecked(child, true);
                m_tree.CheckParentNodes(child, true);
            } else {
                m_tree.setChecked(child, false);
            }
            addRightsNodes(s, child);
        }
        if (isVoucherTypeEntry(e.mmid)) {
            m_tree.setTag(node, QString::number(e.mmid));
            if (e.hidden())
                m_tree.setChecked(node, false);
            addFive(node, e);
        }
        m_path.remove(e.mmid);
    }

private:
    void addFive(int node, const RightsRow& e)
    {
        addRightsNode(node, kSave, e.mmid, e.save == u"Y");
        addRightsNode(node, kModify, e.mmid, e.update == u"Y");
        addRightsNode(node, kDelete, e.mmid, e.del == u"Y");
        addRightsNode(node, kView, e.mmid, e.view == u"Y");
        addRightsNode(node, kPrint, e.mmid, e.print == u"Y");
    }

    RightsTree& m_tree;
    const QList<RightsRow>& m_rows;
    QHash<qint32, QList<int>> m_below;
    QSet<qint32> m_path;
};

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("Y") : QStringLiteral("N");
}

// The rights row of an entry that shows its rights, written from the nodes below it.
void saveEntryRights(const Db& db, const RightsTree& tree, int node, qint32 userId, qint32 mmid)
{
    QString save = QStringLiteral("N"), update = save, del = save, view = save, print = save;
    int dsp = 0;
    int editAmount = 1;
    DbQuery q = db.query(QStringLiteral("SELECT Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp, bEditAmt "
                                        "FROM USER_RIGHTS WHERE UserID = ? AND MMID = ?"),
                         {userId, mmid});
    const bool exists = q.next();
    if (exists) {
        save = q.text(0);
        update = q.text(1);
        del = q.text(2);
        view = q.text(3);
        print = q.text(4);
        dsp = q.value(5).toInt();
        editAmount = q.value(6).toInt();
    }
    bool metSave = false;
    bool metView = false;
    for (int child : tree.node(node).children) {
        const RightsTree::Node& n = tree.node(child);
        // "View" comes after "Save", "Modify" and "Delete": its own box has the last word
        // on the view right, but for a ticked "Print" after it.
        if (n.text == kSave) {
            save = yesNo(n.checked);
            if (n.checked)
                view = yesNo(true);
            metSave = true;
        } else if (n.text == kModify) {
            update = yesNo(n.checked);
            if (n.checked)
                view = yesNo(true);
        } else if (n.text == kDelete) {
            del = yesNo(n.checked);
            if (n.checked)
                view = yesNo(true);
        } else if (n.text == kView) {
            view = yesNo(n.checked);
            metView = true;
        } else if (n.text == kPrint) {
            print = yesNo(n.checked);
            if (n.checked)
                view = yesNo(true);
        } else if (n.text == kEditAmount) {
            editAmount = n.checked ? 1 : 0;
        }
    }
    if (metSave) {
        dsp = (save == u"Y" || del == u"Y" || update == u"Y" || (metView && view == u"Y")) ? 1 : 0;
    } else if (tree.node(node).checked) {
        dsp = (view == u"Y" || print == u"Y") ? 1 : 0;
        save = update = del = yesNo(false);
    }
    const QVariantList values = {save, update, del, view, print, dsp, editAmount, userId, mmid};
    if (exists)
        db.exec(QStringLiteral("UPDATE USER_RIGHTS SET Is_Save = ?, Is_Update = ?, Is_Delete = ?, Is_View = ?, "
                               "Is_Print = ?, Dsp = ?, bEditAmt = ? WHERE UserID = ? AND MMID = ?"),
                values);
    else
        db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp, "
                               "bEditAmt, UserID, MMID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                values);
}

// A cleared group takes every right away from itself and from the entries down to four
// levels below it, shown in the tree or not.
void clearGroupRights(const Db& db, const QHash<qint32, QList<qint32>>& below, qint32 userId, qint32 mmid)
{
    QList<qint32> ids = {mmid};
    QList<qint32> level = {mmid};
    for (int depth = 0; depth < 4 && !level.isEmpty(); ++depth) {
        QList<qint32> next;
        for (qint32 id : std::as_const(level))
            next << below.value(id);
        ids << next;
        level = next;
    }
    QStringList marks;
    QVariantList params = {userId};
    for (qint32 id : std::as_const(ids)) {
        marks << QStringLiteral("?");
        params << id;
    }
    db.exec(QStringLiteral("UPDATE USER_RIGHTS SET Dsp = 0, Is_Save = 'N', Is_Update = 'N', Is_Delete = 'N', "
                           "Is_View = 'N', Is_Print = 'N' WHERE UserID = ? AND MMID IN (%1)")
                .arg(marks.join(u", ")),
            params);
}

} // namespace

void SecuritySetup::cmdRights_Click()
{
    if (!CmbUserName.HasChoice())
        return;
    if (m_app.session.CurrentUserGroup < 8 && !isSuperUser()) {
        denyPermission(QStringLiteral("No permission to View the  permissions."));
        return;
    }
    InitRights(CmbUserName.Data());
}

void SecuritySetup::InitRights(qint32 userId)
{
    const Session& s = m_app.session;
    const Db& db = s.CompanyConnection;
    try {
        DbQuery user = db.query(QStringLiteral("SELECT UserName, UserGrp FROM _QelUsers WHERE UserID = ?"), {userId});
        if (!user.next())
            return;
        const QString name = user.text(0);
        const int group = user.value(1).toInt();
        BusyPointer busy(m_app.ui);
        frameTV.Caption = QStringLiteral("Permissions For the User \"") + name + u'"';
        // Anyone but the server administrator may look at his own rights, not change them.
        const bool own = name.toUpper() != u"SA" && userId == s.CurrentUserID;
        cmdSaveRights.Visible = !own;
        cmdSaveRights.Enabled = !own;
        m_rightsUser = userId;
        frameTV.Tag = QString::number(group);

        frameTV.Width = WindowWidth * 7 / 10;
        frameTV.Height = WindowHeight * 9 / 10;
        frameTV.Top = 300;
        frameTV.Left = WindowWidth - frameTV.Width - 300;
        // From there it would lie across the account frame, half of the users page showing
        // beside the tree; it covers that frame whole instead.
        if (FrameAccounts.Visible)
            frameTV.Left = std::min(frameTV.Left, FrameAccounts.Left);
        frameTV.ZOrder();
        frameTV.Visible = true;

        // Entries from the lowest level up to the user's own group.
        QList<RightsRow> rows;
        DbQuery q = db.query(QStringLiteral("SELECT MMID, SubMID, MCap, MType, DefCode, Is_Save, Is_Update, Is_Delete, "
                                            "Is_View, Is_Print, bEditAmt, Dsp, MDsp FROM get_UserRights "
                                            "WHERE UserID = ? AND iMaintain >= 2 AND iMaintain <= ? ORDER BY MMID"),
                             {userId, group});
        while (q.next()) {
            RightsRow r;
            r.mmid = q.value(0).toInt();
            r.subMid = q.value(1).toInt();
            r.caption = q.text(2);
            r.type = q.text(3);
            r.defCode = q.value(4);
            r.save = q.text(5);
            r.update = q.text(6);
            r.del = q.text(7);
            r.view = q.text(8);
            r.print = q.text(9);
            r.editAmount = q.value(10).toInt() != 0;
            r.dsp = q.value(11);
            r.mdsp = q.value(12);
            rows << r;
        }

        TV.Clear();
        const int root = TV.AddNode(-1, QString(), QStringLiteral("Modules"));
        TreeBuilder builder(TV, rows);
        for (int i : builder.entriesBelow(0)) {
            const RightsRow& r = rows[i];
            if (r.caption.trimmed() == u"-" || r.mmid == 0)
                continue;
            const QString key = QStringLiteral("A") + QString::number(r.mmid);
            const int node = TV.AddNode(root, key, withoutAccessKeys(r.caption), key);
            builder.addRightsNodes(i, node);
        }
        TV.setExpanded(root, true);
        TV.Rebuilt();
        // The frame lies over the users page and its Permission button: the keyboard goes on
        // in the tree.
        m_scope.setFocusedControl(QStringLiteral("TV"));
    } catch (const DbError& e) {
        showError(e);
    }
    emit changed();
}

void SecuritySetup::cmdSaveRights_Click()
{
    const Session& s = m_app.session;
    const qint32 userId = m_rightsUser;
    if (s.CurrentUserName.toUpper() != u"SA" && userId == s.CurrentUserID) {
        m_app.ui.Message(QStringLiteral("A User cannot change his/Her Own Permissions."), Ui::Icon::Critical);
        return;
    }
    const Db& db = s.CompanyConnection;
    try {
        // The rights of a user this one may not keep are not his to change, whatever the
        // frame showed.
        const QVariant group = db.scalar(QStringLiteral("SELECT UserGrp FROM _QelUsers WHERE UserID = ?"), {userId});
        if ((s.CurrentUserGroup < 8 && !isSuperUser()) || !group.isValid() || !mayManage(group.toInt())) {
            denyPermission(QStringLiteral("No permission to change the permissions."));
            return;
        }
        BusyPointer busy(m_app.ui);
        TV.ClearUncheckedBranches();

        QHash<qint32, QList<qint32>> below;
        DbQuery menu = db.query(QStringLiteral("SELECT MMID, SubMID FROM _MConfig ORDER BY MMID"));
        while (menu.next())
            below[menu.value(1).toInt()] << menu.value(0).toInt();

        // Every row of the tree or none.
        DbTransaction work(db);
        for (int i = 0; i < TV.count(); ++i) {
            const RightsTree::Node& n = TV.node(i);
            bool isNumber = false;
            const qint32 mmid = n.tag.toInt(&isNumber);
            if (isNumber && mmid > 0) {
                saveEntryRights(db, TV, i, userId, mmid);
                continue;
            }
            if (!n.tag.startsWith(u'A'))
                continue;
            const qint32 groupId = n.tag.mid(1).toInt(&isNumber);
            if (!isNumber || groupId <= 0)
                continue;
            if (n.checked)
                db.exec(QStringLiteral("UPDATE USER_RIGHTS SET Dsp = 1, Is_View = 'Y' WHERE UserID = ? AND MMID = ?"),
                        {userId, groupId});
            else
                clearGroupRights(db, below, userId, groupId);
        }
        work.commit();
    } catch (const DbError& e) {
        showError(e);
        emit changed();
        return;
    }
    cmdCancelRights_Click();
}

void SecuritySetup::cmdCancelRights_Click()
{
    frameTV.Visible = false;
    // Back on the users page, where the tree was asked for.
    if (FrameAccounts.Visible)
        m_scope.setFocusedControl(QStringLiteral("cmdRights"));
    emit changed();
}

bool SecuritySetup::TV_KeyDown(int keyCode, int shift)
{
    (void)shift;
    if (keyCode != KeyCodes::vbKeyEscape)
        return false;
    cmdCancelRights_Click();
    return true;
}

void SecuritySetup::TV_NodeCheck(int node, bool checked)
{
    TV.NodeCheck(node, checked);
    emit changed();
}
