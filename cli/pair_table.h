#pragma once
// The pair table as check prints it, in text and as JSON, shared by check and fix.

#include <string>
#include <vector>

#include "readability/pairs.h"

namespace swatchcraft::cli {

using PairResults = std::vector<PairResult>;

std::string Hex2(int index);  // "D6"
// 4.5, 7, 3: the shortest form, a valid JSON number too.
std::string RequiredText(double required);
// One line per pair: "# NAME ratio R required Q pass|fail", NAME where the pair is drawn
// ("D6 on FF text on the menu", "D6 on the title gradient", "E0 on E1, screen calls.png").
std::string PairTableText(const PairResults& results, Level level);
// The JSON list of pair objects: foreground, background, role, kind, ratio, required, pass, and
// name, screen and fixed_background.
std::string PairTableJson(const PairResults& results, Level level);
// The JSON members that say which pair it is: foreground, background, role, name, screen,
// fixed_background (without braces).
std::string PairJsonMembers(const ScreenPair& pair);

}  // namespace swatchcraft::cli
