#pragma once

#include <QWidget>

#include <array>

class MasterMenuView;
class ReportSelectionView;
class CompanyPasswordEdit;
class DashboardView;
class DateFrameView;
class FocusFollower;
class MainMenuView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QueryValueFrameView;
class SecuritySetupView;
class TaskPanelView;
class TextInvoiceFrameView;
class frmcname;

// The company window on screen: the company selection with its company buttons, the "New
// Company" frame, and once a company is open its information panel, the main menu (a
// MainMenuView), the dashboard and the task panel. Frames sit where the model places them (twips); every
// click, key and focus change goes to the model, and the widgets show what it holds. The
// users and rights frames are a SecuritySetupView over the same window, and the password box
// a CompanyPasswordEdit.
class frmcnameView final : public QWidget {
    Q_OBJECT

public:
    explicit frmcnameView(frmcname& model, QWidget* parent = nullptr);

    SecuritySetupView* securitySetupView() const { return m_security; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGroupBox* buildCompanyFrame();
    QWidget* buildButtonFrame();
    QGroupBox* buildNewCompanyFrame();
    QGroupBox* buildInfoFrame();
    QGroupBox* buildDashboard();
    QWidget* buildTaskFrame();
    void refresh();
    void showColours();
    QPushButton* button(const QString& caption, const QString& name, QWidget* parent);

    frmcname& m_model;
    FocusFollower* m_focus = nullptr;
    bool m_refreshing = false;
    bool m_activated = false;

    QGroupBox* m_frameCompany = nullptr;
    QComboBox* m_cmbcname = nullptr;
    QListWidget* m_lstfyear = nullptr;
    CompanyPasswordEdit* m_txtpassword = nullptr;
    // 0 the chosen company, 1 "Select Company :", 2 "PassWord :", 3 "Financial Year ".
    std::array<QLabel*, 4> m_lblSelCo{};
    QPushButton* m_cmdOkAcct = nullptr;
    QPushButton* m_cmdexitacct = nullptr;
    QWidget* m_frameButton = nullptr;
    QPushButton* m_cmdSecuritySetup = nullptr;
    QPushButton* m_cmdutility = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmddel = nullptr;
    QPushButton* m_cmdedit = nullptr;

    QGroupBox* m_frameNewCompany = nullptr;
    QLineEdit* m_txtcname = nullptr;
    QLineEdit* m_txtFYFrom = nullptr;
    QLineEdit* m_txtFYTo = nullptr;
    QLineEdit* m_txtnewpw = nullptr;
    QLineEdit* m_txtpwvalidate = nullptr;
    QLineEdit* m_txtupw = nullptr;
    QComboBox* m_cmbEvaluation = nullptr;
    QComboBox* m_cmbBackup = nullptr;
    // The master menu and the report selection frame, over the main menu's place.
    MasterMenuView* m_frameMMenu = nullptr;
    ReportSelectionView* m_frameSelAcct = nullptr;

    QGroupBox* m_frameInfo = nullptr;
    std::array<QLabel*, 5> m_lblInfo{};
    std::array<QLabel*, 5> m_lblInfoVal{};
    MainMenuView* m_frameMenu = nullptr;
    SecuritySetupView* m_security = nullptr;
    QGroupBox* m_frameDashB = nullptr;
    DashboardView* m_dashboard = nullptr;
    QWidget* m_frameTask = nullptr;
    TaskPanelView* m_taskPanel = nullptr;
    // The date, query-value and plain-text invoice frames.
    DateFrameView* m_frameDate = nullptr;
    QueryValueFrameView* m_frameQr = nullptr;
    TextInvoiceFrameView* m_frameTxtFile = nullptr;
};
