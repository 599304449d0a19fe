// The values page of an owner's additional fields: FLink, FF1 and FF2 of each field in one
// box, joined by ";". Each box writes back to its own field (by FCode), and only when the
// text was changed, so that a page saved as it was shown stores nothing new.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/CompanySession.h"
#include "masters/ConfigurationRights.h"
#include "platform/DbTransaction.h"

namespace {

constexpr int kFieldHeight = 285;

// FLink;FF1;FF2 as the box shows them. A lone FF1 keeps a closing ";", which tells it from a
// lone FF2 when the text is read back.
QString joined(const QString& link, const QString& ff1, const QString& ff2)
{
    QString text = link;
    if (!ff1.isEmpty())
        text += u';' + ff1;
    if (!ff2.isEmpty())
        text += u';' + ff2;
    else if (!ff1.isEmpty())
        text += u';';
    return text;
}

struct FieldValues {
    QString link;
    QString ff1;
    QString ff2;
};

// An empty part is stored as an empty text, never as NULL.
QString stored(const QString& part) { return part.isNull() ? QStringLiteral("") : part; }

FieldValues split(const QString& text)
{
    const qsizetype first = text.indexOf(u';');
    if (first < 0)
        return {text.trimmed(), {}, {}};
    const QString rest = text.mid(first + 1);
    const qsizetype second = rest.indexOf(u';');
    if (second < 0)
        return {text.left(first).trimmed(), {}, rest};
    return {text.left(first).trimmed(), rest.left(second).trimmed(), rest.mid(second + 1).trimmed()};
}

} // namespace

void FrmSetup::AdditionalInfoValueInit(const QString& caption, qint16 menuIndex)
{
    const qint32 defCode = menuIndex >= 0 && menuIndex < qint16(cmdMenu.size()) ? cmdMenu[size_t(menuIndex)].Code : 0;
    Page = PageKind::AdditionalInfo;
    Chk.clear();
    Lbl.clear();
    TxtSet.clear();
    TxtSet2.clear();
    Line1.clear();
    Frame1.Caption = caption;
    const MainArea area = MainWindowArea();
    Frame1.Move(0, 0, int(area.width * 0.45), int(area.height * 0.52));
    Width = Frame1.Width + 100;
    Height = Frame1.Height + 350;
    Frame1.Visible = true;
    FrameSelect.Visible = false;
    Left = (area.width - Width) / 2;
    Top = (area.height - Height) / 4;
    SubFrameButton& button = cmdF(0);
    button.Purpose = SubFrame::FieldList;
    button.FieldList = defCode;
    button.Set(Command::Save);
    AdditionalInfoValueFill(qint16(defCode));
    txtSet(0).SetFocus();
    emit changed();
}

void FrmSetup::AdditionalInfoValueFill(qint16 defCode)
{
    Label& first = lbl(0);
    first.Move(100, 250, 1000, kFieldHeight);
    first.Caption = QStringLiteral("AdditionalInfoValue");
    first.Visible = true;
    first.Tag.clear();
    FieldBox& box0 = txtSet(0);
    box0.Move(first.Left + first.Width + 60, first.Top, Frame1.Width / 2, kFieldHeight);
    box0.Text.clear();
    box0.Locked = false;
    box0.Enabled = box0.Visible = true;
    SubFrameButton& button = cmdF(0);
    button.Move((Frame1.Width - 1215) / 2, Frame1.Height - 2 * 315, 1215, 315);
    button.Visible = true;
    AddInfoValueRows.clear();

    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT FCode, FCaption, FLink, FF1, FF2 FROM AddFields WHERE DefCode = ? ORDER BY SNo, FCode"),
        {defCode});
    int k = 0;
    while (q.next()) {
        Label& l = lbl(k);
        FieldBox& f = txtSet(k);
        if (k > 0) {
            const Label& before = Lbl[size_t(k - 1)];
            l.Move(before.Left, before.Top + before.Height + 120, before.Width, kFieldHeight);
            f.Move(box0.Left, l.Top, box0.Width, kFieldHeight);
        }
        l.Caption = q.text(1);
        f.Text = joined(q.text(2), q.text(3), q.text(4));
        f.Locked = false;
        l.Visible = f.Visible = f.Enabled = true;
        AddInfoValueRows << AddInfoValueRow{q.value(0).toInt(), f.Text};
        ++k;
    }
}

bool FrmSetup::AdditionalInfoValueSave(qint32 lDefCode)
{
    if (!ConfigurationRights::MayStore(m_app, ConfigurationRights::kConfigureMenu))
        return false;
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        for (qsizetype k = 0; k < AddInfoValueRows.size() && k < qsizetype(TxtSet.size()); ++k) {
            const AddInfoValueRow& row = AddInfoValueRows[k];
            const QString& text = TxtSet[size_t(k)].Text;
            if (text == row.shown)
                continue;
            const FieldValues v = split(text);
            db.reusedQuery(QStringLiteral("UPDATE AddFields SET FLink = ?, FF1 = ?, FF2 = ? WHERE FCode = ? AND DefCode = ?"),
                           {stored(v.link), stored(v.ff1), stored(v.ff2), row.fCode, lDefCode});
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::Critical);
        return false;
    }
    m_app.session.DataUpdated = true;
    Modulemetro::LoadCompanySession(m_app);
    return true;
}
