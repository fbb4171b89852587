/*
 * Changes settings, redeems coupons, links and deletes accounts, and switches the language, then
 * checks the outcome on the screen, in the saved preferences and on the server. Tests of things
 * that must last leave the game and enter it again before they look. The language tests build on
 * the same fixture: they start in Korean, walk through the screens and collect every label with
 * Korean text in it, then switch and expect to collect none. Only names of rivals and guilds are
 * exempt.
 */
#include <set>

#include "common/Text.h"
#include "core/base/PopupMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/platform/Files.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
PrefsMgr& Prefs() { return *PrefsMgr::Instance(); }

class OptionsTest : public Playtest {
 protected:
  using Playtest::Playtest;

  void OpenOptions(const std::string& page = "Game") {
    Tap("TopBar/Menu");
    Wait(0.4);
    Tap("SideMenu/Options");
    Tap("OptionMgr/" + page);
  }

  // The answer is the number of the text expected in the notice. The notice is closed afterwards
  // so that the next code can be typed.
  void Redeem(const std::string& code, int answer) {
    Type("OptionMgr/Coupon", code);
    Tap("OptionMgr/Redeem");
    Wait(1);
    EXPECT_TRUE(screen::Reads(TextOf(answer))) << code << screen::Describe();
    Tap("OneButtonMgr/OK");
  }
};

TEST_F(OptionsTest, ChoicesActAtOnceAndAreKept) {
  Begin(accounts::Rich);
  OpenOptions();
  // A step is 0.1, so ten taps bring even full volume down to 0. The eleventh shows that it stops
  // there, and the single step up then gives 0.1 and not 0.
  for (int tap = 0; tap < 11; ++tap) Tap("OptionMgr/Effects/Less");
  EXPECT_EQ(audio.Volume("FX0"), 0);
  Tap("OptionMgr/Effects/More");
  EXPECT_FLOAT_EQ(audio.Volume("FX0"), 0.1f);
  const glm::vec2 knob = screen::Reach("OptionMgr/Music/Volume").value();
  // Drags far enough to the left to reach the end of the slider, which is kept as a volume of 0.
  Drag(knob, knob - glm::vec2(300, 0));
  Tap("OptionMgr/ShakeOn");
  Tap("OptionMgr/News");
  Tap("OptionMgr/Forum");
  // The pages are listed in the order of the taps.
  EXPECT_EQ(device.openedPages, std::vector({backend->settings.pages.social, backend->settings.pages.forum}));
  Tap("OptionMgr/Language");
  Tap("OptionMgr/Account");
  Tap("OptionMgr/Copy");
  EXPECT_EQ(device.clipboard, device.id);

  // From here on the values must come from what was saved.
  Leave();
  EnterStage();
  OpenOptions();
  EXPECT_FLOAT_EQ(Prefs().GetSound("FX"), 0.1f);
  EXPECT_EQ(Prefs().GetSound("BGM"), 0);
  EXPECT_EQ(Prefs().GetCameraShakeOnOff(), 0);
  EXPECT_TRUE(screen::Reads("한국어"));

  Tap("OptionMgr/Prologue");
  WaitUntil([] { return Service<Runtime>().SceneName() != "Stage"; }, 1, "the prologue");
  EnterStage();
  OpenOptions();
  ExpectNoMismatch();
}

TEST_F(OptionsTest, ACouponPaysOnce) {
  Begin(accounts::Rich);
  OpenOptions("Account");
  // The valid code has sixteen letters. This one has one too many, and the next has sixteen but in
  // Hangul; both get the answer for a wrong code. The valid code then pays once, and its
  // repetition gets an answer of its own.
  Redeem("WELCOMETOTHEROADS", 1086);
  Redeem("가나다라마바사아자차카타파하거너", 1086);
  Redeem("WELCOMETOTHEROAD", 1088);
  Redeem("WELCOMETOTHEROAD", 1087);
  ExpectNoMismatch();
  Prepare([](server::AccountStore& store, int account) {
    EXPECT_EQ(store.CountMail(account, ItemType::Goods, PaymentType::FreeCash, 300), 1);
  });
}

