#pragma once

#include "core/App.h"
#include "platform/DbTransaction.h"
#include "shell/CommandTarget.h"
#include "shell/MDI.h"
#include "shell/VoucherOpener.h"
#include "support/CompanyFixture.h"
#include "support/ScriptedUi.h"

#include <QMap>
#include <QTest>

#include <functional>
#include <memory>

// How a value reaches a window, as the tests write it: texts quoted, dates as yyyy-MM-dd,
// "none" for nothing.
inline QString describe(const QVariant& v)
{
    if (!v.isValid())
        return QStringLiteral("none");
    if (v.metaType() == QMetaType::fromType<QDate>())
        return v.toDate().isValid() ? v.toDate().toString(Qt::ISODate) : QStringLiteral("no date");
    if (v.metaType() == QMetaType::fromType<bool>())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.metaType() == QMetaType::fromType<QString>())
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    if (v.metaType() == QMetaType::fromType<QList<qint32>>()) {
        QStringList ids;
        for (qint32 id : v.value<QList<qint32>>())
            ids << QString::number(id);
        return QLatin1Char('[') + ids.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (v.metaType() == QMetaType::fromType<QList<VouchTypeEntry>>()) {
        QStringList entries;
        for (const VouchTypeEntry& e : v.value<QList<VouchTypeEntry>>())
            entries << e.name + QLatin1Char('=') + QString::number(e.defCode);
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return v.toString();
}

// A window of a later area as the dispatcher and the openers see it: it writes every call it
// gets, every control value set on it and its loading and unloading into the test's log.
// Voucher windows show the name of the type they are set up for in their title label, as
// the real ones do.
class FakeWindow final : public FormModel, public CommandTarget {
public:
    using Hook = std::function<void(FakeWindow&, const QString& call, const QVariantList& args)>;

    FakeWindow(const QString& name, QStringList& log, Hook hook) : FormModel(name), m_log(log), m_hook(std::move(hook)) {}

    bool runCommand(const QString& initName, const QVariantList& args) override
    {
        QStringList values;
        for (const QVariant& a : args)
            values << describe(a);
        m_log << Name() + QLatin1Char('.') + initName + QLatin1Char('(') + values.join(QStringLiteral(", "))
                + QLatin1Char(')');
        if (m_hook)
            m_hook(*this, initName, args);
        return true;
    }
    QVariant controlValue(const QString& control, const QString& property) const override
    {
        return controls.value(control + QLatin1Char('.') + property);
    }
    bool setControlValue(const QString& control, const QString& property, const QVariant& value) override
    {
        controls[control + QLatin1Char('.') + property] = value;
        m_log << QStringLiteral("%1.%2.%3 = %4").arg(Name(), control, property, describe(value));
        return true;
    }
    void Form_Load() override
    {
        m_log << QStringLiteral("load ") + Name();
        if (m_hook)
            m_hook(*this, QStringLiteral("Form_Load"), {});
    }
    void Form_Unload() override { m_log << QStringLiteral("unload ") + Name(); }

    QMap<QString, QVariant> controls;

private:
    QStringList& m_log;
    Hook m_hook;
};

// A company with the built-in voucher types and menu, and the session of user RAVI (7,
// group 6) on it, who holds every right on every menu entry. Each test runs inside a
// transaction that is rolled back after it, so the rows a test adds go with it.
class MenuTestCompany final {
public:
    static constexpr int kUser = 7;

    MenuTestCompany()
    {
        const Db& con = m_company.db();
        con.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (?, 'Ravi', 6)"), {kUser});
        con.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, "
                                "Is_View, Dsp) SELECT ?, MMID, 'Y', 'Y', 'Y', 'Y', 'Y', 1 FROM _MConfig"),
                 {kUser});
    }

    bool ready() const { return m_company.ready(); }
    const Db& db() const { return m_company.db(); }
    CompanyFixture& company() { return m_company; }

    // A fresh session, Ui and set of windows; nothing registered yet.
    void begin()
    {
        m_tx = std::make_unique<DbTransaction>(db());
        log.clear();
        session = Session();
        session.CompanyConnection = db();
        session.CurrentUserName = QStringLiteral("RAVI");
        session.CurrentUserID = kUser;
        session.CurrentUserGroup = 6;
        const QDate today = QDate::currentDate();
        const int startYear = today.month() >= 4 ? today.year() : today.year() - 1;
        setYear(startYear);
        session.GodownTerm = QStringLiteral("Store");
        session.BatchTerm = QStringLiteral("Lot");
        ui = std::make_unique<ScriptedUi>();
        forms = std::make_unique<FormRegistry>(*ui);
        app = std::make_unique<App>(App{session, *ui, *forms, mdi});
    }
    void end()
    {
        app.reset();
        forms.reset();
        ui.reset();
        session = Session();
        m_tx.reset();
    }

    // The financial year from 1 April of `startYear`, with the default report period.
    void setYear(int startYear)
    {
        session.FYFrom = QDate(startYear, 4, 1);
        session.FYTo = QDate(startYear + 1, 3, 31);
        session.WorkingDate = qBound(session.FYFrom, QDate::currentDate(), session.FYTo);
        session.RepDateFrom = session.FYFrom;
        session.RepDateTo = session.WorkingDate;
    }

    // Registers a window of that name; a modal showing of it closes at once unless the test
    // scripts it.
    void addWindow(const QString& name, FakeWindow::Hook hook = {})
    {
        forms->registerForm(name, [this, name, hook] { return std::make_unique<FakeWindow>(name, log, hook); });
        ui->onModal(name, [](FormModel&) {});
    }
    void addWindows(const QStringList& names)
    {
        for (const QString& n : names)
            addWindow(n);
    }

    // The four voucher windows: made, they set themselves up for CurVouchType; a set-up call
    // shows the type's name in the title label.
    void addVoucherWindows()
    {
        const auto hook = [this](FakeWindow& w, const QString& call, const QVariantList& args) {
            static const QStringList setUps = {QStringLiteral("InitJV"), QStringLiteral("InitSnPVoucher"),
                                               QStringLiteral("InitStTrans"), QStringLiteral("InitPhyStVouch"),
                                               QStringLiteral("initPModule")};
            if (call == u"Form_Load")
                w.controls[QStringLiteral("Label1.Caption")] = typeName(session.CurVouchType);
            else if (setUps.contains(call))
                w.controls[QStringLiteral("Label1.Caption")] = typeName(args.value(0).toInt());
        };
        for (const char* name : {"frmVouchers", "frmVSale", "frmvSTrans", "frmVPModule"})
            addWindow(QString::fromLatin1(name), hook);
    }

    QString typeName(int defCode) const
    {
        return db().scalar(QStringLiteral("SELECT Vouch_Name FROM VouchDef WHERE DefCode = ?"), {defCode}).toString();
    }

    // The windows loaded now, with what was set on them: help number, tag and caption.
    QStringList windowStates() const
    {
        QStringList states;
        for (const char* name : {"frmBookAcct", "frmBookRep", "FrmSetup", "frmcname", "frmLogin", "FrmPrintSetup",
                                 "frmvdefined", "frmVouchers", "frmVSale", "frmvSTrans", "frmVPModule", "frmVouchDef"}) {
            const FormModel* f = forms->find(QString::fromLatin1(name));
            if (!f)
                continue;
            QString s = f->Name();
            if (f->HelpContextID != 0)
                s += QStringLiteral(" help=%1").arg(f->HelpContextID);
            if (!f->Tag.isEmpty())
                s += QStringLiteral(" tag=%1").arg(f->Tag);
            if (!f->Caption().isEmpty())
                s += QStringLiteral(" caption=%1").arg(f->Caption());
            states << s;
        }
        return states;
    }

    void addType(int defCode, int family, const QString& name, const QString& type, int group, QVariant active = 1)
    {
        db().exec(QStringLiteral("INSERT INTO VouchDef (DefCode, Father, Vouch_Name, Vouch_Type, siVGrp, bActive) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {defCode, family, name, type, group, active});
    }

    Session session;
    std::unique_ptr<ScriptedUi> ui;
    std::unique_ptr<FormRegistry> forms;
    MDI mdi;
    std::unique_ptr<App> app;
    QStringList log;

private:
    CompanyFixture m_company;
    std::unique_ptr<DbTransaction> m_tx;
};
