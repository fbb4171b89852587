/*
 * Loads tables of texts with a key column and one column per language, then looks texts up in the
 * chosen language.
 */
#include "host/platform/Localization.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

TEST(Localization, ReadsQuotedCellsAndFallsBackToTheFirstLanguageThenTheKey) {
  Localization texts;
  texts.SetLanguage("English");
  // Inside quotes, "" is one quote and a CRLF becomes \n. Rows 2 and 3 have no English text, so
  // they give the Korean one.
  texts.Load("Key,Korean,English\r\n\r\n1,하나,\"a, \"\"b\"\"\r\n\r\nc\"\r\n2,둘,\n3,셋\n4,넷,5\" up\\ndown");
  EXPECT_EQ(texts.Get("1"), "a, \"b\"\n\nc");
  EXPECT_EQ(texts.Get("2"), "둘");
  EXPECT_EQ(texts.Get("3"), "셋");
  EXPECT_EQ(texts.Get("4"), "5\" up\ndown");
  EXPECT_EQ(texts.Get("1234"), "1234");
}

TEST(Localization, MergesByLanguageNameAndLoadsAfresh) {
  Localization texts;
  texts.Load("Key,Korean,English\nS-0,닫기,Close\n1,옛,Old");
  // The columns are swapped here, so cells must be matched by the header's names.
  texts.Merge("Key,English,Korean\n1,New,새");
  // With no language column, the row must not even add its key.
  texts.Merge("Key\n2,Ignored");
  texts.SetLanguage("English");
  EXPECT_EQ(texts.Get("S-0"), "Close");
  EXPECT_EQ(texts.Get("1"), "New");
  EXPECT_FALSE(texts.Has("2"));
  texts.Load("Key,English\n3,Three");
  EXPECT_FALSE(texts.Has("S-0"));
}

}  // namespace
}  // namespace tenfold
