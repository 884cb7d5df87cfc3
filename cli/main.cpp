// swatchcraft-cli: reads, searches, counts and patches palette DLLs exactly as the window does.
// This file parses the command line and holds the help texts.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_steps.h"
#include "cli/commands.h"
#include "legibility/make_legible.h"
#include "version/version.h"

namespace swatchcraft::cli {
namespace {

struct CommandSpec {
  std::string_view Name;
  std::string Usage;
  std::string Help;
  int Files;                 // positional arguments taken
  std::string_view Options;  // the options it takes, as " --x" words
  int (*Run)(const CommandOptions&);
};

constexpr char ProgramHelp[] =
    "Usage: swatchcraft-cli COMMAND [OPTIONS] FILE...\n"
    "\n"
    "Reads and patches the palettes of a palette DLL exactly as the Swatchcraft window does:\n"
    "a file of 21256 bytes holds 4 palettes at fixed offsets; a file of another size is read only\n"
    "with --search, which finds the first palette signature and counts the palettes after it.\n"
    "\n"
    "Commands:\n"
    "  info FILE.dll [--search] [--json]     size, layout, palettes shown, signature of each slot;\n"
    "                                        of a palette file: its format and colours\n"
    "  export FILE.dll --slot N [--search] [--format F] [--comments INI] [-o OUT.pal]\n"
    "                                        one slot as a palette file (JASC-PAL unless told)\n"
    "  import FILE.pal --slot N TARGET.dll [--search] [--dry-run]\n"
    "                                        patch one slot of a palette DLL from a palette file\n"
    "  import --from-text FILE|- --slot N TARGET.dll [--search] [--dry-run]\n"
    "                                        the same from colours as text (hex codes, rgb(), ...)\n"
    "  import --from-image IMAGE [--colours N] [--at XX] --slot S TARGET.dll [--search] [--dry-run]\n"
    "                                        the same from a palette of a picture's colours\n"
    "  dump FILE.dll [--slot N] [--search] [--hex]\n"
    "                                        every entry, one a line, for diffing; --hex: #RRGGBB\n"
    "  dump --from-image IMAGE [--colours N] [--hex]\n"
    "                                        the colours a picture gives, writing nothing\n"
    "  check FILE.dll [--slot N] [--search] [--vision V] [--level AA|AAA] [--json]\n"
    "                                        contrast of the screen's text and indicators\n"
    "  fix FILE.dll [--slot N] [--search] [--level AA|AAA] [--vision LIST|all] [--pairs LIST]\n"
    "               [--change LIST] [--partial] [--dry-run] [--json]\n"
    "                                        the smallest lightness change that makes them pass\n"
    "  help [COMMAND]                        this text, or the help of a command\n"
    "\n"
    "Options:\n"
    "  --search       search a file of another size than 21256 bytes for its palettes\n"
    "                 (the window's Yes to \"Wrong file size! Try find palette?\")\n"
    "  --slot N       slot 1..9\n"
    "  --format F     @KEYS_OR@\n"
    "  --colours N    with --from-image: how many colours, 1..256\n"
    "  --at XX        with import --from-image: the first entry written, two hex digits (00)\n"
    "  -h, --help     help for the program or, after a command, for the command\n"
    "  --version      the program's version\n"
    "\n"
    "Only export -o, import and fix (without --dry-run) write a file; every write is atomic.\n"
    "Exit status: 0 success, 1 failed operation, 2 bad usage.\n"
    "Exit status 3: import wrote TARGET.dll but could not print its report (a warning says why).\n"
    "check exits with 4 when a pair of the theme misses the required contrast.\n"
    "fix exits with 4 when no lightness change can make every counted pair pass.\n";

constexpr char InfoHelp[] =
    "Usage: swatchcraft-cli info FILE.dll [--search] [--json]\n"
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
    "Usage: swatchcraft-cli export FILE.dll --slot N [--search] [--comments INI] [-o OUT.pal]\n"
    "                              [--format @KEYS_BAR@]\n"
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
    "Usage: swatchcraft-cli import FILE.pal --slot N TARGET.dll [--search] [--dry-run]\n"
    "       swatchcraft-cli import --from-text FILE|- --slot N TARGET.dll [--search] [--dry-run]\n"
    "       swatchcraft-cli import --from-image IMAGE [--colours N] [--at XX] --slot N TARGET.dll\n"
    "                              [--search] [--dry-run]\n"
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
    "With --from-image IMAGE (a regular file in any format Qt's image readers take: PNG, JPEG, BMP,\n"
    "GIF, WebP, TIFF, ...; told by its content) in place of FILE.pal, a palette of the picture's\n"
    "colours goes into slot N from entry --at XX (two hexadecimal digits, default 00): N colours\n"
    "(--colours, 1 to 256, default the rest of the slot from XX; passing entry FF is bad usage),\n"
    "or all of the picture's distinct colours when it has no more, dark to light by OKLab\n"
    "lightness. Pixels with alpha below 128 do not count; a picture of more than 16 million\n"
    "pixels is sampled on a fixed grid. Every entry written gets the extra byte 0; entries past\n"
    "them keep TARGET's values. A picture that cannot be read or has no opaque pixel is refused\n"
    "(exit 1, nothing written).\n"
    "\n"
    "TARGET.dll is read once and replaced only if it is still the file read (same file, size and\n"
    "modification time): a file another program changes meanwhile is left alone (exit 1). When\n"
    "TARGET.dll was written but the report could not be printed, a warning says so (exit 3).\n";

constexpr char DumpHelp[] =
    "Usage: swatchcraft-cli dump FILE.dll [--slot N] [--search] [--hex]\n"
    "       swatchcraft-cli dump --from-image IMAGE [--colours N] [--hex]\n"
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
    "Usage: swatchcraft-cli check FILE.dll [--slot N] [--search]\n"
    "                             [--vision normal|protan|deutan|tritan|achroma] [--level AA|AAA] [--json]\n"
    "\n"
    "Tells whether the text and indicators of the phone screen can be read in slot N (default 1):\n"
    "the WCAG 2.x contrast ratio of each pair of entries the screen draws one on the other.\n"
    "  1 D6 on FF  text on the menu              text\n"
    "  2 D6 on F4  text on the highlighted item  text\n"
    "  3 D6 on E5  soft-key labels on the bar    text\n"
    "  4 E9 on E5  up arrow on the bar           graphic\n"
    "  5 EF on E5  down arrow on the bar         graphic\n"
    "  6 ED on FF  separator line on the menu    graphic\n"
    "  7 F4 on FF  highlight on the menu         graphic\n"
    "Text needs 4.5 for --level AA (the default) and 7 for AAA; a graphic needs 3 at both levels.\n"
    "Only red, green and blue count, never the extra byte. The ratio is shown rounded to two\n"
    "decimals; the pass test uses the unrounded ratio (4.499 shows as 4.50 and fails 4.5).\n"
    "\n"
    "--vision judges the colours as seen with a colour vision deficiency: protan (protanopia),\n"
    "deutan (deuteranopia), tritan (tritanopia), simulated after Machado, Oliveira and Fernandes\n"
    "(2009) at full severity, or achroma (achromatopsia: each colour as the grey of its\n"
    "luminance). Default: normal.\n"
    "\n"
    "Text output, one line per pair in the order above (# its number, FG and BG its entries):\n"
    "  # FG on BG ROLE ratio R required Q pass|fail\n"
    "--json prints one JSON object on one line; its keys are stable (new keys may be added):\n"
    "  {\"schema\":1, \"file\": the path, \"slot\": N, \"vision\": \"normal\"..., \"level\": \"AA\"|\"AAA\",\n"
    "   \"pairs\": [{\"foreground\": \"D6\", \"background\": \"FF\", \"role\": ..., \"kind\": \"text\"|\"graphic\",\n"
    "              \"ratio\": 4.48, \"required\": 4.5, \"pass\": false}, ...]}\n"
    "\n"
    "Exit status: 0 every pair passes, 4 a pair fails, 1 failed operation (as for export, a slot\n"
    "the reading does not fill is refused), 2 bad usage.\n";

constexpr char FixHelp[] =
    "Usage: swatchcraft-cli fix FILE.dll [--slot N] [--search] [--level AA|AAA] [--vision LIST|all]\n"
    "                           [--pairs LIST] [--change LIST] [--partial] [--dry-run] [--json]\n"
    "\n"
    "Finds the smallest change of slot N (default 1) that makes every counted pair of check's table\n"
    "pass at --level (default AA) under every chosen vision, and writes it into FILE.dll in place.\n"
    "Only the OKLab lightness of an entry changes: it moves along its own path of colours with its\n"
    "hue and chroma (the chroma reduced just enough to stay inside sRGB), rounded to 8 bits; its extra\n"
    "byte stays. Smallest: the largest OKLab distance (dE) over the changed entries is as small as can\n"
    "be, then the sum of the distances. Entries not allowed to change, and all others, stay as they are.\n"
    "\n"
    "  --vision LIST  comma-separated: normal, protan, deutan, tritan, achroma; or all (the default)\n"
    "  --pairs LIST   comma-separated pair numbers 1-7 of check's table (default: all seven)\n"
    "  --change LIST  comma-separated entries among D6, FF, F4, E5, E9, EF and ED that may change\n"
    "                 (default D6,F4,E9,EF,ED: the large backgrounds FF and E5 only when asked)\n"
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
    "  cannot pass: # FG on BG ROLE best R required Q\n"
    "with the best ratio it reaches then under the chosen visions.\n"
    "--json prints one JSON object on one line; its keys are stable (new keys may be added):\n"
    "  {\"schema\":1, \"file\", \"slot\", \"level\", \"visions\": [\"normal\", ...], \"solved\": bool,\n"
    "   \"written\": bool, \"changes\": [{\"entry\": \"D6\", \"from\": \"#RRGGBB\", \"to\": \"#RRGGBB\",\n"
    "   \"delta_e\": 0.0123}, ...], \"cannot_pass\": [{\"foreground\", \"background\", \"role\", \"best\",\n"
    "   \"required\"}, ...], \"pairs\": {\"normal\": [pairs as check --json gives them], ...}}\n"
    "\n"
    "FILE.dll is written as import writes it: read once, replaced atomically and only if it is still\n"
    "the file read; a slot the patcher would not write is refused. Nothing to change writes nothing.\n"
    "Exit status: 0 every counted pair passes after the change (nothing to change included), 4 it\n"
    "cannot be done (nothing written without --partial), 1 failed operation, 2 bad usage, 3 FILE.dll\n"
    "was written but the proposal could not be printed (a warning says so).\n";

// Where a help text names the palette formats, the words come from the format table.
constexpr std::size_t HelpWidth = 90;

void Replace(std::string& text, std::string_view token, const std::string& words) {
  for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + words.size()))
    text.replace(at, token.size(), words);
}

