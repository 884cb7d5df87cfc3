// The rows of swatchcraft-cli's option and command tables (see cli_table.h for how to add one).

#include "cli/cli_table.h"

#include <algorithm>
#include <cstdio>

#include "legibility/make_legible.h"
#include "model/palette_entry.h"
#include "palette_formats/palette_file.h"
#include "readability/vision.h"

namespace swatchcraft::cli {
namespace {

using Problem = std::optional<std::string>;

std::string Quote(std::string_view value) { return "'" + std::string(value) + "'"; }

std::optional<int> ParseSlot(std::string_view text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
  return text[0] - '0';
}

std::optional<int> ParseColourCount(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > PaletteSize) return std::nullopt;
  return n;
}

std::optional<int> ParseEntry(std::string_view text) {
  const std::int64_t n = text.size() == 2 ? HexNumber(text) : -1;
  if (n < 0) return std::nullopt;
  return static_cast<int>(n);
}

// Comma-separated words, each given to `parse`; none empty, none twice.
template <class T, class Parse>
std::optional<std::vector<T>> ParseList(std::string_view text, Parse parse) {
  std::vector<T> items;
  for (std::size_t from = 0;;) {
    const std::size_t comma = text.find(',', from);
    const std::string_view word =
        text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
    const std::optional<T> item = parse(word);
    if (!item || std::find(items.begin(), items.end(), *item) != items.end()) return std::nullopt;
    items.push_back(*item);
    if (comma == std::string_view::npos) return items;
    from = comma + 1;
  }
}

std::optional<int> ParsePairNumber(std::string_view word) {
  if (word.empty() || word.size() > 4 || word[0] == '0') return std::nullopt;
  int n = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A file name the user gives: anything but empty.
Problem SetName(std::optional<std::string>& field, std::string_view value) {
  if (value.empty()) return "needs a file name";
  field = std::string(value);
  return std::nullopt;
}

std::string Words(std::span<const int> numbers, bool hex) {
  std::string out;
  for (const int n : numbers) {
    out += out.empty() ? "" : " ";
    out += hex ? TwoHexDigits(static_cast<unsigned>(n)).Text() : std::to_string(n);
  }
  return out;
}

template <bool CommandOptions::*Field>
Problem SetFlag(std::string_view, CommandOptions& o) {
  o.*Field = true;
  return std::nullopt;
}

std::string VisionWords() {
  std::string out;
  for (const Vision vision : Visions) out += (out.empty() ? "" : " ") + std::string(VisionKey(vision));
  return out;
}

}  // namespace

// --- Options. A row: Name, Alias (another spelling), Value (what its value is called; none for a
// flag), Set, Help (its lines in the program's help, if any), Man (its paragraph in the manual
// page), Values (what a shell offers after it), NamesSource.
// A new option: one row here, listed in Options below, its field in CommandOptions, and named
// by the commands that take it (their OptionUse lists and usage texts; cli_table_test checks).

// The rows name only the fields they need; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

const OptionSpec SearchOption{
    .Name = "--search",
    .Set = SetFlag<&CommandOptions::Search>,
    .Help =
        "search a file of another size than 21256 bytes for its palettes\n"
        "(the window's Yes to \"Wrong file size! Try find palette?\")",
    .Man =
        "Search a file of another size than 21256 bytes for its palettes (the window's\nYes to\n"
        ".RI \\(lq \"Wrong file size! Try find palette?\" \\(rq)."};

const OptionSpec SlotOption{.Name = "--slot",
                            .Value = "N",
                            .Set = [](std::string_view value, CommandOptions& o) -> Problem {
                              o.Slot = ParseSlot(value);
                              if (!o.Slot) return "takes a slot number from 1 to 9, not " + Quote(value);
                              return std::nullopt;
                            },
                            .Help = "slot 1..9",
                            .Man = "The slot, 1 to 9.\nGiven at most once.",
                            .Values = [] { return std::string("1 2 3 4 5 6 7 8 9"); }};

const OptionSpec OutputOption{
    .Name = "-o",
    .Alias = "--output",
    .Value = "OUT.pal",
    .Set = [](std::string_view value, CommandOptions& o) { return SetName(o.Output, value); },
    .Man = "Write to\n.I OUT.pal\ninstead of standard output;\n.B \\-o \\-\nis standard output.\nGiven at most once."};

const OptionSpec FormatOption{.Name = "--format",
                              .Value = "F",
                              .Set = [](std::string_view value, CommandOptions& o) -> Problem {
                                o.Format = FormatFromKey(value);
                                if (!o.Format) return "takes " + FormatKeys(", ", " or ") + ", not " + Quote(value);
                                return std::nullopt;
                              },
                              .Help = "@KEYS_OR@",
                              .Man =
                                  ".BR export :\nthe palette file format: @MAN_KEYS@.\n"
                                  "Without it, the one the output's extension names, else JASC\\-PAL.",
                              .Values = [] { return FormatKeys(" ", " "); }};

const OptionSpec CommentsOption{
    .Name = "--comments",
    .Value = "INI",
    .Set = [](std::string_view value, CommandOptions& o) { return SetName(o.Comments, value); },
    .Man = ".BR export :\nthe settings file whose comments name the entries of GIMP, ASE and ACO files."};

const OptionSpec FromTextOption{
    .Name = "--from-text",
    .Value = "FILE",
    .Set = [](std::string_view value, CommandOptions& o) { return SetName(o.FromText, value); },
    .Man = ".BR import :\nthe colours of a text file\n(\\(lq\\-\\(rq is standard input) in place of a palette file.",
    .NamesSource = true};

const OptionSpec FromImageOption{
    .Name = "--from-image",
    .Value = "IMAGE",
    .Set = [](std::string_view value, CommandOptions& o) { return SetName(o.FromImage, value); },
    .Man = ".B import\nand\n.BR dump :\na palette of a picture's colours in place of a palette file or palette DLL.",
    .NamesSource = true};

const OptionSpec ColoursOption{.Name = "--colours",
                               .Value = "N",
                               .Set = [](std::string_view value, CommandOptions& o) -> Problem {
                                 o.Colours = ParseColourCount(value);
                                 if (!o.Colours) return "takes a number of colours from 1 to 256, not " + Quote(value);
                                 return std::nullopt;
                               },
                               .Help = "with --from-image: how many colours, 1..256",
                               .Man = "With\n.BR \\-\\-from\\-image :\nhow many colours, 1 to 256."};

const OptionSpec AtOption{
    .Name = "--at",
    .Value = "XX",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      o.At = ParseEntry(value);
      if (!o.At) return "takes an entry as two hexadecimal digits, 00 to FF, not " + Quote(value);
      return std::nullopt;
    },
    .Help = "with import --from-image: the first entry written, two hex digits (00)",
    .Man = "With\n.BR \"import \\-\\-from\\-image\" :\nthe first entry written, two hexadecimal digits (default 00)."};

