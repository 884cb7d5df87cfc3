// The CLI's option and command tables agree with themselves: what a command takes is what its
// usage lines name, and every spelling of an option belongs to one row.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "cli/cli_table.h"

namespace swatchcraft::cli {
namespace {

// The options a usage text names as {key} or {key:VALUE}.
std::set<std::string> NamedIn(std::string_view text) {
  std::set<std::string> keys;
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const auto end = text.find_first_of(":}", open);
    keys.emplace(text.substr(open + 1, end - open - 1));
  }
  return keys;
}

std::string Key(const OptionSpec& option) {
  return std::string(option.Name.substr(option.Name.find_first_not_of('-')));
}

TEST(CliTable, EveryCommandsUsageNamesTheOptionsItTakesAndNoOthers) {
  for (const CommandSpec& command : AllCommands()) {
    SCOPED_TRACE(std::string(command.Name));
    std::set<std::string> takes;
    for (const OptionUse& use : command.Options) {
      ASSERT_NE(use.Option, nullptr);
      takes.insert(Key(*use.Option));
    }
    EXPECT_EQ(NamedIn(command.Usage), takes) << "the usage of a usage error";
    std::set<std::string> inForms, inOverview;
    for (const std::string_view form : command.Forms) inForms.merge(NamedIn(form));
    for (const Overview& line : command.Overviews) inOverview.merge(NamedIn(line.Usage));
    if (!command.Forms.empty()) {
      EXPECT_EQ(inForms, takes) << "the help's usage lines";
    }
    EXPECT_EQ(inOverview, takes) << "the program help's lines";
    for (const OptionSpec* required : command.Required)
      EXPECT_TRUE(std::any_of(command.Options.begin(), command.Options.end(),
                              [&](const OptionUse& use) { return use.Option == required; }));
    EXPECT_FALSE(command.Files.empty());
    EXPECT_NE(command.Run, nullptr);
    // The help renders: a usage text naming an option the command lacks stops the program.
    EXPECT_TRUE(CommandHelp(command).starts_with("Usage: swatchcraft-cli " + std::string(command.Name) + " "));
  }
}

TEST(CliTable, EverySpellingBelongsToOneOptionAndEveryUsedOptionIsInTheTable) {
  std::set<std::string_view> spellings;
  const auto options = AllOptions();
  for (const OptionSpec* option : options) {
    EXPECT_TRUE(spellings.insert(option->Name).second) << option->Name;
    if (!option->Alias.empty()) {
      EXPECT_TRUE(spellings.insert(option->Alias).second) << option->Alias;
    }
    EXPECT_FALSE(option->Man.empty()) << option->Name << " has no paragraph in the manual page";
  }
  for (const CommandSpec& command : AllCommands())
    for (const OptionUse& use : command.Options)
      EXPECT_NE(std::find(options.begin(), options.end(), use.Option), options.end()) << use.Option->Name;
}

}  // namespace
}  // namespace swatchcraft::cli
