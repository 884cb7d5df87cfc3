// swatchcraft-cli: reads, searches, counts and patches palette DLLs exactly as the window does.
// This file reads the command line by the option and command tables (cli_table.h).

#include <sys/stat.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/cli_table.h"
#include "cli/command_steps.h"
#include "cli/commands.h"
#include "cli/ordered_pool.h"
#include "version/version.h"

namespace swatchcraft::cli {
namespace {

constexpr std::string_view HelpCommand = "help";

// A help or version text: like every other output, one that cannot be written is a failure.
int Print(std::string_view text) { return WriteStdout(text) ? ExitOk : ExitFailed; }

int Usage(const std::string& message, const CommandSpec* command) {
  std::cerr << "swatchcraft-cli: " << message << "\n";
  if (command)
    std::cerr << "Usage: " << ShortUsage(*command) << "\nTry 'swatchcraft-cli " << HelpCommand << " " << command->Name
              << "'.\n";
  else
    std::cerr << "Usage: swatchcraft-cli COMMAND [OPTIONS] FILE...\n"
                 "Commands: "
              << CommandList(", ", ", ") << ", " << HelpCommand << ". Try 'swatchcraft-cli " << HelpOption.Name
              << "'.\n";
  return ExitUsage;
}

bool IsHelp(std::string_view arg) { return arg == HelpOption.Name || arg == HelpOption.Alias; }

int RunCommand(const CommandSpec& command, const std::vector<std::string_view>& args) {
  CommandOptions options;
  std::vector<std::string> files;
  std::vector<const OptionSpec*> given;
  bool sourceGiven = false;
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
    if (IsHelp(arg)) return Print(CommandHelp(command));
    std::optional<std::string_view> value;
    const auto equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    const OptionUse* use = FindOption(command, arg);
    if (!use || !use->Option->Set) return Usage("unknown option '" + std::string(arg) + "'", &command);
    const OptionSpec& option = *use->Option;
    const bool needsValue = !option.Value.empty();
    if (!needsValue && value) return Usage("option '" + std::string(arg) + "' takes no value", &command);
    if (needsValue && !value) {
      if (i + 1 == args.size()) return Usage("option '" + std::string(arg) + "' needs a value", &command);
      value = args[++i];
    }
    // A second value would silently override the first: a script's mistake, not a choice.
    if (needsValue && !option.Repeatable && std::find(given.begin(), given.end(), &option) != given.end())
      return Usage(std::string(option.Name) + " is given more than once", &command);
    given.push_back(&option);
    sourceGiven = sourceGiven || option.NamesSource;
    if (const auto problem = (use->Set ? use->Set : option.Set)(value.value_or(""), options))
      return Usage(std::string(option.Name) + " " + *problem, &command);
  }
  if (command.Check)
    if (const auto problem = command.Check(command, options)) return Usage(*problem, &command);
  // An option that names the source stands for the first file name.
  const std::size_t skipped = sourceGiven ? 1 : 0;
  const std::size_t wanted = command.Files.size() - skipped;
  // A command over many files takes any number of them (none when a source option stands for it).
  const bool many = command.Many && wanted > 0;
  if (files.size() < wanted || (files.size() > wanted && !many))
    return Usage(files.size() < wanted ? "missing file name" : "too many file names", &command);
  if (!many && (options.Recursive || options.Jobs))
    return Usage(std::string(options.Recursive ? RecursiveOption.Name : JobsOption.Name) +
                     " goes with palette DLLs or folders to work on",
                 &command);
  for (const OptionSpec* required : command.Required)
    if (std::find(given.begin(), given.end(), required) == given.end()) {
      // Named with its value as this command calls it.
      const OptionUse* use = FindOption(command, required->Name);
      const std::string_view value = use && !use->Value.empty() ? use->Value : required->Value;
      return Usage(std::string(required->Name) + " " + std::string(value) + " is required", &command);
    }
  if (many) {
    options.Paths = files;
    // One file without -r is worked on exactly as it always was; a folder alone is refused as among many.
    struct stat first {};
    const bool loneFolder = files.size() == 1 && ::stat(files[0].c_str(), &first) == 0 && S_ISDIR(first.st_mode);
    if ((files.size() > 1 || options.Recursive || loneFolder) && command.Run != RunReport) {
      // Many pictures go into a folder, one file each.
      struct stat info {};
      if (command.Run == RunRender &&
          (*options.Output == "-" || ::stat(options.Output->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
        return Usage(std::string(OutputOption.Name) + " names a folder that exists when more than one file is rendered",
                     &command);
      return RunOverFiles(command.Run, options, files, options.Recursive, options.Jobs.value_or(DefaultJobs()));
    }
  }
  for (std::size_t k = 0; k < command.Files.size() - skipped; ++k) options.*command.Files[k + skipped] = files[k];
  return command.Run(options);
}

int Main(const std::vector<std::string_view>& args) {
  if (args.empty()) return Usage("no command given", nullptr);
  const std::string_view first = args[0];
  if (IsHelp(first)) return Print(ProgramHelp());
  if (first == VersionOption.Name) return Print("swatchcraft-cli " SWATCHCRAFT_VERSION "\n");
  if (first == HelpCommand) {
    if (args.size() == 1) return Print(ProgramHelp());
    const CommandSpec* command = args.size() == 2 ? FindCommand(args[1]) : nullptr;
    if (!command)
      return Usage(std::string(HelpCommand) + " takes one command name: " + CommandList(", ", " or "), nullptr);
    return Print(CommandHelp(*command));
  }
  const CommandSpec* command = FindCommand(first);
  if (!command) return Usage("unknown command '" + std::string(first) + "'", nullptr);
  return RunCommand(*command, {args.begin() + 1, args.end()});
}

}  // namespace
}  // namespace swatchcraft::cli

// Skips argv[0], the program name. The views point straight into the argument strings, which live
// until the process ends, so nothing downstream needs to copy them for safekeeping.
int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return swatchcraft::cli::Main(args);
}