const OptionSpec HexOption{.Name = "--hex",
                           .Set = SetFlag<&CommandOptions::Hex>,
                           .Man = ".BR dump :\neach entry as\n.RI \\(lq# RRGGBB \\(rq\nalone."};

const OptionSpec VisionOption{
    .Name = "--vision",
    .Value = "V",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      o.SeenWith = VisionFromKey(value);
      if (!o.SeenWith) return "takes normal, protan, deutan, tritan or achroma, not " + Quote(value);
      return std::nullopt;
    },
    .Man =
        ".B check\njudges the colours as seen with a colour vision deficiency:\n.B protan\n(protanopia),\n"
        ".B deutan\n(deuteranopia) or\n.B tritan\n(tritanopia), simulated after Machado, Oliveira and Fernandes "
        "(2009) at full\nseverity, or\n.B achroma\n(achromatopsia: each colour as the grey of its luminance).\n"
        "The default is\n.BR normal .",
    .Values = VisionWords};

const OptionSpec LevelOption{
    .Name = "--level",
    .Value = "AA|AAA",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      o.AtLevel = LevelFromName(value);
      if (!o.AtLevel) return "takes AA or AAA, not " + Quote(value);
      return std::nullopt;
    },
    .Man = "The contrast\n.BR check ,\n.B fix\nand\n.B theme\nrequire: AA (the default) or AAA.",
    .Values = [] { return std::string("AA AAA"); }};

const OptionSpec PairsOption{
    .Name = "--pairs",
    .Value = "LIST",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      o.Pairs = ParseList<int>(value, ParsePairNumber);
      if (!o.Pairs) return "takes a comma-separated list of pair numbers from 1, not " + Quote(value);
      return std::nullopt;
    },
    .Man =
        ".BR fix :\nthe comma\\-separated numbers of the pairs of\n.BR check 's\ntable that count (default: all; "
        "the built\\-in picture draws eight).",
    .Values = [] { return std::string("1 2 3 4 5 6 7 8"); }};

const OptionSpec ChangeOption{
    .Name = "--change",
    .Value = "LIST",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      o.Change = ParseList<int>(value, ParseEntry);
      if (!o.Change) return "takes a comma-separated list of entries as two hexadecimal digits, not " + Quote(value);
      return std::nullopt;
    },
    .Man =
        ".BR fix :\nthe comma\\-separated entries the pairs are made of that may change (default:\nevery entry drawn "
        "on another, on the built\\-in picture D6,F4,E9,EF,ED; the large\nbackgrounds, FF and E5 there, only when "
        "asked).",
    .Values = [] { return Words(RoleEntries, true); }};

const OptionSpec PartialOption{
    .Name = "--partial",
    .Set = SetFlag<&CommandOptions::Partial>,
    .Man =
        ".B fix\nand\n.BR theme :\nwhen no change makes every counted pair pass, the change that makes the most\npass, then the "
        "smallest, written all the same."};

const OptionSpec ScreenOption{
    .Name = "--screen",
    .Value = "FILE",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      if (value.empty()) return "needs a file name";
      o.Screens.emplace_back(value);
      return std::nullopt;
    },
    .Man =
        ".BR check ,\n.BR fix ,\n.BR theme ,\n.B render\nand\n.BR report :\na screen picture, an indexed PNG, BMP or GIF whose pixel values are "
        "the\npalette entries they show, in place of the built\\-in phone\\-screen picture; the\npairs it draws are "
        "read from it.\n.BR check ,\n.BR fix ,\n.B theme\nand\n.B report\ntake it more than once (the pairs of every picture count).",
    .Repeatable = true};

const OptionSpec ScaleOption{.Name = "--scale",
                             .Value = "K",
                             .Set = [](std::string_view value, CommandOptions& o) -> Problem {
                               o.Scale = ParseColourCount(value);
                               if (!o.Scale || *o.Scale > 16)
                                 return "takes a whole number from 1 to 16, not " + Quote(value);
                               return std::nullopt;
                             },
                             .Man = ".BR render :\neach pixel becomes K x K pixels, K from 1 (the default) to 16."};

const OptionSpec AllSlotsOption{
    .Name = "--all-slots",
    .Set = SetFlag<&CommandOptions::AllSlots>,
    .Man = ".BR render :\none sheet of every slot the window shows, side by side, each under its number."};

const OptionSpec JsonOption{
    .Name = "--json",
    .Set = SetFlag<&CommandOptions::Json>,
    .Man = ".BR info ,\n.BR check ,\n.B fix\nand\n.B theme\nprint one JSON object on one line."};

const OptionSpec DryRunOption{
    .Name = "--dry-run",
    .Set = SetFlag<&CommandOptions::DryRun>,
    .Man = ".BR import ,\n.B fix\nand\n.B theme\nprint what they would write and write nothing."};

const OptionSpec VariantOption{
    .Name = "--variant",
    .Value = "dark|light",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      if (value == "dark")
        o.Variant = ThemeVariant::Dark;
      else if (value == "light")
        o.Variant = ThemeVariant::Light;
      else
        return "takes dark or light, not " + Quote(value);
      return std::nullopt;
    },
    .Man =
        ".BR theme :\ndark backgrounds with light text, or the other way round (default: the one\nnearer the "
        "picture's own lightness).",
    .Values = [] { return std::string("dark light"); }};

const OptionSpec CandidateOption{
    .Name = "--candidate",
    .Value = "K",
    .Set = [](std::string_view value, CommandOptions& o) -> Problem {
      o.Candidate = value.size() == 1 && value[0] >= '1' && value[0] <= '0' + MostCandidates
                        ? std::optional<int>(value[0] - '0')
                        : std::nullopt;
      if (!o.Candidate)
        return "takes a candidate number from 1 to " + std::to_string(MostCandidates) + ", not " + Quote(value);
      return std::nullopt;
    },
    .Man =
        ".BR theme :\nthe picture's source colour to build on, 1 (the best, the default) to 6; a\npicture "
        "may give fewer.",
    .Values = [] { return std::string("1 2 3 4 5 6"); }};

