#pragma once
// What the formats of one hexadecimal colour a line share (Paint.NET palettes, hex lists): the
// reader of every line, the content check and the writer of 256 lines.

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/text_lines.h"
#include "palette_formats/palette_formats.h"

namespace swatchcraft::formats {

inline bool IsSemicolonComment(std::string_view line) { return !line.empty() && line.front() == ';'; }

// How the colour lines of a text fit one format: whether every non-blank line is a colour (or,
// when `comments`, a ";" comment), with at least one colour; and whether a comment was met.
struct LinesFit {
  bool Every = false;
  bool Comments = false;
};

template <class Colour>
LinesFit FitOfLines(std::span<const std::uint8_t> bytes, bool comments, Colour colour) {
  LineWalker lines(WithoutByteOrderMark(AsText(bytes)));
  LinesFit fit;
  int colourLines = 0;
  std::string_view line;
  while (lines.Next(line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) continue;
    if (comments && IsSemicolonComment(text)) {
      fit.Comments = true;
      continue;
    }
    if (!colour(text)) return fit;
    ++colourLines;
  }
  fit.Every = colourLines > 0;
  return fit;
}

// Reads every non-blank line with `colour`, passing over ";" comments when `comments`.
template <class Colour>
FormatRead ReadColourLines(std::span<const std::uint8_t> bytes, bool comments, Colour colour, MessageId expected) {
  LineWalker lines(WithoutByteOrderMark(AsText(bytes)));
  FileColours colours;
  std::string_view line;
  while (lines.Next(line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || (comments && IsSemicolonComment(text))) continue;
    const auto rgb = colour(text);
    if (!rgb) return FormatRead::Refused(Say(MessageId::LineIsNot, lines.Number(), expected));
    colours.Add(*rgb);
  }
  return FormatRead::Accepted(std::move(colours));
}

// One line per entry: red, green and blue given to `format` (a printf format), then `lineEnd`.
inline std::string HexLines(const Palette& palette, const char* format, const char* lineEnd) {
  std::string text;
  for (const PaletteEntry e : palette) {
    char line[16];
    std::snprintf(line, sizeof line, format, static_cast<unsigned>(RedOf(e)), static_cast<unsigned>(GreenOf(e)),
                  static_cast<unsigned>(BlueOf(e)));
    text += line;
    text += lineEnd;
  }
  return text;
}

}  // namespace swatchcraft::formats
