#pragma once

#include <QAbstractItemModel>

#include <functional>

class RightsTree;

// The rights tree as a tree view sees it: one column, the node's text with a check box. A
// box the user ticks or clears goes to `userChecked`, which applies the tree's rules; every
// change of a box, the user's or the program's, shows at once.
class RightsTreeItemModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    using CheckHandler = std::function<void(int node, bool checked)>;

    RightsTreeItemModel(RightsTree& tree, CheckHandler userChecked, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The index of a node of the tree.
    QModelIndex indexOf(int node) const;
    int nodeOf(const QModelIndex& index) const;

private:
    const QList<int>& childrenOf(int node) const;

    RightsTree& m_tree;
    CheckHandler m_userChecked;
};
