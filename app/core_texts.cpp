#include "app/core_texts.h"

#include "files/file_io.h"
#include "palette_formats/palette_file.h"

#include <QCoreApplication>

namespace swatchcraft {

QString MessageText(MessageId id) { return QCoreApplication::translate(MessageContext, EnglishOf(id)); }

QString MessageText(const Message& message) {
  return QString::fromStdString(RenderMessage(message, [](MessageId id) { return MessageText(id).toStdString(); }));
}

QString MessageSentence(const Message& message) {
  QString text = MessageText(message);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString FileErrorSentence(const FileError& error) { return MessageSentence(error.Said()); }

QString ReadFailureSentence(std::string_view fileName, const PaletteFileRead& read) {
  return MessageText(ReadFailure(fileName, read));
}

}  // namespace swatchcraft
