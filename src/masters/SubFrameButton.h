#pragma once

#include "masters/CommandButton.h"

// What a sub-frame button (CmdF) of a master page opens or does, as the page that placed it
// says: one of the page's sub-frames, the GSTIN check, or the save of an option page.
enum class SubFrame {
    None,          // an option page's own OK / Save button
    Detail,        // additional information of the master (FrameS)
    Photo,         // the item's picture (FramePic)
    ItemDocs,      // the item's documents (FrameFileDoc)
    ItemPricing,   // date-wise prices (FrameMSF, CMSF 1)
    Barcode,       // unique barcode numbers (FrameMSF, CMSF 2)
    BillByBill,    // opening bills of an account (FrameMSF, CMSF 0)
    StockValue,    // stock value of an account (FrameMSF, CMSF 4)
    Transporter,   // FrameTPT
    Features,      // the Features page's Exit / Save
    AdvInfo,       // FrameAdv
    LoginInfo,     // FrameLogin
    GSTINVerify,   // checks the account's GSTIN online
    FieldList,     // an additional-information page's Save, for the field list in FieldList
};

class SubFrameButton final : public CommandButton {
public:
    using CommandButton::CommandButton;

    SubFrame Purpose = SubFrame::None;
    qint32 FieldList = 0;  // SubFrame::FieldList: the DefCode of the fields edited
};