// Puts the list in place of `token`; a line the list makes longer than HelpWidth is broken at
// the list's last ", " that keeps its first part within it.
void PutList(std::string& text, std::string_view token, const std::string& list) {
  const auto at = text.find(token);
  if (at == std::string::npos) return;
  text.replace(at, token.size(), list);
  const auto lineStart = text.rfind('\n', at) + 1;  // 0 on the first line
  const auto lineEnd = std::min(text.find('\n', at), text.size());
  if (lineEnd - lineStart <= HelpWidth) return;
  std::size_t cut = std::string::npos;
  for (auto comma = text.find(", ", at); comma != std::string::npos && comma < at + list.size();
       comma = text.find(", ", comma + 1))
    if (comma + 1 - lineStart <= HelpWidth) cut = comma;
  if (cut != std::string::npos) text[cut + 1] = '\n';
}

std::string WithFormats(std::string_view text) {
  std::string out(text);
  Replace(out, "@KEYS_OR@", FormatKeys(", ", " or "));
  Replace(out, "@KEYS_BAR@", FormatKeys("|", "|"));
  Replace(out, "@KEYS_COMMA@", FormatKeys(", ", ", "));
  PutList(out, "@BINARY_KEYS@", FormatKeys(", ", ", ", true));
  PutList(out, "@EXTENSIONS@", ExtensionList());
  return out;
}

