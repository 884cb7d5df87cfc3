#pragma once
// The program's command line: --help and --version print and end the program before any
// window is made; everything else names the file to open. "--" ends the options, so a file
// whose name starts with "-" still opens.

#include <QString>
#include <QStringList>

namespace swatchcraft {

struct CommandLine {
  enum class Request { Window, Help, Version };
  Request Asked = Request::Window;
  QStringList Files;  // the arguments that name files, "--" taken out; only the first is opened
};

CommandLine ParseCommandLine(const QStringList& arguments);

// What --help prints.
QString UsageText();

}  // namespace swatchcraft
