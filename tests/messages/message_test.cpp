// Messages by id: the English renderer swatchcraft-cli prints, and the list every id comes from.

#include "messages/message.h"

#include <gtest/gtest.h>

#include <set>

using namespace swatchcraft;

TEST(Message, EnglishPutsEachArgumentInItsPlace) {
  // Numbers in digits, a message inside another rendered in turn, five arguments in order.
  EXPECT_EQ(EnglishText(Say(MessageId::LineIsNot, 7, MessageId::HexListLine)),
            "line 7 is not a colour (RRGGBB, #RRGGBB, RGB or #RGB)");
  EXPECT_EQ(EnglishText(Say(MessageId::PictureTooManyBytes, 16384, 16384, 64, 2048, 1024)),
            "its 16384 x 16384 pixels of 64 bits take 2048 MiB decoded, more than the 1024 MiB a picture may take");
  // A text goes in as it is, once: a file named "%2" does not take the next argument's place.
  EXPECT_EQ(EnglishText(Say(MessageId::FileCannotWrite, "\"%2.pal\"", Say(MessageId::AsIs, "disk full"))),
            "cannot write file \"%2.pal\": disk full");
  // A list: its parts with its text between them, nothing for an empty one.
  const MessageList names{{Say(MessageId::GimpPalette), Say(MessageId::HexList)}, ", "};
  EXPECT_EQ(EnglishText(Say(MessageId::NoFormatTakes, "\"x\"", names, MessageList{})),
            "Cannot read \"x\": its content is none of the palette formats read here (GIMP palette, hex list).");
  // An argument missing leaves its placeholder.
  EXPECT_EQ(EnglishText(Say(MessageId::CannotReadAs, "\"x\"")), "Cannot read \"x\" as %2: %3.");
}

TEST(Message, EveryIdUsesItsPlaceholdersInOrder) {
  // %1 … %n with none left out, so an argument given is never lost; and no two ids share a text
  // (the translations are found by it).
  std::set<std::string_view> texts;
  for (std::size_t k = 0; k < MessageIdCount; ++k) {
    const auto id = static_cast<MessageId>(k);
    const std::string_view english = EnglishOf(id);
    SCOPED_TRACE(IdName(id));
    std::set<char> used;
    for (std::size_t i = 0; i + 1 < english.size(); ++i)
      if (english[i] == '%' && english[i + 1] >= '1' && english[i + 1] <= '9') used.insert(english[i + 1]);
    for (char n = '1'; n < static_cast<char>('1' + used.size()); ++n) EXPECT_TRUE(used.contains(n)) << english;
    EXPECT_TRUE(texts.insert(english).second) << english;
  }
}