const std::vector<CommandSpec>& Commands() {
  static const std::vector<CommandSpec> commands = [] {
    std::vector<CommandSpec> all{
        {"info", "swatchcraft-cli info FILE.dll [--search] [--json]", InfoHelp, 1, " --search --json", RunInfo},
        {"export",
         "swatchcraft-cli export FILE.dll --slot N [--search] [--format @KEYS_BAR@] "
         "[--comments INI] [-o OUT.pal]",
         ExportHelp, 1, " --slot --search --format --comments -o", RunExport},
        {"import",
         "swatchcraft-cli import FILE.pal|--from-text FILE|--from-image IMAGE [--colours N] [--at XX] --slot N "
         "TARGET.dll [--search] [--dry-run]",
         ImportHelp, 2, " --slot --search --dry-run --from-text --from-image --colours --at", RunImport},
        {"dump",
         "swatchcraft-cli dump FILE.dll [--slot N] [--search] [--hex] | --from-image IMAGE [--colours N] [--hex]",
         DumpHelp, 1, " --slot --search --hex --from-image --colours", RunDump},
        {"check",
         "swatchcraft-cli check FILE.dll [--slot N] [--search] [--vision normal|protan|deutan|tritan|achroma] "
         "[--level AA|AAA] [--json]",
         CheckHelp, 1, " --slot --search --vision --level --json", RunCheck},
        {"fix",
         "swatchcraft-cli fix FILE.dll [--slot N] [--search] [--level AA|AAA] [--vision LIST|all] [--pairs LIST] "
         "[--change LIST] [--partial] [--dry-run] [--json]",
         FixHelp, 1, " --slot --search --level --vision --pairs --change --partial --dry-run --json", RunFix},
    };
    for (CommandSpec& command : all) {
      command.Usage = WithFormats(command.Usage);
      command.Help = WithFormats(command.Help);
    }
    return all;
  }();
  return commands;
}

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& command : Commands())
    if (command.Name == name) return &command;
  return nullptr;
}

