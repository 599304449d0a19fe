#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include <functional>

class Grid;

// What a master page's save routine reports: its result (nonzero when saved; the ledger
// account's is 1) and the record it wrote, which the window hands back to a window that
// opened it for that master.
struct SavedRecord {
    int result = 0;
    qint32 key = 0;
    QString name;

    bool saved() const { return result != 0; }
};

// The routines of the master pages that the masters window's shell calls: the entry forms,
// lists, displays and saves of accounts, items, the Reference lists, bill sundries, bills of
// material, members, coupons and party rates, and the layout pages (the account groups and the
// minor masters are FrmSetup's own). The pages fill these in as they are built; a routine
// left empty tells the user that its page is not available yet, and the window stays where it
// was. Names and arguments are those the shell
// passes; a page reaches the window's controls through the window itself.
struct MasterRoutines {
    // --- Printing ---------------------------------------------------------------------------------
    std::function<void(const QString& reportName)> Printing_Init;

    // --- Ledger accounts --------------------------------------------------------------------------
    std::function<void(const QString& mode, bool fromOtherForm, qint32 accountType)> Account_Init;
    std::function<void(qint32 key, const QString& name, bool edit, bool byGroup, bool byAgent)> Account_Disp;
    std::function<SavedRecord()> Account_Save;

    // --- Reference lists -------------------------------------------------------------------------
    std::function<void(const QString& mode, const QString& kind)> Ref_Init;
    std::function<void(const QString& mode, const QString& kind, qint32 refId, bool edit)> Ref_InitGSTRATE,
        Ref_InitEmail;
    std::function<void(qint32 key, const QString& text, const QString& kind, bool edit)> Ref_Display;
    std::function<SavedRecord()> Ref_Save;

    // --- Stock items ------------------------------------------------------------------------------
    // The configured layout: false, doing nothing, when the company has none.
    std::function<bool(const QString& mode, bool fromOtherForm)> Item_InitCustom;
    std::function<void(const QString& mode, bool fromOtherForm)> Item_Init, ItemArticle_Init;
    // mode 0 one item (or " All"), 1 the items of a stock group, 2 of a category.
    std::function<void(qint32 key, const QString& text, bool edit, qint16 mode)> Item_Display;
    std::function<SavedRecord()> Item_Save, Item_SaveCustom, Item_MultiSave, ItemArticle_Save;
    std::function<void(qint32 itemId)> InitDatePriceGrid;
    std::function<void(qint32 itemId, const QString& text)> InitUniqueBarcodeGrid;
    std::function<void()> WebCamStop;
    // One picture from the running camera.
    std::function<QImage()> GrabCameraFrame;

    // --- Bill sundries and bills of material ------------------------------------------------------
    std::function<void(const QString& mode, bool fromOtherForm)> BillSundry_Init;
    std::function<void(const QString& mode)> BillSundryConfig_Init, BOM_Init;
    std::function<void(qint32 key, const QString& text, bool edit)> BillSundry_Display, BillSundryConfig_Display,
        BOM_Display;
    std::function<SavedRecord()> BillSundry_Save, BOM_Save;
    // Asks, checks the bill's use and deletes it; true when deleted.
    std::function<bool(qint32 key, const QString& name)> BOM_Delete;

    // --- Members, coupons, party rates --------------------------------------------------------------
    std::function<void(qint32 key, const QString& option, const QDate& from, const QDate& to)> AddBook_Display;
    std::function<SavedRecord(qint32 key)> AddBook_Save;
    std::function<void(const QString& mode)> Coupons_Init;
    std::function<void(qint32 key, bool edit)> Coupons_Display;
    std::function<SavedRecord(qint32 key)> Coupons_Save;
    std::function<void(qint32 key, const QString& name, bool edit)> RateNDiscount_Display;
    std::function<SavedRecord()> RateNDiscount_Save;

    // --- Services of other areas --------------------------------------------------------------------
    // Shows the GSTIN's registration details for the account form; false when none were fetched.
    std::function<bool(const QString& gstin)> VerifyGSTIN;
    // Posts one account or item to the company's web service ("LedgerAccounts", "StockItems").
    std::function<void(const QString& masterType, qint32 id)> API_Post;
    // Imports stock items from a loaded sheet, new ones or updates of existing ones; a New
    // import moves the rows of items that exist into the duplicates grid. False when it
    // imported nothing.
    std::function<bool(Grid& sheet, Grid& duplicates, bool addNew)> bImportStock_Plenvar;
};
