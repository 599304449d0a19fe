#pragma once

#include "core/CompanyWindowData.h"
#include "core/GSTKind.h"
#include "platform/Db.h"
#include "platform/DbConnectionParams.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The values of one running session that every window reads instead of asking the database
// again: the logged-in user, the open company and year, its decimal places, its words for
// batch, packet and godown, its feature switches and options, the folders, and the three
// long-lived connections. The company session load fills it; tests build their own.
//
// Values that a company load keeps until their row is read start as false, 0 or empty.
struct Session {
    // --- User ---------------------------------------------------------------------------
    QString CurrentUserName;
    qint32 CurrentUserID = 0;
    int CurrentUserGroup = 0;      // 16 is the administrator group
    QString CurrentUserPwd;        // as stored in the catalogue; compared, never shown
    // The password the user typed at login, kept for this run only: the company's own user
    // table holds a salted hash, which the company load checks it against. Never written.
    QString CurrentUserPassword;

    // --- Company and year ---------------------------------------------------------------
    QString CompanyName;
    QString CompanyDBName;
    DbConnectionParams CompanyConnStr;  // where short-lived company connections go
    QDate FYFrom;
    QDate FYTo;
    QDate WorkingDate;
    QDate RepDateFrom;     // the report period the report windows and menu commands use
    QDate RepDateTo;
    QDate DefaultFromDate;
    // Set when a company is opened: report builders raise an earlier From date to BookDate;
    // branch synchronisation takes vouchers dated from SyncFromDate.
    QDate BookDate;
    QDateTime SyncFromDate;
    QDate LastEntryDate;
    QDate FreezeDate;      // vouchers dated on or before it are frozen; invalid: none
    bool AskEditReason = false;  // a reason is asked when a voucher is edited or deleted
    bool LogEditDelete = true;   // edited and deleted vouchers are copied into LogVouchers
    bool FYClosed = false;       // the open financial year is closed
    QString HCCompanyName;
    bool HCAttached = false;
    QString MsgAccount;    // the company's messaging account: CInfo.CST up to its first comma
    QString SmsEntityID;   // and what follows that comma
    QString PrnRepName;    // the print layout in use; the voucher windows set it

    // --- Connections --------------------------------------------------------------------
    // The server of the login and the server login the program used there; the password is
    // sealed (SecretBox), never kept in the clear. DBKind comes from path.config (DBT).
    QString ServerName;
    QString ServerUser;
    QString ServerPwd;
    QString DBKind;
    QString AuthCode;      // the last code typed in the login window's code frame
    Db ServerConnection;   // the setup catalogue, from login on
    Db CompanyConnection;  // the open company's database
    Db LocalConnection;    // this session's scratch file
    QString RepDataFile;   // the scratch file's path, where LocalConnection is (re)opened

    // --- Folders ------------------------------------------------------------------------
    QString DataFolder;
    QString ReportsFolder;
    QString AddOnFolder;
    QString DocFolder;
    QString PdfFolder;
    QString XlsFolder;     // empty: exports go to the data folder
    QString LabelsFolder;
    QString CompanyFolder;     // CInfo.PhLocation, or the data folder
    QString SyncInFolder;      // path.config SVI or SVC: scanned for incoming branch packets
    QString SyncOutFolder;     // path.config DBO: packets written after a save and at company exit
    QString ClientOutFolder;   // path.config SVO or SVC: packets per client code
    QString PacketInFolder;    // path.config DBI: packets taken in when a company opens
    QString WhatsAppPdfFolder; // path.config PWA; empty: the PDF folder
    // Base addresses of the web services a company calls (path.config URC, URV, URP, EWB).
    QString EInvApiUrl;
    QString EInvAuthUrl;
    QString DocLinkUrl;
    QString EwbApiUrl;
    QString BackupCopyFolder;  // path.config SDB: every backup also goes into its sub-folder
    QString HelpFile;          // the manual F1 opens; set when the company window loads

