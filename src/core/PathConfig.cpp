#include "core/PathConfig.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QStringList>

PathConfig PathConfig::read(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QString text;
    QString error;
    if (!TextFile::read(path, text, error))
        return {};
    PathConfig config = parse(text);
    config.m_found = true;
    return config;
}

PathConfig PathConfig::parse(const QString& text)
{
    PathConfig config;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');
    for (const QString& line : lines) {
        if (line.trimmed().size() <= 3)
            continue;
        // The key is taken as written: " LOC=x" has the key " LO", which no reader asks for.
        config.m_values.insert(line.left(3).toUpper(), line.mid(4).trimmed());
    }
    return config;
}

std::optional<QString> PathConfig::value(const QString& key) const
{
    const auto it = m_values.constFind(key.toUpper());
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

QString PathConfig::valueOr(const QString& key, const QString& fallback) const
{
    const QString v = m_values.value(key.toUpper());
    return v.isEmpty() ? fallback : v;
}
