// Two saves the window makes itself: a bill-sundry set, production configuration or
// raw-material category list with its lines, and the bills of material of the items whose
// article bears a bill's name.
#include "masters/FrmSetup.h"

#include "common/MasterSavers.h"
#include "core/App.h"
#include "platform/DbTransaction.h"

namespace {

// The first Reference entry of a kind with that name; 0 when none.
qint32 referenceId(const Db& db, const QString& kind, const QString& name)
{
    return db.scalar(QStringLiteral("SELECT MIN(Ref_ID) FROM Reference WHERE Ref = ? AND Particular = ?"), {kind, name})
        .toInt();
}

} // namespace

bool FrmSetup::saveConfigSet(CommandButton& pressed)
{
    Grid& grid = CMSF[0].grid;
    const QString kind = grid.Tag();
    const bool billSundries = kind == u"ConfigBillSundry";
    const bool categories = kind == u"ConfigRMCategory";
    const bool production = kind == u"ConfigProduction";
    if (billSundries || categories || production) {
        const Session& s = m_app.session;
        const Db& db = s.CompanyConnection;
        // The set and its lines go together or not at all.
        DbTransaction work(db);
        const int key = Modulemetro::SaveBSSet(db, int(grid.RowData(0)), txtSet(1).Text.trimmed(), 0,
                                               int(grid.ColData(0)));
        if (key == 0)
            return false;
        db.exec(QStringLiteral("DELETE FROM BSSetDet WHERE BSSetID = ?"), {key});
        for (int r = 1; r <= grid.Rows() - 2; ++r) {
            QStringList columns{QStringLiteral("BSSetID"), QStringLiteral("SNo")};
            QVariantList values{key, r};
            const auto add = [&](const char* column, const QVariant& value) {
                columns << QString::fromLatin1(column);
                values << value;
            };
            if (!billSundries)
                add("Particular", grid.TextMatrix(r, 1));
            if (!production)
                add("RF_Code", grid.RowData(r));
            if (production) {
                static const char* const groups[] = {"Grp1", "Grp2", "Grp3"};
                for (int k = 2; k <= 4; ++k) {
                    const QString name = grid.TextMatrix(r, k);
                    if (name.isEmpty())
                        continue;
                    if (const qint32 group = referenceId(db, QStringLiteral("Stock Groups"), name))
                        add(groups[k - 2], group);
                }
                const QString stage = grid.TextMatrix(r, grid.Cols() - 1);
                if (s.ProdStages && !stage.isEmpty())
                    if (const qint32 id = referenceId(db, QStringLiteral("-9"), stage))
                        add("Grp4", id);
            }
            const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(u',');
            db.exec(QStringLiteral("INSERT INTO BSSetDet (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), marks),
                    values);
        }
        work.commit();
        grid.setRowData(0, key);
    }
    CMSF[0].SetFocus();
    pressed.Enabled = false;
    return true;
}

void FrmSetup::updateItemsForBoM()
{
    Ui& ui = m_app.ui;
    if (!CheckRight(Right::Update, QStringLiteral("No Permission to Modify.")))
        return;
    if (ui.Ask(QStringLiteral("Please Note: All Items having 'Article Name' match with 'BoM Name' will be updated.\r\n"
                              "Are you sure to update Item's BoM?"),
               Ui::Buttons::YesNo, Ui::Answer::No, Ui::Icon::Information)
        != Ui::Answer::Yes)
        return;
    const Db& db = m_app.session.CompanyConnection;
    int matched = 0;
    {
        DbTransaction work(db);
        matched = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items i INNER JOIN BoM b ON b.BoMName = i.Article"))
                      .toInt();
        if (matched > 0)
            db.exec(QStringLiteral("UPDATE Items SET BoMID = "
                                   "(SELECT MIN(b.BoMID) FROM BoM b WHERE b.BoMName = Items.Article) "
                                   "WHERE EXISTS (SELECT 1 FROM BoM b WHERE b.BoMName = Items.Article)"));
        work.commit();
    }
    if (matched == 0)
        ui.Message(QStringLiteral("No Record Match to Update"), Ui::Icon::Information);
    else
        ui.Message(QStringLiteral("Done.\r\nNo. of Records updated: ") + QString::number(matched));
}
