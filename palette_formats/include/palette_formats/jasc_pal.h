#pragma once
// JASC-PAL text files: the writer of one slot and the lenient line reader.

#include <string>
#include <string_view>

#include "model/workspace.h"

namespace swatchcraft {

// "JASC-PAL", "0100", "256" and one "R G B" line per entry in decimal, every line ended by
// CR LF. The extra byte of an entry is not written.
std::string JascPalText(const Palette& palette);

// Reads lines ended by CR, LF or CR LF (a zero byte ends the text). A line whose third
// space-separated field is non-empty stores B * 65536 + G * 256 + R (modulo 2^32) as the next
// entry, up to 256 entries; entries not reached keep their values. Gives the number stored.
int ReadJascPal(std::string_view text, Palette& palette);

}  // namespace swatchcraft
