/*
 * Checks how a text request is filled and which names the word list refuses. In a request the
 * first entry picks the text, and the number of entries after it decides how they are used.
 */
#include "core/sheets/TextLookup.h"

#include <gtest/gtest.h>

#include "host/platform/Localization.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Service.h"
#include "support/ScratchFolder.h"

namespace tenfold {
namespace {

TEST(TextLookupTest, TheLengthOfARequestDecidesHowItsTextIsFilled) {
  Localization texts;
  const Provided provided(texts);
  texts.Load("Key,English\n1,Beat {0}\n2,{0} of {1}\n3,{0} {1} {2:0}\n12,the boss\n");
  const int count = 3;
  EXPECT_EQ(TextLookup::GetLanguage(1234), "1234");
  EXPECT_EQ(TextLookup::GetLanguage({1}), "Beat {0}");
  // A single entry after the key is itself a text key, so 12 becomes "the boss".
  EXPECT_EQ(TextLookup::GetLanguage({1, 12}), "Beat the boss");
  EXPECT_EQ(TextLookup::GetLanguage({2, count, 1.5}), "3 of 1.5");
  // The last place allows no decimals, and 2.5 is rounded up to 3.
  EXPECT_EQ(TextLookup::GetLanguage({3, 1, 2, 2.5f}), "1 2 3");
  EXPECT_EQ(TextLookup::GetLanguage({2, 1, 2, 3, 4}), "{0} of {1}");
}

TEST(TextLookupTest, OnlyAWholeBannedWordIsRefused) {
  const ScratchFolder folder;
  create_directory(folder / "text");
  ResourceStore resources(folder.Path());
  const Provided provided(resources);
  // The first line is a heading and only the first cell of a row is banned, so "Word" stays
  // allowed.
  resources.Provide("CSV/Word", "Word\r\nadmin,staff only\r\n");
  TextLookup lookup;
  lookup.LoadWord();
  EXPECT_FALSE(lookup.CheckWord("admin"));
  for (const char* name : {"Word", "Admin", "badminton"}) EXPECT_TRUE(lookup.CheckWord(name)) << name;
}

}  // namespace
}  // namespace tenfold