    // --- Fixed values and words ---------------------------------------------------------
    QString DrLabel = QStringLiteral("Dr");
    QString CrLabel = QStringLiteral("Cr");
    qint16 CurrentTerminalID = 1;
    qint16 CurrentLocationCode = 1;
    qint16 BusyTicks = 0;
    // 1 a voucher window is opening for a new voucher, 2 one is being entered, 0 a saved one
    // shows, 5 a window is opening to show a saved one.
    qint16 VouchEntryState = 0;
    qint32 CurVouchType = 0;   // the voucher type (DefCode) the voucher windows set up for
    bool DataUpdated = false;  // a save changed data in this run; the "on change" auto backup asks
    QString SplChars = QStringLiteral("\t\n\r\"'");
    int MaintainLevel = 0;
    int StockValuation = 0;
    QString StateTaxName = QStringLiteral("SGST");
    QColor SchemeBackColor;   // the company window and the other main-menu windows
    QColor SchemeForeColor;

    // Grid and window colours of the voucher entry windows, by voucher family.
    QColor VouchGridColour1, VouchBackColour1;
    QColor VouchGridColour2, VouchBackColour2;
    QColor VouchGridColour3, VouchBackColour3;
    QColor VouchGridColour4, VouchBackColour4;
    QColor VouchGridColour19, VouchBackColour19;
    QColor VouchGridColour20, VouchBackColour20;

    // The company window's dashboard, task panel and colour scheme as the load left them.
    CompanyWindowData CompanyWindow;

    // --- Lists, rebuilt by every company load ----------------------------------------------
    QStringList QtyExprOperators;   // " / ", " * ", " - ", " + ": applied in this order
    QStringList PartyGSTRegTypes;   // by a party's GST registration type code, 0 to 9
    QStringList TallyGSTRegTypes;   // the same types as the Tally export names them
    QList<GSTKind> CompanyGSTKinds; // the GST voucher kinds this company offers, in its order

    // Decimal places of rates, quantities and amounts.
    int RateDecimals = 2;
    int QtyDecimals = 2;
    int AmtDecimals = 2;

    // The company's own words.
    QString BatchTerm = QStringLiteral("Batch No");
    QString PktTerm = QStringLiteral("Pkt");
    QString GodownTerm = QStringLiteral("Godown");
    QString StockGroup2Term;
    QString StockGroup3Term;

    // --- Feature switches (_Features) -----------------------------------------------------
    bool StockFromInventory = false;     // 1
    bool UseBudgets = false;             // 7
    bool AllowZeroValueItems = false;    // 8
    bool UsePurchaseOrders = false;      // 9
    bool UseSaleOrders = false;          // 10
    bool UseBillbyBill = false;          // 11
    bool FeatureSwitch13 = false;        // 13
    bool FeatureSwitch14 = false;        // 14
    bool FeatureSwitch19 = false;        // 19
    bool UseStockCategory = false;       // 20
    bool UseStockGroups = false;         // 21
    bool UseBatch = false;               // 22
    bool UseMfgExpiryDates = false;      // 23
    bool UseGodowns = false;             // 24
    bool UseInterest = false;            // 26
    bool MultiCurrency = false;          // 27
    bool UsePkt = false;                 // 28
    bool UsePktNos = false;
    bool UseGST = false;                 // 31
    bool LongItemParticulars = false;    // 32
    bool UseBarcode = false;             // 33
    bool UniqueBarcode = false;
    bool EnforceBillByBillOpening = false; // 34
    bool HSNEditable = false;            // 35
    bool UseProduction = false;          // 36
    bool LargeItemSearch = false;        // 37
    bool UseDispatchAdvice = false;      // 38
    bool UseDashboard = false;           // 39
    bool AttachOrderPIV = false;         // 40
    bool JewelMode = false;              // 41
    bool UseMultiMRP = false;            // 42
    bool UseTasks = false;               // 43
    bool UseEInvoice = false;            // 44
    bool UseEWayBillAPI = false;         // 45
    bool UseStockGroup2 = false;         // 47
    bool UseStockGroup3 = false;         // 48
    bool HasAgents = false;
    bool HasCustomRegColumns = false;
    bool MultiCompOn = false;

