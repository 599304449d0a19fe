// The account and item lists with the columns the user chose: one query made from the saved
// choice fills the list grid, and the user's own column widths are applied.
#include "masters/FrmSetup.h"

#include "common/RepWidths.h"
#include "core/App.h"
#include "masters/ListColumnsQuery.h"

bool FrmSetup::FillListGrid(const Db& con, qint32 defCode, qint32 id, quint8 kind)
{
    QList<ListColumnsQuery::Column> columns;
    try {
        DbQuery layout =
            con.query(QStringLiteral("SELECT FCaption, FLink FROM AddFields WHERE DefCode = ? ORDER BY SNo"), {defCode});
        while (layout.next())
            columns << ListColumnsQuery::Column{layout.text(0), layout.text(1)};
    } catch (const DbError& e) {
        m_app.ui.Message(e.text() + QStringLiteral(" Err Number=") + e.code());
        return false;
    }
    if (columns.isEmpty())
        return false;
    const bool items = defCode == -256;
    iPicNameCol = 0;
    m_app.ui.SetBusy(true);
    Grid& g = MSFList.grid;
    try {
        g.setCols(int(columns.size()) + 2);
        g.setColWidth(0, 600);
        g.setTextMatrix(0, 0, QStringLiteral("S.No"));
        if (items && m_app.session.UseItemPictures)
            MSFList.Width = FrameList.Width - FramePic.Width;
        const int share = qRound(double(MSFList.Width > 0 ? MSFList.Width : g.Width()) / g.Cols());
        g.setColWidth(1, share);
        g.setTextMatrix(0, 1, items ? QStringLiteral("Item ID") : QStringLiteral("Acct Code"));
        if (items)
            g.setFixedCols(2);
        for (int i = 0; i < columns.size(); ++i) {
            g.setColWidth(i + 2, share);
            g.setTextMatrix(0, i + 2, columns[i].caption);
        }
        ListColumnsQuery query(con, items ? ListColumnsQuery::List::Items : ListColumnsQuery::List::Accounts,
                               m_app.session.UseItemPictures);
        query.build(columns);
        if (items) {
            if (query.itemCodeColumn() > 0)
                iItemCodeCol = qint16(query.itemCodeColumn());
            if (m_app.session.UseItemPictures)
                iPicNameCol = quint8(query.pictureColumn());
            sItemListSQL = query.select();
            m_itemListMade = sItemListSQL;
        }
        const QString sql = query.selectFor(id, kind);
        DbQuery rows = con.query(sql, sql == query.select() ? QVariantList() : QVariantList{id});
        while (rows.next()) {
            const int at = g.Rows() - 1;
            g.AddItem(QString::number(at), at);
            g.setRowData(at, rows.value(0).toLongLong());
            for (int c = 0; c < rows.columnCount(); ++c)
                g.setTextMatrix(at, c + 1, rows.isNull(c) ? QString() : rows.text(c));
        }
        Modulemetro::LoadRepWidth(m_app.session, con, g, Tag);
    } catch (const DbError& e) {
        m_app.ui.SetBusy(false);
        m_app.ui.Message(e.text() + QStringLiteral(" Err Number=") + e.code());
        return false;
    }
    m_app.ui.SetBusy(false);
    return true;
}

void FrmSetup::SetItemListSQL(const QString& select)
{
    sItemListSQL = select;
    m_itemListMade = select;
}

QVariantList FrmSetup::ItemListRow(qint32 itemId) const
{
    // Only a select this window made runs: the text is kept where other code may write it.
    if (sItemListSQL.isEmpty() || sItemListSQL != m_itemListMade
        || !sItemListSQL.startsWith(QStringLiteral("SELECT "), Qt::CaseInsensitive))
        return {};
    DbQuery q = m_app.session.CompanyConnection.query(sItemListSQL + QStringLiteral(" WHERE I.ItemID = ?"), {itemId});
    QVariantList values;
    if (q.next())
        for (int c = 0; c < q.columnCount(); ++c)
            values << q.value(c);
    return values;
}
