#include "comments/comments.h"
#include "tests/comments/simpleini_reference.h"

#include <gtest/gtest.h>

namespace swatchcraft {
namespace {

TEST(Comments, KeysAreTwoUpperCaseHexDigits) {
  EXPECT_EQ(CommentKey(0), "00");
  EXPECT_EQ(CommentKey(10), "0A");
  EXPECT_EQ(CommentKey(0x25), "25");
  EXPECT_EQ(CommentKey(255), "FF");
}

TEST(Comments, LoadingDecodesKeysInFileOrder) {
  const auto comments = LoadComments(
      "[Other]\n0A=not a comment\n"
      "[Comments]\n0a=sky\nFF=white\n00=first\nxyz=later wins\n100=outside\nFFFFFFFF=outside too\n$1F=dollar\n1$F=zero\n");
  EXPECT_EQ(comments[10], "sky");
  EXPECT_EQ(comments[255], "white");
  EXPECT_EQ(comments[0x1F], "dollar");
  EXPECT_EQ(comments[0], "zero");  // 00, xyz and 1$F all mean index 0; the last one stands
  int set = 0;
  for (const auto& c : comments) set += !c.empty();
  EXPECT_EQ(set, 4);
}

TEST(Comments, MissingSectionOrEmptyTextGivesNoComments) {
  for (const char* text : {"", "[Other]\nA=1\n", "not an ini file at all \x01\x02"}) {
    const auto comments = LoadComments(text);
    for (const auto& c : comments) EXPECT_TRUE(c.empty());
  }
}

TEST(Comments, WritingKeepsEverythingElse) {
  const std::string before = "; kept comment\n[Other]\nName=Value\n\n[Comments]\n0A=sky\n";
  const auto after = WithComment(before, 0x25, "warm red");
  ASSERT_TRUE(after);
  EXPECT_NE(after->find("; kept comment"), std::string::npos);
  EXPECT_NE(after->find("Name=Value"), std::string::npos);
  EXPECT_NE(after->find("25=warm red"), std::string::npos);
  const auto comments = LoadComments(*after);
  EXPECT_EQ(comments[10], "sky");
  EXPECT_EQ(comments[0x25], "warm red");

  // Rewriting an index replaces its value; an emptied comment keeps its key with no value.
  const auto cleared = WithComment(*WithComment(*after, 10, "sea"), 10, "");
  ASSERT_TRUE(cleared);
  EXPECT_NE(cleared->find("0A="), std::string::npos);
  EXPECT_EQ(LoadComments(*cleared)[10], "");
}

TEST(Comments, TheSpellingTheReaderUsesIsTheLineWritten) {
  // A hand-written file with the index twice: the later line is the one read, so it is the one
  // changed, in its own spelling.
  const std::string before = "[Comments]\n0A=sky\n$0A=sea\n";
  ASSERT_EQ(LoadComments(before)[10], "sea");
  const auto after = WithComment(before, 10, "teal");
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, "[Comments]\n0A=sky\n$0A=teal\n");
  EXPECT_EQ(LoadComments(*after)[10], "teal");
  // With the key itself last, the key's line is written, as the platform's writer does.
  EXPECT_EQ(WithComment("[Comments]\n$0A=sea\n0A=sky\n", 10, "teal").value_or(""), "[Comments]\n$0A=sea\n0A=teal\n");
}

TEST(Comments, ANewKeyGoesOnItsOwnLineAfterTheSection) {
  EXPECT_EQ(WithComment("[Comments]\r\n", 10, "a").value_or(""), "[Comments]\r\n0A=a\r\n");
  EXPECT_EQ(WithComment("[Comments]", 10, "a").value_or(""), "[Comments]\n0A=a\n");
  EXPECT_EQ(WithComment("[Comments]\n0B=b\n[Other]\n", 10, "a").value_or(""), "[Comments]\n0B=b\n0A=a\n[Other]\n");
}

TEST(Comments, FirstWriteCreatesTheSection) {
  const auto text = WithComment("", 255, "last");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("[Comments]"), std::string::npos);
  EXPECT_EQ(LoadComments(*text)[255], "last");
}