    // --- Options (_Config) ---------------------------------------------------------------
    bool RoundItemAmount = false;        // 1
    bool RoundBillSundryAmount = false;  // 2
    bool RoundBillTotal = false;         // 3
    bool AcctAdvanceInfo = false;        // 4
    bool UseItemPictures = false;        // 5
    QString WebAppURL;                   // 7
    bool MarkdownByGroup = false;        // 8
    bool UseItemCode = false;            // 9
    bool UseItemDesc = false;            // 10
    bool ItemAccounts = false;           // 11
    bool UseBoM = false;                 // 12
    bool ConfigSwitch13 = false;         // 13
    bool PopItemsByCode = false;         // 15
    bool SingleEntryMode = false;        // 16
    bool FreeItemsInSale = false;        // 17
    bool ConfigSwitch19 = false;         // 19
    bool SaleOrderInMAO = false;         // 20
    bool ConfigSwitch21 = false;         // 21
    bool ShowGodowns = false;            // 23
    bool AllowNegativeStock = false;     // 24
    bool StockAsOnVoucherDate = false;   // 26
    bool ConfigSwitch27 = false;         // 27
    bool ConfigSwitch28 = false;         // 28
    bool ConfigSwitch29 = false;         // 29
    QString ItemNameExpr = QStringLiteral("ITEMS"); // 31
    bool ShowZeroClosingItems = false;   // 32
    bool UseClientCode = false;          // 33
    bool ShowBalanceQty = false;         // 35
    bool MRPBillingWarning = false;      // 36
    bool BarcodeInVouch = false;         // 37
    bool UseArticle = false;             // 38
    bool SizeWiseItemSummary = false;    // 39
    bool BoMItemParty = false;           // 41
    bool BoMDetail1 = false;             // 42
    bool BoMDetail2 = false;             // 43
    bool PreviewOptions = false;         // 45
    bool CustomItemSelection = false;    // 46
    bool PredefinedBatches = false;      // 47
    bool StockRepInPkt = false;          // 48
    bool ProdStages = false;             // 49
    bool POSalPrinting = false;          // 50
    int POSalPrintCopies = 0;            // 50
    bool VouchCostCentre = false;        // 51
    bool BarcodePreview = false;         // 52
    bool ItemIDAsBarcode = false;        // 53
    bool DynamicMarkdown = false;        // 56
    bool ItemCatSelInVouch = false;      // 57
    bool ItemDocuments = false;          // 58
    bool SalesExecBilling = false;       // 59
    bool AcctSearch = false;             // 60
    bool ProdAccounts = false;           // 63
    bool SelItemFromOrder = false;       // 64
    bool BarTenderLabels = false;        // 65
    bool UseAddressBook = false;         // 66
    bool ItemSearch = false;             // 67
    bool DailyBreakupInLedger = false;   // 68
    bool AltItemInMaster = false;        // 69
    bool ItemDescInRep = false;          // 70
    bool EWayBillWarning = false;        // 71
    bool AutoEmail = false;              // 72
    bool NoSalePriceInItem = false;      // 73
    bool DozenDecimals = false;          // 74
    int ItemSearchMinChars = 3;          // 75
    QString ItemPicNameField;            // 76
    bool PreviewByCategory = false;      // 78
    bool ProdLossRemark = false;         // 80
    bool UseItemWeight = false;          // 81
    bool SaleReturnInSale = false;       // 87
    qint16 StockReserveFather = 0;       // 90
    bool WhatsAppLink = false;           // 98
    bool WhatsAppAPI = false;
    bool WhatsAppMediaAPI = false;
    bool WebApiPost = false;
    QString WhatsAppProvider;
    bool UsePDC = false;                 // 99
    bool UseIndent = false;              // 102
    bool DatewisePricing = false;        // 103
    int NewExcelExport = 0;              // 104: 2 the current export, 0 the older one
    bool LakhFormat = false;             // 106
    bool SaleOrderRefInPO = false;       // 109
    bool MonthlySaleLimit = false;       // 119
    bool PayPerfCurrentFY = false;       // 123
    // The item column of item reports, as an expression both engines run over Items: the
    // name, the code, or both with the second in brackets.
    QString ItemRepExpr;
};
