#pragma once

#include <QString>

// The main window: every voucher, report, masters and utility window of a session opens
// inside it. This model holds what the rest of the program reads and sets of it; its view
// is MDIView.
class MDI final {
public:
    static inline const QString kTitle =
        QStringLiteral("A Complete Business Accounting & Inventory Management Software");

    // The title bar text, and the title kept while a company is open or a task borrows it.
    QString Caption = kTitle;
    QString Tag = kTitle;
    // Whether the side panel lists the inventory, order and production commands.
    bool flgShowMenu = false;

    // The refresh picture of the top strip: its tag is "1" while branch data wait to be taken
    // in, and it shows one of the images of the window's image list.
    static constexpr int kImgRefreshIdle = 4;
    static constexpr int kImgRefreshWaiting = 5;
    static constexpr int kImgRefreshBusy = 6;
    QString ImgRefreshTag;
    int ImgRefreshImage = kImgRefreshIdle;

    void MDIForm_Load() { flgShowMenu = true; }
};
