#pragma once
// Palette files of every format: which format a file is (by its content, then by its name),
// reading it into the active slot's entries, writing a slot, and the words for what went wrong.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "palette_formats/palette_formats.h"

namespace swatchcraft {

enum class PaletteFormat {
#define SWATCHCRAFT_PALETTE_FORMAT(id, row) id,
#include "palette_formats/format_list.def"
#undef SWATCHCRAFT_PALETTE_FORMAT
};

constexpr std::size_t PaletteFormatCount = 0
#define SWATCHCRAFT_PALETTE_FORMAT(id, row) +1
#include "palette_formats/format_list.def"
#undef SWATCHCRAFT_PALETTE_FORMAT
    ;

// What a format's content check rests on. A file goes to the first format that claims it,
// the strongest evidence first, in table order among equals.
enum class ContentEvidence {
  Signature,  // its first bytes or its first line name the format
  Structure,  // its parts fit together and end where the file ends
  EveryLine,  // every line (or byte) is what the format holds
  SizeOnly,   // its size and its being binary fit
};

// One format's row in the table: what it is called, how it is recognised, read and written.
struct FormatInfo {
  PaletteFormat Format;
  std::string_view Key;         // the command line's --format word
  MessageId Name;               // in messages: "GIMP palette"
  MessageId NameWithArticle;    // "a GIMP palette"
  std::string_view ShortName;   // in lists of formats, as the CLI's manual page gives them
  MessageId DialogLabel;        // the file dialogs' filter label
  std::string_view Extensions;  // its usual names, ".a .b"; the first is added to a name saved without one
  bool Binary;                  // not text: never written to a terminal
  ContentEvidence Evidence;
  // Whether the bytes are this format's by content; `extension` is the file's, in lower case.
  bool (*ClaimsContent)(std::span<const std::uint8_t> bytes, std::string_view extension);
  FormatRead (*Read)(std::span<const std::uint8_t> bytes);
  // The whole file. `title` names the palette in the formats that carry one.
  std::vector<std::uint8_t> (*Write)(const Palette& palette, const PaletteNames& names, std::string_view title);

  constexpr std::string_view Extension() const { return Extensions.substr(0, Extensions.find(' ')); }
};

// Every format, in the order of format_list.def.
const std::array<FormatInfo, PaletteFormatCount>& PaletteFormats();
const FormatInfo& InfoOf(PaletteFormat format);
std::optional<PaletteFormat> FormatFromKey(std::string_view key);

// The formats' words joined for help and error texts: "jasc, gpl, ... hex or png" with
// `lastJoin` " or ", "jasc|gpl|...|png" with separator "|"; only the binary ones when asked.
std::string FormatKeys(std::string_view separator, std::string_view lastJoin, bool binaryOnly = false);

// Every usual extension once, in table order; one that several formats share is followed by the
// first word of the name of the format it is written in (".pal JASC-PAL, .psppalette, ...").
std::string ExtensionList();

// Every usual extension once as a dialog pattern: each format's first extension in table
// order, then the others ("*.pal *.gpl ... *.psppalette").
std::string ExtensionPatterns();

// The format a file of this name is written in when none is chosen: by its extension (any
// letter case; ".pal" is JASC-PAL, ".txt" Paint.NET), none for other extensions.
std::optional<PaletteFormat> FormatForWriting(std::string_view fileName);

// Whether the file's extension (any letter case) is one of the format's usual ones.
bool ExtensionSuits(PaletteFormat format, std::string_view fileName);

// The format a slot saved under this name is written in, `chosen` being the dialog's filter: the
// name's extension when it is one of our formats' (a ".pal" keeps a chosen RIFF), else `chosen`.
PaletteFormat FormatForSaving(std::string_view fileName, PaletteFormat chosen);

// The palette's name in the formats that carry one: the file name without folder and extension.
std::string PaletteTitle(std::string_view fileName);

// Files this large are refused before they are read.
constexpr std::int64_t LargestPaletteFileSize = std::int64_t{64} << 20;

// The format whose reader takes the file: first by what its bytes say (signatures, headers,
// then formats whose every line or byte fits, and 768 or 772 bytes of binary as a colour
// table), then by its extension; a ".pal" nothing else claims goes to the JASC-PAL reader.
std::optional<PaletteFormat> FormatByContent(std::span<const std::uint8_t> bytes, std::string_view fileName);
std::optional<PaletteFormat> FormatByExtension(std::string_view fileName);

struct PaletteFileRead {
  std::optional<PaletteFormat> Format;  // the reader that took the file; none when none did
  FileColours Colours;
  bool ByContent = false;  // the content decided, not the extension
  // When no reader took the file: the formats tried and why each refused.
  std::vector<std::pair<PaletteFormat, Message>> Refusals;
  bool TooLarge = false;
  // The reader took the file but found no colour in it (Colours tells what it left out): no
  // palette, refused like a file no reader takes. Format stays empty; Refusals names the reader.
  bool NoColours = false;
};

PaletteFileRead ReadPaletteFile(std::span<const std::uint8_t> bytes, std::string_view fileName);

// One message for a file no reader took: it names the file and every format tried.
Message ReadFailure(std::string_view fileName, const PaletteFileRead& read);
// The same in English, as swatchcraft-cli prints it.
std::string ReadFailureText(std::string_view fileName, const PaletteFileRead& read);

// The colours into a palette: entries 0 to n - 1, the others as they were. The new readers
// keep each entry's extra byte; JASC-PAL stores whole entries, as it always has.
void ApplyColours(const FileColours& colours, Palette& palette);

// The whole file. `title` names the palette in the formats that carry one (GIMP, ASE).
std::vector<std::uint8_t> WritePaletteFile(PaletteFormat format, const Palette& palette, const PaletteNames& names,
                                           std::string_view title);

}  // namespace swatchcraft
