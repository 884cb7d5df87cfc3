// fix: the smallest lightness change of a slot's role entries that makes every counted pair of
// check's table pass for every chosen vision, written into the palette DLL in place as import
// writes it.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/command_steps.h"
#include "cli/commands.h"
#include "cli/pair_table.h"
#include "cli/report.h"
#include "cli/screens_cli.h"
#include "legibility/make_legible.h"
#include "readability/contrast.h"

namespace swatchcraft::cli {
namespace {

void Error(const std::string& message) { ErrorStream() << "swatchcraft-cli: " << message << "\n"; }

std::string HashColour(PaletteEntry e) { return "#" + SixHexDigits(e).Text(); }

std::string FourDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::vector<Vision> InTableOrder(const std::vector<Vision>& chosen) {
  std::vector<Vision> out;
  for (const Vision v : Visions)
    if (std::find(chosen.begin(), chosen.end(), v) != chosen.end()) out.push_back(v);
  return out;
}

std::string FixText(const LegibilityRequest& request, const LegibilityProposal& proposal) {
  const std::vector<Vision>& visions = request.SeenWith;
  const Level level = request.AtLevel;
  std::string out;
  for (const BlockedPair& b : proposal.Blocked) {
    const ScreenPair& pair = request.Pairs[static_cast<std::size_t>(b.Pair)];
    out += "cannot pass: " + std::to_string(b.Pair + 1) + " " + EnglishText(PairName(pair)) + " best " +
           FormatRatio(b.BestRatio) + " required " + RequiredText(b.Required) + "\n";
  }
  for (const EntryChange& c : proposal.Changes)
    out +=
        Hex2(c.Entry) + " " + HashColour(c.From) + " -> " + HashColour(c.To) + " dE " + FourDecimals(c.DeltaE) + "\n";
  for (const Vision v : visions)
    out += "vision " + std::string(VisionKey(v)) + "\n" +
           PairTableText(CheckReadability(proposal.Slot, request.Pairs, v), level);
  return out;
}

std::string FixJson(const std::string& path, int slot, const LegibilityRequest& request,
                    const LegibilityProposal& proposal, bool written) {
  const std::vector<Vision>& visions = request.SeenWith;
  const Level level = request.AtLevel;
  std::string out = "{\"schema\":1,\"file\":" + JsonString(path) + ",\"slot\":" + std::to_string(slot) +
                    ",\"level\":\"" + std::string(LevelName(level)) + "\",\"visions\":[";
  for (std::size_t k = 0; k < visions.size(); ++k)
    out += (k ? ",\"" : "\"") + std::string(VisionKey(visions[k])) + "\"";
  out += std::string("],\"solved\":") + (proposal.Solved ? "true" : "false") +
         ",\"written\":" + (written ? "true" : "false") + ",\"changes\":[";
  for (std::size_t k = 0; k < proposal.Changes.size(); ++k) {
    const EntryChange& c = proposal.Changes[k];
    out += std::string(k ? "," : "") + "{\"entry\":\"" + Hex2(c.Entry) + "\",\"from\":\"" + HashColour(c.From) +
           "\",\"to\":\"" + HashColour(c.To) + "\",\"delta_e\":" + FourDecimals(c.DeltaE) + "}";
  }
  out += "],\"cannot_pass\":[";
  for (std::size_t k = 0; k < proposal.Blocked.size(); ++k) {
    const BlockedPair& b = proposal.Blocked[k];
    const ScreenPair& pair = request.Pairs[static_cast<std::size_t>(b.Pair)];
    out += std::string(k ? "," : "") + "{" + PairJsonMembers(pair) + ",\"best\":" + FormatRatio(b.BestRatio) +
           ",\"required\":" + RequiredText(b.Required) + "}";
  }
  out += "],\"pairs\":{";
  for (std::size_t k = 0; k < visions.size(); ++k)
    out += std::string(k ? "," : "") + "\"" + std::string(VisionKey(visions[k])) +
           "\":" + PairTableJson(CheckReadability(proposal.Slot, request.Pairs, visions[k]), level);
  return out + "}}\n";
}

}  // namespace

// The change goes back into the file, so the slot must be one the patcher writes, as for import.
bool CheckFixedSlot(const std::string& path, const DllFile& target, const DllReading& reading, int slot,
                    std::string_view done) {
  if (!CheckSlotFilled(path, reading, slot)) return false;
  if (slot <= reading.ShownSlotCount &&
      slot <= PatchedSlotCount(target.File.Bytes, target.Layout, reading.ShownSlotCount))
    return true;
  Error("the patcher would not write slot " + std::to_string(slot) + " of \"" + path +
        "\" (not shown, or after the place where the patch stops), so it cannot be " + std::string(done) + " in place");
  return false;
}

int RunFix(const CommandOptions& options) {
  const int slot = options.Slot.value_or(1);
  const auto screens = ScreensOf(options.Screens);
  if (!screens) return ExitFailed;
  LegibilityRequest request;
  request.AtLevel = options.AtLevel.value_or(Level::AA);
  request.SeenWith = InTableOrder(options.SeenWithAll.value_or(std::vector<Vision>(Visions.begin(), Visions.end())));
  request.Pairs = screens->Pairs;
  request.Counted.assign(request.Pairs.size(), !options.Pairs);
  if (options.Pairs)
    for (const int n : *options.Pairs) {
      if (n > static_cast<int>(request.Pairs.size())) {
        Error("--pairs " + std::to_string(n) + ": the screens draw " + std::to_string(request.Pairs.size()) +
              " pairs (see check)");
        return ExitUsage;
      }
      request.Counted[static_cast<std::size_t>(n - 1)] = true;
    }
  const std::vector<int> entries = PairEntries(request.Pairs);
  request.Changeable = ChangeableByDefault(request.Pairs);
  if (options.Change) {
    for (const int entry : *options.Change)
      if (std::find(entries.begin(), entries.end(), entry) == entries.end()) {
        Error("--change " + Hex2(entry) + ": no pair of the screens is made of that entry (see check)");
        return ExitUsage;
      }
    request.Changeable = *options.Change;
  }
  request.Partial = options.Partial;
  LegibilityProposal proposal;
  // Written as import writes: read once, replaced only if it is still the file read; a
  // proposal that changes nothing writes nothing.
  const auto patch =
      PatchTarget(options.Dll, options.Search, options.DryRun ? PatchWrite::Never : PatchWrite::WhenChanged,
                  [&](const DllFile& target, const DllReading& reading, PaletteSlots& palettes) {
                    if (!CheckFixedSlot(options.Dll, target, reading, slot)) return false;
                    Palette& palette = palettes[static_cast<std::size_t>(slot - 1)];
                    proposal = MakeLegible(palette, request);
                    if (!proposal.Changes.empty()) palette = proposal.Slot;
                    return true;
                  });
  if (!patch) return ExitFailed;
  const bool write = patch->Replaced;
  const std::string text =
      options.Json ? FixJson(options.Dll, slot, request, proposal, write) : FixText(request, proposal);
  if (proposal.SearchCut)
    std::cerr << "swatchcraft-cli: note: the pairs depend on each other in too many ways to search them all; the "
                 "proposal may not be the smallest\n";
  if (!proposal.Solved && !options.Partial)
    ErrorStream() << "swatchcraft-cli: no lightness change makes every counted pair pass; nothing written\n";
  if (!WriteStdout(text)) {
    if (write)
      ErrorStream() << "swatchcraft-cli: warning: \"" << options.Dll
                    << "\" was written, but the report could not be printed\n";
    return write ? ExitReportLost : ExitFailed;
  }
  return proposal.Solved ? ExitOk : ExitHardToRead;
}

}  // namespace swatchcraft::cli
