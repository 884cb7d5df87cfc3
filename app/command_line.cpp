#include "app/command_line.h"

namespace swatchcraft {

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool options = true;
  for (const QString& argument : arguments) {
    if (options && argument == QLatin1String("--")) {
      options = false;
    } else if (options && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
      line.Asked = CommandLine::Request::Help;
      return line;
    } else if (options && argument == QLatin1String("--version")) {
      line.Asked = CommandLine::Request::Version;
      return line;
    } else {
      line.Files << argument;
    }
  }
  return line;
}

QString UsageText() {
  return QStringLiteral(
      "Usage: swatchcraft [--] [FILE]\n"
      "       swatchcraft --help | --version\n"
      "\n"
      "Swatchcraft edits the 256-colour palettes of phone-screen themes. FILE, when given, is\n"
      "opened once the window is up: a name ending in .dll is read as a palette DLL, any other\n"
      "file as a palette file into slot 1. Only the first FILE is looked at; one that cannot be\n"
      "opened leaves the window empty and the status bar says why.\n"
      "\n"
      "  --help, -h  print this help and exit\n"
      "  --version   print the version and exit\n"
      "  --          what follows names a file, even when it starts with \"-\"\n"
      "\n"
      "In the window, F1 lists every command with its keys. swatchcraft-cli reads and\n"
      "patches the same files from scripts.\n");
}

}  // namespace swatchcraft
