#include "app/window_texts.h"

#include "app/core_texts.h"
#include "app/entry_colour.h"
#include "preview/roles.h"
#include "readability/contrast.h"

#include <QCoreApplication>
#include <QLocale>

namespace swatchcraft {

QString EntrySeenText(int index, PaletteEntry seen) {
  const auto role = RoleName(index);
  return role ? QCoreApplication::translate("swatchcraft::EntryTexts", "%1, %2, seen as #%3")
                    .arg(TwoHexText(index), MessageText(*role), SixHexText(seen))
              : QCoreApplication::translate("swatchcraft::EntryTexts", "%1, seen as #%2")
                    .arg(TwoHexText(index), SixHexText(seen));
}

QString RatioText(double ratio) {
  // The core's digits, so the window and swatchcraft-cli round alike.
  QString digits = QString::fromStdString(FormatRatio(ratio));
  return digits.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString CellText(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace swatchcraft
