// The feature switches page: the company's features (_Features) as check boxes in three
// blocks, the company's own words for batch, godown, packet and the further stock groups
// beside them, and their save, after which the session follows the stored switches at once.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/CompanySession.h"
#include "core/Connections.h"
#include "masters/ConfigurationRights.h"
#include "platform/DbTransaction.h"

namespace {

constexpr int kOrdersPurchase = 9;
constexpr int kOrdersSale = 10;
constexpr int kBatch = 22;
constexpr int kGodown = 24;
constexpr int kPkt = 28;
constexpr int kBarcode = 33;
constexpr int kProduction = 36;
constexpr int kMultiMRP = 42;
constexpr int kStockGroup2 = 47;
constexpr int kStockGroup3 = 48;

bool captioned(int featId)
{
    for (int id : {kOrdersPurchase, kOrdersSale, kBatch, kGodown, kPkt, kBarcode, kStockGroup2, kStockGroup3})
        if (id == featId)
            return true;
    return false;
}

// The job-work and production voucher types, which follow the production feature.
const QVariantList kProductionVouchers{23, 24, 25, 26, 27, 28, 29, 30, 40, 41, 42};

int viewLimit(int userGroup)
{
    if (userGroup > 8)
        return 64;
    if (userGroup == 5)
        return 3;
    return userGroup;
}

bool superUser(const Session& s)
{
    QString ownPassword;
    return Modulemetro::IsSuperAdmin(s, s.CurrentUserName, ownPassword);
}

struct FeatureRow {
    int featId;
    QString name;
    bool enabled;
    QString caption;
};

QList<FeatureRow> readBlock(const Db& db, const QString& where, const QVariantList& params)
{
    DbQuery q = db.query(QStringLiteral("SELECT FeatID, FeatureName, FeatEnabled, FeatCaption FROM _Features WHERE ")
                             + where + QStringLiteral(" ORDER BY FeatID"),
                         params);
    QList<FeatureRow> rows;
    while (q.next())
        rows << FeatureRow{q.value(0).toInt(), q.text(1), q.value(2).toInt() != 0, q.text(3)};
    return rows;
}

constexpr int kCheckHeight = 240;
constexpr int kFieldHeight = 285;
constexpr int kHeadingHeight = 240;

int tagOf(const CheckField& c) { return c.Tag.toInt(); }

} // namespace

void FrmSetup::Features(qint16 frameIndex)
{
    (void)frameIndex;
    Session& s = m_app.session;
    const Db& db = s.CompanyConnection;
    Tag = QStringLiteral("Features");
    Page = PageKind::Master;
    const int limit = viewLimit(s.CurrentUserGroup);
    HideAllFrames();
    Frame1.Move(0, 0, 12000, 8000);
    const int w = Frame1.Width;
    setCaption(QStringLiteral("Features"));

    const QList<FeatureRow> advanced =
        readBlock(db, QStringLiteral("iMaintain >= 6 AND iMaintain < ?"), {limit});
    const QList<FeatureRow> accounting = readBlock(db, QStringLiteral("iMaintain = ?"), {2});
    const QList<FeatureRow> inventory = readBlock(db, QStringLiteral("iMaintain = ?"), {4});

    Chk.clear();
    TxtSet.clear();
    Lbl.clear();
    Line1.clear();
    const bool super = superUser(s);
    const bool labelledUnits = db.exists(QStringLiteral("SELECT 1 FROM GodownItemsL02"));
    // Godown ledger rows are only counted where they decide the lock.
    const bool ledgerRows = !super && !s.UseBatch && s.UseMultiMRP && db.exists(QStringLiteral("SELECT 1 FROM GDLedger"));

    int index = 0;
    const auto add = [&](const FeatureRow& r, int left, int top) {
        CheckField& c = chk(index);
        FieldBox& f = txtSet(index);
        ++index;
        c.Move(left, top, 4000, kCheckHeight);
        c.Caption = r.name;
        c.Tag = QString::number(r.featId);
        c.Value = r.enabled;
        c.Visible = true;
        c.Enabled = true;
        f.Tag.clear();
        f.Visible = false;
        f.Locked = false;
        f.Enabled = true;
        if (captioned(r.featId)) {
            f.Move(left + 4000, top, 1500, kFieldHeight);
            f.Text = r.caption;
            f.Visible = r.enabled;
        }
        if (r.featId == kBarcode && (s.UseBatch || s.UseGodowns) && r.enabled && labelledUnits
            && r.caption != u"UNIQUE")
            f.Enabled = false;
        if (r.featId == kBatch && !super && s.UseMultiMRP)
            c.Enabled = false;
        if (r.featId == kMultiMRP && !super && (s.UseBatch || ledgerRows))
            c.Enabled = false;
    };

    const int firstLeft = 150;
    const int firstTop = 300;
    int top = firstTop;
    int left = firstLeft;
    int lowest = firstTop;
    for (int k = 0; k < int(advanced.size()); ++k) {
        if (k == 12) {
            left = w / 2;
            top = firstTop;
        }
        add(advanced[k], left, top);
        lowest = std::max(lowest, top);
        top += kCheckHeight + 30;
    }
    Control& line = Line1.emplace_back(QStringLiteral("Line1(0)"), this);
    line.Move(0, lowest + 335, w, 0);
    line.Visible = true;
    const int headingTop = line.Top + 45;
    Label& accountingHeading = lbl(0);
    Label& inventoryHeading = lbl(1);
    accountingHeading.Caption = QStringLiteral("Accounting");
    inventoryHeading.Caption = QStringLiteral("Inventory");
    for (Label* heading : {&accountingHeading, &inventoryHeading}) {
        const int width = 100 * int(heading->Caption.size()) + 100;
        const int half = heading == &accountingHeading ? 0 : w / 2;
        heading->Move(half + (w / 2 - width) / 3, headingTop, width, kHeadingHeight);
        heading->Visible = true;
    }
    top = headingTop + 2 * kHeadingHeight + 50;
    for (const FeatureRow& r : accounting) {
        add(r, firstLeft, top);
        top += kCheckHeight + 30;
    }
    top = headingTop + 2 * kHeadingHeight;
    for (const FeatureRow& r : inventory) {
        add(r, w / 2, top);
        top += kCheckHeight + 30;
    }

    SubFrameButton& button = cmdF(0);
    button.Purpose = SubFrame::Features;
    button.Move(int((w - 2.5 * 1215) / 2), Frame1.Height - 2 * 315, 1215, 315);
    button.Visible = true;
    button.Set(Command::Exit);
    Width = Frame1.Width + 100;
    Height = Frame1.Height + 350;
    Frame1.Caption = QStringLiteral("<F2> for Edit");
    Frame1.Visible = true;
    const MainArea area = MainWindowArea();
    Left = area.menuLeft;
    Top = area.menuTop;
    if (!Chk.empty())
        Chk.front().SetFocus();
    else
        button.SetFocus();
    emit changed();
}

