#include "colour/clipboard_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fields/text_fields.h"

namespace swatchcraft {
namespace {

Selection Indices(int start, int end) { return {start / 16, start % 16, end / 16, end % 16}; }

std::string Tagged(std::string_view rest) { return std::string(ClipboardTag) + std::string(rest); }

// Distinct entries with varied extra bytes.
Palette Pattern(PaletteEntry seed) {
  Palette palette{};
  for (int i = 0; i < PaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] = seed * static_cast<PaletteEntry>(i + 1) + 7u;
  return palette;
}

// The record read by its definition: field n of the whole text, n = 2, 3, ..., until empty.
std::vector<PaletteEntry> ParseByDefinition(std::string_view text) {
  std::vector<PaletteEntry> out;
  if (DelimitedField(1, text, ":") != ClipboardTag) return out;
  for (int n = 2;; ++n) {
    const std::string_view field = DelimitedField(n, text, ":");
    if (field.empty()) return out;
    out.push_back(ClipboardFieldToEntry(field));
  }
}

TEST(ClipboardRecordTest, WritesTagAndUnsignedDecimals) {
  const std::vector<PaletteEntry> redBlue = {0x000000FF, 0x00FF0000};
  EXPECT_EQ(ClipboardRecord(redBlue), Tagged(":255:16711680"));
  const std::vector<PaletteEntry> extremes = {0, 0xFFFFFFFF, 0x80000000};
  EXPECT_EQ(ClipboardRecord(extremes), Tagged(":0:4294967295:2147483648"));
}

TEST(ClipboardRecordTest, ParsesFields) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<PaletteEntry> expected;
  };
  const Case cases[] = {
      {"two entries", Tagged(":255:16711680"), {0xFF, 0xFF0000}},
      {"full 32 bits", Tagged(":4294967295"), {0xFFFFFFFF}},
      {"white, extra byte 0", Tagged(":16777215"), {0x00FFFFFF}},
      {"minus one", Tagged(":-1"), {0xFFFFFFFF}},
      {"most negative", Tagged(":-2147483648"), {0x80000000}},
      {"below the signed range", Tagged(":-2147483649"), {0}},
      {"above 32 bits", Tagged(":4294967296:99999999999999999999"), {0, 0}},
      {"hex prefixes", Tagged(":$ff:x10:0XFFFFFFFF:0x1A"), {0xFF, 0x10, 0xFFFFFFFF, 0x1A}},
      {"leading blanks, one sign", Tagged(":  42:+7:--3"), {42, 7, 0}},
      {"no number", Tagged(":red:12a:"), {0, 0}},
      {"doubled colon ends the record", Tagged(":5::7"), {5}},
      {"trailing colon", Tagged(":5:"), {5}},
      {"field 2 empty", Tagged("::5"), {}},
      {"tag alone", Tagged(""), {}},
      {"tag and colon", Tagged(":"), {}},
      {"other letter case", "swatchcraft data:5", {}},
      {"blank before the tag", " " + Tagged(":5"), {}},
      {"blank after the tag", Tagged(" :5"), {}},
      {"tag inside a longer field", Tagged("s:5"), {}},
      {"empty text", "", {}},
      {"no tag", "5:6:7", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseClipboardRecord(c.text), c.expected);
    EXPECT_EQ(ParseByDefinition(c.text), c.expected);  // the table agrees with the field rule
  }
}

