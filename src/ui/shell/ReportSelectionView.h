#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class ListBox;
class frmcname;

// The company window's report selection frame on screen (FrameSelAcct): the caption, the
// search box and the lists, where and as the model has them. Typing, choosing, clicks and the
// keys the model answers go to it; the keys it leaves (a function key) go on to the window.
// The search box tells the model of a released key only once the typing pauses, so that the
// live search does not run for every key of a word typed at speed; Enter, the arrows and the
// other keys that act on the choice first hand on a release still waiting.
class ReportSelectionView final : public QWidget {
    Q_OBJECT

public:
    // How long the typing must pause before the model searches (ms).
    static constexpr int kTypingPause = 150;

    ReportSelectionView(frmcname& model, QWidget* host);

    // Shows what the model holds.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list(const ListBox& model, const QString& name, bool multiple);
    void showList(QListWidget* widget, const ListBox& model, int& shownTop);
    bool searchBoxKey(int code, int shift);
    bool listKey(QObject* watched, int code, int shift);
    void releaseWaitingKey();

    frmcname& m_model;
    bool m_refreshing = false;
    QLabel* m_caption = nullptr;
    QLineEdit* m_box = nullptr;
    QListWidget* m_summary = nullptr;
    QListWidget* m_second = nullptr;
    QListWidget* m_detail = nullptr;
    QTimer* m_typing = nullptr;
    bool m_waiting = false;  // a released key the model has not heard of yet
    int m_waitingCode = 0;
    int m_waitingShift = 0;
    // What was last shown of the model's choices that the view applies only when they change.
    int m_shownSelStart = -1;
    int m_shownSelLength = -1;
    int m_summaryTop = -1;
    int m_detailTop = -1;
    int m_secondTop = -1;
};
