#include "app/core_texts.h"

#include "files/file_io.h"
#include "files/native_path.h"
#include "palette_formats/palette_file.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <map>
#include <vector>

namespace swatchcraft {
namespace {

constexpr const char* Context = "swatchcraft::CoreText";

// Every text of the pure layers the window can show. The numbered ones are patterns: a text is
// matched against each, and what stands for %1, %2 is put into the translation.
constexpr const char* Known[] = {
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
    // The formats: in lists, with their article, and in the file dialogs.
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "JASC-PAL file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "GIMP palette"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "RIFF palette"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Adobe Color Table"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Adobe Swatch Exchange file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Adobe Color Swatch file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Paint.NET palette"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "hex list"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "PNG image"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "JASC-PAL files"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "GIMP palettes"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "RIFF palettes"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Adobe Color Tables"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Adobe Swatch Exchange files"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Adobe Color Swatches"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Paint.NET palettes"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Hex lists"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "PNG palette strips"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a JASC-PAL file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a GIMP palette"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a RIFF palette"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "an Adobe Color Table"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "an Adobe Swatch Exchange file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "an Adobe Color Swatch file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a Paint.NET palette"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a hex list"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a PNG image"),
    // Why a reader refuses a file.
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "unknown format"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it holds no colours"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText",
                      "its chunk at byte %1 claims %2 bytes, more than the %3 left in the file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its colour count is larger than the colours it holds"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it does not begin with version 1 or 2"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it does not begin with ASEF"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its header is cut short"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it announces %1 blocks, more than its %2 bytes can hold"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "block %1 runs past the end of the file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "colour block %1 is shorter than its contents"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the first line is not \"GIMP Palette\""),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "line %1 is neither a colour (R G B [name]) nor a comment"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "line %1 is not %2"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a ; comment or an AARRGGBB colour"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a colour (RRGGBB, #RRGGBB, RGB or #RGB)"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the indexed image has no PLTE chunk"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its PLTE chunk is not a whole number of colours up to 256"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText",
                      "it is an interlaced image that is not indexed; only indexed images are read interlaced"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its rows are %1 bytes wide, far more than a file of its size holds"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its image data ends before row %1 of %2"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "row %1 has an unknown filter type"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its image data is larger than 256 MiB"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its IHDR chunk is not a valid image header"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it does not begin with the PNG signature"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "chunk %1 (at byte %2) runs past the end of the file"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "chunk %1 (%2) fails its CRC check"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "its first chunk is not IHDR"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it does not begin with RIFF....PAL"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it has no \"data\" chunk"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the \"data\" chunk is shorter than its header"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the \"data\" chunk announces %1 colours but holds %2"),
    // The file library's own reasons (the system's come translated by the system, if at all).
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it changed while it was being read"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it is not a regular file but %1"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a FIFO"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a character device"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a block device"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "a socket"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "of another kind"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the name cannot be represented on this system"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the file is 2 GiB or larger; palette files must be smaller"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "changed since it was read; nothing was written"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "changed while it was being patched; nothing was written"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the new file could not be given the old file's permissions: %1"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "the name is not valid UTF-8, which the writer cannot use"),
    // The picture reader's.
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it is not a picture in a format the image readers know (%1)"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it is %1 x %2 pixels, more than can be decoded (%3 million at most)"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText", "it has no opaque pixel (every pixel's alpha is below %1)"),
    QT_TRANSLATE_NOOP("swatchcraft::CoreText",
                      "it has no opaque pixel among those used, one of every %1 x %1 (their alpha is below %2)"),
};

struct Pattern {
  const char* Source;
  QRegularExpression Match;
  std::vector<int> Numbers;  // the placeholder each captured part stands for, in order: %1 may come twice
};

// The numbered texts as expressions: "%1" stands for any text, the rest for itself.
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> made;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const char* source : Known) {
      const QString text = QString::fromUtf8(source);
      if (!text.contains(placeholder)) continue;
      QString expression;
      std::vector<int> numbers;
      qsizetype from = 0;
      for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        expression += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) + QStringLiteral("(.+?)");
        numbers.push_back(m.captured().mid(1).toInt());
        from = m.capturedEnd();
      }
      expression += QRegularExpression::escape(text.mid(from));
      made.push_back({source, QRegularExpression(QRegularExpression::anchoredPattern(expression)), std::move(numbers)});
    }
    return made;
  }();
  return patterns;
}

