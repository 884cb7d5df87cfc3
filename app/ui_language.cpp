#include "app/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace swatchcraft {
namespace {

const QString InstalledName = QStringLiteral("swatchcraftTranslation");

QTranslator* MakeTranslator(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  translator->setObjectName(InstalledName);
  return translator;
}

// "de_DE.UTF-8@euro" -> "de"; "C", "POSIX" -> "c".
QString LanguageOf(const QString& locale) {
  QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).section(QLatin1Char('_'), 0, 0);
  code = code.section(QLatin1Char('-'), 0, 0).toLower();
  return code == QLatin1String("posix") ? QStringLiteral("c") : code;
}

}  // namespace

QString ChosenLanguage(const std::function<QString(const char* name)>& variable) {
  QStringList candidates = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = variable(name);
    if (value.isEmpty()) continue;
    candidates << value;
    break;  // the first one set is the locale; the later ones are not looked at
  }
  for (const QString& candidate : candidates) {
    const QString code = LanguageOf(candidate);
    if (TranslatedLanguages.contains(code)) return code;
    if (code == QLatin1String("en") || code == QLatin1String("c")) return {};
  }
  return {};
}

QString ChosenLanguage() {
  return ChosenLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

QString TranslationsFolder() { return QStringLiteral(":/i18n"); }

bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& folder) {
  if (language.isEmpty()) return true;
  // Ours first: without it nothing is installed, not even Qt's, so the window is English throughout.
  QTranslator* own = MakeTranslator(app);
  if (!own->load(QStringLiteral("swatchcraft_") + language, folder)) {
    delete own;
    return false;
  }
  // Qt's own texts (Yes, No, Cancel, the file and colour dialogs, key names, "Undo %1") where installed.
  QTranslator* qt = MakeTranslator(app);
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  QCoreApplication::installTranslator(own);
  QLocale::setDefault(QLocale(language));
  return true;
}

QString InstalledLanguage() {
  // Ours is the one that holds our own texts; Qt's is installed under the same name.
  for (QTranslator* translator :
       QCoreApplication::instance()->findChildren<QTranslator*>(InstalledName, Qt::FindDirectChildrenOnly))
    if (!translator->translate("swatchcraft::KeysWindow", " or ").isEmpty()) return LanguageOf(translator->language());
  return {};
}

void RemoveTranslations(QCoreApplication& app) {
  for (QTranslator* translator : app.findChildren<QTranslator*>(InstalledName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QLocale::setDefault(QLocale::system());
}

}  // namespace swatchcraft
