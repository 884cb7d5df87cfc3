#include "colour/colour_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "colour/clipboard_record.h"

namespace swatchcraft {
namespace {

constexpr std::size_t MaxColours = PaletteSize;

struct Found {
  PaletteEntry Colour;
  std::size_t End;  // just past what was read
  bool IsColour = true;
};

bool IsHexDigit(char c) { return HexDigitValue(c) >= 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsSpace(char c) { return IsBlank(c) || IsLineEnd(c) || c == '\f' || c == '\v'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t LineEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && !IsLineEnd(text[at])) ++at;
  return at;
}

PaletteEntry FromRgb(int r, int g, int b) { return EntryOf(r, g, b); }

std::size_t HexRunEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsHexDigit(text[at])) ++at;
  return at;
}

// A run of 3, 6 or 8 hex digits as a colour: #RGB doubles each digit; the last pair of eight is
// an alpha value and ignored.
std::optional<PaletteEntry> HexColour(std::string_view digits, bool shortForm) {
  auto pair = [&](std::size_t k) { return HexDigitValue(digits[k]) * 16 + HexDigitValue(digits[k + 1]); };
  if (shortForm && digits.size() == 3)
    return FromRgb(HexDigitValue(digits[0]) * 17, HexDigitValue(digits[1]) * 17, HexDigitValue(digits[2]) * 17);
  if (digits.size() == 6 || digits.size() == 8) return FromRgb(pair(0), pair(2), pair(4));
  return std::nullopt;
}

// A whole number 0..255 made of digits alone, ended by a blank, a line end or the text's end.
std::optional<Found> ByteNumber(std::string_view text, std::size_t at) {
  int value = 0;
  const std::size_t begin = at;
  while (at < text.size() && IsDigit(text[at])) {
    value = std::min(value * 10 + (text[at] - '0'), 256);
    ++at;
  }
  if (at == begin || value > 255) return std::nullopt;
  if (at < text.size() && !IsBlank(text[at]) && !IsLineEnd(text[at])) return std::nullopt;
  return Found{static_cast<PaletteEntry>(value), at};
}

// "R G B ..." at the start of a line (after blanks): the colour and the end of the line.
std::optional<Found> NumberLine(std::string_view text, std::size_t at) {
  std::array<int, 3> channels{};
  for (int& channel : channels) {
    const std::size_t start = at;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (&channel != &channels[0] && at == start) return std::nullopt;  // numbers need a blank between
    const auto number = ByteNumber(text, at);
    if (!number) return std::nullopt;
    channel = static_cast<int>(number->Colour);
    at = number->End;
  }
  return Found{FromRgb(channels[0], channels[1], channels[2]), LineEnd(text, at)};
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

// A CSS number: digits with an optional fraction, or a fraction alone, and an optional "%"
// (of 255). Rounded to the nearest channel value and clamped as CSS clamps.
std::optional<std::pair<int, std::size_t>> CssNumber(std::string_view text, std::size_t at) {
  double value = 0;
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) {
    value = std::min(value * 10 + (text[at++] - '0'), 1e6);
    ++digits;
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    double scale = 0.1;
    while (at < text.size() && IsDigit(text[at])) {
      value += (text[at++] - '0') * scale;
      scale /= 10;
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && text[at] == '%') {
    value = value * 255 / 100;
    ++at;
  }
  return std::pair{static_cast<int>(std::lround(std::min(value, 255.0))), at};
}

// rgb(r, g, b) or rgba(r, g, b, a), also "rgb(r g b / a)"; letter case is free.
std::optional<Found> CssRgb(std::string_view text, std::size_t at) {
  if (at > 0 && IsAlnum(text[at - 1])) return std::nullopt;
  auto word = [&](std::string_view w) {
    if (text.size() - at < w.size()) return false;
    for (std::size_t k = 0; k < w.size(); ++k)
      if (Lower(text[at + k]) != w[k]) return false;
    return true;
  };
  if (word("rgba("))
    at += 5;
  else if (word("rgb("))
    at += 4;
  else
    return std::nullopt;
  std::array<int, 3> channels{};
  for (std::size_t k = 0; k < channels.size(); ++k) {
    const std::size_t start = at;
    at = SkipSpace(text, at);
    if (k > 0 && at < text.size() && text[at] == ',')
      at = SkipSpace(text, at + 1);
    else if (k > 0 && at == start)
      return std::nullopt;  // a comma or a blank between numbers
    const auto number = CssNumber(text, at);
    if (!number) return std::nullopt;
    channels[k] = number->first;
    at = number->second;
  }
  at = SkipSpace(text, at);
  if (at < text.size() && (text[at] == ',' || text[at] == '/')) {
    const auto alpha = CssNumber(text, SkipSpace(text, at + 1));
    if (!alpha) return std::nullopt;
    at = SkipSpace(text, alpha->second);
  }
  if (at >= text.size() || text[at] != ')') return std::nullopt;
  return Found{FromRgb(channels[0], channels[1], channels[2]), at + 1};
}

// The first line names the format: then only its colour lines count, not names or comments.
bool IsPaletteFile(std::string_view text) {
  for (std::string_view header : {std::string_view("GIMP Palette"), std::string_view("JASC-PAL")}) {
    if (!text.starts_with(header)) continue;
    std::size_t at = header.size();
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at == text.size() || IsLineEnd(text[at]);
  }
  return false;
}

bool IsRecord(std::string_view text) {
  return text.starts_with(ClipboardTag) && (text.size() == ClipboardTag.size() || text[ClipboardTag.size()] == ':');
}

// A colour beginning at `at`, or a hex run that is none and is passed over whole; nothing when
// the scan goes on at the next character.
std::optional<Found> ColourAt(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == 'r' || c == 'R') return CssRgb(text, at);
  if (c == '#') {
    const std::size_t end = HexRunEnd(text, at + 1);
    if (const auto colour = HexColour(text.substr(at + 1, end - at - 1), true)) return Found{*colour, end};
    return std::nullopt;
  }
  if (IsHexDigit(c) && (at == 0 || !IsHexDigit(text[at - 1]))) {
    const std::size_t end = HexRunEnd(text, at);
    if (const auto colour = HexColour(text.substr(at, end - at), false)) return Found{*colour, end};
    return Found{PaletteEntry{}, end, false};  // no colour, but the whole run is passed over
  }
  return std::nullopt;
}

