// The texts made from the option and command tables: usage lines, the help, the manual page's
// synopsis and option list, the bash completion's words.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "cli/cli_table.h"
#include "palette_formats/palette_file.h"

namespace swatchcraft::cli {
namespace {

constexpr std::string_view Program = "swatchcraft-cli";

std::string_view Key(const OptionSpec& option) {
  std::string_view key = option.Name;
  while (key.starts_with('-')) key.remove_prefix(1);
  return key;
}

// A usage text that names an option its command does not take is a mistake in the tables.
[[noreturn]] void BadTable(const CommandSpec& command, std::string_view what) {
  std::cerr << Program << ": the usage of " << command.Name << " names " << what << ", which it does not take\n";
  std::abort();
}

const OptionUse& UseByKey(const CommandSpec& command, std::string_view key) {
  for (const OptionUse& use : command.Options)
    if (Key(*use.Option) == key) return use;
  BadTable(command, key);
}

std::string_view ValueOf(const OptionUse& use) { return use.Value.empty() ? use.Option->Value : use.Value; }

// One piece of a usage text: literal text, or an option reference {key} / {key:VALUE}.
struct Piece {
  std::string_view Text;
  const OptionUse* Use = nullptr;
  std::string_view Value = {};  // for an option: what its value is called here ("" for a flag)
};

std::vector<Piece> Pieces(const CommandSpec& command, std::string_view text) {
  std::vector<Piece> pieces;
  while (!text.empty()) {
    const auto open = text.find('{');
    if (open == std::string_view::npos) {
      pieces.push_back({text});
      break;
    }
    if (open > 0) pieces.push_back({text.substr(0, open)});
    const auto close = text.find('}', open);
    if (close == std::string_view::npos) BadTable(command, text.substr(open));
    std::string_view ref = text.substr(open + 1, close - open - 1);
    const auto colon = ref.find(':');
    const OptionUse& use = UseByKey(command, ref.substr(0, colon));
    const std::string_view value = colon == std::string_view::npos ? ValueOf(use) : ref.substr(colon + 1);
    pieces.push_back({{}, &use, use.Option->Value.empty() ? std::string_view{} : value});
    text.remove_prefix(close + 1);
  }
  return pieces;
}

std::string Render(const CommandSpec& command, std::string_view text) {
  std::string out;
  for (const Piece& piece : Pieces(command, text)) {
    if (!piece.Use) {
      out += piece.Text;
      continue;
    }
    out += piece.Use->Option->Name;
    if (!piece.Value.empty()) out += " " + std::string(piece.Value);
  }
  return out;
}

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

std::string WithFormats(std::string text) {
  Replace(text, "@KEYS_OR@", FormatKeys(", ", " or "));
  Replace(text, "@KEYS_BAR@", FormatKeys("|", "|"));
  Replace(text, "@KEYS_COMMA@", FormatKeys(", ", ", "));
  PutList(text, "@BINARY_KEYS@", FormatKeys(", ", ", ", true));
  PutList(text, "@EXTENSIONS@", ExtensionList());
  return text;
}

// A list of lines: the first follows `first`, the others are indented to `column`.
std::string Indented(std::string_view lines, std::size_t column) {
  std::string out;
  for (const char c : lines) {
    out += c;
    if (c == '\n') out += std::string(column, ' ');
  }
  return out;
}

// "  info FILE.dll [--search] [--json]     what it does", the summary at column 40.
constexpr std::size_t SummaryColumn = 40;

std::string OverviewLine(std::string_view name, const std::string& usage, std::string_view summary) {
  std::string out = "  " + std::string(name) + (usage.empty() ? "" : " " + usage);
  const auto lastLine = out.size() - (out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
  out += lastLine + 2 <= SummaryColumn ? std::string(SummaryColumn - lastLine, ' ')
                                       : "\n" + std::string(SummaryColumn, ' ');
  return out + Indented(summary, SummaryColumn) + "\n";
}

// "  --slot N       slot 1..9", the help at column 17.
constexpr std::size_t OptionHelpColumn = 17;

std::string OptionLabel(const OptionSpec& option, std::string_view value) {
  const bool shortAlias = option.Alias.size() == 2;
  const bool shortName = option.Name.size() == 2 && !option.Alias.empty();  // "-r, --recursive"
  std::string label = shortAlias  ? std::string(option.Alias) + ", " + std::string(option.Name)
                      : shortName ? std::string(option.Name) + ", " + std::string(option.Alias)
                                  : std::string(option.Name);
  if (!value.empty()) label += " " + std::string(value);
  return label;
}

constexpr std::string_view Intro =
    "Usage: swatchcraft-cli COMMAND [OPTIONS] FILE...\n"
    "\n"
    "Reads and patches the palettes of a palette DLL exactly as the Swatchcraft window does:\n"
    "a file of 21256 bytes holds 4 palettes at fixed offsets; a file of another size is read only\n"
    "with --search, which finds the first palette signature and counts the palettes after it.\n"
    "\n";

constexpr std::string_view Closing =
    "info, dump, check, fix and report take any number of files and folders (FILE.dll...);\n"
    "'swatchcraft-cli help check' tells how their results come.\n"
    "Only export -o, import, fix (without --dry-run) and report -o write a file; every write is\n"
    "atomic.\n"
    "Exit status: 0 success, 1 failed operation, 2 bad usage.\n"
    "Exit status 3: import wrote TARGET.dll but could not print its report (a warning says why).\n"
    "check exits with 4 when a pair of the theme misses the required contrast.\n"
    "fix exits with 4 when no lightness change can make every counted pair pass.\n";

// roff: "\-" is the hyphen-minus that roff keeps as typed.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') out += '\\';
    out += c;
  }
  return out;
}

std::vector<std::string> SplitWords(std::string_view text, char by) {
  std::vector<std::string> words;
  std::size_t from = 0;
  while (from <= text.size()) {
    const auto at = std::min(text.find(by, from), text.size());
    if (at > from) words.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  return words;
}

OptionValues ValuesOf(const OptionUse& use) { return use.Values ? use.Values : use.Option->Values; }

// A value's alternatives in roff: a word the shell offers, or one without capitals, is typed as
// it stands (bold); the others name what to type (italic).
std::string RoffValue(const OptionUse& use, std::string_view value) {
  const OptionValues values = ValuesOf(use);
  const std::vector<std::string> offered = values ? SplitWords(values(), ' ') : std::vector<std::string>{};
  std::string out;
  for (const std::string& alternative : SplitWords(value, '|')) {
    const bool literal =
        std::find(offered.begin(), offered.end(), alternative) != offered.end() ||
        std::none_of(alternative.begin(), alternative.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    out += (out.empty() ? "" : "|") + std::string(literal ? "\\fB" : "\\fI") + Roff(alternative) + "\\fP";
  }
  return out;
}

// The paragraph of one option as a command takes it.
std::string ManParagraph(const OptionUse& use) {
  const OptionSpec& option = *use.Option;
  const std::string_view value = ValueOf(use);
  std::string tag;
  if (value.empty())
    tag =
        option.Alias.empty() ? ".B " + Roff(option.Name) : ".BR " + Roff(option.Alias) + " \", \" " + Roff(option.Name);
  else if (value.find('|') != std::string_view::npos)
    tag = ".BR \"" + Roff(option.Name) + " \" \"" + RoffValue(use, value) + "\"";
  else if (option.Alias.empty())
    tag = ".BI " + Roff(option.Name) + " \" " + Roff(value) + "\"";
  else
    tag = ".BI " + Roff(option.Name) + " \" " + Roff(value) + "\" \"\\fR, \\fP" + Roff(option.Alias) + " \" " +
          Roff(value);
  return ".TP\n" + tag + "\n" + std::string(use.Man.empty() ? option.Man : use.Man) + "\n";
}

}  // namespace

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& command : AllCommands())
    if (command.Name == name) return &command;
  return nullptr;
}

