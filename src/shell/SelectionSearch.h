#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class Db;

// The searches of the report selection frame's search box: the live searches of accounts and
// items while the operator types, and the searches that Enter runs when no entry begins with
// the text (items by code or name, items by barcode, bill references, members). A text is
// matched literally, anywhere in the value, or (a barcode) exactly; it reaches the statements
// only as a bound value. The statements are prepared once on the connection and run again at
// every key.
class SelectionSearch final {
public:
    // A row found: the text the list shows and its key.
    using Rows = QList<std::pair<QString, qint32>>;

    explicit SelectionSearch(const Db& db) : m_db(db) {}

    // The accounts whose name holds the text, by name.
    Rows accounts(const QString& text) const;
    // The items whose name holds the text, shown by code or by name, in the order of what
    // they show or of their names.
    Rows itemsNamed(const QString& text, bool showCode, bool orderByShown) const;
    // The items whose code holds the text, shown and ordered by code.
    Rows itemsCoded(const QString& text) const;
    // The items whose barcode is the text (its own barcode, or a barcode unit of its stock),
    // shown by code.
    Rows itemsByBarcode(const QString& barcode, bool unitBarcode) const;
    // The new bill references whose description holds the text.
    Rows billReferences(const QString& text) const;
    // The members whose mobile number, or first or last name, holds the text: "first last
    // mobile".
    Rows members(const QString& text, bool byMobile) const;

    // The items of the articles named.
    QList<qint32> itemsOfArticles(const QStringList& articles) const;

private:
    Rows rows(const QString& sql, const QVariantList& params) const;

    const Db& m_db;
};
