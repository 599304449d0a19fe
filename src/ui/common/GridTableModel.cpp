#include "ui/common/GridTableModel.h"

#include "platform/Grid.h"

#include <QBrush>
#include <QFont>

namespace {

Qt::Alignment qtAlignment(int code, bool looksNumeric)
{
    switch (code) {
    case Grid::AlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case Grid::AlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case Grid::AlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case Grid::AlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case Grid::AlignCenterCenter: return Qt::AlignCenter;
    case Grid::AlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case Grid::AlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case Grid::AlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case Grid::AlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (looksNumeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

bool looksNumeric(const QString& text)
{
    bool ok = false;
    QString t = text;
    t.remove(u',');
    t.toDouble(&ok);
    return ok;
}

} // namespace

GridTableModel::GridTableModel(Grid* grid, QObject* parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
{
    connect(grid, &Grid::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(grid, &Grid::cellChanged, this, [this](int row, int col) {
        if (row < m_grid->FixedRows()) {
            emit headerDataChanged(Qt::Horizontal, col, col);
            return;
        }
        const QModelIndex i = index(viewRow(row), col);
        emit dataChanged(i, i);
    });
}

int GridTableModel::gridRow(int viewRow) const
{
    return viewRow + (m_grid ? m_grid->FixedRows() : 0);
}

int GridTableModel::viewRow(int gridRow) const
{
    return gridRow - (m_grid ? m_grid->FixedRows() : 0);
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    return m_grid->Rows() - m_grid->FixedRows();
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    return m_grid->Cols();
}

QVariant GridTableModel::cellData(int row, int col, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return m_grid->TextMatrix(row, col);
    case Qt::TextAlignmentRole: {
        const QString text = m_grid->TextMatrix(row, col);
        return QVariant::fromValue(qtAlignment(m_grid->cellAlignment(row, col), looksNumeric(text)));
    }
    case Qt::FontRole: {
        QFont f(m_grid->FontName());
        f.setPointSizeF(m_grid->cellFontSize(row, col));
        f.setBold(m_grid->cellFontBold(row, col));
        return f;
    }
    case Qt::ForegroundRole: {
        const QColor c = m_grid->cellForeColor(row, col);
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = m_grid->cellBackColor(row, col);
        if (c.isValid())
            return QBrush(c);
        if (col < m_grid->FixedCols())
            return QBrush(QColor(212, 208, 200));
        return QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_grid || !index.isValid())
        return QVariant();
    return cellData(gridRow(index.row()), index.column(), role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_grid || orientation != Qt::Horizontal || section >= m_grid->Cols())
        return QVariant();
    if (role == Qt::DisplayRole) {
        QStringList lines;
        for (int r = 0; r < m_grid->FixedRows(); ++r)
            lines << m_grid->TextMatrix(r, section);
        return lines.join(u'\n');
    }
    if (m_grid->FixedRows() > 0 && role != Qt::BackgroundRole)
        return cellData(0, section, role);
    return QVariant();
}