std::vector<PaletteEntry> ScanColours(std::string_view text) {
  const bool linesOnly = IsPaletteFile(text);
  std::vector<PaletteEntry> colours;
  bool lineStart = true;
  std::size_t at = 0;
  while (at < text.size() && colours.size() < MaxColours) {
    if (std::exchange(lineStart, false)) {
      if (const auto line = NumberLine(text, at)) {
        colours.push_back(line->Colour);
        at = line->End;
        continue;
      }
    }
    if (IsLineEnd(text[at])) {
      lineStart = true;
      ++at;
    } else if (linesOnly) {
      at = LineEnd(text, at);
    } else if (const auto found = ColourAt(text, at)) {
      if (found->IsColour) colours.push_back(found->Colour);
      at = found->End;
    } else {
      ++at;
    }
  }
  return colours;
}

}  // namespace

ColourText ParseColourText(std::string_view text) {
  const bool cut = text.size() > ColourTextScanLimit;
  std::string_view window = text.substr(0, ColourTextScanLimit);
  if (IsRecord(window)) {
    // A field cut by the limit would read as another number: end before it.
    if (cut) window = window.substr(0, window.rfind(':'));
    return ColourText{ParseClipboardRecord(window), true};
  }
  if (cut) {
    // Back to the last character that can end no notation half-way, so nothing cut is misread.
    std::size_t end = window.size();
    while (end > 0 && IsAlnum(window[end - 1])) --end;
    window = window.substr(0, end);
  }
  return ColourText{ScanColours(window), false};
}

std::string ColourTextLines(std::span<const PaletteEntry> entries) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(entries.size() * 8);
  for (PaletteEntry entry : entries) {
    if (!text.empty()) text += '\n';
    text += '#';
    for (int shift = 0; shift <= 16; shift += 8) {
      text += Digits[(entry >> (shift + 4)) & 0xF];
      text += Digits[(entry >> shift) & 0xF];
    }
  }
  return text;
}

void PasteColours(Palette& palette, const Selection& sel, const ColourText& colours) {
  Palette pasted = palette;
  PasteBuffer(pasted, sel, colours.Colours);
  if (colours.WholeEntries) {
    palette = pasted;
    return;
  }
  // Entries the paste did not reach are unchanged either way.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = WithRgb(palette[i], pasted[i]);
}

}  // namespace swatchcraft
