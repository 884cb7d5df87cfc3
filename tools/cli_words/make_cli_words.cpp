// Prints what the CLI's manual page and bash completion take from its option and command
// tables, so a new option or command reaches them without an edit:
//   make_cli_words synopsis | options       roff for the page's SYNOPSIS and OPTIONS
//   make_cli_words commands                  the command words
//   make_cli_words option-cases | value-cases  bash case arms (see packaging/swatchcraft-cli.bash.in)

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/cli_table.h"

int main(int argc, char** argv) {
  using namespace swatchcraft::cli;
  const std::string_view mode = argc == 2 ? argv[1] : "";
  std::string text;
  if (mode == "synopsis")
    text = ManSynopsis();
  else if (mode == "options")
    text = ManOptions();
  else if (mode == "commands")
    text = CompletionCommands() + "\n";
  else if (mode == "option-cases")
    text = CompletionOptions();
  else if (mode == "value-cases")
    text = CompletionValues();
  else {
    std::fprintf(stderr, "usage: make_cli_words synopsis|options|commands|option-cases|value-cases\n");
    return 2;
  }
  return std::fputs(text.c_str(), stdout) < 0 ? 1 : 0;
}
