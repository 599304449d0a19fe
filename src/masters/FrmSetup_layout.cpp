// The master layouts of the configured item and account forms, and the column choice of the
// item and account lists: the "Fields" frame filled with the stored rows (or the starting
// catalogue of a layout never stored) and with the fields that can be chosen.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "masters/FieldGridRows.h"
#include "masters/TableColumns.h"
#include "platform/DbError.h"

#include <cmath>

namespace {

constexpr qint32 kItemLayout = -6;
constexpr qint32 kAccountLayout = -34;
constexpr qint32 kItemList = -256;
constexpr qint32 kAccountList = -512;

struct Entry {
    const char* caption;
    const char* link;
};

const Entry kItemCatalogue[] = {
    {"Item Code*", "ItemCode"}, {"Item Name*", "Items"},     {"Unit*", "UnitID"},   {"MRP", "SalPrice"},
    {"Purchase Rate", "PurPrice"}, {"Article", "Article"},  {"Colour", "ColorID"}, {"Size", "ItemSz"},
    {"Opening Balance", "Open_Stock"}, {"Re-Order Label", "ROL"}, {"Packing", "QtyPerUnit"},
};

const Entry kAccountCatalogue[] = {
    {"Print Name", "AcctName_Mail"}, {"Address", "Address"},       {"State", "StateCode"},
    {"PIN", "PIN"},                  {"Distance", "Distance"},     {"PAN", "PAN"},
    {"GSTIN/CEN", "GSTIN"},          {"Account Type", "AcctType"}, {"E-Com GSTIN", "EGSTIN"},
    {"Location", "Place"},           {"Range", "Range"},           {"TIN", "TIN"},
    {"CST No", "CSTNo"},             {"Excise No", "ExciseNo"},    {"Ship to", "ShipAcCode"},
    {"Client Code", "ClientCode"},   {"Contact Person", "ContactP"}, {"Contact No", "TelePhone"},
    {"Fax", "Fax"},                  {"E-Mail", "E_Mail"},         {"Remark", "Remark"},
    {"Agent", "AgID"},               {"Set Bill Sundry", "BSSetID"}, {"Bank Ac No", "BankAcNo"},
    {"Bank Name", "BankName"},       {"IFS Code", "IFSC"},         {"Prev. Category", "Category"},
};

// The captions the item layout and the item list offer for the item's look-up columns.
QString itemCaption(const QString& column, bool list)
{
    static const QList<QPair<QString, QString>> captions{
        {QStringLiteral("CatID"), QStringLiteral("Stock Category")}, {QStringLiteral("GrID"), QStringLiteral("Stock Group")},
        {QStringLiteral("UnitID"), QStringLiteral("Unit")},          {QStringLiteral("TariffID"), QStringLiteral("TariffNo")},
        {QStringLiteral("ColorID"), QStringLiteral("Colour")},       {QStringLiteral("BoMID"), QStringLiteral("BoMName")},
    };
    for (const auto& [name, caption] : captions)
        if (name == column)
            return caption;
    if (list && column == u"PUnitID")
        return QStringLiteral("PUnit");
    return column;
}

// One filling step; a step that fails leaves the frame as far as it got.
template <typename F> bool step(F&& fill)
{
    try {
        fill();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

void FrmSetup::resetFieldGrid(int cols)
{
    Grid& g = MSFField.grid;
    g.setRows(1);
    g.AddItem(QString(), 1);
    g.setRows(2);
    g.setRowData(1, 0);
    g.setFixedRows(1);
    g.setCols(cols);
    g.setFixedCols(1);
    g.setRow(1);
    g.setCol(1);
    lstcaption.Clear();
    lstField.Clear();
    txtField.Visible = false;
}

// A row just above the empty last row, numbered by its place; `fcode` names the stored row
// it shows (0 for none), so that saving updates that row rather than making a new one.
void FrmSetup::addFieldGridRow(qint32 fcode, const QStringList& cells)
{
    Grid& g = MSFField.grid;
    const int at = g.Rows() - 1;
    g.AddItem(QString(), at);
    g.setTextMatrix(at, 0, QString::number(at));
    for (int c = 0; c < cells.size() && c + 1 < g.Cols(); ++c)
        g.setTextMatrix(at, c + 1, cells[c]);
    g.setRowData(at, fcode);
}

void FrmSetup::renumberFieldGrid(int from)
{
    Grid& g = MSFField.grid;
    for (int r = std::max(from, 1); r < g.Rows() - 1; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

void FrmSetup::MasterItemConfig(qint16 lDefCode, Grid& grid)
{
    Q_UNUSED(grid);  // always the frame's own grid
    const Db& db = m_app.session.CompanyConnection;
    Grid& g = MSFField.grid;
    if (lDefCode == kAccountLayout) {
        resetFieldGrid(3);
        const QStringList heads{QStringLiteral("S.No."), QStringLiteral("Particular"), QStringLiteral("Table Field")};
        const int widths[] = {600, 3000, 1000};
        for (int c = 0; c < 3; ++c) {
            g.setTextMatrix(0, c, heads[c]);
            g.setColWidth(c, widths[c]);
        }
    } else if (lDefCode == kItemLayout) {
        resetFieldGrid(5);
        const QStringList heads{QStringLiteral("S.No."), QStringLiteral("Particular"), QStringLiteral("Table Field"),
                                QStringLiteral("Drop Down"), QStringLiteral("User Grp")};
        for (int c = 0; c < 5; ++c)
            g.setTextMatrix(0, c, heads[c]);
        const double u = MSFField.Width / 5.0;
        const double parts[] = {0.4, 1.6, 1.0, 0.5};
        for (int c = 0; c < 4; ++c)
            g.setColWidth(c, int(std::lround(u * parts[c])));
    } else {
        resetFieldGrid(g.Cols());
        return;
    }
    int found = 0;
    const bool read = step([&] {
        for (const FieldGridRows::Row& r : FieldGridRows::read(db, lDefCode)) {
            addFieldGridRow(r.fcode, {r.caption, r.link, QString::number(r.display), QString::number(r.refNo)});
            ++found;
        }
    });
    if (read && found == 0) {
        const bool item = lDefCode == kItemLayout;
        const Entry* first = item ? std::begin(kItemCatalogue) : std::begin(kAccountCatalogue);
        const Entry* last = item ? std::end(kItemCatalogue) : std::end(kAccountCatalogue);
        for (const Entry* e = first; e != last; ++e)
            addFieldGridRow(0, {QString::fromLatin1(e->caption), QString::fromLatin1(e->link)});
    }
    if (lDefCode == kItemLayout) {
        step([&] {
            for (const QString& column : TableColumns::names(db, QStringLiteral("Items"))) {
                lstField.AddItem(column);
                lstcaption.AddItem(itemCaption(column, false));
            }
        });
    } else {
        step([&] {
            for (const QString& column : TableColumns::names(db, QStringLiteral("AccountsDetail"))) {
                lstField.AddItem(column);
                lstcaption.AddItem(column);
            }
        });
        lstcaption.AddItem(QStringLiteral("Agent"));
        lstField.AddItem(QStringLiteral("AgID"));
        lstcaption.AddItem(QStringLiteral("Set Bill Sundry"));
        lstField.AddItem(QStringLiteral("BSSetID"));
        lstField.Visible = false;
        lstcaption.Visible = true;
    }
    MSFField.Visible = true;
    emit changed();
}

void FrmSetup::poplstField(qint32 defCode)
{
    const Session& s = m_app.session;
    const Db& db = s.CompanyConnection;
    Grid& g = MSFField.grid;
    resetFieldGrid(3);
    g.setColWidth(0, int(std::lround(MSFField.Width / 5.0)));
    g.setTextMatrix(0, 0, QStringLiteral("S.No."));
    g.setTextMatrix(0, 1, QStringLiteral("Field Name"));
    g.setTextMatrix(0, 2, QStringLiteral("Table Field"));
    step([&] {
        for (const FieldGridRows::Row& r : FieldGridRows::read(db, defCode))
            addFieldGridRow(r.fcode, {r.caption, r.link});
    });
    const auto offer = [&](const QString& caption, const QString& column) {
        lstcaption.AddItem(caption);
        lstField.AddItem(column);
    };
    if (defCode == kItemList) {
        step([&] {
            for (const QString& column : TableColumns::names(db, QStringLiteral("Items")))
                if (column.compare(u"ItemID", Qt::CaseInsensitive) != 0)
                    offer(itemCaption(column, true), column);
        });
        step([&] {
            const QStringList details = TableColumns::names(db, QStringLiteral("ItemDetails"));
            int n = 0;
            for (const FieldGridRows::Row& r : FieldGridRows::read(db, -64))
                if (++n < details.size())
                    offer(r.caption, details[n]);
        });
        if (s.UseItemPictures)
            offer(QStringLiteral("Photo"), QString());
    } else if (defCode == kAccountList) {
        step([&] {
            for (const QString& column : TableColumns::names(db, QStringLiteral("Accounts")))
                if (column.compare(u"Acct_Code", Qt::CaseInsensitive) != 0)
                    offer(column.contains(u"GrCode", Qt::CaseInsensitive) ? QStringLiteral("Group") : column, column);
        });
        QStringList details;
        step([&] {
            details = TableColumns::names(db, QStringLiteral("AccountsDetail"));
            for (int i = 1; i < details.size(); ++i)
                offer(details[i] == u"ADF12" ? QStringLiteral("Agent") : details[i], details[i]);
        });
        // The account's additional fields keep their values in ADF1, ADF2 ... by their
        // order; each caption is offered with the column that holds its values, so the two
        // lists stay pairwise and a chosen caption brings a real column into the grid.
        step([&] {
            int n = 0;
            for (const FieldGridRows::Row& r : FieldGridRows::read(db, -32)) {
                const QString column = TableColumns::realName(db, QStringLiteral("AccountsDetail"),
                                                              QStringLiteral("ADF%1").arg(++n));
                if (!column.isEmpty())
                    offer(r.caption, column);
            }
        });
    }
    emit changed();
}
