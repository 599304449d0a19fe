#include "ui/shell/RightsTreeItemModel.h"

#include "shell/RightsTree.h"

RightsTreeItemModel::RightsTreeItemModel(RightsTree& tree, CheckHandler userChecked, QObject* parent)
    : QAbstractItemModel(parent)
    , m_tree(tree)
    , m_userChecked(std::move(userChecked))
{
    connect(&m_tree, &RightsTree::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&m_tree, &RightsTree::checkChanged, this, [this](int node) {
        const QModelIndex i = indexOf(node);
        emit dataChanged(i, i, {Qt::CheckStateRole});
    });
}

const QList<int>& RightsTreeItemModel::childrenOf(int node) const
{
    static const QList<int> none;
    if (node < 0)
        return none;
    return m_tree.node(node).children;
}

QModelIndex RightsTreeItemModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    const int parentNode = nodeOf(parent);
    const QList<int> siblings = parentNode < 0 ? m_tree.topNodes() : childrenOf(parentNode);
    if (row >= siblings.size())
        return {};
    return createIndex(row, 0, quintptr(siblings[row]));
}

QModelIndex RightsTreeItemModel::parent(const QModelIndex& child) const
{
    const int node = nodeOf(child);
    if (node < 0)
        return {};
    return indexOf(m_tree.node(node).parent);
}

int RightsTreeItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const int node = nodeOf(parent);
    return int(node < 0 ? m_tree.topNodes().size() : childrenOf(node).size());
}

int RightsTreeItemModel::columnCount(const QModelIndex& parent) const
{
    (void)parent;
    return 1;
}

QVariant RightsTreeItemModel::data(const QModelIndex& index, int role) const
{
    const int node = nodeOf(index);
    if (node < 0)
        return {};
    const RightsTree::Node& n = m_tree.node(node);
    if (role == Qt::DisplayRole)
        return n.text;
    if (role == Qt::CheckStateRole)
        return n.checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool RightsTreeItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int node = nodeOf(index);
    if (node < 0 || role != Qt::CheckStateRole)
        return false;
    if (m_userChecked)
        m_userChecked(node, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags RightsTreeItemModel::flags(const QModelIndex& index) const
{
    if (nodeOf(index) < 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

QModelIndex RightsTreeItemModel::indexOf(int node) const
{
    if (node < 0 || node >= m_tree.count())
        return {};
    const int parentNode = m_tree.node(node).parent;
    const QList<int> siblings = parentNode < 0 ? m_tree.topNodes() : childrenOf(parentNode);
    return createIndex(int(siblings.indexOf(node)), 0, quintptr(node));
}

int RightsTreeItemModel::nodeOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    const int node = int(index.internalId());
    return node < m_tree.count() ? node : -1;
}
