#pragma once

#include <QHash>
#include <QString>

#include <optional>

// A settings file of key lines such as path.config: the key is a line's first three
// characters in any case, the fourth is a separator of any kind, and the value is the rest
// of the line without its outer blanks. A line of three characters or fewer (outer blanks
// aside) is skipped; a line that begins with a blank has a key no reader knows. When a key
// occurs twice the later line wins; a key with nothing after it holds an empty value.
class PathConfig final {
public:
    // Reads the file; a missing or unreadable file gives an empty set of keys.
    static PathConfig read(const QString& path);
    static PathConfig parse(const QString& text);

    bool fileFound() const { return m_found; }
    bool contains(const QString& key) const { return m_values.contains(key.toUpper()); }
    // The value of the key; nullopt when no line gives it.
    std::optional<QString> value(const QString& key) const;
    // The value, or `fallback` when no line gives the key or its value is empty.
    QString valueOr(const QString& key, const QString& fallback) const;

private:
    QHash<QString, QString> m_values;
    bool m_found = false;
};
