#pragma once
// The core's messages (shared with swatchcraft-cli, which prints them in English) in the user's
// language: each message's id names its text, translated in the context MessageContext; the
// arguments go in as the English renderer puts them, messages among them translated in turn.

#include "messages/message.h"

#include <QString>

#include <string_view>

namespace swatchcraft {

struct FileError;
struct PaletteFileRead;

// The message's text in the user's language (English where none is installed).
QString MessageText(const Message& message);
QString MessageText(MessageId id);
// The same as a sentence of its own: its first letter a capital.
QString MessageSentence(const Message& message);

// The file library's error as a sentence ("Cannot write file "PATH": REASON").
QString FileErrorSentence(const FileError& error);

// Why a palette file could not be read, as ReadFailure says it.
QString ReadFailureSentence(std::string_view fileName, const PaletteFileRead& read);

}  // namespace swatchcraft