const OptionSpec RecursiveOption{
    .Name = "-r",
    .Alias = "--recursive",
    .Set = SetFlag<&CommandOptions::Recursive>,
    .Help = "info, dump, check, fix, report: walk the folders given for palette DLLs",
    .Man =
        ".BR info ,\n.BR dump ,\n.BR check ,\n.B fix\nand\n.BR report :\nwalk each folder given, in name order, "
        "for palette DLLs by their content\n(a file of 21256 bytes, or one that holds the palette signature); other "
        "files\nare skipped and counted. No symbolic link is followed out of the folder, no\nfolder entered twice, "
        "no FIFO, device or socket opened."};

const OptionSpec JobsOption{.Name = "--jobs",
                            .Value = "N",
                            .Set = [](std::string_view value, CommandOptions& o) -> Problem {
                              int n = 0;
                              bool digits = !value.empty() && value.size() <= 4;
                              for (const char c : value) {
                                digits = digits && c >= '0' && c <= '9';
                                n = digits ? n * 10 + (c - '0') : 0;
                              }
                              if (!digits || n < 1 || n > 1024)
                                return "takes a number of threads from 1 to 1024, not " + Quote(value);
                              o.Jobs = n;
                              return std::nullopt;
                            },
                            .Help = "with many files: how many are worked on at once (default: the processors)",
                            .Man =
                                "With many files: how many are worked on at once, 1 to 1024 (default: the\n"
                                "processors the program may run on). Given at most once."};

const OptionSpec HelpOption{.Name = "--help",
                            .Alias = "-h",
                            .Help = "help for the program or, after a command, for the command",
                            .Man = "Help for the program or, after a command, for the command."};

const OptionSpec VersionOption{
    .Name = "--version", .Help = "the program's version", .Man = "Prints the program's version."};

