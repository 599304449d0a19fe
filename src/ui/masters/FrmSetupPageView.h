#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class FieldBox;
class FieldEdit;
class FrmSetup;
class FrmSetupFieldKeys;
class FrmSetupLookupLists;
class GridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The masters window's list of all records and a master's page on screen, inside the
// window's view: the list grid with its caption, the page's labels, fields and sub-frame
// buttons, the command buttons under it, and the sub-frames the buttons open (the detail
// grids, additional information, picture, documents). Each shows while the model says so,
// where it says; a frame the master's page has not placed fills the window. Clicks, keys
// and typing go to the model: the keys of the page's fields, check boxes and look-up lists
// through FrmSetupFieldKeys, to the form's field handlers.
class FrmSetupPageView final : public QObject {
    Q_OBJECT

public:
    FrmSetupPageView(FrmSetup& model, QWidget* host);

    void refresh();

signals:
    // The form handled a key or a pick on the page: the window shows what it holds now.
    void handled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void buildPage();
    void buildSubFrames();
    FieldEdit* field(QList<FieldEdit*>& pool, const QString& array, int index, QWidget* parent);
    // A field's text and selection as the form holds them.
    void showField(FieldEdit* e, const FieldBox& f);
    QLabel* label(QList<QLabel*>& pool, const QString& array, int index, QWidget* parent);
    QPushButton* commandButton(int index);
    QPushButton* subFrameButton(int index);
    QCheckBox* checkBox(int index);
    void refreshList();
    void refreshPage();
    void refreshButtons();
    void refreshSubFrames();
    bool pageKey(QObject* watched, int code, int shift);

    FrmSetup& m_model;
    QPointer<QWidget> m_host;
    FrmSetupFieldKeys* m_keys = nullptr;
    FrmSetupLookupLists* m_lists = nullptr;

    QGroupBox* m_frameList = nullptr;
    QLabel* m_lblListCap = nullptr;
    GridView* m_msfList = nullptr;

    QGroupBox* m_frame1 = nullptr;
    QList<QLabel*> m_lbl;
    QList<FieldEdit*> m_txtSet;
    QList<QLabel*> m_lbl2;
    QList<FieldEdit*> m_txtSet2;
    QList<QPushButton*> m_cmdF;
    QList<QCheckBox*> m_chk;
    QWidget* m_frameBtn = nullptr;
    QList<QPushButton*> m_cmd;

    QGroupBox* m_frameMSF = nullptr;
    std::array<GridView*, 5> m_cmsf{};
    std::array<QLabel*, 2> m_lblQty{};
    std::array<QLabel*, 2> m_labelMSF{};
    QGroupBox* m_frameS = nullptr;
    QList<QLabel*> m_lblS;
    QList<FieldEdit*> m_txtSub;
    QGroupBox* m_framePic = nullptr;
    QLabel* m_picItem = nullptr;
    QGroupBox* m_frameFileDoc = nullptr;
    QListWidget* m_fileDoc = nullptr;
};