// A help or version text: like every other output, one that cannot be written is a failure.
int Print(std::string_view text) { return WriteStdout(text) ? ExitOk : ExitFailed; }

int Usage(const std::string& message, const CommandSpec* command) {
  std::cerr << "swatchcraft-cli: " << message << "\n";
  if (command)
    std::cerr << "Usage: " << command->Usage << "\nTry 'swatchcraft-cli help " << command->Name << "'.\n";
  else
    std::cerr << "Usage: swatchcraft-cli COMMAND [OPTIONS] FILE...\n"
                 "Commands: info, export, import, dump, check, fix, help. Try 'swatchcraft-cli --help'.\n";
  return ExitUsage;
}

bool Takes(const CommandSpec& command, std::string_view option) {
  const std::string word = " " + std::string(option);
  const std::string_view options = command.Options;
  const auto at = options.find(word);
  return at != std::string_view::npos && (at + word.size() == options.size() || options[at + word.size()] == ' ');
}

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
  if (text.size() != 2) return std::nullopt;
  int n = 0;
  for (const char c : text) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    n = n * 16 + digit;
  }
  return n;
}

// Stores one option in options; gives what is wrong with its value, if anything.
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

std::optional<int> ParseRoleEntry(std::string_view word) {
  const std::optional<int> entry = ParseEntry(word);
  if (!entry || std::find(RoleEntries.begin(), RoleEntries.end(), *entry) == RoleEntries.end()) return std::nullopt;
  return entry;
}

