#include "palette_formats/palette_file.h"

#include <algorithm>

#include "formats/rows.h"
#include "palette_formats/file_names.h"

namespace swatchcraft {
namespace {

using namespace formats;

std::string LowerExtension(std::string_view fileName) {
  std::string ext(FileExtension(fileName));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

// Calls `each` with every usual extension of every format, in table order, and the format.
template <class Each>
void ForEachExtension(Each each) {
  for (const FormatInfo& info : PaletteFormats()) {
    std::string_view list = info.Extensions;
    for (int k = 0; !list.empty(); ++k) {
      const auto space = list.find(' ');
      each(list.substr(0, space), k, info);
      list = space == std::string_view::npos ? std::string_view{} : list.substr(space + 1);
    }
  }
}

}  // namespace

const std::array<FormatInfo, PaletteFormatCount>& PaletteFormats() {
  static const std::array<FormatInfo, PaletteFormatCount> formats{{
#define SWATCHCRAFT_PALETTE_FORMAT(id, row) row,
#include "palette_formats/format_list.def"
#undef SWATCHCRAFT_PALETTE_FORMAT
  }};
  return formats;
}

const FormatInfo& InfoOf(PaletteFormat format) {
  for (const FormatInfo& info : PaletteFormats())
    if (info.Format == format) return info;
  return PaletteFormats()[0];
}

std::optional<PaletteFormat> FormatFromKey(std::string_view key) {
  for (const FormatInfo& info : PaletteFormats())
    if (info.Key == key) return info.Format;
  return std::nullopt;
}

std::string FormatKeys(std::string_view separator, std::string_view lastJoin, bool binaryOnly) {
  std::vector<std::string_view> keys;
  for (const FormatInfo& info : PaletteFormats())
    if (!binaryOnly || info.Binary) keys.push_back(info.Key);
  std::string text;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k > 0) text += k + 1 == keys.size() ? lastJoin : separator;
    text += keys[k];
  }
  return text;
}

std::string ExtensionList() {
  std::vector<std::string_view> seen;
  ForEachExtension([&](std::string_view ext, int, const FormatInfo&) {
    if (std::find(seen.begin(), seen.end(), ext) == seen.end()) seen.push_back(ext);
  });
  std::string text;
  for (const std::string_view ext : seen) {
    if (!text.empty()) text += ", ";
    text += ext;
    int users = 0;
    ForEachExtension([&](std::string_view other, int, const FormatInfo&) { users += other == ext; });
    if (users < 2) continue;
    const std::string_view name = EnglishOf(InfoOf(*FormatForWriting(ext)).Name);
    text += ' ';
    text += name.substr(0, name.find(' '));
  }
  return text;
}

std::string ExtensionPatterns() {
  std::vector<std::string_view> seen;
  for (const bool first : {true, false})
    ForEachExtension([&](std::string_view ext, int k, const FormatInfo&) {
      if ((k == 0) == first && std::find(seen.begin(), seen.end(), ext) == seen.end()) seen.push_back(ext);
    });
  std::string text;
  for (const std::string_view ext : seen) text += (text.empty() ? "*" : " *") + std::string(ext);
  return text;
}

bool ExtensionSuits(PaletteFormat format, std::string_view fileName) {
  const std::string ext = LowerExtension(fileName);
  bool suits = false;
  ForEachExtension([&](std::string_view usual, int, const FormatInfo& info) {
    suits = suits || (info.Format == format && usual == ext);
  });
  return suits;
}

std::string PaletteTitle(std::string_view fileName) {
  const auto slash = fileName.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  return std::string(name.substr(0, name.find_last_of('.')));
}

// The first format in table order whose usual extensions hold the name's: ".pal" is JASC-PAL,
// ".txt" Paint.NET.
std::optional<PaletteFormat> FormatForWriting(std::string_view fileName) {
  for (const FormatInfo& info : PaletteFormats())
    if (ExtensionSuits(info.Format, fileName)) return info.Format;
  return std::nullopt;
}

PaletteFormat FormatForSaving(std::string_view fileName, PaletteFormat chosen) {
  if (ExtensionSuits(chosen, fileName)) return chosen;
  return FormatForWriting(fileName).value_or(chosen);
}

std::optional<PaletteFormat> FormatByContent(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  const std::string ext = LowerExtension(fileName);
  for (const ContentEvidence evidence :
       {ContentEvidence::Signature, ContentEvidence::Structure, ContentEvidence::EveryLine, ContentEvidence::SizeOnly})
    for (const FormatInfo& info : PaletteFormats())
      if (info.Evidence == evidence && info.ClaimsContent(bytes, ext)) return info.Format;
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
  const auto byContent = FormatByContent(bytes, fileName);
  const auto format = byContent ? byContent : FormatByExtension(fileName);
  if (!format) return result;
  FormatRead read = InfoOf(*format).Read(bytes);
  if (!read.Read) {
    result.Refusals.emplace_back(*format, std::move(read.Problem));
    result.ByContent = byContent.has_value();
    return result;
  }
  result.Colours = std::move(*read.Read);
  result.ByContent = byContent.has_value();
  if (result.Colours.Total == 0) {
    result.NoColours = true;
    result.Refusals.emplace_back(*format, Say(MessageId::HoldsNoColours));
    return result;
  }
  result.Format = format;
  return result;
}

Message ReadFailure(std::string_view fileName, const PaletteFileRead& read) {
  const Message file = Say(MessageId::QuotedPath, std::string(fileName));
  if (read.TooLarge) return Say(MessageId::PaletteFileTooLarge, file);
  if (read.NoColours && !read.Refusals.empty()) {
    const MessageId format = InfoOf(read.Refusals.front().first).NameWithArticle;
    const std::size_t skipped = read.Colours.Skipped;
    if (skipped == 0) return Say(MessageId::NoColoursReadAs, file, format);
    if (skipped == 1) return Say(MessageId::NoColoursOneSkipped, file, format);
    return Say(MessageId::NoColoursSkipped, file, format, skipped);
  }
  if (read.ByContent && !read.Refusals.empty()) {
    const auto& [format, problem] = read.Refusals.front();
    return Say(MessageId::CannotReadAs, file, InfoOf(format).NameWithArticle, problem);
  }
  MessageList names{{}, ", "};
  for (const FormatInfo& info : PaletteFormats()) names.Parts.push_back(Say(info.Name));
  MessageList byExtension;
  for (const auto& [format, problem] : read.Refusals)
    byExtension.Parts.push_back(Say(MessageId::AndReadByExtension, InfoOf(format).NameWithArticle, problem));
  return Say(MessageId::NoFormatTakes, file, std::move(names), std::move(byExtension));
}

std::string ReadFailureText(std::string_view fileName, const PaletteFileRead& read) {
  return EnglishText(ReadFailure(fileName, read));
}

void ApplyColours(const FileColours& colours, Palette& palette) {
  for (std::size_t i = 0; i < colours.Colours.size() && i < palette.size(); ++i)
    palette[i] = colours.WholeEntries ? colours.Colours[i] : WithRgb(palette[i], colours.Colours[i]);
}

std::vector<std::uint8_t> WritePaletteFile(PaletteFormat format, const Palette& palette, const PaletteNames& names,
                                           std::string_view title) {
  return InfoOf(format).Write(palette, names, title);
}

}  // namespace swatchcraft