const OptionUse* FindOption(const CommandSpec& command, std::string_view word) {
  for (const OptionUse& use : command.Options)
    if (use.Option->Name == word || (!use.Option->Alias.empty() && use.Option->Alias == word)) return &use;
  return nullptr;
}

std::string ShortUsage(const CommandSpec& command) {
  return WithFormats(std::string(Program) + " " + std::string(command.Name) + " " + Render(command, command.Usage));
}

namespace {

// The part of the help that every command over many files but report shares.
constexpr std::string_view ManyFilesHelp =
    "\n"
    "Many files: any number of FILE.dll and FOLDER arguments. With -r (--recursive) each folder is\n"
    "walked, in name order, for palette DLLs by their content (a file of 21256 bytes, or one that\n"
    "holds the palette signature, whatever its name); other files are skipped and counted. A walk\n"
    "follows a symbolic link only to a place inside the folder given, enters each folder and takes\n"
    "each file once, and never opens a FIFO, device or socket (each of those is noted and skipped).\n"
    "A folder without -r is an error. The files are worked on by --jobs N threads at once (default:\n"
    "the processors this process may use); the results come in the order given:\n"
    "  text    each file's lines under a line \"==> PATH <==\", files separated by a blank line\n"
    "  --json  one JSON object per line, each with its \"file\"; a file that could not be worked on\n"
    "          gives {\"schema\":1, \"file\": PATH, \"error\": MESSAGE}\n"
    "Warnings and errors go to standard error as each file's turn comes, then a last line\n"
    "  swatchcraft-cli: files N passed P failed F skipped S errors E\n"
    "(failed: exit status 4 for that file; errors: 1 or 3). fix writes every file on its own, as it\n"
    "writes one; a file that fails stops nothing else. The exit status is the worst of any file,\n"
    "in the order 1, 3, 4, 0: 0 only when every file passed (skipped files do not count).\n"
    "One FILE without -r is worked on exactly as always: no \"==>\" line and no summary line.\n";

}  // namespace