std::optional<std::string> SetFixOption(std::string_view name, std::string_view value, CommandOptions& options) {
  if (name == "--vision") {
    if (value == "all") {
      options.SeenWithAll = std::vector<Vision>(Visions.begin(), Visions.end());
      return std::nullopt;
    }
    options.SeenWithAll = ParseList<Vision>(value, VisionFromKey);
    if (!options.SeenWithAll)
      return "--vision takes all or a comma-separated list of normal, protan, deutan, tritan and achroma, not '" +
             std::string(value) + "'";
  } else if (name == "--pairs") {
    const auto numbers = ParseList<int>(value, [](std::string_view w) -> std::optional<int> {
      if (w.size() != 1 || w[0] < '1' || w[0] > '7') return std::nullopt;
      return w[0] - '0';
    });
    if (!numbers)
      return "--pairs takes a comma-separated list of pair numbers 1 to 7, not '" + std::string(value) + "'";
    options.Pairs.emplace();
    for (const int n : *numbers) (*options.Pairs)[static_cast<std::size_t>(n - 1)] = true;
  } else if (name == "--change") {
    options.Change = ParseList<int>(value, ParseRoleEntry);
    if (!options.Change)
      return "--change takes a comma-separated list of entries among D6, FF, F4, E5, E9, EF and ED, not '" +
             std::string(value) + "'";
  }
  return std::nullopt;
}

std::optional<std::string> SetOption(std::string_view command, std::string_view name,
                                     std::optional<std::string_view> value, CommandOptions& options) {
  // A second slot or output would silently override the first: a script's mistake, not a choice.
  if ((name == "--slot" && options.Slot) || (name == "-o" && options.Output) ||
      (name == "--vision" && options.SeenWith) || (name == "--level" && options.AtLevel) ||
      (name == "--from-text" && options.FromText) || (name == "--format" && options.Format) ||
      (name == "--comments" && options.Comments) || (name == "--vision" && options.SeenWithAll) ||
      (name == "--pairs" && options.Pairs) || (name == "--change" && options.Change) ||
      (name == "--from-image" && options.FromImage) || (name == "--colours" && options.Colours) ||
      (name == "--at" && options.At))
    return std::string(name) + " is given more than once";
  // fix takes lists where check takes one word.
  if (command == "fix" && (name == "--vision" || name == "--pairs" || name == "--change"))
    return SetFixOption(name, *value, options);
  if (name == "--slot") {
    options.Slot = ParseSlot(*value);
    if (!options.Slot) return "--slot takes a slot number from 1 to 9, not '" + std::string(*value) + "'";
  } else if (name == "-o") {
    if (value->empty()) return "-o needs a file name";
    options.Output = std::string(*value);
  } else if (name == "--format") {
    options.Format = FormatFromKey(*value);
    if (!options.Format) return "--format takes " + FormatKeys(", ", " or ") + ", not '" + std::string(*value) + "'";
  } else if (name == "--comments") {
    if (value->empty()) return "--comments needs a file name";
    options.Comments = std::string(*value);
  } else if (name == "--vision") {
    options.SeenWith = VisionFromKey(*value);
    if (!options.SeenWith)
      return "--vision takes normal, protan, deutan, tritan or achroma, not '" + std::string(*value) + "'";
  } else if (name == "--level") {
    options.AtLevel = LevelFromName(*value);
    if (!options.AtLevel) return "--level takes AA or AAA, not '" + std::string(*value) + "'";
  } else if (name == "--from-text") {
    if (value->empty()) return "--from-text needs a file name";
    options.FromText = std::string(*value);
  } else if (name == "--from-image") {
    if (value->empty()) return "--from-image needs a file name";
    options.FromImage = std::string(*value);
  } else if (name == "--colours") {
    options.Colours = ParseColourCount(*value);
    if (!options.Colours) return "--colours takes a number of colours from 1 to 256, not '" + std::string(*value) + "'";
  } else if (name == "--at") {
    options.At = ParseEntry(*value);
    if (!options.At)
      return "--at takes an entry as two hexadecimal digits, 00 to FF, not '" + std::string(*value) + "'";
  } else if (name == "--hex") {
    options.Hex = true;
  } else if (name == "--search") {
    options.Search = true;
  } else if (name == "--json") {
    options.Json = true;
  } else if (name == "--dry-run") {
    options.DryRun = true;
  } else if (name == "--partial") {
    options.Partial = true;
  }
  return std::nullopt;
}