namespace {

// fix takes a list of visions where check takes one.
Problem SetVisions(std::string_view value, CommandOptions& o) {
  if (value == "all") {
    o.SeenWithAll = std::vector<Vision>(Visions.begin(), Visions.end());
    return std::nullopt;
  }
  o.SeenWithAll = ParseList<Vision>(value, VisionFromKey);
  if (!o.SeenWithAll)
    return "takes all or a comma-separated list of normal, protan, deutan, tritan and achroma, not " + Quote(value);
  return std::nullopt;
}

// Every option, in the order the program's help and the manual page list them.
constexpr const OptionSpec* Options[] = {
    &SearchOption,    &SlotOption,    &OutputOption,    &FormatOption, &CommentsOption, &FromTextOption,
    &FromImageOption, &ColoursOption, &AtOption,        &HexOption,    &VisionOption,   &LevelOption,
    &PairsOption,     &ChangeOption,  &PartialOption,   &ScreenOption, &ScaleOption,    &AllSlotsOption,
    &JsonOption,      &DryRunOption,  &RecursiveOption, &JobsOption,   &VariantOption,  &CandidateOption,
    &HelpOption,      &VersionOption};

constexpr char InfoHelp[] =
    "\n"
    "Tells how the window reads FILE.dll: its size, where its palettes lie, how many palettes it\n"
    "shows, and for each slot the reading fills the offset of its block, whether the block begins\n"
    "with the palette signature, whether the slot is shown and how many of its 256 entries come\n"
    "wholly from the file. Without --search a file of another size than 21256 bytes is reported as\n"
    "such and not searched. A file without palettes is reported, not an error (exit 0).\n"
    "\n"
    "Text output, one item a line:\n"
    "  file: PATH / size: BYTES / layout: known size|searched|none / reason: TEXT (layout none)\n"
    "  base: OFFSET (unless none) / shown: N\n"
    "  slot S offset O signature yes|no shown yes|no entries E   (one line per slot read)\n"
    "\n"
    "A file whose name does not end in \".dll\" is first read as a palette file, as the window\n"
    "opens it (by its content, then by its extension); when a reader takes it, info tells\n"
    "  file: PATH / size: BYTES / format: KEY (NAME) / colours: N (or \"more than 256\")\n"
    "  read: entries the window fills / skipped: N (colours without a conversion, when any)\n"
    "and --json gives {\"schema\":1, \"file\", \"size\", \"format\": KEY, \"colours\": N,\n"
    "\"colours_exact\": bool (false when counting stopped past 256), \"read\", \"skipped\"}.\n"
    "A palette file in which its reader finds no colour is refused (exit 1, \"... holds no colours\").\n"
    "Otherwise the file is reported as a palette DLL, below.\n"
    "\n"
    "--json prints one JSON object on one line; its keys are stable (new keys may be added):\n"
    "  schema   1\n"
    "  file     the path as given\n"
    "  size     file size in bytes\n"
    "  search   true when --search was given\n"
    "  layout   \"known-size\", \"searched\" or \"none\"\n"
    "  reason   null, or for layout none \"not-searched\" (another size, no --search) or\n"
    "           \"not-found\" (searched, no signature)\n"
    "  base     offset of palette 1, or null for layout none\n"
    "  shown    slot buttons the window shows after reading the file; 0 when nothing is read\n"
    "           (the window then keeps the buttons it had)\n"
    "  slots    one object per slot the reading fills, in slot order:\n"
    "           {\"slot\": 1..9, \"offset\": block offset, \"signature\": bool,\n"
    "            \"shown\": bool, \"entries\": entries read wholly from the file, 1..256}\n";

constexpr char ExportHelp[] =
    "\n"
    "Writes slot N as the window's \"Save as palette file\" does, byte for byte. The format is\n"
    "--format F (@KEYS_COMMA@), else the one the output's\n"
    "extension names (@EXTENSIONS@), else JASC-PAL: \"JASC-PAL\", \"0100\", \"256\" and 256 lines \"R G B\", each ended by CR LF.\n"
    "The extra byte is never written. GIMP, ASE and ACO carry a name per entry: the comments of\n"
    "the settings file given with --comments (the window's swatchcraft.ini), or \"Index XX\".\n"
    "Without -o (or with -o -) the file goes to standard output, except a binary format (@BINARY_KEYS@) to a terminal (exit 1); -o replaces OUT.pal atomically.\n"
    "A slot the reading does not fill holds nothing of the file and is refused (exit 1). A slot\n"
    "that is read but not shown (the counting read reads the next block even without a signature)\n"
    "is exported with a warning.\n";

constexpr char ImportHelp[] =
    "\n"
    "Does what the window does when it opens TARGET.dll, opens FILE.pal into slot N and patches\n"
    "TARGET.dll: the slots are read from TARGET.dll, FILE.pal (a palette file in any format the\n"
    "window reads, told by its content, then by its extension) is read into slot N (entries it\n"
    "does not reach keep TARGET's values; a JASC-PAL file goes through the window's lenient reader\n"
    "of three space-separated numbers a line), and the shown slots are patched back, slot 1 first,\n"
    "until the next palette is not shown, not followed by 4096 bytes of file, or lacks the\n"
    "signature. Every other byte of TARGET.dll stays as it was; the file is replaced atomically.\n"
    "\n"
    "Refused (exit 1, nothing written): a FILE.pal that holds no colour, a missing or empty\n"
    "TARGET.dll, one without palettes, and a slot N the patcher would not write (not shown, or\n"
    "after the place where the patch stops).\n"
    "\n"
    "Prints, for each block written, its slot, offset range and the entries that change\n"
    "(\"  slot S II RRGGBB XX was RRGGBB XX\"), then the size and whether the file was written.\n"
    "--dry-run prints the same and writes nothing. When the slot already holds exactly the bytes\n"
    "the import would write, TARGET.dll is left untouched (same inode and times) and the last line\n"
    "says \"unchanged: TARGET.dll already holds these bytes; not written\" (exit 0).\n"
    "\n"
    "With --from-text FILE (a regular file; \"-\" reads standard input, also a pipe) in place of\n"
    "FILE.pal, the colours are found in any text as the window's \"Paste colours from text\" finds\n"
    "them: #RRGGBB, RRGGBB, #RGB and\n"
    "0xRRGGBB (an alpha pair after six digits is ignored), CSS rgb()/rgba(), lines of three numbers\n"
    "0-255 (GIMP palettes, JASC-PAL) and the window's own clipboard record, at most 256, in order.\n"
    "They go into slot N from entry 0 on, as a palette file does; entries past them keep TARGET's\n"
    "values. Text carries no extra byte, so each entry keeps its own (the record sets all 32 bits).\n"
    "Only the first MiB of the text is read. A text without colours is refused (exit 1).\n"
    "\n"
    "With --from-image IMAGE (a regular file holding a PNG, JPEG, GIF, BMP, WebP, TIFF,\n"
    "PBM/PGM/PPM, ICO or TGA picture, told by its content; drawings such as SVG, and ICNS, MNG,\n"
    "XPM and XBM, are refused unread) in place of FILE.pal, a palette of the picture's\n"
    "colours goes into slot N from entry --at XX (two hexadecimal digits, default 00): N colours\n"
    "(--colours, 1 to 256, default the rest of the slot from XX; passing entry FF is bad usage),\n"
    "or all of the picture's distinct colours when it has no more, dark to light by OKLab\n"
    "lightness. Pixels with alpha below 128 do not count; every other pixel does. At most 268\n"
    "million pixels and 1 GiB decoded; a JPEG of more than 64 scans is refused. Every entry\n"
    "written gets the extra byte 0; entries past them keep TARGET's values. A picture that cannot\n"
    "be read, is cut short or skips pixels, or has no opaque pixel is refused (exit 1, nothing\n"
    "written).\n"
    "\n"
    "TARGET.dll is read once and replaced only if it is still the file read (same file, size and\n"
    "modification time): a file another program changes meanwhile is left alone (exit 1). When\n"
    "TARGET.dll was written but the report could not be printed, a warning says so (exit 3).\n";

constexpr char DumpHelp[] =
    "\n"
    "Prints every entry of every slot the reading fills (or of slot N), one a line:\n"
    "  slot S II RRGGBB XX\n"
    "with the index II, the colour RRGGBB and the extra byte XX in upper-case hexadecimal.\n"
    "--hex prints each entry as \"#RRGGBB\" alone (no extra byte), the text that\n"
    "import --from-text and the window's \"Paste colours from text\" read back.\n"
    "\n"
    "With --from-image IMAGE it prints the palette import --from-image would take from the\n"
    "picture, one colour a line, \"II RRGGBB 00\" (II counts from 00; 00 is the extra byte\n"
    "written), or \"#RRGGBB\" with --hex: N colours (--colours, 1 to 256, default 256), fewer\n"
    "when the picture has fewer distinct colours. Writes nothing.\n";

constexpr char CheckHelp[] =
    "\n"
    "Tells whether the text and indicators of the phone screen can be read in slot N (default 1):\n"
    "the WCAG 2.x contrast ratio of each pair of entries the screen draws one on the other. The\n"
    "pairs are read from the picture: where the pixels of one entry touch those of another, the\n"
    "smaller lies on the larger; thin runs (glyph strokes) are text, larger shapes graphics. The\n"
    "built-in picture draws\n"
    "  1 D6 on FF  text on the menu              text\n"
    "  2 D6 on F4  text on the highlighted item  text\n"
    "  3 D6 on E5  soft-key labels on the bar    text\n"
    "  4 E9 on E5  up arrow on the bar           graphic\n"
    "  5 EF on E5  down arrow on the bar         graphic\n"
    "  6 ED on FF  separator line on the menu    graphic\n"
    "  7 F4 on FF  highlight on the menu         graphic\n"
    "  8 D6 on the title gradient                text (against its darkest and its lightest colour)\n"
    "--screen FILE (an indexed PNG, BMP or GIF: each pixel's value is the entry it shows; may be\n"
    "given more than once) judges the pairs of those pictures instead, named after them\n"
    "(\"E0 on E1, screen calls.png\"); a pair two pictures draw is listed once.\n"
    "Text needs 4.5 for --level AA (the default) and 7 for AAA; a graphic needs 3 at both levels.\n"
    "Only red, green and blue count, never the extra byte. The ratio is shown rounded to two\n"
    "decimals; the pass test uses the unrounded ratio (4.499 shows as 4.50 and fails 4.5).\n"
    "\n"
    "--vision judges the colours as seen with a colour vision deficiency: protan (protanopia),\n"
    "deutan (deuteranopia), tritan (tritanopia), simulated after Machado, Oliveira and Fernandes\n"
    "(2009) at full severity, or achroma (achromatopsia: each colour as the grey of its\n"
    "luminance). Default: normal.\n"
    "\n"
    "Text output, one line per pair in the order above (# its number, NAME where it is drawn):\n"
    "  # NAME ratio R required Q pass|fail      (NAME: \"D6 on FF text on the menu\", ...)\n"
    "--json prints one JSON object on one line; its keys are stable (new keys may be added):\n"
    "  {\"schema\":1, \"file\": the path, \"slot\": N, \"vision\": \"normal\"..., \"level\": \"AA\"|\"AAA\",\n"
    "   \"pairs\": [{\"foreground\": \"D6\", \"background\": \"FF\" (null on a fixed background),\n"
    "              \"role\": ... (\"\" when none), \"name\": NAME, \"screen\": null|\"calls.png\",\n"
    "              \"fixed_background\": null|{\"name\", \"darkest\", \"lightest\"},\n"
    "              \"kind\": \"text\"|\"graphic\", \"ratio\": 4.48, \"required\": 4.5, \"pass\": false}, ...]}\n"
    "\n"
    "Exit status: 0 every pair passes, 4 a pair fails, 1 failed operation (as for export, a slot\n"
    "the reading does not fill is refused), 2 bad usage.\n";

constexpr char FixHelp[] =
    "\n"
    "Finds the smallest change of slot N (default 1) that makes every counted pair of check's table\n"
    "pass at --level (default AA) under every chosen vision, and writes it into FILE.dll in place.\n"
    "Only the OKLab lightness of an entry changes: it moves along its own path of colours with its\n"
    "hue and chroma (the chroma reduced just enough to stay inside sRGB), rounded to 8 bits; its extra\n"
    "byte stays. Smallest: the largest OKLab distance (dE) over the changed entries is as small as can\n"
    "be, then the sum of the distances. Entries not allowed to change, and all others, stay as they are.\n"
    "\n"
    "  --vision LIST  comma-separated: normal, protan, deutan, tritan, achroma; or all (the default)\n"
    "  --screen FILE  judge the pairs of this screen picture (as check; may be given more than once)\n"
    "  --pairs LIST   comma-separated pair numbers of check's table (default: all)\n"
    "  --change LIST  comma-separated entries the pairs are made of that may change (default: every\n"
    "                 entry drawn on another; on the built-in picture D6,F4,E9,EF,ED: the large\n"
    "                 backgrounds FF and E5 only when asked)\n"
    "  --partial      when it cannot be done: the change that makes the most counted pairs pass,\n"
    "                 then the smallest, written all the same (exit status 4 still)\n"
    "  --dry-run      print the proposal and write nothing; it is exactly what a real run writes\n"
    "\n"
    "At AAA the three text pairs and the highlight pair can never all pass at once (7 x 3 = 21, the\n"
    "largest ratio there is): choose the pairs that count, for example --pairs 1,3.\n"
    "\n"
    "Text output: one line per changed entry, \"D6 #RRGGBB -> #RRGGBB dE 0.0123\"; then for each\n"
    "chosen vision a line \"vision WORD\" and the pair table after the change as check prints it.\n"
    "When it cannot be done, first one line per pair that cannot pass while the others do:\n"
    "  cannot pass: # NAME best R required Q\n"
    "with the best ratio it reaches then under the chosen visions.\n"
    "--json prints one JSON object on one line; its keys are stable (new keys may be added):\n"
    "  {\"schema\":1, \"file\", \"slot\", \"level\", \"visions\": [\"normal\", ...], \"solved\": bool,\n"
    "   \"written\": bool, \"changes\": [{\"entry\": \"D6\", \"from\": \"#RRGGBB\", \"to\": \"#RRGGBB\",\n"
    "   \"delta_e\": 0.0123}, ...], \"cannot_pass\": [{\"foreground\", \"background\", \"role\", \"name\",\n"
    "   \"screen\", \"fixed_background\", \"best\", \"required\"}, ...],\n"
    "   \"pairs\": {\"normal\": [pairs as check --json gives them], ...}}\n"
    "\n"
    "FILE.dll is written as import writes it: read once, replaced atomically and only if it is still\n"
    "the file read; a slot the patcher would not write is refused. Nothing to change writes nothing.\n"
    "Exit status: 0 every counted pair passes after the change (nothing to change included), 4 it\n"
    "cannot be done (nothing written without --partial), 1 failed operation, 2 bad usage, 3 FILE.dll\n"
    "was written but the proposal could not be printed (a warning says so).\n";

constexpr char ReportHelp[] =
    "\n"
    "Writes one self-contained HTML page about the palette DLLs given (with -r, every palette DLL\n"
    "in the folders given, found as check finds them): a summary table (file, slots, failing pairs,\n"
    "lowest contrast, verdict; sorted by a click on a heading where the browser runs the page's\n"
    "small script, readable as it stands without), then per file each shown slot as a 16 x 16\n"
    "swatch sheet (index, #RRGGBB and the comment of --comments INI on hover), the phone screen in\n"
    "the slot's colours (or each screen picture of --screen FILE, repeatable, as check takes them),\n"
    "and the pairs of check's table under each vision of --vision LIST\n"
    "(comma-separated words as check takes them, or all, the default) at --level (default AA),\n"
    "failing pairs marked in words and in bold. The page loads nothing: its pictures are data URIs,\n"
    "its only script is allowed by its hash, and every name, comment and message taken from a file\n"
    "shows as text (bytes that are not UTF-8 as \\xNN).\n"
    "\n"
    "The page is written atomically to -o REPORT.html, or to standard output without -o (or with\n"
    "-o -). The files are read by --jobs N threads at once; the sections come in the order given.\n"
    "A file that cannot be read has its section with the error. Notes and errors go to standard\n"
    "error, then a last line \"swatchcraft-cli: files N passed P failed F skipped S errors E\".\n"
    "\n"
    "Exit status: 0 the page is written and every file was read (failing pairs included: the page\n"
    "is the verdict), 1 the page could not be written or a file could not be read (the page is\n"
    "written all the same), 2 bad usage.\n";
constexpr char RenderHelp[] =
    "\n"
    "Writes the phone screen in the colours of slot N as a PNG file, pixel for pixel as the window\n"
    "shows it (its \"Save picture...\" writes the same bytes): the built-in picture, or the screen\n"
    "picture of --screen FILE (an indexed PNG, BMP or GIF). --scale K makes each pixel K x K (1 to\n"
    "16). --all-slots writes one sheet of every slot the window shows, side by side on white, each\n"
    "under its slot number. -o - writes to standard output (never to a terminal); OUT.png is\n"
    "replaced atomically. A slot the reading does not fill is refused (exit 1), and so is a picture\n"
    "of more than 64 million pixels.\n"
    "\n"
    "With more than one FILE.dll, or with -r, -o names a folder that exists: each file's picture is\n"
    "written there as its name with \".png\" in place of its extension (theme.dll: theme.png), a\n"
    "name met again in the order given getting \"-2\", \"-3\", ... (theme-2.png), and each file's\n"
    "lines say \"wrote FOLDER/NAME.png\".\n";
constexpr char ThemeHelp[] =
    "\n"
    "Colours the role entries of slot N of FILE.dll from a picture, and writes them in place. The\n"
    "picture's colour families are ranked by how much of it they cover and how colourful they are,\n"
    "hues at least 30 degrees apart; candidate K (default 1, the best) gives the backgrounds, the next\n"
    "one the other backgrounds, the most colourful other one the highlight, and tones of them the\n"
    "text, arrows and separator. Then the smallest lightness change (as fix finds it) makes every pair\n"
    "of check's table pass at --level (default AA) under every chosen vision. The role entries are\n"
    "those the pairs of the screens name (--screen FILE, repeatable, as for check; the built-in\n"
    "picture by default); only they change, each keeping its extra byte.\n"
    "\n"
    "  --variant dark|light  dark backgrounds with light text, or the other way round (default: the\n"
    "                        one nearer the picture's own lightness)\n"
    "  --candidate K         the source colour to build on, 1..6 (a picture may give fewer)\n"
    "  --vision LIST         comma-separated: normal, protan, deutan, tritan, achroma; or all (the default)\n"
    "  --partial             when it cannot be done: the colours with the most pairs passing, written\n"
    "                        all the same (exit status 4 still)\n"
    "  --dry-run             print the theme and write nothing\n"
    "\n"
    "The picture is read as import --from-image reads it. Text output: a line \"source #RRGGBB\n"
    "candidate K of M variant dark|light\", a note when the picture has one colour or none that is\n"
    "colourful or when the variant nearer its lightness cannot pass on the screens (the built-in\n"
    "picture draws its text on its light title gradient too, so only a light variant passes there),\n"
    "one line per role entry \"FF #RRGGBB -> #RRGGBB background\", then for each chosen\n"
    "vision a line \"vision WORD\" and the pair table as check prints it.\n"
    "--json prints one JSON object on one line; its keys are stable (new keys may be added):\n"
    "  {\"schema\":1, \"file\", \"slot\", \"picture\", \"variant\", \"variant_instead_of_nearer\": bool,\n"
    "   \"candidate\", \"candidates\",\n"
    "   \"source\": \"#RRGGBB\", \"one_colour\": bool, \"colourful\": bool, \"level\", \"visions\",\n"
    "   \"solved\": bool, \"written\": bool, \"roles\": [{\"entry\": \"FF\", \"role\": \"background\",\n"
    "   \"from\": \"#RRGGBB\", \"to\": \"#RRGGBB\"}, ...], \"pairs\": {\"normal\": [...], ...}}\n"
    "\n"
    "Exit status: 0 written (or, with --dry-run, it would be), 4 the pairs cannot all pass (nothing\n"
    "written without --partial), 1 failed operation (an unreadable picture, a candidate it does not\n"
    "give, a slot the patcher would not write), 2 bad usage, 3 FILE.dll was written but the report\n"
    "could not be printed (a warning says so).\n";

// --- Commands: usage lines, help, the options each takes, the ones it needs, its files, its
// check of the options together, its handler.
// A new command: its help text and its usage, overview and option lists beside the others here,
// one row in Commands below, and its handler (declared in commands.h); the program's help, the
// usage errors, the manual page's synopsis and the bash completion follow from the row (the
// page's COMMANDS paragraph is prose, written in packaging/swatchcraft-cli.1.in).

// What is wrong with the picture options together, if anything.
Problem CheckPicture(const CommandSpec& command, const CommandOptions& o) {
  const std::string source(FromImageOption.Name);
  if (!o.FromImage) {
    if (o.Colours) return std::string(ColoursOption.Name) + " goes with " + source;
    if (o.At) return std::string(AtOption.Name) + " goes with " + source;
    return std::nullopt;
  }
  if (o.FromText) return source + " and " + std::string(FromTextOption.Name) + " cannot both be given";
  const int at = o.At.value_or(0);
  if (o.Colours && at + *o.Colours > PaletteSize) {
    char last[8];
    std::snprintf(last, sizeof last, "%02X", at + *o.Colours - 1);
    return std::string(ColoursOption.Name) + " " + std::to_string(*o.Colours) + " from entry " +
           TwoHexDigits(static_cast<unsigned>(at)).Text() + " would reach entry " + last + ", past FF";
  }
  (void)command;
  return std::nullopt;
}

// dump --from-image reads no palette DLL, so the options that read one make no sense with it.
Problem CheckDump(const CommandSpec& command, const CommandOptions& o) {
  if (o.FromImage && (o.Slot || o.Search))
    return std::string(o.Slot ? SlotOption.Name : SearchOption.Name) + " reads a palette DLL; " +
           std::string(command.Name) + " " + std::string(FromImageOption.Name) + " reads none";
  return CheckPicture(command, o);
}

// render draws one screen, of one slot or of all.
Problem CheckRender(const CommandSpec& command, const CommandOptions& o) {
  if (o.Screens.size() > 1) return std::string(ScreenOption.Name) + " is given more than once";
  if (o.AllSlots == o.Slot.has_value())
    return o.AllSlots
               ? std::string(SlotOption.Name) + " and " + std::string(AllSlotsOption.Name) + " cannot both be given"
               : std::string(command.Name) + " needs " + std::string(SlotOption.Name) + " N or " +
                     std::string(AllSlotsOption.Name);
  return std::nullopt;
}

constexpr std::string CommandOptions::*DllFile[] = {&CommandOptions::Dll};
constexpr std::string CommandOptions::*PalThenDll[] = {&CommandOptions::Pal, &CommandOptions::Dll};
constexpr const OptionSpec* NeedsSlot[] = {&SlotOption};
constexpr const OptionSpec* NeedsOutput[] = {&OutputOption};

constexpr Overview InfoOverview[] = {
    {"FILE.dll... [{r}] [{jobs}] [{search}] [{json}]",
     "size, layout, palettes shown, signature of each slot;\nof a palette file: its format and colours"},
};
constexpr OptionUse InfoOptions[] = {{&SearchOption}, {&JsonOption}, {&RecursiveOption}, {&JobsOption}};

constexpr std::string_view ExportForms[] = {
    "FILE.dll {slot} [{search}] [{comments}] [{o}]\n                              [{format:@KEYS_BAR@}]"};
constexpr Overview ExportOverview[] = {
    {"FILE.dll {slot} [{search}] [{format}] [{comments}] [{o}]", "one slot as a palette file (JASC-PAL unless told)"},
};
constexpr OptionUse ExportOptions[] = {
    {&SlotOption}, {&SearchOption}, {&FormatOption}, {&CommentsOption}, {&OutputOption}};

constexpr std::string_view ImportForms[] = {
    "FILE.pal {slot} TARGET.dll [{search}] [{dry-run}]",
    "{from-text:FILE|-} {slot} TARGET.dll [{search}] [{dry-run}]",
    "{from-image} [{colours}] [{at}] {slot} TARGET.dll\n                              [{search}] [{dry-run}]",
};
constexpr Overview ImportOverview[] = {
    {"FILE.pal {slot} TARGET.dll [{search}] [{dry-run}]", "patch one slot of a palette DLL from a palette file"},
    {"{from-text:FILE|-} {slot} TARGET.dll [{search}] [{dry-run}]",
     "the same from colours as text (hex codes, rgb(), ...)"},
    {"{from-image} [{colours}] [{at}] {slot:S} TARGET.dll [{search}] [{dry-run}]",
     "the same from a palette of a picture's colours"},
};
constexpr OptionUse ImportOptions[] = {{&SlotOption},      {&SearchOption},  {&DryRunOption}, {&FromTextOption},
                                       {&FromImageOption}, {&ColoursOption}, {&AtOption}};

constexpr std::string_view DumpForms[] = {
    "FILE.dll|FOLDER... [{r}] [{jobs}] [{slot}] [{search}] [{hex}]",
    "{from-image} [{colours}] [{hex}]",
};
constexpr Overview DumpOverview[] = {
    {"FILE.dll... [{r}] [{jobs}] [{slot}] [{search}] [{hex}]", "every entry, one a line, for diffing; --hex: #RRGGBB"},
    {"{from-image} [{colours}] [{hex}]", "the colours a picture gives, writing nothing"},
};
constexpr OptionUse DumpOptions[] = {{&SlotOption},    {&SearchOption},    {&HexOption}, {&FromImageOption},
                                     {&ColoursOption}, {&RecursiveOption}, {&JobsOption}};

constexpr std::string_view CheckForms[] = {
    "FILE.dll|FOLDER... [{r}] [{jobs}] [{slot}] [{search}] [{screen}]...\n"
    "                             [{vision:normal|protan|deutan|tritan|achroma}] [{level}] [{json}]"};
constexpr Overview CheckOverview[] = {
    {"FILE.dll... [{r}] [{jobs}] [{slot}] [{search}] [{screen}]... [{vision}]\n"
     "                 [{level}] [{json}]",
     "contrast of the screen's text and indicators"},
};
constexpr OptionUse CheckOptions[] = {{&SlotOption},  {&SearchOption}, {&ScreenOption},    {&VisionOption},
                                      {&LevelOption}, {&JsonOption},   {&RecursiveOption}, {&JobsOption}};

constexpr std::string_view FixForms[] = {
    "FILE.dll|FOLDER... [{r}] [{jobs}] [{slot}] [{search}] [{screen}]... [{level}] [{vision}]\n"
    "                           [{pairs}] [{change}] [{partial}] [{dry-run}] [{json}]"};
constexpr Overview FixOverview[] = {
    {"FILE.dll... [{r}] [{jobs}] [{slot}] [{search}] [{screen}]... [{level}] [{vision}]\n"
     "               [{pairs}] [{change}] [{partial}] [{dry-run}] [{json}]",
     "the smallest lightness change that makes them pass"},
};

constexpr std::string_view RenderForms[] = {"FILE.dll {slot}|{all-slots} [{search}] [{screen}] [{scale}] {o:OUT.png}",
                                            "FILE.dll|FOLDER... [{r}] [{jobs}] {slot}|{all-slots} [{search}]\n"
                                            "                              [{screen}] [{scale}] {o:FOLDER}"};
constexpr Overview RenderOverview[] = {
    {"FILE.dll {slot}|{all-slots} [{search}] [{screen}] [{scale}] {o:OUT.png}",
     "the screen in a slot's colours as a PNG picture"},
    {"FILE.dll|FOLDER... [{r}] [{jobs}] {slot}|{all-slots} [{search}] [{screen}]\n"
     "                  [{scale}] {o:FOLDER}",
     "the same for many files, one PNG each into FOLDER"},
};
constexpr OptionUse RenderOptions[] = {{&SlotOption},      {&AllSlotsOption},
                                       {&SearchOption},    {&ScreenOption},
                                       {&ScaleOption},     {.Option = &OutputOption, .Value = "OUT.png"},
                                       {&RecursiveOption}, {&JobsOption}};

constexpr OptionUse FixOptions[] = {
    {&SlotOption},
    {&SearchOption},
    {&ScreenOption},
    {&LevelOption},
    {.Option = &VisionOption,
     .Set = SetVisions,
     .Value = "LIST|all",
     .Man =
         ".B fix\njudges under each vision of the comma\\-separated\n.I LIST\nof the words above, or under all five\n"
         ".RB ( all ,\nthe default).",
     .Values = [] { return "all " + VisionWords(); }},
    {&PairsOption},
    {&ChangeOption},
    {&PartialOption},
    {&DryRunOption},
    {&JsonOption},
    {&RecursiveOption},
    {&JobsOption},
};

constexpr Overview ReportOverview[] = {
    {"FILE.dll... [{r}] [{jobs}] [{search}] [{screen}] [{vision}]\n"
     "                  [{level}] [{comments}] [{o}]",
     "one HTML page of swatch sheets, screens and verdicts"},
};
constexpr OptionUse ReportOptions[] = {
    {.Option = &OutputOption,
     .Value = "REPORT.html",
     .Man = ".BR report :\nthe page is written to\n.IR REPORT.html ;\nwithout it, to standard output."},
    {&SearchOption},
    {.Option = &VisionOption, .Set = SetVisions, .Value = "LIST|all", .Values = [] { return "all " + VisionWords(); }},
    {&LevelOption},
    {.Option = &CommentsOption,
     .Man = ".BR report :\nthe settings file whose comments show on hover over the swatches."},
    {&ScreenOption},
    {&RecursiveOption},
    {&JobsOption},
};
constexpr std::string CommandOptions::*ReportFiles[] = {&CommandOptions::Dll};
constexpr std::string_view ThemeForms[] = {
    "{from-image:PICTURE} {slot} FILE.dll [{search}] [{variant}]\n"
    "                           [{candidate}] [{level}] [{vision}] [{screen}]\n"
    "                           [{partial}] [{dry-run}] [{json}]"};
constexpr Overview ThemeOverview[] = {
    {"{from-image:PICTURE} {slot} FILE.dll [{search}] [{variant}] [{candidate}]\n"
     "               [{level}] [{vision}] [{screen}] [{partial}] [{dry-run}] [{json}]",
     "role colours from a picture, legible for every vision"},
};
constexpr OptionUse ThemeOptions[] = {
    {&FromImageOption, nullptr, "PICTURE", ".BR theme :\nthe picture whose colours the theme takes."},
    {&SlotOption},
    {&SearchOption},
    {&VariantOption},
    {&CandidateOption},
    {&LevelOption},
    {.Option = &VisionOption, .Set = SetVisions, .Value = "LIST|all", .Values = [] { return "all " + VisionWords(); }},
    {&ScreenOption},
    {&PartialOption},
    {&DryRunOption},
    {&JsonOption},
};
constexpr const OptionSpec* ThemeNeeds[] = {&FromImageOption, &SlotOption};
// The picture stands for the first of the two file names, as import's does.
constexpr std::string CommandOptions::*PictureThenDll[] = {&CommandOptions::Pal, &CommandOptions::Dll};
Problem CheckTheme(const CommandSpec&, const CommandOptions& o) {
  if (!o.FromImage) return std::string(FromImageOption.Name) + " PICTURE is required";
  return std::nullopt;
}

constexpr CommandSpec Commands[] = {
    {.Name = "info",
     .Usage = "FILE.dll|FOLDER... [{r}] [{jobs}] [{search}] [{json}]",
     .Overviews = InfoOverview,
     .Help = InfoHelp,
     .Options = InfoOptions,
     .Files = DllFile,
     .Run = RunInfo,
     .Many = true},
    {.Name = "export",
     .Usage = "FILE.dll {slot} [{search}] [{format:@KEYS_BAR@}] [{comments}] [{o}]",
     .Forms = ExportForms,
     .Overviews = ExportOverview,
     .Help = ExportHelp,
     .Options = ExportOptions,
     .Required = NeedsSlot,
     .Files = DllFile,
     .Run = RunExport},
    {.Name = "import",
     .Usage = "FILE.pal|{from-text}|{from-image} [{colours}] [{at}] {slot} TARGET.dll [{search}] [{dry-run}]",
     .Forms = ImportForms,
     .Overviews = ImportOverview,
     .Help = ImportHelp,
     .Options = ImportOptions,
     .Required = NeedsSlot,
     .Files = PalThenDll,
     .Check = CheckPicture,
     .Run = RunImport},
    {.Name = "dump",
     .Usage = "FILE.dll|FOLDER... [{r}] [{jobs}] [{slot}] [{search}] [{hex}] | {from-image} [{colours}] [{hex}]",
     .Forms = DumpForms,
     .Overviews = DumpOverview,
     .Help = DumpHelp,
     .Options = DumpOptions,
     .Files = DllFile,
     .Check = CheckDump,
     .Run = RunDump,
     .Many = true},
    {.Name = "check",
     .Usage = "FILE.dll|FOLDER... [{r}] [{jobs}] [{slot}] [{search}] [{screen}]... "
              "[{vision:normal|protan|deutan|tritan|achroma}] [{level}] [{json}]",
     .Forms = CheckForms,
     .Overviews = CheckOverview,
     .Help = CheckHelp,
     .Options = CheckOptions,
     .Files = DllFile,
     .Run = RunCheck,
     .Many = true},
    {.Name = "fix",
     .Usage = "FILE.dll|FOLDER... [{r}] [{jobs}] [{slot}] [{search}] [{screen}]... [{level}] [{vision}] [{pairs}] "
              "[{change}] [{partial}] [{dry-run}] [{json}]",
     .Forms = FixForms,
     .Overviews = FixOverview,
     .Help = FixHelp,
     .Options = FixOptions,
     .Files = DllFile,
     .Run = RunFix,
     .Many = true},
    {.Name = "report",
     .Usage = "FILE.dll|FOLDER... [{r}] [{jobs}] [{search}] [{screen}] [{vision}] [{level}] [{comments}] [{o}]",
     .Overviews = ReportOverview,
     .Help = ReportHelp,
     .Options = ReportOptions,
     .Files = ReportFiles,
     .Run = RunReport,
     .Many = true},
    {.Name = "render",
     .Usage = "FILE.dll|FOLDER... [{r}] [{jobs}] {slot}|{all-slots} [{search}] [{screen}] [{scale}] {o:OUT.png}",
     .Forms = RenderForms,
     .Overviews = RenderOverview,
     .Help = RenderHelp,
     .Options = RenderOptions,
     .Required = NeedsOutput,
     .Files = DllFile,
     .Check = CheckRender,
     .Run = RunRender,
     .Many = true},
    {.Name = "theme",
     .Usage = "{from-image:PICTURE} {slot} FILE.dll [{search}] [{variant}] [{candidate}] [{level}] [{vision}] "
              "[{screen}] [{partial}] [{dry-run}] [{json}]",
     .Forms = ThemeForms,
     .Overviews = ThemeOverview,
     .Help = ThemeHelp,
     .Options = ThemeOptions,
     .Required = ThemeNeeds,
     .Files = PictureThenDll,
     .Check = CheckTheme,
     .Run = RunTheme},
};
#pragma GCC diagnostic pop

}  // namespace

std::span<const OptionSpec* const> AllOptions() { return Options; }
std::span<const CommandSpec> AllCommands() { return Commands; }

}  // namespace swatchcraft::cli
