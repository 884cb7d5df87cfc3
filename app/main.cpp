// Swatchcraft: an editor for the 256-colour palettes inside palette DLLs.

#include "version/version.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/qt_dialogs.h"
#include "app/settings_location.h"
#include "app/ui_language.h"
#include "files/native_path.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Help and version need no display: they are printed before the application is made. A text
// that cannot be written is a failure.
int Print(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                           static_cast<std::size_t>(bytes.size()) &&
                       std::fflush(stdout) == 0;
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  {
    QStringList given;
    for (int i = 1; i < argc; ++i) given << swatchcraft::PathFromNative(argv[i]);
    const swatchcraft::CommandLine line = swatchcraft::ParseCommandLine(given);
    if (line.Asked == swatchcraft::CommandLine::Request::Help) return Print(swatchcraft::UsageText());
    if (line.Asked == swatchcraft::CommandLine::Request::Version)
      return Print(QStringLiteral("swatchcraft " SWATCHCRAFT_VERSION "\n"));
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("swatchcraft"));
  QApplication::setApplicationVersion(QStringLiteral(SWATCHCRAFT_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(SWATCHCRAFT_APP_ID));  // its menu entry and icon
  // Before any window exists: every text is translated as it is made. A missing translation
  // leaves the program in English.
  if (const QString language = swatchcraft::ChosenLanguage(); !swatchcraft::InstallTranslations(app, language))
    qWarning("swatchcraft: no translation for \"%s\" in %s", qPrintable(language),
             qPrintable(swatchcraft::TranslationsFolder()));

  // Qt's colour dialog remembers its custom colours in Qt's settings store (and its file
  // dialogs their history). Ours stay in our own configuration folder, beside folders.ini:
  // remembered from run to run without mixing with other Qt programs', and nothing is made in
  // the temporary folder that a killed window could leave behind.
  swatchcraft::KeepQtSettingsIn(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

  // The arguments left after Qt took its own, as the bytes given: a decoded QString would lose
  // a name that is not UTF-8.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << swatchcraft::PathFromNative(argv[i]);
  arguments = swatchcraft::ParseCommandLine(arguments).Files;

  swatchcraft::QtDialogs dialogs;
  swatchcraft::MainWindow window(dialogs, swatchcraft::ResolveSettingsPath(QApplication::applicationFilePath()),
                                 arguments);
  dialogs.SetParent(&window);

  if (const QScreen* screen = window.screen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
  window.show();
  window.activateWindow();
  return app.exec();
}