// What is wrong with the picture options together, if anything.
std::optional<std::string> CheckPictureOptions(std::string_view command, const CommandOptions& options) {
  if (!options.FromImage) {
    if (options.Colours) return "--colours goes with --from-image";
    if (options.At) return "--at goes with --from-image";
    return std::nullopt;
  }
  if (options.FromText) return "--from-image and --from-text cannot both be given";
  if (command == "dump" && (options.Slot || options.Search))
    return std::string(options.Slot ? "--slot" : "--search") + " reads a palette DLL; dump --from-image reads none";
  const int at = options.At.value_or(0);
  if (options.Colours && at + *options.Colours > PaletteSize) {
    char last[8];
    std::snprintf(last, sizeof last, "%02X", at + *options.Colours - 1);
    return "--colours " + std::to_string(*options.Colours) + " from entry " +
           TwoHexDigits(static_cast<unsigned>(at)).Text() + " would reach entry " + last + ", past FF";
  }
  return std::nullopt;
}

int RunCommand(const CommandSpec& command, const std::vector<std::string_view>& args) {
  CommandOptions options;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") return Print(command.Help);
    std::optional<std::string_view> value;
    const auto equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    const std::string_view name = arg == "--output" ? "-o" : arg;
    if (!Takes(command, name)) return Usage("unknown option '" + std::string(arg) + "'", &command);
    const bool needsValue = name == "--slot" || name == "-o" || name == "--vision" || name == "--level" ||
                            name == "--from-text" || name == "--format" || name == "--comments" || name == "--pairs" ||
                            name == "--change" || name == "--from-image" || name == "--colours" || name == "--at";
    if (!needsValue && value) return Usage("option '" + std::string(arg) + "' takes no value", &command);
    if (needsValue && !value) {
      if (i + 1 == args.size()) return Usage("option '" + std::string(arg) + "' needs a value", &command);
      value = args[++i];
    }
    if (const auto problem = SetOption(command.Name, name, value, options)) return Usage(*problem, &command);
  }
  if (const auto problem = CheckPictureOptions(command.Name, options)) return Usage(*problem, &command);
  // --from-text or --from-image names the source, so only TARGET.dll is left (dump: nothing).
  const auto wanted = static_cast<std::size_t>(command.Files - (options.FromText || options.FromImage ? 1 : 0));
  if (files.size() != wanted)
    return Usage(files.size() < wanted ? "missing file name" : "too many file names", &command);
  if (!options.Slot && (command.Name == "export" || command.Name == "import"))
    return Usage("--slot N is required", &command);
  if (command.Name == "import" && !options.FromText && !options.FromImage) {
    options.Pal = files[0];
    options.Dll = files[1];
  } else if (!files.empty()) {
    options.Dll = files[0];
  }
  return command.Run(options);
}

int Main(const std::vector<std::string_view>& args) {
  if (args.empty()) return Usage("no command given", nullptr);
  const std::string_view first = args[0];
  if (first == "--help" || first == "-h") return Print(WithFormats(ProgramHelp));
  if (first == "--version") return Print("swatchcraft-cli " SWATCHCRAFT_VERSION "\n");
  if (first == "help") {
    if (args.size() == 1) return Print(WithFormats(ProgramHelp));
    const CommandSpec* command = args.size() == 2 ? FindCommand(args[1]) : nullptr;
    if (!command) return Usage("help takes one command name: info, export, import, dump, check or fix", nullptr);
    return Print(command->Help);
  }
  const CommandSpec* command = FindCommand(first);
  if (!command) return Usage("unknown command '" + std::string(first) + "'", nullptr);
  return RunCommand(*command, {args.begin() + 1, args.end()});
}

}  // namespace
}  // namespace swatchcraft::cli

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return swatchcraft::cli::Main(args);
}
