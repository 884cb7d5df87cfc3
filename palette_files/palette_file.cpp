#include "palette_files/palette_file.h"

#include "formats/content_checks.h"
#include "formats/png_chunks.h"
#include "formats/text_lines.h"
#include "palette_files/file_names.h"
#include "palette_files/jasc_pal.h"

namespace swatchcraft {
namespace {

using namespace formats;

// ExtensionSuits relies on the extensions being lower case, with one space between them. InfoOf
// falls back to the first row, and ReadFailureText leaves out the comma after the last.
constexpr std::array<FormatInfo, 9> Formats{{
    {PaletteFormat::JascPal, "jasc", "JASC-PAL file", ".pal .psppalette", false},
    {PaletteFormat::Gimp, "gpl", "GIMP palette", ".gpl", false},
    {PaletteFormat::Riff, "riff", "RIFF palette", ".pal", true},
    {PaletteFormat::Act, "act", "Adobe Color Table", ".act", true},
    {PaletteFormat::Ase, "ase", "Adobe Swatch Exchange file", ".ase", true},
    {PaletteFormat::Aco, "aco", "Adobe Color Swatch file", ".aco", true},
    {PaletteFormat::PaintNet, "paintnet", "Paint.NET palette", ".txt", false},
    {PaletteFormat::Hex, "hex", "hex list", ".hex .txt", false},
    {PaletteFormat::Png, "png", "PNG image", ".png", true},
}};

std::string LowerExtension(std::string_view fileName) {
  std::string ext(FileExtension(fileName));
  // ASCII letters alone are folded, so the result does not depend on the locale and the bytes of
  // UTF-8 letters stay as they are.
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

// Text has no control bytes besides tab, line feed and carriage return.
bool LooksLikeText(std::span<const std::uint8_t> bytes) {
  // Bytes from 0x80 up pass, so UTF-8 counts as text, and so does an empty file.
  for (const std::uint8_t b : bytes)
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F) return false;
  return true;
}

bool Begins(std::span<const std::uint8_t> bytes, std::string_view tag, std::size_t at = 0) {
  // substr throws when its start lies past the end, hence the clamp; a file too short for the tag
  // leaves a shorter view, which cannot start with it.
  return AsText(bytes).substr(std::min(at, bytes.size())).starts_with(tag);
}

FormatRead ReadAs(PaletteFormat format, std::span<const std::uint8_t> bytes) {
  switch (format) {
    case PaletteFormat::JascPal: return ReadJascPalFile(bytes);
    case PaletteFormat::Gimp: return ReadGimpPalette(bytes);
    case PaletteFormat::Riff: return ReadRiffPalette(bytes);
    case PaletteFormat::Act: return ReadColorTable(bytes);
    case PaletteFormat::Ase: return ReadSwatchExchange(bytes);
    case PaletteFormat::Aco: return ReadColorSwatch(bytes);
    case PaletteFormat::PaintNet: return ReadPaintNetPalette(bytes);
    case PaletteFormat::Hex: return ReadHexList(bytes);
    case PaletteFormat::Png: return ReadPngPalette(bytes);
  }
  return FormatRead::Refused("unknown format");
}

std::vector<std::uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Article(std::string_view name) {
  // Goes by a capital vowel at the front: "Adobe Color Table" gets "an", "hex list" gets "a".
  const bool vowel = !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
  return std::string(vowel ? "an " : "a ") + std::string(name);
}

}  // namespace

const std::array<FormatInfo, 9>& PaletteFormats() { return Formats; }

const FormatInfo& InfoOf(PaletteFormat format) {
  for (const FormatInfo& info : Formats)
    if (info.Format == format) return info;
  return Formats[0];
}

std::optional<PaletteFormat> FormatFromKey(std::string_view key) {
  for (const FormatInfo& info : Formats)
    if (info.Key == key) return info.Format;
  return std::nullopt;
}

bool ExtensionSuits(PaletteFormat format, std::string_view fileName) {
  const std::string ext = LowerExtension(fileName);
  std::string_view list = InfoOf(format).Extensions;
  // Takes one extension off the front at a time. With ".hex .txt" and a name ending in ".TXT",
  // ".hex" fails, the list shrinks to ".txt", and that matches; at the last item find gives npos,
  // so substr takes all that is left.
  while (!list.empty()) {
    const auto space = list.find(' ');
    if (list.substr(0, space) == ext) return true;
    list = space == std::string_view::npos ? std::string_view{} : list.substr(space + 1);
  }
  return false;
}

std::string PaletteTitle(std::string_view fileName) {
  const auto slash = fileName.find_last_of('/');
  // The directories go first, so that a dot in one of them cannot cut the title: "a.b/my.old.pal"
  // gives "my.old", and "a.b/plain" gives "plain".
  std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  return std::string(name.substr(0, name.find_last_of('.')));
}

// The first format in table order whose usual extensions hold the name's: ".pal" is JASC-PAL,
// ".txt" Paint.NET.
std::optional<PaletteFormat> FormatForWriting(std::string_view fileName) {
  for (const FormatInfo& info : Formats)
    if (ExtensionSuits(info.Format, fileName)) return info.Format;
  return std::nullopt;
}

PaletteFormat FormatForSaving(std::string_view fileName, PaletteFormat chosen) {
  if (ExtensionSuits(chosen, fileName)) return chosen;
  return FormatForWriting(fileName).value_or(chosen);
}

std::optional<PaletteFormat> FormatByContent(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  // Fixed marks at the start are tested before the line and size checks below, which rest on
  // weaker evidence.
  if (Begins(bytes, PngSignature)) return PaletteFormat::Png;
  // RIFF is a container for many kinds of data; the kind stands at byte 8, after the four-byte
  // size, so a sound file does not pass here.
  if (Begins(bytes, "RIFF") && Begins(bytes, "PAL ", 8)) return PaletteFormat::Riff;
  if (Begins(bytes, "ASEF")) return PaletteFormat::Ase;
  const std::string_view text = WithoutByteOrderMark(AsText(bytes));
  if (text.starts_with("JASC-PAL")) return PaletteFormat::JascPal;
  if (text.starts_with("GIMP Palette")) return PaletteFormat::Gimp;
  if (IsColorSwatch(bytes)) return PaletteFormat::Aco;
  const ColourLines lines = ClassifyColourLines(bytes);
  // Eight digits a line fit both Paint.NET (AARRGGBB) and hex lists (RRGGBBAA): the name decides.
  if (lines.PaintNet && (lines.Comments || LowerExtension(fileName) != ".hex")) return PaletteFormat::PaintNet;
  if (lines.Hex) return PaletteFormat::Hex;
  // A colour table has no mark to go by, just its length: 256 colours of 3 bytes make 768, and 772
  // has four bytes more. The text check keeps a text file of that length out; a table whose bytes
  // all pass as text is left to its extension.
  if ((bytes.size() == 768 || bytes.size() == 772) && !LooksLikeText(bytes)) return PaletteFormat::Act;
  return std::nullopt;
}

// The same choice as for writing: ".pal" goes to the JASC-PAL reader, which examines no header.
std::optional<PaletteFormat> FormatByExtension(std::string_view fileName) { return FormatForWriting(fileName); }

PaletteFileRead ReadPaletteFile(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  PaletteFileRead result;
  if (static_cast<std::int64_t>(bytes.size()) >= LargestPaletteFileSize) {
    result.TooLarge = true;
    return result;
  }
  // Content outranks the name: a GIMP palette named "x.act" goes to the GIMP reader. If the chosen
  // reader refuses, no second format is tried, so Refusals gets at most one entry.
  const auto byContent = FormatByContent(bytes, fileName);
  const auto format = byContent ? byContent : FormatByExtension(fileName);
  // With no format found, TooLarge stays unset and Refusals empty, which ReadFailureText words as
  // content it does not know.
  if (!format) return result;
  FormatRead read = ReadAs(*format, bytes);
  if (!read.Read) {
    result.Refusals.emplace_back(*format, std::move(read.Problem));
    result.ByContent = byContent.has_value();
    return result;
  }
  result.Format = format;
  result.Colours = std::move(*read.Read);
  result.ByContent = byContent.has_value();
  return result;
}

std::string ReadFailureText(std::string_view fileName, const PaletteFileRead& read) {
  const std::string file = "\"" + std::string(fileName) + "\"";
  if (read.TooLarge) return "Cannot read " + file + ": the file is 64 MiB or larger, more than any palette file holds.";
  // A refusal by a reader chosen from the content names that format alone. One chosen by extension
  // falls through to the longer text, which lists the formats and then adds the refusal.
  if (read.ByContent && !read.Refusals.empty()) {
    const auto& [format, problem] = read.Refusals.front();
    return "Cannot read " + file + " as " + Article(InfoOf(format).Name) + ": " + problem + ".";
  }
  std::string text = "Cannot read " + file + ": its content is none of the palette formats read here (";
  for (const FormatInfo& info : Formats)
    text += std::string(info.Name) + (info.Format == Formats.back().Format ? "" : ", ");
  text += ")";
  for (const auto& [format, problem] : read.Refusals)
    text += ", and read as " + Article(InfoOf(format).Name) + " by its extension, " + problem;
  return text + ".";
}

// Surplus colours are dropped, and palette entries beyond the last colour keep their values.
// Unless the file gives whole entries, the top byte of the old entry survives: 0x05112233 with
// colour 0xAABBCC becomes 0x05AABBCC.
void ApplyColours(const FileColours& colours, Palette& palette) {
  for (std::size_t i = 0; i < colours.Colours.size() && i < palette.size(); ++i)
    palette[i] = colours.WholeEntries ? colours.Colours[i] : (palette[i] & 0xFF000000u) | (colours.Colours[i] & 0xFFFFFFu);
}

std::vector<std::uint8_t> WritePaletteFile(PaletteFormat format, const Palette& palette, const PaletteNames& names,
                                           std::string_view title) {
  // Names reach the GIMP, ASE and ACO writers, the title just GIMP and ASE; the other formats drop
  // both.
  switch (format) {
    case PaletteFormat::JascPal: return TextBytes(JascPalText(palette));
    case PaletteFormat::Gimp: return TextBytes(GimpPaletteText(palette, names, title));
    case PaletteFormat::Riff: return RiffPaletteBytes(palette);
    case PaletteFormat::Act: return ColorTableBytes(palette);
    case PaletteFormat::Ase: return SwatchExchangeBytes(palette, names, title);
    case PaletteFormat::Aco: return ColorSwatchBytes(palette, names);
    case PaletteFormat::PaintNet: return TextBytes(PaintNetPaletteText(palette));
    case PaletteFormat::Hex: return TextBytes(HexListText(palette));
    case PaletteFormat::Png: return PngStripBytes(palette);
  }
  return {};
}

}  // namespace swatchcraft
