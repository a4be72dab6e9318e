#include "platform/text/cp1250.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

TEST(Cp1250, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1250ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1250(utf8), all);
  // Every byte decodes to a character of its own.
  EXPECT_EQ(CharCount(utf8), 256u);
}

TEST(Cp1250, HungarianLettersAndPunctuation) {
  // "Árvíztűrő tükörfúrógép" and the special letters ő ű Ő Ű, plus „ ” – €.
  const std::string utf8 = "\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 \xC5\x90\xC5\xB0 \xE2\x80\x9E\xE2\x80\x9D "
                           "\xE2\x80\x93 \xE2\x82\xAC";
  const std::string bytes = "\xC1rv\xEDzt\xFBr\xF5 \xD5\xDB \x84\x94 \x96 \x80";
  EXPECT_EQ(Utf8ToCp1250(utf8), bytes);
  EXPECT_EQ(Cp1250ToUtf8(bytes), utf8);
}

TEST(Cp1250, UnmappableCharactersBecomeQuestionMarks) {
  // õ (Latin-1, not in the code page), a Chinese character, an emoji, a broken byte.
  EXPECT_EQ(Utf8ToCp1250("a\xC3\xB5"
                         "b\xE4\xB8\xAD"
                         "c\xF0\x9F\x98\x80"
                         "d\xFF"
                         "e"),
            "a?b?c?d?e");
}

TEST(Utf8, CharactersAreCountedNotBytes) {
  const std::string text = "\xC5\x91r\xC3\xBCl"; // őrül
  EXPECT_EQ(CharCount(text), 4u);
  EXPECT_EQ(CharSub(text, 1, 2), "r\xC3\xBC");
  EXPECT_EQ(CharSub(text, 3), "l");
  EXPECT_EQ(CharSub(text, 9), "");
}

TEST(Utf8, CaseFoldingCoversHungarianLetters) {
  EXPECT_EQ(ToLowerText("\xC5\x90S \xC3\x89V KV01"), "\xC5\x91s \xC3\xA9v kv01"); // ŐS ÉV
  EXPECT_EQ(ToUpperText("\xC5\xB1\xC3\xAD\xC3\xB6"), "\xC5\xB0\xC3\x8D\xC3\x96"); // űíö
  EXPECT_TRUE(EqualNoCase("ABC12.JB3", "abc12.jb3"));
  EXPECT_FALSE(EqualNoCase("abc", "abd"));
}

} // namespace
} // namespace pellix
