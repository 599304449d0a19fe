#pragma once

#include <QFont>
#include <QStringList>

// Font families for the scripts of India, to fall back on character by character where a
// font (the DejaVu faces of the reports, a printer's own font) has no glyph: party names,
// addresses and item names are often written in Hindi, Gujarati, Tamil and the like.
namespace IndianScriptFonts {

// Sans-serif families, one per script (Noto, Debian's fonts-noto-core), then one that
// covers them all on Windows; families that are not installed are passed over.
const QStringList& families();

// The font of `family` with the Indian families behind it, so that each character prints
// in the first of them that has it.
QFont withFallback(const QString& family);

} // namespace IndianScriptFonts
