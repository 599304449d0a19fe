#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The nodes of the rights tree, without widgets: each node has a key, the text the user
// sees, a tag that tells the save what the node stands for, a check box and its children.
// Nodes are kept in the order they were added, which is the order the save visits them in.
//
// A change the user makes (NodeCheck) carries the tree's rules to the nodes around it; the
// program's own changes (setChecked, CheckChildNodes, CheckParentNodes) set only what they
// name, as a check box changed by code raises no event.
class RightsTree final : public QObject {
    Q_OBJECT

public:
    struct Node {
        QString key;
        QString text;
        QString tag;
        bool checked = false;
        bool expanded = false;
        int parent = -1;
        QList<int> children;
    };

    using QObject::QObject;

    void Clear();
    // Adds a node below `parent` (-1 for a top node) and returns its index.
    int AddNode(int parent, const QString& key, const QString& text, const QString& tag = {});
    // The tree has been filled anew: views reload it.
    void Rebuilt() { emit reset(); }

    int count() const { return int(m_nodes.size()); }
    const Node& node(int index) const { return m_nodes[index]; }
    QList<int> topNodes() const { return m_top; }
    // The node of that key, or -1.
    int FindKey(const QString& key) const;
    // The node below `parent` with that text, or -1.
    int FindChild(int parent, const QString& text) const;

    void setTag(int index, const QString& tag) { m_nodes[index].tag = tag; }
    void setExpanded(int index, bool expanded) { m_nodes[index].expanded = expanded; }
    void setChecked(int index, bool checked);
    void CheckChildNodes(int index, bool state);
    void CheckParentNodes(int index, bool state);
    // Clears everything below each unchecked node, so that nothing under an unchecked
    // branch is saved as granted.
    void ClearUncheckedBranches();

    // The user ticked or cleared the node's check box: a tick also ticks everything below
    // and above it and the rights a right needs beside it ("Modify" and "Delete" need
    // "Save" and "View", "Print" needs "View"); a clear takes away the rights that need it.
    void NodeCheck(int index, bool checked);

signals:
    void reset();
    void checkChanged(int index);

private:
    // The sibling `offset` places from the node (negative: before it), when its text is
    // `text`; -1 otherwise.
    int sibling(int index, int offset, const QString& text) const;
    void setSibling(int index, int offset, const QString& text, bool checked);

    QList<Node> m_nodes;
    QList<int> m_top;
};
