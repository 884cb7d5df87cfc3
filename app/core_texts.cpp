#include "app/core_texts.h"

#include "files/file_io.h"
#include "palette_formats/palette_file.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace swatchcraft {
namespace {

// The names the readability and preview layers give as English words: each one is looked up as
// it is. (Their sentences are messages, in messages/message_list.def.)
[[maybe_unused]] constexpr const char* Names[] = {
    // Colour visions, the screen's pairs and key roles, the verdict.
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Normal"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Protanopia"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Deuteranopia"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Tritanopia"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Achromatopsia"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "text on the menu"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "text on the highlighted item"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "soft-key labels on the bar"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "up arrow on the bar"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "down arrow on the bar"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "separator line on the menu"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "highlight on the menu"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "fails"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "text"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "soft-key bar"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "up arrow"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "separator line"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "down arrow"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "highlight"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "menu background"),
};

}  // namespace

QString MessageText(MessageId id) { return QCoreApplication::translate(MessageContext, EnglishOf(id)); }

QString MessageText(const Message& message) {
  return QString::fromStdString(RenderMessage(message, [](MessageId id) { return MessageText(id).toStdString(); }));
}

QString MessageSentence(const Message& message) {
  QString text = MessageText(message);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString CoreText(std::string_view name) {
  const std::string key(name);
  return QCoreApplication::translate(MessageContext, key.c_str());
}

QString FileErrorSentence(const FileError& error) { return MessageSentence(error.Said()); }

QString ReadFailureSentence(std::string_view fileName, const PaletteFileRead& read) {
  return MessageText(ReadFailure(fileName, read));
}

}  // namespace swatchcraft