TEST(ClipboardRecordTest, EveryValueCopyWritesComesBack) {
  std::vector<PaletteEntry> entries = {0,          1,          9,          10,         255,        256,
                                       0x00FFFFFF, 0x01000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
  // Values of every digit count.
  for (PaletteEntry v = 3; v < 0xFFFFFFFFu / 3; v = v * 3 + 1) entries.push_back(v);
  EXPECT_EQ(ParseClipboardRecord(ClipboardRecord(entries)), entries);
  const Palette palette = Pattern(0x9E3779B1u);
  const std::vector<PaletteEntry> all = CopySelection(palette, Indices(0x00, 0xFF));
  EXPECT_EQ(ParseClipboardRecord(ClipboardRecord(all)), all);
}

TEST(ClipboardRecordTest, KeepsOnlyTheEntriesAPasteCanReach) {
  std::vector<PaletteEntry> full(300);
  for (std::size_t i = 0; i < full.size(); ++i) full[i] = static_cast<PaletteEntry>(1000 + i);
  const std::vector<PaletteEntry> parsed = ParseClipboardRecord(ClipboardRecord(full));
  ASSERT_EQ(parsed.size(), MaxUsefulBufferLength);
  EXPECT_TRUE(std::equal(parsed.begin(), parsed.end(), full.begin()));

  // Pasting the kept part writes the same slot as pasting the whole buffer, for every selection.
  const Palette base = Pattern(0x85EBCA6Bu);
  for (int start = 0; start < PaletteSize; ++start) {
    for (int end = start; end < PaletteSize; ++end) {
      Palette fromFull = base;
      Palette fromKept = base;
      PasteBuffer(fromFull, Indices(start, end), full);
      PasteBuffer(fromKept, Indices(start, end), parsed);
      ASSERT_EQ(fromKept, fromFull) << start << ".." << end;
    }
  }
}

TEST(CopySelectionTest, TakesTheRunInIndexOrder) {
  const Palette palette = Pattern(0x27D4EB2Fu);
  const std::vector<PaletteEntry> run = CopySelection(palette, Indices(0x0A, 0x12));
  EXPECT_EQ(run, std::vector<PaletteEntry>(palette.begin() + 0x0A, palette.begin() + 0x13));
  EXPECT_EQ(CopySelection(palette, Indices(0x33, 0x33)), std::vector<PaletteEntry>{palette[0x33]});
  EXPECT_TRUE(CopySelection(palette, Selection{1, 0, 0, 15}).empty());
}

TEST(PasteBufferTest, RepeatsOrRunsOnFromTheSelectionStart) {
  const std::vector<PaletteEntry> ten = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  struct Case {
    std::string name;
    Selection sel;
    std::vector<PaletteEntry> buffer;
    int first;                           // first entry written
    std::vector<PaletteEntry> expected;  // entries from `first` on; everything else unchanged
  };
  const Case cases[] = {
      {"three onto eight", Indices(0x20, 0x27), {1, 2, 3}, 0x20, {1, 2, 3, 1, 2, 3, 1, 2}},
      {"one onto twenty", Indices(0x30, 0x43), {0x11223344}, 0x30, std::vector<PaletteEntry>(20, 0x11223344)},
      {"cut at the slot end", Indices(250, 255), ten, 250, {101, 102, 103, 104, 105, 106}},
      {"longer than the selection", Indices(0, 0), ten, 0, ten},
      {"exact fit", Indices(0x70, 0x79), ten, 0x70, ten},
      {"one onto a run across a row end",
       Indices(0x0A, 0x12),
       {0xFF00FF00},
       0x0A,
       std::vector<PaletteEntry>(9, 0xFF00FF00)},
      {"empty buffer", Indices(0, 0xFF), {}, 0, {}},
      {"invalid selection", Selection{2, 0, 1, 0}, ten, 0, {}},
      // Rows far outside the grid: refused before any index is worked out (it would overflow).
      {"row far outside the grid", Selection{0x67000000, 0, 0x67000000, 1}, ten, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Palette before = Pattern(0x165667B1u);
    Palette palette = before;
    PasteBuffer(palette, c.sel, c.buffer);
    EXPECT_EQ(PastedCount(c.sel, c.buffer.size()), c.expected.size());
    for (int i = 0; i < PaletteSize; ++i) {
      const int offset = i - c.first;
      const bool written = offset >= 0 && offset < static_cast<int>(c.expected.size());
      EXPECT_EQ(palette[static_cast<std::size_t>(i)],
                written ? c.expected[static_cast<std::size_t>(offset)] : before[static_cast<std::size_t>(i)])
          << i;
    }
  }
}

TEST(PasteBufferTest, SelectAllCopyMakesAnotherSlotEqual) {
  const Palette source = Pattern(0xC2B2AE35u);  // extra bytes vary
  Palette target = Pattern(0x01000193u);
  const Selection all = Indices(0x00, 0xFF);
  const std::string record = ClipboardRecord(CopySelection(source, all));
  const std::vector<PaletteEntry> buffer = ParseClipboardRecord(record);
  PasteBuffer(target, all, buffer);
  EXPECT_EQ(target, source);
}

}  // namespace
}  // namespace swatchcraft
