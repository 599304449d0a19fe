// Taking the highlighted entry of a look-up list into the field it serves, with the rules
// some master pages add to the pick.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/Db.h"
#include "platform/KeyCodes.h"

void FrmSetup::Lst_DblClick(int& index)
{
    guarded([&] {
        ListBox& list = lst(index);
        if (!list.HasChoice())
            return;
        const Db& db = m_app.session.CompanyConnection;
        const int k = list.Tag.toInt();
        const qint32 key = list.Data();
        const QString text = list.Text();
        if (Tag == u"AddressBook") {
            if (index == 0) {
                if (db.exists(QStringLiteral("SELECT 1 FROM AddressBook WHERE AddID = ?"), {key}))
                    routine(AddBook_Disp, key);
            } else if (txtSet2(k).Locked) {
                m_app.ui.Beep();
            } else {
                txtSet2(k).Text = text;
                txtSet2(k).Tag = QString::number(key);
                txtSet2(k + 1).SetFocus();
            }
            list.Visible = false;
            return;
        }
        FieldBox& field = txtSet(k);
        if (field.Locked) {
            m_app.ui.Beep();
            list.Visible = false;
            return;
        }
        bool done = false;
        pickRules(index, k, db, done);
        if (!done) {
            field.Text = text;
            field.Tag = QString::number(key);
            list.Visible = false;
            int next = k;
            FocusNextField(next, false);
        }
        list.Visible = false;
    });
}

void FrmSetup::Lst_KeyDown(int index, int& keyCode, int shift)
{
    (void)shift;
    if (keyCode == KeyCodes::vbKeyReturn) {
        keyCode = 0;
        int j = index;
        Lst_DblClick(j);
    } else if (keyCode == KeyCodes::vbKeyEscape) {
        keyCode = 0;
        lst(index).Visible = false;
        emit changed();
    }
}

void FrmSetup::pickRules(int list, int field, const Db& db, bool& done)
{
    ListBox& entries = lst(list);
    const qint32 key = entries.Data();
    const QString text = entries.Text();
    const QString caption = field < int(Lbl.size()) ? Lbl[size_t(field)].Caption : QString();
    if (Tag == u"LedgerAccounts") {
        done = accountRules(list, field, db);
        return;
    }
    if (Tag == u"StockItems") {
        const QString name = FieldLinks.value(field);
        if (name != u"GrID" && name != u"CatID" && name != u"SalAcct")
            return;
        if (RecordKey != 0 || AutoCodeFormula.isEmpty() || !AutoCodeOn || iBarcodeField <= 0)
            return;
        // The ids the fields hold now, the one being picked included: the barcode is made
        // from what the user sees chosen, not from the field's previous key.
        qint32 group = 0, category = 0, account = 0;
        for (int i = 3; i < FieldLinks.size(); ++i) {
            const qint32 id = i == field ? key : qint32(Modulemetro::Val(txtSet(i).Tag));
            if (FieldLinks[i] == u"GrID")
                group = id;
            else if (FieldLinks[i] == u"CatID")
                category = id;
            else if (FieldLinks[i] == u"SalAcct")
                account = id;
        }
        txtSet(iBarcodeField).Text = GetAutoItemCode(db, AutoCodeFormula, group, category, account);
        return;
    }
    if (Tag == u"BOM") {
        if (caption.contains(u"Category", Qt::CaseInsensitive)) {
            if (lstMSF.empty())
                lstMSF.emplace_back(QStringLiteral("lstMSF(0)"), this);
            ClassPop(m_app).PopItems(lstMSF.front(), 0, m_app.session.PopItemsByCode, key, 0, QString());
        } else if (caption == u"Item:") {
            if (FramePic.Visible) {
                FramePic.Tag.clear();
                if (ShowItemPicture)
                    ShowItemPicture(qMax(0, key));
            }
            if (AutoCodeOn)
                txtSet(1).Text = text;
        }
        return;
    }
    if (Tag == u"BillSundry") {
        if (field == 3) {
            const QString on = txtSet(3).Text;
            const bool second = on == u"Previous Amount" || on == u"Other";
            txtSet(4).Visible = second;
            txtSet(4).Enabled = second;
        } else if (field == 1) {
            FieldBox& side = txtSet(8);
            switch (key) {
            case 157: case 158: case 175: case 176:
                side.Text = QStringLiteral("Subtract");
                side.Enabled = false;
                break;
            case 103:
                side.Text = QStringLiteral("None");
                side.Enabled = false;
                for (int posting : {5, 6}) {
                    txtSet(posting).Tag = QStringLiteral("0");
                    txtSet(posting).Text.clear();
                }
                break;
            case 199:
                side.Enabled = true;
                break;
            default:
                side.Text = QStringLiteral("Add");
                side.Enabled = false;
            }
        }
        return;
    }
    if (Tag != u"Reference")
        return;
    if (RefKind == u"TASK") {
        if (list == 0) {
            txtSet(1).Text = QString::number(key);
        } else if (list == 1) {
            FieldBox& users = txtSet(field - 1);
            if (!users.Text.trimmed().isEmpty())
                users.Text += u',';
            users.Text += QString::number(key);
        }
    } else if (RefKind == u"Unit") {
        if (caption.trimmed() == u"GST UQC:")
            txtSet(field - 1).Text = text.left(3);
    } else if (RefKind == u"Stock Groups" || RefKind == u"Stock Category") {
        const QString token = RefKind == u"Stock Groups" ? QStringLiteral("GrID") : QStringLiteral("CatID");
        if (Frame1.Caption == u"Create" && AutoCodeFormula.contains(token, Qt::CaseInsensitive))
            txtSet(3).Text = routine(GetNextRefCode, db, RefKind, key);
    }
}
