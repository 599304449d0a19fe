#pragma once

#include "platform/CheckBox.h"
#include "platform/FormModel.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QList>
#include <QString>

#include <optional>

struct App;
class Db;

// The "Edit Company" window over one company database's particulars (its CInfo row): what
// the rest of the program prints and sends under the company's name (name, address lines,
// short name, place, GST state and GSTIN, TIN, ECC, the line at the invoice's foot, excise),
// the login of the e-Way-Bill and messaging service, which is kept sealed and never shown,
// and the other companies that its multi-company reports add up (MultiComp).
//
// The company window shows it modally for the year chosen there, once that year's server is
// connected. The save asks the user's right itself: a hidden button is no guard.
class CompanyMaster final : public FormModel {
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("CompanyMaster");

    // A company database of the catalogue that the multi-company reports may add up.
    struct OtherCompany {
        qint32 cCode = 0;
        QString name;
        QString dbName;
        QString server;  // empty: the same server
        QString years;   // "dd/mm/yyyy-dd/mm/yyyy", as the year list writes it
        bool selected = false;
    };

    explicit CompanyMaster(App& app);

    // Reads the company of the catalogue row `cCode`; false after saying why (no right, no
    // such company, its database cannot be read).
    bool Load(qint32 cCode);

    TextBox txtName{QStringLiteral("txtName"), this};
    TextBox txtAddress{QStringLiteral("txtAddress"), this};  // one line of the address a line
    TextBox txtShortName{QStringLiteral("txtShortName"), this};
    TextBox txtPlace{QStringLiteral("txtPlace"), this};
    // " N/A" and the states by their GST code (cmbStateData), as the state list offers them.
    ListBox cmbState{QStringLiteral("cmbState"), this};
    QList<int> cmbStateData;
    TextBox txtGSTIN{QStringLiteral("txtGSTIN"), this};
    TextBox txtTIN{QStringLiteral("txtTIN"), this};
    TextBox txtECC{QStringLiteral("txtECC"), this};
    TextBox txtString{QStringLiteral("txtString"), this};
    CheckBox chkExcise{QStringLiteral("chkExcise"), this};
    TextBox txtEwbUser{QStringLiteral("txtEwbUser"), this};
    // A new key; left empty the stored one stays. The stored key is never read back into it.
    TextBox txtEwbKey{QStringLiteral("txtEwbKey"), this};
    CheckBox chkForgetEwbKey{QStringLiteral("chkForgetEwbKey"), this};
    bool EwbKeyStored() const { return m_ewbKeyStored; }
    QList<OtherCompany> MultiComp;
    Control lstMultiComp{QStringLiteral("lstMultiComp"), this};
    Control cmdSave{QStringLiteral("cmdSave"), this};
    Control cmdCancel{QStringLiteral("cmdCancel"), this};

    // Checks and saves, then closes the window; a refusal says why and puts the focus on the
    // box at fault, leaving everything as it was.
    void cmdSave_Click();
    void cmdCancel_Click();
    // True once a save went through.
    bool Saved() const { return m_saved; }
    QString DatabaseName() const { return m_dbName; }

signals:
    void changed();

private:
    // The refusal of the boxes' values, with the focus put on the box at fault; empty when
    // they can be saved.
    QString refusal(const QString& name, const QString& gstin);
    bool maySave(const Db& company);
    // A company database of the session's company server; nullopt for a name that is no plain
    // database name, or a database that is not there (which opening would make afresh).
    std::optional<Db> openDatabase(const QString& dbName) const;
    void write(const Db& company, const QString& name, const QString& gstin);

    App& m_app;
    qint32 m_cCode = 0;
    QString m_dbName;
    QString m_server;
    QString m_storedName;
    bool m_ewbKeyStored = false;
    bool m_saved = false;
};
