// The side command panel of the main window: what each screen offers, and its clicks.
#include "shell/MDI.h"

#include "core/App.h"
#include "core/Connections.h"
#include "platform/Db.h"
#include "shell/CompanyWindow.h"

namespace {

constexpr int kLabelLeft = 100;
constexpr int kLabelZeroTop = 150;
// The main menu and voucher panels space their labels closer than the report panels.
constexpr int kToolBarGap = 80;
constexpr int kReportGap = 100;
// The voucher types and other commands of a screen end here: the labels below belong to
// the voucher-entry commands.
constexpr int kLastTypeLabel = 19;

const QString kRed = QStringLiteral("RED");

QVariantList withUser(QVariantList params, qint32 userId)
{
    params << userId;
    return params;
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

} // namespace

void MDI::loadLabels(int gap)
{
    while (lastLabel() < kPanelLastLabel) {
        const SideLabel& previous = Lbl.last();
        SideLabel label = Lbl.first();
        label.Caption.clear();
        label.Tag.clear();
        label.Left = kLabelLeft;
        label.Top = previous.Top + previous.Height + gap;
        label.Visible = true;
        Lbl.append(label);
    }
}

void MDI::prepareLabels(int gap)
{
    FrameMenuVisible = false;
    SideLabel& first = Lbl.first();
    first.Width = int(0.98 * kPicSideWidth);
    first.Left = kLabelLeft;
    first.Top = kLabelZeroTop;
    loadLabels(gap);
    for (int i = 1; i <= lastLabel(); ++i) {
        Lbl[i].Caption.clear();
        Lbl[i].Tag.clear();
    }
    Lbl.first().Caption = QStringLiteral("F1: Help");
    Lbl.last().Caption = QStringLiteral("Exit");
}

void MDI::setLabel(int index, const QString& caption, const QString& tag)
{
    if (index < 0 || index > lastLabel())
        return;
    Lbl[index].Caption = caption;
    Lbl[index].Tag = tag;
}

void MDI::ColorizeButtons(bool isReport)
{
    Q_UNUSED(isReport);  // both kinds of panel colour alike
    const QColor normal = Lbl.first().ForeColor;
    for (int i = 1; i <= lastLabel(); ++i)
        Lbl[i].ForeColor = Lbl[i].Tag == kRed ? SideLabel::kHighlightColor : normal;
}

bool MDI::RefreshToolBar(const QString& sStrID, qint16 iMType)
{
    prepareLabels(kToolBarGap);
    bool ok = true;
    // The company selection offers nothing but help and "Exit"; so does a panel with no
    // session behind it.
    if (m_app && sStrID != u"SelectCo") {
        try {
            // Read-only look-ups on the session's own company connection: the panel fills
            // on every activation of a voucher window.
            const Db& con = m_app->session.CompanyConnection;
            if (sStrID == u"MainMenu") {
                fillMainMenu(con);
            } else {
                fillVoucherCommands(con);
                if (sStrID == u"Vouchers")
                    fillAccountVouchers(con, iMType);
                else if (sStrID == u"InvVouchers")
                    fillInventoryVouchers(con, iMType);
                else if (sStrID == u"Order")
                    fillOrders(con);
                else if (sStrID == u"PModule")
                    fillProduction();
            }
        } catch (const DbError& e) {
            ok = false;
            m_app->ui.Message(e.message());
        }
    }
    // Always recoloured, also after a screen that adds nothing: a label keeps its colour
    // from the last fill otherwise.
    ColorizeButtons(false);
    emit panelChanged();
    return ok;
}

void MDI::fillMainMenu(const Db& con)
{
    const Session& s = m_app->session;
    if (s.UseDashboard)
        setLabel(1, QStringLiteral("Dashboard"));
    setLabel(2, QStringLiteral("List of Shortcuts"));
    setLabel(3, QStringLiteral("Select Cmp."), kRed);
    setLabel(4, QStringLiteral("F2: Date"));
    if (s.CurrentUserGroup < 4)
        return;

    const QString companyName = con.scalar(QStringLiteral("SELECT CName FROM CInfo")).toString();
    if (s.CurrentUserGroup >= 8 && !companyName.trimmed().isEmpty() && !s.MsgAccount.trimmed().isEmpty())
        setLabel(6, QStringLiteral("SMS"));

    // "F12: Configure" follows "F11: Features": without a shown 2057 row neither appears.
    DbQuery rights = con.query(QStringLiteral("SELECT MMID, Dsp FROM USER_RIGHTS WHERE UserID = ? AND MMID IN (?, ?) "
                                              "ORDER BY MMID"),
                               {s.CurrentUserID, 2057, 2058});
    if (rights.next() && rights.value(0).toInt() == 2057 && rights.value(1).toInt() != 0) {
        setLabel(16, QStringLiteral("F11: Features"), kRed);
        if (rights.next() && rights.value(1).toInt() != 0)
            setLabel(17, QStringLiteral("F12: Configure"), kRed);
    }

    // An empty password asks whether the login's own server password is the super-user's.
    QString password;
    if (Modulemetro::IsSuperAdmin(s, s.CurrentUserName, password))
        setLabel(19, QStringLiteral("Server Config."));

    if (s.UseTasks) {
        if (CompanyWindow* co = companyWindow(); co && co->ImgRefreshVisible())
            co->ImgRefresh_Click();
    }
}

void MDI::fillVoucherCommands(const Db& con)
{
    setLabel(2, QStringLiteral("F2: Date"));
    setLabel(3, QStringLiteral("F3: Refresh"));
    setLabel(20, QStringLiteral("&F10: SetPrint"));
    setLabel(21, QStringLiteral("F10: Print"));
    setLabel(22, QStringLiteral("&PREVIEW"), kRed);
    setLabel(23, QStringLiteral("F11: Find"));
    setLabel(24, QStringLiteral("F12: CalC"));
    setLabel(25, QStringLiteral("Exp&ort to Excel"));
    setLabel(26, QStringLiteral("Delete"));
    setLabel(27, QStringLiteral("Master Setup"));
    setLabel(kPanelLastLabel, QStringLiteral("Exit"), kRed);

    // A print layout may name a label layout between "<lblName>" and "<PrinterName>": the
    // panel then offers printing labels with it.
    const QString layout = m_app->session.PrnRepName;
    if (layout.isEmpty())
        return;
    const QString terms =
        con.scalar(QStringLiteral("SELECT TermsText FROM PrnSetup WHERE RepName = ?"), {layout}).toString();
    const QString start = QStringLiteral("<lblName>");
    if (!terms.startsWith(start))
        return;
    const qsizetype printer = terms.indexOf(QStringLiteral("<PrinterName>"), start.size(), Qt::CaseInsensitive);
    if (printer > start.size())
        setLabel(16, terms.mid(start.size(), printer - start.size()), QStringLiteral("1004"));
}

int MDI::fillTypes(const Db& con, const QString& sql, const QVariantList& params, int from, int last)
{
    int i = from;
    DbQuery q = con.query(sql, params);
    while (i <= last && q.next()) {
        const QString caption = q.text(QStringLiteral("SKeys")) + q.text(QStringLiteral("MCap")).remove(u'&');
        setLabel(i, caption, q.text(QStringLiteral("DefCode")));
        ++i;
    }
    return i;
}

void MDI::fillAccountVouchers(const Db& con, qint16 family)
{
    const Session& s = m_app->session;
    int i = fillTypes(con,
                      QStringLiteral("SELECT MCap, MMID, DefCode, COALESCE(SKeys, '') AS SKeys FROM get_UserRights "
                                     "WHERE MType = ? AND Dsp = 1 AND DefCode <> 0 AND DefCode < 1000 AND UserID = ? "
                                     "ORDER BY sMInd, MMID"),
                      {QStringLiteral("AV"), s.CurrentUserID}, 4, kLastTypeLabel);
    if (s.CurrentUserGroup < 8) {
        setLabel(i, QStringLiteral("Request Permission"));
    } else if (family >= 6 && family <= 9) {
        if (s.UseEWayBillAPI) {
            setLabel(i++, QStringLiteral("eWayBill"));
        } else if (s.UseStockCategory && s.PreviewByCategory) {
            setLabel(i++, QStringLiteral("Prev. CATEGORY Wise"), QStringLiteral("1022"));
        }
        if (s.UseEInvoice && family != 8)
            setLabel(i, QStringLiteral("e-INVOICE"));
    } else if (family == 3) {
        setLabel(i, QStringLiteral("PRINT CHEQUE"));
    }
}

void MDI::fillInventoryVouchers(const Db& con, qint16 family)
{
    const Session& s = m_app->session;
    if (s.MaintainLevel <= 2 || !flgShowMenu)
        return;
    const QString columns = QStringLiteral("SELECT MCap, MMID, DefCode, COALESCE(SKeys, '') AS SKeys FROM get_UserRights ");
    // Without godowns there is nothing to transfer between them (family 21).
    const QVariantList hidden = s.UseGodowns ? QVariantList{10} : QVariantList{21, 10};
    QVariantList params{QStringLiteral("IV")};
    params << hidden;
    int i = fillTypes(con,
                      columns
                          + QStringLiteral("WHERE MType = ? AND Dsp = 1 AND DefCode < 1000 AND DefCode NOT IN (%1) "
                                           "AND UserID = ? ORDER BY sMInd, MMID")
                                .arg(placeholders(hidden.size())),
                      withUser(params, s.CurrentUserID), 5, kLastTypeLabel);

    if (i < kLastTypeLabel && (s.UseSaleOrders || s.UsePurchaseOrders)) {
        QVariantList orders;
        if (s.UseSaleOrders)
            orders << 16;
        if (s.UsePurchaseOrders)
            orders << 17;
        i = fillTypes(con,
                      columns
                          + QStringLiteral("WHERE Dsp = 1 AND DefCode IN (%1) AND UserID = ? ORDER BY sMInd, MMID")
                                .arg(placeholders(orders.size())),
                      withUser(orders, s.CurrentUserID), i, kLastTypeLabel);
    }
    if (family == 11 && s.CurrentUserGroup >= 8 && s.UseEWayBillAPI)
        setLabel(i, QStringLiteral("eWayBill"));
}

void MDI::fillOrders(const Db& con)
{
    const Session& s = m_app->session;
    if (!flgShowMenu)
        return;
    QVariantList families;
    if (s.UseSaleOrders && s.UsePurchaseOrders) {
        families << 16 << 17;
        if (s.UseDispatchAdvice)
            families << 43;
    } else if (s.UseSaleOrders) {
        families << 16;
        if (s.UseDispatchAdvice)
            families << 43;
        else if (s.AttachOrderPIV)
            families << 18;
    } else if (s.UsePurchaseOrders) {
        families << 17;
    } else {
        return;
    }
    const QString sql = QStringLiteral("SELECT MCap, MMID, DefCode, COALESCE(SKeys, '') AS SKeys FROM get_UserRights "
                                       "WHERE Dsp = 1 AND DefCode IN (%1) AND UserID = ? ORDER BY sMInd, MMID");
    int i = fillTypes(con, sql.arg(placeholders(families.size())), withUser(families, s.CurrentUserID), 5,
                      kLastTypeLabel);
    // Then the payments, receipts, sales, credit notes, purchases and debit notes that orders
    // lead to.
    const QVariantList following{3, 2, 6, 7, 8, 9};
    fillTypes(con, sql.arg(placeholders(following.size())), withUser(following, s.CurrentUserID), i,
              kLastTypeLabel);
}

void MDI::fillProduction()
{
    if (!flgShowMenu)
        return;
    setLabel(5, QStringLiteral("MAO"), QStringLiteral("40"));
    setLabel(6, QStringLiteral("Job Card"), QStringLiteral("41"));
    setLabel(7, QStringLiteral("-"));
    setLabel(8, QStringLiteral("RM ISSUE to Prod."), QStringLiteral("25"));
    setLabel(9, QStringLiteral("RM ISSUE to JobWork."), QStringLiteral("23"));
    setLabel(10, QStringLiteral("RM Return from Prod."), QStringLiteral("29"));
    setLabel(11, QStringLiteral("RM Return from JobWork."), QStringLiteral("24"));
    setLabel(12, QStringLiteral("FM Receive"), QStringLiteral("26"));
    setLabel(13, QStringLiteral("Altration Outward"), QStringLiteral("27"));
    setLabel(14, QStringLiteral("Altration Inward"), QStringLiteral("28"));
    setLabel(15, QStringLiteral("REJECTION"), QStringLiteral("30"));
}

bool MDI::RefreshReportToolBar(const QString& sStrID, qint32 iCriteria)
{
    FrameMenuVisible = false;
    SideLabel& first = Lbl.first();
    first.Width = int(0.98 * kPicSideWidth);
    first.Left = kLabelLeft;
    first.Top = kLabelZeroTop;
    loadLabels(kReportGap);
    for (int i = 1; i <= lastLabel(); ++i) {
        Lbl[i].Caption.clear();
        Lbl[i].Tag.clear();
    }
    SideCommand.clear();
    Lbl.first().Caption = QStringLiteral("F1: Help");
    Lbl.first().Tag = sStrID;

    // What every report offers; the report's own commands are written over it.
    setLabel(1, QStringLiteral("&F1: Detailed"));
    setLabel(2, QStringLiteral("F2: Date"));
    setLabel(3, QStringLiteral("F3: Refresh"));
    setLabel(4, QStringLiteral("Acct. Vouch"));
    if (m_app && m_app->session.MaintainLevel >= 4)
        setLabel(5, QStringLiteral("Invt. Vouch"));
    setLabel(18, QStringLiteral("Print to PDF"));
    setLabel(19, QStringLiteral("&F10: SetPrint"));
    setLabel(20, QStringLiteral("F10: Print"));
    setLabel(21, QStringLiteral("PREVIEW"), kRed);
    setLabel(22, QStringLiteral("Exp&ort to Excel"));
    setLabel(23, QStringLiteral("F12: CalC"));
    setLabel(24, QStringLiteral("&F12: Range"));
    if (m_app && m_app->session.CurrentUserGroup != 2)
        setLabel(25, QStringLiteral("Master Setup"), kRed);
    setLabel(kPanelLastLabel, QStringLiteral("Exit"));

    bool ok = true;
    if (ReportCommands && m_app) {
        try {
            ReportCommands(*this, sStrID, iCriteria, m_app->session.CompanyConnection);
        } catch (const DbError& e) {
            ok = false;
            m_app->ui.Message(e.message());
        }
    }
    ColorizeButtons(true);
    emit panelChanged();
    return ok;
}

void MDI::Lbl_Click(int index)
{
    if (index >= 0 && index <= lastLabel())
        emit labelClicked(index);
}

void MDI::Lbl_DblClick(int index)
{
    if (!m_app || index == 0 || index != lastLabel())
        return;
    if (m_app->ui.Ask(QStringLiteral("Do you want to CLOSE Application?"), Ui::Buttons::YesNo, Ui::Answer::No,
                      Ui::Icon::Critical)
        == Ui::Answer::Yes)
        EndProgram();
}

void MDI::ShowSubMenu(const QStringList& captions)
{
    LblSub = captions;
    FrameMenuVisible = true;
    emit panelChanged();
}

void MDI::LblSub_Click(int index)
{
    if (index >= 0 && index < LblSub.size())
        emit subLabelClicked(index);
}

void MDI::lblExitMenu_Click()
{
    FrameMenuVisible = false;
    emit panelChanged();
}
