// check: can the theme of one slot be read? The contrast of each pair of screen entries that the
// phone screen draws one on the other, as seen with a chosen colour vision.

#include <string>

#include "cli/command_steps.h"
#include "cli/commands.h"
#include "cli/pair_table.h"
#include "cli/report.h"
#include "cli/screens_cli.h"
#include "readability/contrast.h"
#include "readability/pairs.h"

namespace swatchcraft::cli {

std::string Hex2(int index) { return TwoHexDigits(static_cast<unsigned>(index)).Text(); }

// 4.5, 7, 3: the shortest form, a valid JSON number too.
std::string RequiredText(double required) {
  // Rounds to whole tenths: 4.5 becomes 45 and prints as "4" and ".5"; 7 becomes 70, whose zero
  // remainder drops the point.
  const auto tenths = static_cast<long>(required * 10 + 0.5);
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

std::string PairTableText(const PairResults& results, Level level) {
  std::string out;
  int number = 0;
  for (const PairResult& r : results) {
    out += std::to_string(++number) + " " + EnglishText(PairName(r.Pair)) + " ratio " + FormatRatio(r.Ratio) +
           " required " + RequiredText(RequiredRatio(r.Pair.Kind, level)) + (r.Passes(level) ? " pass\n" : " fail\n");
  }
  return out;
}

std::string PairJsonMembers(const ScreenPair& pair) {
  const auto hash = [](PaletteEntry c) { return "\"#" + SixHexDigits(c).Text() + "\""; };
  std::string out =
      "\"foreground\":\"" + Hex2(pair.Foreground) +
      "\",\"background\":" + (pair.OnFixed() ? std::string("null") : "\"" + Hex2(pair.Background) + "\"") +
      ",\"role\":\"" + std::string(RoleWords(pair)) + "\",\"name\":" + JsonString(EnglishText(PairName(pair))) +
      ",\"screen\":" + (pair.Screen.empty() ? std::string("null") : JsonString(pair.Screen)) + ",\"fixed_background\":";
  if (!pair.OnFixed()) return out + "null";
  return out + "{\"name\":" + JsonString(EnglishText(BackgroundName(pair))) +
         ",\"darkest\":" + hash(pair.Fixed.Darkest) + ",\"lightest\":" + hash(pair.Fixed.Lightest) + "}";
}

std::string PairTableJson(const PairResults& results, Level level) {
  std::string out = "[";
  bool first = true;
  for (const PairResult& r : results) {
    out += first ? "" : ",";
    first = false;
    out += "{" + PairJsonMembers(r.Pair) + ",\"kind\":\"" + std::string(KindName(r.Pair.Kind)) +
           "\",\"ratio\":" + FormatRatio(r.Ratio) + ",\"required\":" + RequiredText(RequiredRatio(r.Pair.Kind, level)) +
           ",\"pass\":" + (r.Passes(level) ? "true" : "false") + "}";
  }
  return out + "]";
}

namespace {

std::string CheckJson(const std::string& path, int slot, Vision vision, Level level, const PairResults& results) {
  return "{\"schema\":1,\"file\":" + JsonString(path) + ",\"slot\":" + std::to_string(slot) + ",\"vision\":\"" +
         std::string(VisionKey(vision)) + "\",\"level\":\"" + std::string(LevelName(level)) +
         "\",\"pairs\":" + PairTableJson(results, level) + "}\n";
}

}  // namespace

int RunCheck(const CommandOptions& options) {
  const auto opened = LoadDll(options.Dll, options.Search);
  if (!opened) return ExitFailed;
  const int slot = options.Slot.value_or(1);
  if (ReportUnlocated(options.Dll, *opened) || !CheckSlotFilled(options.Dll, opened->Reading, slot)) return ExitFailed;
  const auto screens = ScreensOf(options.Screens);
  if (!screens) return ExitFailed;
  const Vision vision = options.SeenWith.value_or(Vision::Normal);
  const Level level = options.AtLevel.value_or(Level::AA);
  const PairResults results =
      CheckReadability(opened->Slots[static_cast<std::size_t>(slot - 1)], screens->Pairs, vision);
  const std::string text =
      options.Json ? CheckJson(options.Dll, slot, vision, level, results) : PairTableText(results, level);
  if (!WriteStdout(text)) return ExitFailed;
  for (const PairResult& r : results)
    if (!r.Passes(level)) return ExitHardToRead;
  return ExitOk;
}

}  // namespace swatchcraft::cli
