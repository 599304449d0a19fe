#pragma once

#include <QList>
#include <QObject>

class FrmSetup;
class ListBox;
class QListWidget;
class QWidget;

// The look-up lists of a master page on screen: each Lst(k) under the field it serves and
// the one sorted list LstSorted, showing while the form opens them, with the entry the form
// highlights. The highlight is the form's: the field's Up and Down and its type-ahead move
// it there, and a click or the arrows in the list move it here. A double click takes the
// entry (Lst_DblClick, LstSorted_DblClick); the lists' keys go to the form through the
// page's key filter.
class FrmSetupLookupLists final : public QObject {
    Q_OBJECT

public:
    FrmSetupLookupLists(FrmSetup& model, QWidget* page, QObject* keys);

    void refresh();

signals:
    // An entry was taken: the view shows what the form holds now.
    void handled();

private:
    QListWidget* list(int index);
    QListWidget* makeList(const QString& name);
    void show(QListWidget* w, const ListBox& l);

    FrmSetup& m_model;
    QWidget* m_page;
    QObject* m_keys;
    QList<QListWidget*> m_lst;
    QListWidget* m_sorted = nullptr;
    bool m_refreshing = false;
};
