// theme: the role entries of a slot coloured from a picture's colour families and made legible,
// written into the palette DLL in place as fix writes it.

#include <algorithm>
#include <iostream>
#include <string>

#include "cli/command_steps.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/pair_table.h"
#include "cli/picture_cli.h"
#include "cli/report.h"
#include "cli/screens_cli.h"
#include "theme/picture_theme.h"

namespace swatchcraft::cli {
namespace {

std::string HashColour(PaletteEntry e) { return "#" + SixHexDigits(e).Text(); }

std::string_view RoleWord(ThemeRole role) {
  switch (role) {
    case ThemeRole::Background:
      return "background";
    case ThemeRole::Highlight:
      return "highlight";
    case ThemeRole::Text:
      return "text";
    case ThemeRole::Mark:
      return "mark";
  }
  return "";
}

std::string_view VariantWord(ThemeVariant variant) { return variant == ThemeVariant::Dark ? "dark" : "light"; }

// What the picture could not give, said in the output: a theme of one colour or of greys.
std::string PictureNote(const PictureSummary& summary) {
  if (summary.OneColour)
    return "the picture has one colour: the backgrounds take it, the text and the marks the tones the level needs";
  if (!summary.Colourful) return "the picture has no colourful colour: the theme is made of its mean colour's tones";
  return "";
}

// Why the variant is not the one nearer the picture's lightness.
std::string VariantNote(const ThemeProposal& theme) {
  const ThemeVariant nearer = theme.Variant == ThemeVariant::Dark ? ThemeVariant::Light : ThemeVariant::Dark;
  return "the " + std::string(VariantWord(nearer)) +
         " variant, nearer the picture's lightness, cannot pass on these screens; the " +
         std::string(VariantWord(theme.Variant)) + " one is given";
}

std::vector<Vision> InTableOrder(const std::vector<Vision>& chosen) {
  std::vector<Vision> out;
  for (const Vision v : Visions)
    if (std::find(chosen.begin(), chosen.end(), v) != chosen.end()) out.push_back(v);
  return out.empty() ? std::vector<Vision>{Vision::Normal} : out;
}

std::string ThemeText(const PictureSummary& summary, const ThemeProposal& theme, const ThemeRequest& request) {
  const std::vector<Vision>& visions = request.SeenWith;
  std::string out = "source " + HashColour(theme.Source.Colour) + " candidate " + std::to_string(theme.Candidate + 1) +
                    " of " + std::to_string(summary.Candidates.size()) + " variant " +
                    std::string(VariantWord(theme.Variant)) + "\n";
  if (const std::string note = PictureNote(summary); !note.empty()) out += "note: " + note + "\n";
  if (theme.InsteadOfNearer) out += "note: " + VariantNote(theme) + "\n";
  for (const RoleColour& r : theme.Roles)
    out += Hex2(r.Entry) + " " + HashColour(r.From) + " -> " + HashColour(r.To) + " " + std::string(RoleWord(r.Role)) +
           "\n";
  for (const Vision v : visions)
    out += "vision " + std::string(VisionKey(v)) + "\n" +
           PairTableText(CheckReadability(theme.Slot, request.Pairs, v), request.AtLevel);
  return out;
}

std::string ThemeJson(const CommandOptions& options, int slot, const PictureSummary& summary,
                      const ThemeProposal& theme, const ThemeRequest& request, bool written) {
  const std::vector<Vision>& visions = request.SeenWith;
  const Level level = request.AtLevel;
  std::string out = "{\"schema\":1,\"file\":" + JsonString(options.Dll) + ",\"slot\":" + std::to_string(slot) +
                    ",\"picture\":" + JsonString(*options.FromImage) + ",\"variant\":\"" +
                    std::string(VariantWord(theme.Variant)) +
                    "\",\"variant_instead_of_nearer\":" + (theme.InsteadOfNearer ? "true" : "false") +
                    ",\"candidate\":" + std::to_string(theme.Candidate + 1) +
                    ",\"candidates\":" + std::to_string(summary.Candidates.size()) + ",\"source\":\"" +
                    HashColour(theme.Source.Colour) + "\",\"one_colour\":" + (summary.OneColour ? "true" : "false") +
                    ",\"colourful\":" + (summary.Colourful ? "true" : "false") + ",\"level\":\"" +
                    std::string(LevelName(level)) + "\",\"visions\":[";
  for (std::size_t k = 0; k < visions.size(); ++k)
    out += (k ? ",\"" : "\"") + std::string(VisionKey(visions[k])) + "\"";
  out += std::string("],\"solved\":") + (theme.Solved ? "true" : "false") +
         ",\"written\":" + (written ? "true" : "false") + ",\"roles\":[";
  for (std::size_t k = 0; k < theme.Roles.size(); ++k) {
    const RoleColour& r = theme.Roles[k];
    out += std::string(k ? "," : "") + "{\"entry\":\"" + Hex2(r.Entry) + "\",\"role\":\"" +
           std::string(RoleWord(r.Role)) + "\",\"from\":\"" + HashColour(r.From) + "\",\"to\":\"" + HashColour(r.To) +
           "\"}";
  }
  out += "],\"pairs\":{";
  for (std::size_t k = 0; k < visions.size(); ++k)
    out += std::string(k ? "," : "") + "\"" + std::string(VisionKey(visions[k])) +
           "\":" + PairTableJson(CheckReadability(theme.Slot, request.Pairs, visions[k]), level);
  return out + "}}\n";
}

}  // namespace

int RunTheme(const CommandOptions& options) {
  const int slot = options.Slot.value_or(1);
  const auto screens = LoadScreens(options.Screens);
  if (!screens) return ExitFailed;
  const auto pixels = PicturePixelsOf(*options.FromImage);
  if (!pixels) return ExitFailed;
  const PictureSummary summary = SummarisePicture(pixels->Colours);

  ThemeRequest request;
  request.Variant = options.Variant;
  request.Candidate = options.Candidate.value_or(1) - 1;
  request.AtLevel = options.AtLevel.value_or(Level::AA);
  request.SeenWith = InTableOrder(options.SeenWithAll.value_or(std::vector<Vision>(Visions.begin(), Visions.end())));
  request.Pairs = PairsOf(*screens);
  request.Partial = options.Partial;
  if (static_cast<std::size_t>(request.Candidate) >= summary.Candidates.size()) {
    const std::size_t n = summary.Candidates.size();
    ErrorStream() << "swatchcraft-cli: \"" << *options.FromImage << "\" gives " << n
                  << (n == 1 ? " candidate" : " candidates") << ", not " << request.Candidate + 1
                  << "; nothing written\n";
    return ExitFailed;
  }
  std::optional<ThemeProposal> theme;
  // Written as import writes: read once, replaced only if it is still the file read; a theme
  // that cannot pass is written only when asked, and one that changes nothing writes nothing.
  const auto patch =
      PatchTarget(options.Dll, options.Search, options.DryRun ? PatchWrite::Never : PatchWrite::WhenChanged,
                  [&](const DllFile& target, const DllReading& reading, PaletteSlots& palettes) {
                    if (!CheckFixedSlot(options.Dll, target, reading, slot, "themed")) return false;
                    Palette& palette = palettes[static_cast<std::size_t>(slot - 1)];
                    theme = ThemeFromPicture(summary, palette, request);
                    if (theme && (theme->Solved || options.Partial)) palette = theme->Slot;
                    return theme.has_value();
                  });
  if (!patch || !theme) return ExitFailed;
  const bool write = patch->Replaced;
  const std::string text =
      options.Json ? ThemeJson(options, slot, summary, *theme, request, write) : ThemeText(summary, *theme, request);
  if (!theme->Solved && !options.Partial)
    ErrorStream() << "swatchcraft-cli: no colours from the picture make every pair pass; nothing written\n";
  if (!WriteStdout(text)) {
    if (write)
      ErrorStream() << "swatchcraft-cli: warning: \"" << options.Dll
                    << "\" was written, but the report could not be printed\n";
    return write ? ExitReportLost : ExitFailed;
  }
  return theme->Solved ? ExitOk : ExitHardToRead;
}

}  // namespace swatchcraft::cli
