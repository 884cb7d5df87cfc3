// Swatchcraft: an editor for the 256-colour palettes inside palette DLLs.

#include "version/version.h"
#include "app/main_window.h"
#include "app/qt_dialogs.h"
#include "app/settings_location.h"
#include "app/ui_language.h"
#include "files/native_path.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("swatchcraft"));
  QApplication::setApplicationVersion(QStringLiteral(SWATCHCRAFT_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(SWATCHCRAFT_APP_ID));  // its menu entry and icon
  // Before any window exists: every text is translated as it is made. A missing translation
  // leaves the program in English.
  if (const QString language = swatchcraft::ChosenLanguage(); !swatchcraft::InstallTranslations(app, language))
    qWarning("swatchcraft: no translation for \"%s\" in %s", qPrintable(language), qPrintable(swatchcraft::TranslationsFolder()));

  // Qt's colour dialog keeps custom colours in Qt's own settings store. Ours are for this run
  // only: point that store at a folder that is removed when the program ends.
  QTemporaryDir runOnlySettings;
  if (runOnlySettings.isValid()) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runOnlySettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runOnlySettings.path());
  }

  // The arguments left after Qt took its own, as the bytes given: a decoded QString would lose
  // a name that is not UTF-8.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << swatchcraft::PathFromNative(argv[i]);

  swatchcraft::QtDialogs dialogs;
  swatchcraft::MainWindow form(dialogs, swatchcraft::ResolveSettingsPath(QApplication::applicationFilePath()),
                              arguments);
  dialogs.SetParent(&form);

  if (const QScreen* screen = form.screen()) {
    QRect frame = form.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    form.move(frame.topLeft());
  }
  form.show();
  form.activateWindow();
  return app.exec();
}
