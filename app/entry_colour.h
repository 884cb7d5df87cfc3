#pragma once
// Palette entries on screen: the one conversion between an entry's colour and QColor, and the
// entry's hexadecimal texts as QString.

#include "model/palette_entry.h"

#include <QColor>
#include <QString>

namespace swatchcraft {

// The extra byte is never shown.
inline QColor ColourOf(PaletteEntry e) { return QColor(RedOf(e), GreenOf(e), BlueOf(e)); }
inline PaletteEntry EntryOfColour(const QColor& colour) { return EntryOf(colour.red(), colour.green(), colour.blue()); }

template <std::size_t N>
QString HexText(const HexDigits<N>& digits) {
  return QString::fromLatin1(digits.Chars.data(), static_cast<qsizetype>(N));
}

// An index or byte as two digits ("0A"), and an entry's colour as six ("RRGGBB").
inline QString TwoHexText(int value) { return HexText(TwoHexDigits(static_cast<unsigned>(value))); }
inline QString SixHexText(PaletteEntry e) { return HexText(SixHexDigits(e)); }

}  // namespace swatchcraft
