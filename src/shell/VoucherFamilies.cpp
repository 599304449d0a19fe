#include "shell/VoucherFamilies.h"

#include <array>

namespace VoucherFamilies {

namespace {

const QString kVouchers = QStringLiteral("frmVouchers");
const QString kVSale = QStringLiteral("frmVSale");
const QString kSTrans = QStringLiteral("frmvSTrans");
const QString kPModule = QStringLiteral("frmVPModule");

const QString kInitJV = QStringLiteral("InitJV");
const QString kJVRVoucher = QStringLiteral("JVRVoucher");
const QString kInitSnP = QStringLiteral("InitSnPVoucher");
const QString kSalVoucher = QStringLiteral("SalVoucher");
const QString kInitStTrans = QStringLiteral("InitStTrans");
const QString kDspSTrans = QStringLiteral("DspSTrans");
const QString kInitPModule = QStringLiteral("initPModule");

const std::array kFamilies = {
    Family{1, "Journal", WindowKind::Accounts, kVouchers, kInitJV, kJVRVoucher},
    Family{2, "Receipt", WindowKind::Accounts, kVouchers, kInitJV, kJVRVoucher},
    Family{3, "Payment", WindowKind::Accounts, kVouchers, kInitJV, kJVRVoucher},
    Family{4, "Contra", WindowKind::Accounts, kVouchers, kInitJV, kJVRVoucher},
    Family{19, "Credit Note", WindowKind::Accounts, kVouchers, kInitJV, kJVRVoucher},
    Family{20, "Debit Note", WindowKind::Accounts, kVouchers, kInitJV, kJVRVoucher},
    Family{6, "Sale", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{7, "Sale Return", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{8, "Purchase", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{9, "Purchase Return", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{11, "Issue (challan)", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{12, "Receive (challan)", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{16, "Sale Order", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{17, "Purchase Order", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{18, "Proforma Invoice", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{21, "Stock Transfer between godowns", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{43, "Dispatch Advice", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{45, "Stock Note", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{46, "Indent", WindowKind::Inventory, kVSale, kInitSnP, kSalVoucher},
    Family{10, "stock voucher family 10", WindowKind::Stock, kSTrans, kInitStTrans, kDspSTrans},
    Family{13, "stock voucher family 13", WindowKind::Stock, kSTrans, kInitStTrans, kDspSTrans},
    Family{14, "Production", WindowKind::Stock, kSTrans, kInitStTrans, kDspSTrans},
    Family{22, "Costing", WindowKind::Stock, kSTrans, kInitStTrans, kDspSTrans},
    Family{44, "Production Adjustment", WindowKind::Stock, kSTrans, kInitStTrans, kDspSTrans},
    Family{15, "Physical Stock Verification", WindowKind::Stock, kSTrans, QStringLiteral("InitPhyStVouch"),
           QStringLiteral("DspPhyST")},
    Family{40, "MAO", WindowKind::Production, kPModule, kInitPModule, QStringLiteral("MAO_Display")},
    Family{41, "Job Card", WindowKind::Production, kPModule, kInitPModule, QStringLiteral("JRC_Display")},
    // Shows the job card the slip belongs to.
    Family{42, "Material Demand Slip", WindowKind::Production, kPModule, kInitPModule,
           QStringLiteral("MDSJRC_Display")},
};

} // namespace

const Family* find(int family)
{
    for (const Family& f : kFamilies)
        if (f.family == family)
            return &f;
    return nullptr;
}

QString buttonFrame(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Accounts:
        return QStringLiteral("FrameButton");
    case WindowKind::Inventory:
        return QStringLiteral("FrameBtn");
    case WindowKind::Stock:
    case WindowKind::Production:
        break;
    }
    return {};
}

} // namespace VoucherFamilies
