// fix: the smallest lightness change of a slot's role entries that makes every counted pair of
// check's table pass for every chosen vision, written into the palette DLL in place as import
// writes it.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/command_steps.h"
#include "cli/commands.h"
#include "cli/pair_table.h"
#include "cli/report.h"
#include "legibility/make_legible.h"
#include "readability/contrast.h"

namespace swatchcraft::cli {
namespace {

void Error(const std::string& message) { std::cerr << "swatchcraft-cli: " << message << "\n"; }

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

std::string FixText(const LegibilityProposal& proposal, const std::vector<Vision>& visions, Level level) {
  std::string out;
  for (const BlockedPair& b : proposal.Blocked) {
    const ReadabilityPair& pair = ReadabilityPairs[static_cast<std::size_t>(b.Pair)];
    out += "cannot pass: " + std::to_string(b.Pair + 1) + " " + Hex2(pair.Foreground) + " on " + Hex2(pair.Background) +
           " " + std::string(EnglishOf(pair.Role)) + " best " + FormatRatio(b.BestRatio) + " required " +
           RequiredText(b.Required) + "\n";
  }
  for (const EntryChange& c : proposal.Changes)
    out +=
        Hex2(c.Entry) + " " + HashColour(c.From) + " -> " + HashColour(c.To) + " dE " + FourDecimals(c.DeltaE) + "\n";
  for (const Vision v : visions)
    out += "vision " + std::string(VisionKey(v)) + "\n" + PairTableText(CheckReadability(proposal.Slot, v), level);
  return out;
}

std::string FixJson(const std::string& path, int slot, const LegibilityProposal& proposal,
                    const std::vector<Vision>& visions, Level level, bool written) {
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
    const ReadabilityPair& pair = ReadabilityPairs[static_cast<std::size_t>(b.Pair)];
    out += std::string(k ? "," : "") + "{\"foreground\":\"" + Hex2(pair.Foreground) + "\",\"background\":\"" +
           Hex2(pair.Background) + "\",\"role\":\"" + std::string(EnglishOf(pair.Role)) +
           "\",\"best\":" + FormatRatio(b.BestRatio) + ",\"required\":" + RequiredText(b.Required) + "}";
  }
  out += "],\"pairs\":{";
  for (std::size_t k = 0; k < visions.size(); ++k)
    out += std::string(k ? "," : "") + "\"" + std::string(VisionKey(visions[k])) +
           "\":" + PairTableJson(CheckReadability(proposal.Slot, visions[k]), level);
  return out + "}}\n";
}

}  // namespace

int RunFix(const CommandOptions& options) {
  // Read once; the write replaces the file only if it is still the file read.
  auto opened = LoadDll(options.Dll, options.Search);
  if (!opened) return ExitFailed;
  const int slot = options.Slot.value_or(1);
  if (ReportUnlocated(options.Dll, *opened) || !CheckSlotFilled(options.Dll, *opened, slot)) return ExitFailed;
  // The change goes back into the file, so the slot must be one the patcher writes, as for import.
  const auto patched = SlotsPatched(opened->Bytes(), opened->Info.Base, opened->ShownSlotCount);
  if (slot > opened->ShownSlotCount || !patched[static_cast<std::size_t>(slot - 1)]) {
    Error("the patcher would not write slot " + std::to_string(slot) + " of \"" + options.Dll +
          "\" (not shown, or after the place where the patch stops), so it cannot be fixed in place");
    return ExitFailed;
  }

  LegibilityRequest request;
  request.AtLevel = options.AtLevel.value_or(Level::AA);
  request.SeenWith = InTableOrder(options.SeenWithAll.value_or(std::vector<Vision>(Visions.begin(), Visions.end())));
  if (options.Pairs) request.Counted.assign(options.Pairs->begin(), options.Pairs->end());
  if (options.Change) request.Changeable = *options.Change;
  request.Partial = options.Partial;
  Palette& target = opened->Slots[static_cast<std::size_t>(slot - 1)];
  const LegibilityProposal proposal = MakeLegible(target, request);

  const bool write = !options.DryRun && !proposal.Changes.empty();
  if (write) {
    target = proposal.Slot;
    if (!ReplaceOpenedDll(options.Dll, *opened, PatchedFileBytes(*opened))) return ExitFailed;
  }
  const std::string text = options.Json ? FixJson(options.Dll, slot, proposal, request.SeenWith, request.AtLevel, write)
                                        : FixText(proposal, request.SeenWith, request.AtLevel);
  if (!proposal.Solved && !options.Partial)
    std::cerr << "swatchcraft-cli: no lightness change makes every counted pair pass; nothing written\n";
  if (!WriteStdout(text)) {
    if (write)
      std::cerr << "swatchcraft-cli: warning: \"" << options.Dll
                << "\" was written, but the report could not be printed\n";
    return write ? ExitReportLost : ExitFailed;
  }
  return proposal.Solved ? ExitOk : ExitHardToRead;
}

}  // namespace swatchcraft::cli
