#pragma once
// The pure layers' texts (shared with swatchcraft-cli, which stays English) in the user's
// language where the window shows them: names of visions, roles and formats, the readers'
// reasons for refusing a file, and the file library's errors.

#include <QString>

#include <string_view>

namespace swatchcraft {

struct FileError;
struct PaletteFileRead;

// `english` translated; a text with numbers or names in it is matched against the known
// patterns ("line %1 is not %2") and its parts translated in turn. Unknown text stays as it is.
QString CoreText(std::string_view english);

// The file library's error as a sentence ("Cannot write file "PATH": REASON").
QString FileErrorSentence(const FileError& error);

// Why a palette file could not be read, as ReadFailureText says it.
QString ReadFailureSentence(std::string_view fileName, const PaletteFileRead& read);

}  // namespace swatchcraft