void FrmSetup::FeatureChecked(int index)
{
    if (index < 0 || index >= int(Chk.size()))
        return;
    const CheckField& c = Chk[size_t(index)];
    const int featId = tagOf(c);
    const bool super = superUser(m_app.session);
    if (featId == kBatch && !super && c.Value) {
        for (size_t k = size_t(index) + 1; k < Chk.size(); ++k) {
            if (tagOf(Chk[k]) == kMultiMRP) {
                Chk[k].Enabled = false;
                break;
            }
        }
    } else if (featId == kMultiMRP && !super && c.Value) {
        for (int k = index - 1; k >= 1; --k) {
            if (tagOf(Chk[size_t(k)]) == kBatch) {
                Chk[size_t(k)].Enabled = false;
                break;
            }
        }
    }
    if (captioned(featId) && index < int(TxtSet.size())) {
        FieldBox& f = TxtSet[size_t(index)];
        f.Visible = c.Value;
        if (c.Value)
            f.SetFocus();
    }
    emit changed();
}

bool FrmSetup::Features_Save()
{
    if (!ConfigurationRights::MayStore(m_app, ConfigurationRights::kFeaturesMenu))
        return false;
    Session& s = m_app.session;
    for (size_t k = 0; k < Chk.size() && k < TxtSet.size(); ++k) {
        if (captioned(tagOf(Chk[k])) && TxtSet[k].Text.size() > 30) {
            m_app.ui.Message(QStringLiteral("A feature's word may hold at most 30 characters."), Ui::Icon::Information);
            return false;
        }
    }
    // Batch numbers in use are the stock's own: Multi MRP switched on beside them only fills
    // the rows that have none.
    bool batchesInUse = s.UseBatch;
    for (const CheckField& c : Chk)
        if (tagOf(c) == kBatch)
            batchesInUse = batchesInUse || c.Value;
    const Db& db = s.CompanyConnection;
    try {
        DbTransaction work(db);
        for (size_t k = 0; k < Chk.size(); ++k) {
            const CheckField& c = Chk[k];
            const int featId = tagOf(c);
            if (featId == 0)
                continue;
            const int v = c.Value ? 1 : 0;
            if (featId == kProduction) {
                QStringList marks;
                for (qsizetype i = 0; i < kProductionVouchers.size(); ++i)
                    marks << QStringLiteral("?");
                db.exec(QStringLiteral("UPDATE VouchDef SET bActive = ? WHERE DefCode IN (") + marks.join(u',') + u')',
                        QVariantList{v} + kProductionVouchers);
            } else if (featId == kMultiMRP && v == 1 && !s.UseMultiMRP) {
                const QString mrpText = db.dialect().isPostgreSQL()
                    ? QStringLiteral("CAST(ROUND(CAST(ABS(i.MRP) AS NUMERIC), 2) AS TEXT)")
                    : QStringLiteral("printf('%.2f', ABS(i.MRP))");
                db.exec(QStringLiteral("UPDATE GodownItems SET BatchNo = (SELECT ") + mrpText
                        + QStringLiteral(" FROM Items i WHERE i.ItemID = GodownItems.ItemID) "
                                         "WHERE EXISTS (SELECT 1 FROM Items i WHERE i.ItemID = GodownItems.ItemID)")
                        + (batchesInUse ? QStringLiteral(" AND (BatchNo IS NULL OR BatchNo = '')") : QString()));
            }
            if (captioned(featId) && k < TxtSet.size())
                db.reusedQuery(QStringLiteral("UPDATE _Features SET FeatEnabled = ?, FeatCaption = ? WHERE FeatID = ?"),
                               {v, TxtSet[k].Text, featId});
            else
                db.reusedQuery(QStringLiteral("UPDATE _Features SET FeatEnabled = ? WHERE FeatID = ?"), {v, featId});
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::Critical);
        return false;
    }
    if (Modulemetro::LoadCompanySession(m_app))
        s.DataUpdated = true;
    return true;
}