TEST(Comments, BytesOfAnotherEncodingAndLongValuesSurvive) {
  const std::string latin1 = "[Comments]\n01=caf\xe9\n[X]\ny=\xff\xfe\n";
  EXPECT_EQ(LoadComments(latin1)[1], "caf\xe9");
  const std::string big(1 << 20, 'q');
  const auto text = WithComment(latin1, 2, big);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("y=\xff\xfe"), std::string::npos);
  EXPECT_EQ(LoadComments(*text)[2], big);
}

// Our reader takes the text apart as SimpleIni's does, in the corners too.
TEST(Comments, TheReaderReadsAsSimpleIniDoes) {
  const std::string_view texts[] = {
      "[Comments]\n0A=sky\n",
      "[\n Comments ]\n0A=header over two lines\n",
      "[ comments ]trailing words\r0B=cr only\r0C = spaced  \t\r\n",
      "[Comments\n0A=no closing bracket\n[Comments]\n0B=b\n",
      "[Comments]\n0A=first\n[Other]\n0A=other\n[COMMENTS]\n0a=merged, later line wins\n",
      "[Comments]\n00=a\nxyz=b\n00=c\n",  // the key 00 keeps its first place: xyz wins
      "[Comments]\n=empty key\n0A\nno equals\n  ; note=1\n# also=2\n0B=\t  tabbed\n",
      "\xEF\xBB\xBF[Comments]\n0A=after a BOM\n",
      "; file comment\n; more\n\n[Comments]\n0A=x\n",
      std::string_view("[Comments]\n0A=before\0\n0B=after a zero byte\n", 42),
      "[Comments]\n$0a=dollar\n0A=key\n$0A=dollar again\n",
      "words before any section=1\n[Comments]\n  0A   =   padded  \n[Comments]x]\n0B=in 'Comments]x'\n",
      "[Comments]\n0A=a\r\n\r\n\n0B=b",
      "[Comments]\n0A=kept\n[Co-ments\n0A=in no section\n",  // a broken header leaves [Comments]
      // Many keys of one index, in runs and interleaved: the key first placed last wins, with
      // the value of its own last line.
      "[Comments]\nxyz=1\nabc=2\nxyz=3\nXYZ=4\nabc=5\n",
      "[Comments]\na=1\na=2\na=3\nb=4\na=5\n0A=ten\na=6\n",
      "[Comments]\nb=0\na=1\nA=2\na =3\n0B=x\n0b=y\n$0B=z\n0B=w\n",
      "[Comments]\nq=1\n[Other]\nr=2\n[Comments]\nq=3\n100=outside\nq=4\n",
      "[Comments]\ng=1\nh=2\ng=3\nH=4\ni=5\nj=6\nk=7\nl=8\ng=9\nm=10\nh=11\nm=12\nG=13\n",  // more keys than remembered
      "[Comments]\nv=1\nw=2\nx=3\ny=4\nz=5\nv=6\nv=7\nu=8\nw=9\nu=10\nz=11\n",
  };
  for (const std::string_view text : texts) {
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(LoadComments(text), reference::SimpleIniComments(text));
  }
}

// A write to a large file changes the one line and keeps every other byte.
TEST(Comments, ALargeFileKeepsItsBytes) {
  std::string other = "[Other]\r\n";
  for (int i = 0; i < 20000; ++i) other += "Key" + std::to_string(i) + "=value " + std::to_string(i) + "\r\n";
  const std::string text = other + "[Comments]\r\n0A=" + std::string(1 << 20, 'v') + "\r\n; after\r\n";
  const auto written = WithComment(text, 10, "short");
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, other + "[Comments]\r\n0A=short\r\n; after\r\n");
  const auto added = WithComment(*written, 0xFF, std::string(1 << 20, 'w'));
  ASSERT_TRUE(added);
  EXPECT_EQ(*added, other + "[Comments]\r\n0A=short\r\nFF=" + std::string(1 << 20, 'w') + "\r\n; after\r\n");
}

}  // namespace
}  // namespace swatchcraft
