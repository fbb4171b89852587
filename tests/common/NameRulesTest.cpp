/*
 * Tests the three rules for what players type: which names are refused outright, which pass for
 * another account's default name, and what is stripped from free text. The lists in NameCases.h
 * supply both the names to refuse and the ordinary ones that must still pass, so a rule made too
 * strict fails as well as one made too lax.
 */
#include <gmock/gmock.h>

#include "common/NameCases.h"
#include "common/NameRules.h"

namespace tenfold {
namespace {

// Escapes unprintable bytes, so that a failure message shows which invisible letter was at fault.
std::string Shown(const std::string& text) { return testing::PrintToString(text); }

TEST(NameRules, ANameThatHidesALetterOrHasNoneIsRefused) {
  std::vector<std::string> refused = InvisibleNames();
  // Blank names and lone marks come first, then a control, invisible, private or unassigned
  // character inside a name, then broken UTF-8, and last 13 letters, one more than the 12 that
  // pass below.
  refused.insert(refused.end(), {"", " ", "\u3000\u00A0", "\u0301", " \u0308 ", std::string("An\0n", 4), "An\u0007n",
                                 "An\u200Bn", "\u202EAnn", "An\u2028n", "An\uE000n", "An\U000E0041n", "An\u0378n",
                                 "An\uFFFEn", "An\xC0\xAEn", "An\xED\xA0\x80n", "\xFF", std::string(13, 'a')});
  for (const std::string& name : refused) EXPECT_NE(NameFault(name, kLongestPlayerName), "") << Shown(name);
  for (const std::string& name : kOrdinaryNames) EXPECT_EQ(NameFault(name, kLongestPlayerName), "") << Shown(name);
  EXPECT_EQ(NameFault(std::string(12, 'a'), kLongestPlayerName), "");
  EXPECT_EQ(NameFault("\u1100\u1161\u11A8", kLongestPlayerName), "") << "conjoining letters of a syllable";
}

TEST(NameRules, WhatLooksLikeAnotherAccountsDefaultNameIsRefusedAndOnlyThat) {
  constexpr int kOwn = 7, kOther = 146;
  for (const std::string& alike : LookAlikes(kOther)) {
    EXPECT_TRUE(LooksLikeAnotherAccountsDefaultName(alike, kOwn)) << Shown(alike);
    EXPECT_FALSE(LooksLikeAnotherAccountsDefaultName(alike, kOther)) << Shown(alike) << " is one's own";
  }
  // Leading zeros do not make a name one's own: "Wayfarer007" is refused even to account 7. I, l
  // and O count as the digits they resemble.
  for (const char* alike : {"Wayfarer0", "Wayfarer007", "WayfarerI46", "Wayfarerl46", "Wayfarer1O", "Wayfarer٤"})
    EXPECT_TRUE(LooksLikeAnotherAccountsDefaultName(alike, kOwn)) << Shown(alike);
  for (const std::string& name : kOrdinaryNames) EXPECT_FALSE(LooksLikeAnotherAccountsDefaultName(name, kOwn)) << name;
  for (const char* name : {"Wayfarer 146", "Wayfarer146a", "Wanderer146", "146", "\xFF"})
    EXPECT_FALSE(LooksLikeAnotherAccountsDefaultName(name, kOwn)) << Shown(name);
}

TEST(NameRules, FreeTextLosesControlAndDirectionCharacters) {
  using namespace std::string_literals;
  // Tabs and line ends vanish without leaving a space, hence "atnine". The joiner U+200D stays, as
  // joined emoji need it.
  const struct {
    std::string text, kept;
  } cases[] = {{"We\0 ring\u0007 at\tnine\r\n"s, "We ring atnine"},
               {"\u202Eevil\u202C \u2067x\u2069 \u200Fy\u200E\u061C", "evil x y"},
               {"길드 \"모임\" <b>%_ \U0001F600\u200D\U0001F525", "길드 \"모임\" <b>%_ \U0001F600\u200D\U0001F525"},
               {"bad\xFF\xC0 bytes", "bad bytes"}};
  for (const auto& [text, kept] : cases) EXPECT_EQ(WithoutControls(text), kept) << Shown(text);
}

}  // namespace
}  // namespace tenfold