QString Translated(const QString& english) {
  const QByteArray key = english.toUtf8();
  for (const char* source : Known)
    if (key == source) return QCoreApplication::translate(Context, source);
  for (const Pattern& pattern : Patterns()) {
    const auto m = pattern.Match.match(english);
    if (!m.hasMatch()) continue;
    // A placeholder that comes twice must have matched the same text both times.
    std::map<int, QString> parts;
    bool same = true;
    for (int k = 1; k <= m.lastCapturedIndex(); ++k) {
      const auto [at, added] = parts.emplace(pattern.Numbers[static_cast<std::size_t>(k - 1)], m.captured(k));
      same = same && (added || at->second == m.captured(k));
    }
    if (!same) continue;
    QString text = QCoreApplication::translate(Context, pattern.Source);
    for (const auto& [number, part] : parts) text = text.arg(Translated(part));
    return text;
  }
  return english;
}

QString Tr(const char* text) { return QCoreApplication::translate(Context, text); }

}  // namespace

QString CoreText(std::string_view english) {
  return Translated(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
}

QString FileErrorSentence(const FileError& error) {
  const QString path = QLatin1Char('"') + DisplayPath(error.Path) + QLatin1Char('"');
  const QString reason = Translated(error.Reason);
  if (error.What == FileError::Kind::Changed)
    return Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "%1 %2")).arg(path, reason);
  const QByteArray action = error.Action.toUtf8();
  QString sentence;
  if (action == "cannot open file")
    sentence = Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot open file %1: %2"));
  else if (action == "cannot read file")
    sentence = Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot read file %1: %2"));
  else if (action == "cannot write file")
    sentence = Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot write file %1: %2"));
  else if (action == "cannot create file")
    sentence = Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot create file %1: %2"));
  else if (action == "cannot read picture")
    sentence = Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot read picture %1: %2"));
  else if (action == "cannot take colours from picture")
    sentence = Tr(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot take colours from picture %1: %2"));
  else {
    QString text = error.Text();
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
  }
  return sentence.arg(path, reason);
}

namespace {

// The sentence ReadFailureText builds, from the same parts: `say` gives a fixed text (its
// translation, or the English itself), `word` a text of the pure layers.
template <class Say, class Word>
QString FailureSentence(std::string_view fileName, const PaletteFileRead& read, Say say, Word word) {
  const QString file =
      QLatin1Char('"') + QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())) + QLatin1Char('"');
  const auto named = [&](PaletteFormat format) { return word(WithArticle(InfoOf(format).Name)); };
  if (read.TooLarge)
    return say(QT_TRANSLATE_NOOP("swatchcraft::CoreText",
                                 "Cannot read %1: the file is 64 MiB or larger, more than any palette file holds."))
        .arg(file);
  if (read.NoColours && !read.Refusals.empty()) {
    const QString format = named(read.Refusals.front().first);
    const std::size_t skipped = read.Colours.Skipped;
    if (skipped == 0)
      return say(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "%1 holds no colours (read as %2).")).arg(file, format);
    if (skipped == 1)
      return say(QT_TRANSLATE_NOOP(
                     "swatchcraft::CoreText",
                     "%1 holds no colours (read as %2; its 1 colour is in a colour space without a conversion)."))
          .arg(file, format);
    return say(QT_TRANSLATE_NOOP(
                   "swatchcraft::CoreText",
                   "%1 holds no colours (read as %2; its %3 colours are in colour spaces without a conversion)."))
        .arg(file, format)
        .arg(skipped);
  }
  if (read.ByContent && !read.Refusals.empty()) {
    const auto& [format, problem] = read.Refusals.front();
    return say(QT_TRANSLATE_NOOP("swatchcraft::CoreText", "Cannot read %1 as %2: %3."))
        .arg(file, named(format), word(problem));
  }
  QStringList names;
  for (const FormatInfo& info : PaletteFormats()) names << word(info.Name);
  QString text = say(QT_TRANSLATE_NOOP("swatchcraft::CoreText",
                                       "Cannot read %1: its content is none of the palette formats read here (%2)"))
                     .arg(file, names.join(QStringLiteral(", ")));
  for (const auto& [format, problem] : read.Refusals)
    text += say(QT_TRANSLATE_NOOP("swatchcraft::CoreText", ", and read as %1 by its extension, %2"))
                .arg(named(format), word(problem));
  return text + QLatin1Char('.');
}

}  // namespace

QString ReadFailureSentence(std::string_view fileName, const PaletteFileRead& read) {
  const QString english = QString::fromStdString(ReadFailureText(fileName, read));
  // Built here as ReadFailureText builds it; should that one say it another way, its own
  // sentence is shown rather than a translation of the old one.
  const auto same = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  const auto source = [](const char* text) { return QString::fromUtf8(text); };
  if (FailureSentence(fileName, read, source, same) != english) return english;
  return FailureSentence(fileName, read, Tr, [](std::string_view text) { return CoreText(text); });
}

}  // namespace swatchcraft
