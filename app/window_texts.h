#pragma once
// Texts the window writes of entries and numbers, in the user's language: an entry with its role
// and colour as seen, a contrast ratio with the language's decimal sign, a table cell's capital.

#include "model/palette_entry.h"

#include <QString>

namespace swatchcraft {

// An entry as a hint and a screen reader say it: "D6, text, seen as #RRGGBB", without the role
// for an entry that has none.
QString EntrySeenText(int index, PaletteEntry seen);

// A contrast ratio as the core rounds it ("4.50"), with the language's decimal sign ("4,50").
QString RatioText(double ratio);

// A text as a table cell starts: with a capital ("Text on the menu").
QString CellText(QString text);

}  // namespace swatchcraft
