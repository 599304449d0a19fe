#include "shell/RightsTree.h"

void RightsTree::Clear()
{
    m_nodes.clear();
    m_top.clear();
    emit reset();
}

int RightsTree::AddNode(int parent, const QString& key, const QString& text, const QString& tag)
{
    Node n;
    n.key = key;
    n.text = text;
    n.tag = tag;
    n.parent = parent;
    m_nodes << n;
    const int index = int(m_nodes.size()) - 1;
    if (parent >= 0)
        m_nodes[parent].children << index;
    else
        m_top << index;
    return index;
}

int RightsTree::FindKey(const QString& key) const
{
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].key == key)
            return i;
    return -1;
}

int RightsTree::FindChild(int parent, const QString& text) const
{
    const QList<int>& siblings = parent >= 0 ? m_nodes[parent].children : m_top;
    for (int i : siblings)
        if (m_nodes[i].text == text)
            return i;
    return -1;
}

void RightsTree::setChecked(int index, bool checked)
{
    if (index < 0 || index >= m_nodes.size() || m_nodes[index].checked == checked)
        return;
    m_nodes[index].checked = checked;
    emit checkChanged(index);
}

void RightsTree::CheckChildNodes(int index, bool state)
{
    for (int child : m_nodes[index].children) {
        setChecked(child, state);
        CheckChildNodes(child, state);
    }
}

void RightsTree::CheckParentNodes(int index, bool state)
{
    for (int p = m_nodes[index].parent; p >= 0; p = m_nodes[p].parent)
        setChecked(p, state);
}

void RightsTree::ClearUncheckedBranches()
{
    for (int i = 0; i < m_nodes.size(); ++i)
        if (!m_nodes[i].checked)
            CheckChildNodes(i, false);
}

int RightsTree::sibling(int index, int offset, const QString& text) const
{
    const int parent = m_nodes[index].parent;
    const QList<int>& siblings = parent >= 0 ? m_nodes[parent].children : m_top;
    const qsizetype at = siblings.indexOf(index) + offset;
    if (at < 0 || at >= siblings.size())
        return -1;
    const int other = siblings[at];
    return m_nodes[other].text == text ? other : -1;
}

void RightsTree::setSibling(int index, int offset, const QString& text, bool checked)
{
    const int other = sibling(index, offset, text);
    if (other >= 0)
        setChecked(other, checked);
}

void RightsTree::NodeCheck(int index, bool checked)
{
    if (index < 0 || index >= m_nodes.size())
        return;
    setChecked(index, checked);
    const QString& text = m_nodes[index].text;
    const QString save = QStringLiteral("Save");
    const QString modify = QStringLiteral("Modify");
    const QString del = QStringLiteral("Delete");
    const QString view = QStringLiteral("View");
    const QString print = QStringLiteral("Print");
    if (checked) {
        CheckChildNodes(index, true);
        CheckParentNodes(index, true);
        if (text == modify) {
            setSibling(index, 2, view, true);
            setSibling(index, -1, save, true);
        } else if (text == del) {
            setSibling(index, 1, view, true);
            setSibling(index, -1, modify, true);
            setSibling(index, -2, save, true);
        } else if (text == print) {
            setSibling(index, -1, view, true);
        }
        return;
    }
    // Below a cleared node nothing changes until the save clears the branch.
    if (text == view) {
        setSibling(index, -1, del, false);
        setSibling(index, -2, modify, false);
        setSibling(index, -3, save, false);
        setSibling(index, 1, print, false);
    } else if (text == save) {
        setSibling(index, 1, modify, false);
        setSibling(index, 2, del, false);
    } else if (text == modify) {
        setSibling(index, 1, del, false);
    }
}
