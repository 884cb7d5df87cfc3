#include "text_fields/text_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace swatchcraft {
namespace {

TEST(DelimitedField, SplitsAtEverySingleDelimiter) {
  struct Case {
    int n;
    std::string s;
    std::string delims;
    std::string expected;
  };
  const Case cases[] = {
      {1, "10 20 30", " ", "10"},
      {3, "10 20 30", " ", "30"},
      {4, "10 20 30", " ", ""},
      {2, "10  20 30", " ", ""},  // two delimiters enclose an empty field
      {3, "10  20 30", " ", "20"},
      {1, " 10 20", " ", ""},  // a leading delimiter makes field 1 empty
      {2, " 10 20", " ", "10"},
      {1, "no delimiter", ":", "no delimiter"},
      {2, "no delimiter", ":", ""},
      {3, "a:b", ":", ""},  // fewer than n - 1 delimiters
      {2, "a:b:", ":", "b"},
      {3, "a:b:", ":", ""},
      {2, "a b:c", ": ", "b"},  // any character of the set ends a field
      {1, "", " ", ""},
      {0, "a b", " ", ""},
      {1, "10\t20\t30", " ", "10\t20\t30"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DelimitedField(c.n, c.s, c.delims), c.expected) << c.n << " of \"" << c.s << "\"";
}

TEST(JascFieldToInt, ReadsSignedDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"255", 255},
      {"+7", 7},
      {"-1", -1},
      {"256", 256},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"$ff", 255},
      {"xFF", 255},
      {"X10", 16},
      {"0x1f", 31},
      {"0X1F", 31},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$100000000", 0},
      {"", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"0x", 0},
      {"12a", 0},
      {" 5", 0},
      {"5 ", 0},
      {"1.5", 0},
      {"\t5", 0},
      {"0xg", 0},
      {"++1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(JascFieldToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ClipboardFieldToEntry, GivesThe32BitPatternOrZero) {
  struct Case {
    const char* text;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"4294967295", 0xFFFFFFFFu},
      {"16777215", 0x00FFFFFFu},
      {"-1", 0xFFFFFFFFu},
      {"4294967296", 0},
      {"18446744073709551617", 0},
      {"-2147483648", 0x80000000u},
      {"-2147483649", 0},
      {"255", 255},
      {"+255", 255},
      {"  42", 42},
      {"42 ", 0},
      {"$FF0000", 0xFF0000u},
      {"x10", 16},
      {"0xFFFFFFFF", 0xFFFFFFFFu},
      {"0x100000000", 0},
      {"", 0},
      {"abc", 0},
      {"12abc", 0},
      {"--1", 0},
      {" ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ClipboardFieldToEntry(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DecodeCommentKey, ReadsDollarHexadecimal) {
  struct Case {
    const char* key;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"0A", 10}, {"0a", 10}, {"$0A", 10}, {"FF", 255},      {"00", 0},  {"100", 256}, {"xyz", 0},
      {"1$F", 0}, {"$", 0},   {"", 0},     {"FFFFFFFF", -1}, {"+0A", 0}, {"x0A", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeCommentKey(c.key), c.expected) << '"' << c.key << '"';
}

}  // namespace
}  // namespace swatchcraft
