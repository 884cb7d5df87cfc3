#pragma once
// Where the settings file (the colour comments) lives.

#include <QString>

#include <functional>

namespace swatchcraft {

// The executable's path with its extension replaced by ".ini" (appended when it has none).
QString SettingsPathBeside(const QString& executablePath);

// The file beside the executable, unless it does not exist and its folder cannot be written
// (an installed program); then "swatchcraft.ini" in `configFolder`.
QString ResolveSettingsPath(const QString& executablePath, const QString& configFolder,
                            const std::function<bool(const QString& folder)>& isWritableFolder);

// The same with the real folder test and the user's configuration folder.
QString ResolveSettingsPath(const QString& executablePath);

// Points the store Qt keeps its own user settings in (the colour dialog's custom colours, the
// file dialogs' history: QtProject.conf) at `folder`, for the rest of the run.
void KeepQtSettingsIn(const QString& folder);

}  // namespace swatchcraft
