#include "platform/IndianScriptFonts.h"

namespace IndianScriptFonts {

const QStringList& families()
{
    static const QStringList list{
        QStringLiteral("Noto Sans Devanagari"),  // Hindi, Marathi, Nepali, Konkani, Sanskrit
        QStringLiteral("Noto Sans Gujarati"),
        QStringLiteral("Noto Sans Gurmukhi"),    // Punjabi
        QStringLiteral("Noto Sans Bengali"),     // Bengali, Assamese
        QStringLiteral("Noto Sans Oriya"),
        QStringLiteral("Noto Sans Tamil"),
        QStringLiteral("Noto Sans Telugu"),
        QStringLiteral("Noto Sans Kannada"),
        QStringLiteral("Noto Sans Malayalam"),
        QStringLiteral("Noto Sans Meetei Mayek"),  // Manipuri
        QStringLiteral("Noto Sans Ol Chiki"),      // Santali
        QStringLiteral("Noto Naskh Arabic"),       // Urdu, Kashmiri, Sindhi
        QStringLiteral("Nirmala UI"),
    };
    return list;
}

QFont withFallback(const QString& family)
{
    QFont font(family);
    font.setFamilies(QStringList(family) + families());
    return font;
}

} // namespace IndianScriptFonts