std::string CommandHelp(const CommandSpec& command) {
  const std::string start = std::string(Program) + " " + std::string(command.Name) + " ";
  std::string out = "Usage: ";
  if (command.Forms.empty()) out += start + Render(command, command.Usage) + "\n";
  for (std::size_t i = 0; i < command.Forms.size(); ++i)
    out += (i == 0 ? "" : "       ") + start + Render(command, command.Forms[i]) + "\n";
  out += command.Help;
  if (command.Many && command.Run != RunReport) out += ManyFilesHelp;
  return WithFormats(out);
}

std::string ProgramHelp() {
  std::string out(Intro);
  out += "Commands:\n";
  for (const CommandSpec& command : AllCommands())
    for (const Overview& line : command.Overviews)
      out += OverviewLine(command.Name, Render(command, line.Usage), line.Summary);
  out += OverviewLine("help", "[COMMAND]", "this text, or the help of a command");
  out += "\nOptions:\n";
  for (const OptionSpec* option : AllOptions()) {
    if (option->Help.empty()) continue;
    std::string label = OptionLabel(*option, option->Value);
    // A label too long for the column ("-r, --recursive") has its help on the next line.
    label = label.size() + 3 > OptionHelpColumn ? label + "\n" + std::string(OptionHelpColumn, ' ')
                                                : label + std::string(OptionHelpColumn - 2 - label.size(), ' ');
    out += "  " + label + Indented(option->Help, OptionHelpColumn) + "\n";
  }
  out += "\n";
  out += Closing;
  return WithFormats(out);
}

std::string CommandList(std::string_view separator, std::string_view lastJoin) {
  std::string out;
  const auto commands = AllCommands();
  for (std::size_t i = 0; i < commands.size(); ++i)
    out += std::string(i == 0 ? "" : i + 1 == commands.size() ? lastJoin : separator) + std::string(commands[i].Name);
  return out;
}

std::string ManOptions() {
  std::string out;
  for (const OptionSpec* option : AllOptions()) {
    out += ManParagraph(OptionUse{option});
    // A command that reads the option its own way says so in a paragraph of its own.
    for (const CommandSpec& command : AllCommands())
      for (const OptionUse& use : command.Options)
        if (use.Option == option && !use.Man.empty()) out += ManParagraph(use);
  }
  Replace(out, "@MAN_KEYS@", Roff(FormatKeys(", ", " or ")));
  return out;
}

std::string ManSynopsis() {
  std::string out;
  for (const CommandSpec& command : AllCommands()) {
    std::vector<std::string_view> forms(command.Forms.begin(), command.Forms.end());
    if (forms.empty()) forms.push_back(command.Usage);
    for (const std::string_view form : forms) {
      out += ".B " + Roff(std::string(Program) + " " + std::string(command.Name)) + "\n";
      // Usage texts put no blank inside a word: "[{level}]", "{from-text:FILE|-}", "TARGET.dll".
      for (std::string word : SplitWords(std::string(form), ' ')) {
        std::erase(word, '\n');
        if (word.empty()) continue;
        const bool optional = word.front() == '[' && word.back() == ']';
        if (optional) word = word.substr(1, word.size() - 2);
        if (word.front() != '{') {
          out += ".I " + Roff(word) + "\n";
          continue;
        }
        const std::vector<Piece> pieces = Pieces(command, word);
        const Piece& piece = pieces.front();
        const std::string name = Roff(piece.Use->Option->Name);
        const std::string words = WithFormats(std::string(piece.Value));
        const bool alternatives = words.find('|') != std::string::npos;
        const std::string value = alternatives ? RoffValue(*piece.Use, words) : Roff(words);
        if (piece.Value.empty())
          out += optional ? ".RB [ " + name + " ]\n" : ".B " + name + "\n";
        else if (alternatives)
          out += (optional ? ".RB [ " + name + "\n" + value + "]\n" : ".B " + name + "\n" + value + "\n");
        else
          out += optional ? ".RB [ " + name + "\n.IR " + value + " ]\n" : ".B " + name + "\n.I " + value + "\n";
      }
      out += ".br\n";
    }
  }
  return out;
}

std::string CompletionCommands() { return CommandList(" ", " ") + " help"; }

// bash case arms: "    info) echo '--help --json --search' ;;", the options sorted.
std::string CompletionOptions() {
  std::string out;
  for (const CommandSpec& command : AllCommands()) {
    std::vector<std::string> words{std::string(HelpOption.Name)};
    for (const OptionUse& use : command.Options) words.emplace_back(use.Option->Name);
    std::sort(words.begin(), words.end());
    std::string list;
    for (const std::string& word : words) list += (list.empty() ? "" : " ") + word;
    out += "    " + std::string(command.Name) + ") echo '" + list + "' ;;\n";
  }
  return out;
}

// bash case arms: "    'check --vision') echo 'normal protan ...' ;;".
std::string CompletionValues() {
  std::string out;
  for (const CommandSpec& command : AllCommands())
    for (const OptionUse& use : command.Options)
      if (const OptionValues values = ValuesOf(use))
        out += "    '" + std::string(command.Name) + " " + std::string(use.Option->Name) + "') echo '" + values() +
               "' ;;\n";
  return out;
}

}  // namespace swatchcraft::cli
