#pragma once
// The pair table as check prints it, in text and as JSON, shared by check and fix.

#include <array>
#include <string>

#include "readability/pairs.h"

namespace swatchcraft::cli {

using PairResults = std::array<PairResult, ReadabilityPairs.size()>;

std::string Hex2(int index);  // "D6"
// 4.5, 7, 3: the shortest form, a valid JSON number too.
std::string RequiredText(double required);
// One line per pair: "# FG on BG ROLE ratio R required Q pass|fail".
std::string PairTableText(const PairResults& results, Level level);
// The JSON list of pair objects: foreground, background, role, kind, ratio, required, pass.
std::string PairTableJson(const PairResults& results, Level level);

}  // namespace swatchcraft::cli
