#pragma once
// The language the window speaks: the first of the user's languages (LANGUAGE, a colon-separated
// list, then LC_ALL, LC_MESSAGES and LANG, as gettext reads them) that Swatchcraft is translated
// into; English when none is, or when one of them names English or the C locale first.

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace swatchcraft {

// The translations there are, besides the English the program is written in.
inline const QStringList TranslatedLanguages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// "de", "fr", "es", or empty for English. `variable` reads an environment variable.
QString ChosenLanguage(const std::function<QString(const char* name)>& variable);
QString ChosenLanguage();  // from the process's environment

// Where the compiled translations lie: in the program itself, as Qt resources (":/i18n").
QString TranslationsFolder();

// Installs the program's translation for `language` and Qt's own (its dialogs' buttons); does
// nothing for English. False when the program's translation could not be loaded.
bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& folder = TranslationsFolder());
// The language of the program's translation installed now ("fr"); empty for English.
QString InstalledLanguage();
// Takes back what InstallTranslations installed: the program speaks English again.
void RemoveTranslations(QCoreApplication& app);

}  // namespace swatchcraft
