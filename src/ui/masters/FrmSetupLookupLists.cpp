#include "ui/masters/FrmSetupLookupLists.h"

#include "masters/FrmSetup.h"
#include "ui/common/Twips.h"

#include <QListWidget>

FrmSetupLookupLists::FrmSetupLookupLists(FrmSetup& model, QWidget* page, QObject* keys)
    : QObject(page), m_model(model), m_page(page), m_keys(keys)
{
    m_sorted = makeList(m_model.LstSorted.Name());
    connect(m_sorted, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_model.LstSorted.ListIndex = row;
    });
    connect(m_sorted, &QListWidget::itemDoubleClicked, this, [this] {
        m_model.LstSorted.ListIndex = m_sorted->currentRow();
        m_model.LstSorted_DblClick();
        emit handled();
    });
}

QListWidget* FrmSetupLookupLists::makeList(const QString& name)
{
    auto* w = new QListWidget(m_page);
    w->setObjectName(name);
    // The operator types in the field and the list follows; a click reaches it all the same.
    w->setFocusPolicy(Qt::ClickFocus);
    w->installEventFilter(m_keys);
    w->hide();
    return w;
}

QListWidget* FrmSetupLookupLists::list(int index)
{
    while (m_lst.size() <= index) {
        const int at = int(m_lst.size());
        QListWidget* w = makeList(QStringLiteral("Lst(%1)").arg(at));
        connect(w, &QListWidget::currentRowChanged, this, [this, at](int row) {
            if (!m_refreshing && at < int(m_model.Lst.size()))
                m_model.Lst[size_t(at)].ListIndex = row;
        });
        connect(w, &QListWidget::itemDoubleClicked, this, [this, w, at] {
            if (at >= int(m_model.Lst.size()))
                return;
            m_model.Lst[size_t(at)].ListIndex = w->currentRow();
            int k = at;
            m_model.Lst_DblClick(k);
            emit handled();
        });
        m_lst << w;
    }
    return m_lst[index];
}

void FrmSetupLookupLists::show(QListWidget* w, const ListBox& l)
{
    QStringList shown;
    for (int i = 0; i < w->count(); ++i)
        shown << w->item(i)->text();
    if (shown != l.Items) {
        w->clear();
        w->addItems(l.Items);
    }
    if (w->currentRow() != l.ListIndex)
        w->setCurrentRow(l.ListIndex);
    if (l.HasChoice())
        w->scrollToItem(w->item(l.ListIndex));
    const QWidget& device = *m_page;
    w->setGeometry(Twips::toPixelsX(l.Left, device), Twips::toPixelsY(l.Top, device),
                   Twips::toPixelsX(l.Width, device), Twips::toPixelsY(l.Height, device));
    const bool visible = l.Visible && l.Width > 0 && l.Height > 0;
    w->setVisible(visible);
}

void FrmSetupLookupLists::refresh()
{
    m_refreshing = true;
    // An open list lies over the fields under the one it serves; the last opened in front.
    QList<std::pair<int, QListWidget*>> open;
    int i = 0;
    for (const ListBox& l : m_model.Lst) {
        QListWidget* w = list(i++);
        show(w, l);
        if (w->isVisible())
            open.append({l.StackOrder, w});
    }
    for (qsizetype k = i; k < m_lst.size(); ++k)
        m_lst[k]->hide();
    show(m_sorted, m_model.LstSorted);
    if (m_sorted->isVisible())
        open.append({m_model.LstSorted.StackOrder, m_sorted});
    std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, w] : open)
        w->raise();
    m_refreshing = false;
}