TEST_F(OptionsTest, AGuestWhoLinksKeepsEverythingThroughALogOut) {
  Begin(accounts::Rich);
  OpenOptions("Account");
  EXPECT_FALSE(screen::Shows("OptionMgr/LogOut"));
  // Keeps the three payments on their way while the account is being linked. They must still reach
  // the server, or the balance after the return would be higher than the one noted here.
  http.latency = 0.4;
  for (int spent = 0; spent < 3; ++spent) Player().UseResource(PaymentType::Crystal, 10);  // Still on their way.
  const double crystals = Player().GetResource(PaymentType::Crystal);
  Tap("OptionMgr/LinkSocial");
  WaitForScene("Title");
  http.latency = 0;
  EnterStage();
  EXPECT_EQ(Prefs().GetLoginType(), "Facebook");
  EXPECT_EQ(Player().GetResource(PaymentType::Crystal), crystals);

  OpenOptions("Account");
  // An account that is already linked keeps its first login when a second one is tried.
  Tap("OptionMgr/LinkStore");
  Wait(2);
  EXPECT_EQ(Prefs().GetLoginType(), "Facebook");
  Tap("OptionMgr/LogOut");
  WaitForScene("Title");
  EXPECT_EQ(Prefs().GetLoginID(), "None");
  Tap("Title/Begin");
  Tap("LoginMgr/Facebook");
  EnterStage();
  // The name shows that the login leads back to the same account and not to a new one.
  EXPECT_EQ(Player().GetName(), "Wayfarer");
  ExpectNoMismatch();
}

TEST_F(OptionsTest, WithdrawalDeletesTheAccountOnlyOnceConfirmed) {
  Begin(accounts::Rich);
  OpenOptions("Account");
  Tap("OptionMgr/Withdraw");
  // Back closes the question without confirming it, so the account and its six rebirths must still
  // be there.
  Back();
  ExpectNoMismatch();
  EnterStage();
  EXPECT_EQ(Player().GetResurrection(), 6);

  OpenOptions("Account");
  Tap("OptionMgr/Withdraw");
  Tap("TwoButtonMgr/OK");
  WaitForScene("Title");
  // With the old account deleted, the same device starts over: no rebirths and another name.
  LogIn();
  EXPECT_EQ(Player().GetResurrection(), 0);
  EXPECT_NE(Player().GetName(), "Wayfarer");
}

// Collects the runs of whole Hangul syllables: "Ann 모닥불, 길" gives 길 and 모닥불. The space added to
// the end closes a word that runs up to the last letter, and the exchange empties the word for the
// next one. The set also sorts the words, which the comparison in Inspect needs.
std::set<std::string> HangulWords(std::string_view text) {
  std::set<std::string> words;
  std::u32string word;
  for (const char32_t letter : DecodeUtf8(text) + U' ') {
    if (letter >= U'가' && letter <= U'힣') {
      word += letter;
    } else if (!word.empty()) {
      words.insert(EncodeUtf8(std::exchange(word, {})));
    }
  }
  return words;
}

/// Visits the screens in Korean, switches, and visits them again: no Korean may be left but in rivals' and guilds'
/// names.
class LanguageTest : public OptionsTest {
 protected:
  LanguageTest() : OptionsTest({.language = "Korean"}) {
    const std::filesystem::path folder = ExecutableFolder() / "content/server";
    // Holds single words and not whole names, so a name is still recognised inside a longer line.
    names_ = HangulWords(ReadWholeFile(folder / "Rivals.csv") + ReadWholeFile(folder / "Guilds.csv"));
  }

  // Adds every visible label with a Korean word that is not part of a name. A label without Hangul
  // gives an empty set, which every set includes, so it is skipped by the same test. The path is
  // stored with the text to tell where a leftover is.
  void Inspect() {
    for (const Ref<Label>& label : Service<Runtime>().KeptRoot().Parent()->AllBelow<Label>()) {
      if (!label->Owner().IsVisible() || std::ranges::includes(names_, HangulWords(label->Text()))) continue;
      korean_.insert(label->Owner().Path() + ": " + label->Text());
    }
  }

  // Presses Back until no popup is open, at most eight times, so that a popup that refuses to
  // close cannot hang the test.
  void CloseAll() {
    for (int press = 0; press < 8 && PopupMgr::Instance()->PopupCnt() > 0; ++press) {
      Back();
      Wait(0.4);
    }
  }

