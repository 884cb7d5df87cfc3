#pragma once
// The options and commands of swatchcraft-cli as two tables. The parser, every usage line, the
// help texts, the manual page's option list and the bash completion are made from them.
//
// To add an option: one OptionSpec row in cli_table.cpp (and its field in CommandOptions), then
// name it in the rows of the commands that take it (their Options and usage texts).
// To add a command: one CommandSpec row in cli_table.cpp and its handler (commands.h).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace swatchcraft::cli {

// Stores the option's value; gives what is wrong with it, if anything, as the words after the
// option's name ("takes a slot number from 1 to 9, not '0'"). A flag gets an empty value.
using OptionSetter = std::optional<std::string> (*)(std::string_view value, CommandOptions& options);
// The values a shell offers after the option, one word each, blank-separated.
using OptionValues = std::string (*)();

struct OptionSpec {
  std::string_view Name;        // as the user types it: "--slot"
  std::string_view Alias = {};  // another spelling, "" when none ("--output" for "-o")
  std::string_view Value = {};  // what its value is called in usage lines ("N"); "" for a flag
  OptionSetter Set = nullptr;   // nullptr: handled by the parser itself (--help, --version)
  std::string_view Help = {};   // its lines in the program's help (continuations indented), "" when not there
  std::string_view Man = {};    // its paragraph in the manual page (roff)
  OptionValues Values = nullptr;
  // It names the command's input (a text, a picture) in place of the first file name.
  bool NamesSource = false;
  // It may be given more than once, each value adding to the others (--screen).
  bool Repeatable = false;
};

// An option as a command takes it; a command may read the same word its own way.
struct OptionUse {
  const OptionSpec* Option;
  OptionSetter Set = nullptr;   // nullptr: the option's own
  std::string_view Value = "";  // "" : the option's own
  std::string_view Man = "";    // its paragraph in the page when read another way
  OptionValues Values = nullptr;
};

// One synopsis line of the program's help and what it does.
struct Overview {
  std::string_view Usage;    // a usage text (see below)
  std::string_view Summary;  // lines; continuations are indented under the first
};

// Usage texts name options as {key} (the option's name without its dashes, rendered as
// "--name VALUE") or {key:TEXT} (the value called TEXT); everything else is as printed.
struct CommandSpec {
  std::string_view Name;
  std::string_view Usage;                   // the usage line of a usage error
  std::span<const std::string_view> Forms;  // the help's usage lines (empty: Usage)
  std::span<const Overview> Overviews;      // its lines in the program's help
  std::string_view Help;                    // the help after the usage lines
  std::span<const OptionUse> Options;
  std::span<const OptionSpec* const> Required;
  std::span<std::string CommandOptions::*const> Files;  // where the file names go, in order
  // What is wrong with the options together, if anything (after every option is read).
  std::optional<std::string> (*Check)(const CommandSpec& command, const CommandOptions& options) = nullptr;
  int (*Run)(const CommandOptions& options) = nullptr;
  // Takes any number of files and folders (-r, --jobs), worked on as RunOverFiles does (batch.h);
  // one file without -r exactly as before.
  bool Many = false;
};

std::span<const OptionSpec* const> AllOptions();
std::span<const CommandSpec> AllCommands();
const CommandSpec* FindCommand(std::string_view name);

// The options the parser handles itself.
extern const OptionSpec HelpOption;
extern const OptionSpec VersionOption;
// The options of a command over many files, which the parser looks at too.
extern const OptionSpec RecursiveOption;
extern const OptionSpec JobsOption;
extern const OptionSpec OutputOption;

// The option of `command` spelled `word` (its name or alias), or nullptr.
const OptionUse* FindOption(const CommandSpec& command, std::string_view word);

// Texts made from the tables.
std::string ProgramHelp();
std::string CommandHelp(const CommandSpec& command);
std::string ShortUsage(const CommandSpec& command);
std::string CommandList(std::string_view separator, std::string_view lastJoin);  // "info, export, ... or fix"
std::string ManOptions();                                                        // the OPTIONS section's paragraphs
std::string ManSynopsis();                                                       // the SYNOPSIS lines
// bash completion: the command words, and case arms giving each command's options and the
// values of each of its options.
std::string CompletionCommands();
std::string CompletionOptions();
std::string CompletionValues();

}  // namespace swatchcraft::cli
