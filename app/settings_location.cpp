#include "app/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

namespace swatchcraft {

QString SettingsPathBeside(const QString& executablePath) {
  const QFileInfo info(executablePath);
  const QString name = info.fileName();
  // Only the last dot counts: "a.b.exe" gives "a.b.ini". A leading dot is no extension, so ".tool"
  // becomes ".tool.ini".
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString base = dot > 0 ? name.left(dot) : name;
  return info.dir().filePath(base + QStringLiteral(".ini"));
}

QString ResolveSettingsPath(const QString& executablePath, const QString& configFolder,
                            const std::function<bool(const QString& folder)>& isWritableFolder) {
  const QString beside = SettingsPathBeside(executablePath);
  const QFileInfo info(beside);
  if (info.exists() || isWritableFolder(info.absolutePath())) return beside;
  QDir().mkpath(configFolder);  // the first comment creates the file, which needs its folder
  return QDir(configFolder).filePath(QStringLiteral("swatchcraft.ini"));
}

QString ResolveSettingsPath(const QString& executablePath) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return ResolveSettingsPath(executablePath, config, [](const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
  });
}

void KeepQtSettingsIn(const QString& folder) {
  // Both formats: on this platform the native one is the INI file, but Qt may ask for either.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

}  // namespace swatchcraft
