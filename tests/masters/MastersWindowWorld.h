#pragma once

#include "core/App.h"
#include "core/MasterOpener.h"
#include "masters/FrmSetup.h"
#include "platform/FormRegistry.h"
#include "shell/MDI.h"
#include "support/CompanyFixture.h"

#include <QDate>
#include <QMap>
#include <QTest>

#include <memory>
#include <type_traits>

// The masters window as the shell opens it, with the menu commands it runs written down.
class TestMastersWindow final : public FrmSetup {
public:
    using FrmSetup::FrmSetup;

    QStringList menuCommands;
    QList<bool> companyWindowPaints;
    MainArea MainWindowArea() const override { return {12000, 9000, 1980, 990}; }
    void RunMenuCommand(const QString& command) override { menuCommands << command; }
    void PaintCompanyWindow(bool forMasters) override { companyWindowPaints << forMasters; }
};

// A window that opened the masters window for one master, as a voucher window does.
class FakeOpener final : public MasterOpener {
public:
    void MasterSaved(const MasterHandBack& master) override { handedBack << master; }
    QList<MasterHandBack> handedBack;
};

// A fixture company with a session on it, the user RAVI (7, group 6, no rights until a test
// grants them) and the masters window, whose master pages are stand-ins: each call of one
// is written into `calls` ("Account_Disp(5, \"Tea\", false, true, false)") and answers what
// the test put into `saves`, `answers` or `effects`.
class MastersWindowWorld final {
public:
    static constexpr int kUser = 7;

    MastersWindowWorld()
    {
        session.CompanyConnection = fixture.db();
        session.CurrentUserName = QStringLiteral("RAVI");
        session.CurrentUserID = kUser;
        session.CurrentUserGroup = 6;
        db().exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (?, 'Ravi', 6)"), {kUser});
        window = std::make_unique<TestMastersWindow>(app);
        standIns(window->Routines);
    }

    const Db& db() const { return fixture.db(); }
    bool ready() const { return fixture.ready(); }
    ScriptedUi& ui() { return fixture.ui(); }
    FrmSetup& w() { return *window; }

    // RAVI's rights on a menu entry, "Y" or "N" for save, update, delete, print and view.
    void grant(qint32 mmid, const QString& rights)
    {
        QVariantList row{kUser, mmid};
        for (QChar r : rights)
            row << QString(r);
        db().exec(QStringLiteral("DELETE FROM USER_RIGHTS WHERE UserID = ? AND MMID = ?"), {kUser, mmid});
        db().exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, "
                                 "Is_View, Dsp) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                  row);
    }

    // The window opened from the menu on a master, as the dispatcher opens it.
    void open(const QString& tag, const QString& title, const QString& refKind, qint32 menuId)
    {
        window->Tag = tag;
        window->InitSelect(title, refKind, menuId);
    }

    int count(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params).toInt(); }
    bool closed() { return ui().formEvents().contains(QStringLiteral("close FrmSetup")); }
    QStringList popEntries() const { return window->LstPop.Items; }

    // What a stand-in answers and does: keyed by the routine's name.
    QMap<QString, SavedRecord> saves;
    QMap<QString, bool> answers;
    QMap<QString, std::function<void()>> effects;
    QStringList calls;

    CompanyFixture fixture;
    Session session;
    FormRegistry forms{fixture.ui()};
    MDI mdi;
    App app{session, fixture.ui(), forms, mdi};
    std::unique_ptr<TestMastersWindow> window;

private:
    static QString describe(const QString& v) { return u'"' + v + u'"'; }
    static QString describe(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString describe(const QDate& v) { return v.isValid() ? v.toString(Qt::ISODate) : QStringLiteral("no date"); }
    static QString describe(const Grid&) { return QStringLiteral("grid"); }
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>> static QString describe(T v)
    {
        return QString::number(v);
    }

    template <typename R> R answer(const QString& name)
    {
        if (const auto effect = effects.value(name))
            effect();
        if constexpr (std::is_same_v<R, SavedRecord>)
            return saves.value(name);
        else if constexpr (std::is_same_v<R, bool>)
            return answers.value(name);
        else if constexpr (!std::is_void_v<R>)
            return R();
    }

    template <typename R, typename... A> void stand(std::function<R(A...)>& routine, const char* name)
    {
        routine = [this, name = QString::fromLatin1(name)](A... args) -> R {
            calls << name + u'(' + QStringList{describe(args)...}.join(QStringLiteral(", ")) + u')';
            return answer<R>(name);
        };
    }

    void standIns(MasterRoutines& r)
    {
#define STAND(routine) stand(r.routine, #routine)
        STAND(Printing_Init);
        STAND(Account_Init); STAND(Account_Disp); STAND(Account_Save); STAND(Ref_Init); STAND(Ref_InitGSTRATE);
        STAND(Ref_InitEmail); STAND(Ref_Display); STAND(Ref_Save); STAND(Item_InitCustom); STAND(Item_Init);
        STAND(ItemArticle_Init); STAND(Item_Display); STAND(Item_Save); STAND(Item_SaveCustom); STAND(Item_MultiSave);
        STAND(ItemArticle_Save); STAND(InitDatePriceGrid); STAND(InitUniqueBarcodeGrid); STAND(WebCamStop);
        STAND(BillSundry_Init); STAND(BillSundryConfig_Init); STAND(BOM_Init); STAND(BillSundry_Display);
        STAND(BillSundryConfig_Display); STAND(BOM_Display); STAND(BillSundry_Save); STAND(BOM_Save);
        STAND(BOM_Delete); STAND(AddBook_Display); STAND(AddBook_Save); STAND(Coupons_Init); STAND(Coupons_Display);
        STAND(Coupons_Save); STAND(RateNDiscount_Display); STAND(RateNDiscount_Save); STAND(VerifyGSTIN);
        STAND(API_Post); STAND(bImportStock_Plenvar);
#undef STAND
    }
};
