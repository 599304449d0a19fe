#include "common/QuickAddMaster.h"

#include "core/App.h"
#include "database/ProcedureSupport.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace Modulemetro {

namespace {

enum class Table { Reference, Lookup };

struct Kind {
    const char* word;       // looked for in the caption
    const char* prompt;     // null: "ENTER " and the caption
    const char* title;
    Table table;
    const char* list;       // Reference.Ref or LookupQel.LupCode
    bool numbered;          // GroupCode takes the number the name begins with
};

// In the order they are looked for: "Unit" first, whatever else the caption names.
constexpr std::array<Kind, 7> kKinds{{
    {"Unit", "ENTER UNIT", "UNIT", Table::Reference, "Unit", false},
    {"Stock Group", "ENTER Stock Groups", "STOCK GROUP", Table::Reference, "Stock Groups", false},
    {"Stock Category", "ENTER Stock Category", "STOCK CATEGORY", Table::Reference, "Stock Category", false},
    {"Colour", "ENTER COLOUR", "CREATE", Table::Lookup, "COLOR", false},
    {"Size", nullptr, "CREATE", Table::Lookup, "SIZE", false},
    {"HSN", nullptr, "CREATE", Table::Reference, "HSN", true},
    {"Transporter", nullptr, "CREATE", Table::Reference, "TPT", true},
}};

// The number the name's leading digits form: an HSN code typed as a number, or the digits a
// transporter's name may begin with; 0 when it begins otherwise.
qint32 leadingNumber(const QString& text)
{
    qint64 n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > std::numeric_limits<qint32>::max())
            throw std::invalid_argument("Overflow");
    }
    return qint32(n);
}

} // namespace

qint32 QuickAddMaster(App& app, const QString& caption, ListBox& list, const QString& defaultText)
{
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (caption.contains(QLatin1String(k.word), Qt::CaseInsensitive)) {
            kind = &k;
            break;
        }
    }
    if (!kind)
        return 0;

    const QString prompt = kind->prompt ? QString::fromLatin1(kind->prompt) : QStringLiteral("ENTER ") + caption;
    const std::optional<QString> answer =
        app.ui.InputText(prompt, QString::fromLatin1(kind->title), defaultText);
    QString name = answer.value_or(QString());
    if (kind == &kKinds.front()) {  // a unit: trimmed, and at least 3 characters
        name = name.trimmed();
        if (name.size() < 3) {
            app.ui.Message(QStringLiteral("Invalid Unit! (Mini. Length 3 required)"), Ui::Icon::Information);
            return 0;
        }
    } else if (name.isEmpty()) {
        return 0;
    }

    const Db& company = app.session.CompanyConnection;
    const QString listName = QString::fromLatin1(kind->list);
    qint32 key = 0;
    if (kind->table == Table::Lookup) {
        key = ProcedureSupport::insertReturningKey(
            company, QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource, LupResult) VALUES (?, ?, ?)"),
            QStringLiteral("LookupID"), {listName, name, name});
    } else {
        key = ProcedureSupport::insertReturningKey(
            company, QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, GroupCode) VALUES (?, ?, ?, ?)"),
            QStringLiteral("Ref_ID"), {listName, name, listName + name, kind->numbered ? leadingNumber(name) : 0});
    }
    if (key != 0)
        list.AddItemWithData(name, key);
    return key;
}

} // namespace Modulemetro