  void VisitScreens() {
    // Each route starts from a control of the stage and goes deeper from there. That is why
    // everything is closed between routes, and why the order within a route matters.
    const std::vector<std::vector<const char*>> routes{
        {"BottomUIMgr/Party0", "HeroAndFairyMgr/Slot0/Card"},
        {"BottomUIMgr/Party0", "HeroAndFairyMgr/Album"},
        {"BottomUIMgr/Heroes", "HeroListMgr/BookTab"},
        {"BottomUIMgr/Artifacts"},
        {"BottomUIMgr/Challenge", "ChallengeMgr/Help"},
        {"BottomUIMgr/Challenge", "ChallengeMgr/Dungeon", "DungeonContentMgr/0/Enter"},
        {"BottomUIMgr/Challenge", "ChallengeMgr/Raid", "RaidContentMgr/0/Enter"},
        {"BottomUIMgr/Challenge", "ChallengeMgr/Tower"},
        {"BottomUIMgr/Challenge", "ChallengeMgr/Arena"},
        {"BottomUIMgr/Store", "StoreMgr/CashShop", "StoreMgr/DiaShop", "StoreMgr/Summon", "StoreMgr/Exchanger"},
        {"BottomUIMgr/Event"},
        {"BottomUIMgr/Rebirth"},
        {"BottomUIMgr/Hub", "ContentsMgr/Guilds", "GuildListMgr/0/Info", "GuildInfoMgr/Close", "GuildListMgr/Create"},
        {"BottomUIMgr/Hub", "ContentsMgr/Expeditions", "ExplorationMgr/Town0"},
        {"BottomUIMgr/Hub", "ContentsMgr/Workshop", "ArtifactMgr/AwakenTab", "ArtifactMgr/ComposeTab"},
        {"BottomUIMgr/Hub", "ContentsMgr/Bonds"},
        {"TopBar/Quest"},
        {"TopBar/Profile"},
        {"TopBar/Bag", "InventoryMgr/Pieces", "InventoryMgr/Items"},
        {"TopBar/RebirthSkills"},
        {"TopBar/Menu", "SideMenu/Mail"},
        {"TopBar/Menu", "SideMenu/Attendance"},
        {"TopBar/Menu", "SideMenu/Goals", "AchieveMgr/Weekly", "AchieveMgr/Normal"},
        {"TopBar/Menu", "SideMenu/Ranking"},
        {"TopBar/Menu", "SideMenu/Help"},
        {"TopBar/Menu", "SideMenu/Options", "OptionMgr/Account", "OptionMgr/Game", "OptionMgr/Terms"},
    };
    for (const auto& route : routes) {
      for (const char* control : route) {
        Tap(control);
        Wait(0.5);
        // Looks after every tap and not only at the end, as a later step may cover or close an
        // earlier screen.
        Inspect();
      }
      CloseAll();
    }
  }

  std::set<std::string> names_;
  std::set<std::string> korean_;
};

TEST_F(LanguageTest, SwitchesAtOnceAndEverywhere) {
  Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.Write(account, "T_Player", {{"Temple", 0}, {"AutoSkill", Backend::kFirstMorning + 3600}});
  });
  Prefs().SetBossAuto(1);
  VisitScreens();
  // Proves that the walk does find Korean labels. Without this, an empty result after the switch
  // could also mean that nothing was looked at.
  ASSERT_GT(korean_.size(), 100u);
  korean_.clear();

  OpenOptions();
  Tap("OptionMgr/Language");
  // Looks at the open screen first, before any is reopened, since labels already on show must
  // change too.
  Inspect();
  CloseAll();
  VisitScreens();
  // Compares the joined text with an empty one, so a failure prints each leftover label with its
  // path.
  EXPECT_EQ(fmt::format("{}", fmt::join(korean_, "\n")), "");
}

TEST_F(LanguageTest, SwitchesInABossFightThatBeganUnderTheOptions) {
  Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.SetStage(account, 69);
  });
  OpenOptions();
  Prefs().SetBossAuto(0);
  // The options were opened in the stage and are still open when the boss scene replaces it, so
  // the language button is tapped there without opening them again.
  WaitForScene("Boss", 300);
  Wait(4);
  Tap("OptionMgr/Language");
  Inspect();
  EXPECT_EQ(fmt::format("{}", fmt::join(korean_, "\n")), "");
}

}  // namespace
}  // namespace tenfold
