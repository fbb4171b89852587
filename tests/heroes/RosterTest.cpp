/*
 * Checks the party editor, the hero book, the bonds list and the hero's detail page. OpenEditor
 * prepares the account, starts the game and opens the editor; tests that need another line-up or
 * page call Begin and then Show themselves. The editor works on a line-up of its own, which
 * reaches the player's state and the fighters only through Confirm. The later tests follow a hero
 * through summoning, awakening and promotion, and compare the page with the fighter on the field.
 */
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/detail/HeroAwakeEffectMgr.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "heroes/detail/SummonEffectMgr.h"
#include "heroes/detail/UpgradeResultMgr.h"
#include "heroes/party/HeroListMgr.h"
#include "heroes/party/HeroViewMgr.h"
#include "heroes/party/TeamColorMgr.h"
#include "host/platform/Format.h"
#include "host/world/Model.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

// Pieces are items numbered in the order of the heroes from here on: hero 3's are item 18 + 3 =
// 21.
constexpr int kFirstPieceItem = 18;

class RosterTest : public Playtest {
 protected:
  static PlayerMgr& Player() { return *PlayerMgr::Instance(); }
  static HeroListMgr& Editor() { return *HeroListMgr::Instance(); }

  // The three starters, and whatever `more` adds.
  void OpenEditor(const Preparation& more = [](server::AccountStore&, int) {}) {
    Begin([&](server::AccountStore& store, int account) {
      // The settled account comes first, so that `more` can overwrite parts of it.
      accounts::Settled(store, account);
      more(store, account);
    });
    Tap("BottomUIMgr/Heroes");
  }

  void Confirm(std::string_view button) {
    Tap(button);
    Tap("TwoButtonMgr/OK");
  }
};

TEST_F(RosterTest, AnEditIsSavedOnlyWhenConfirmedAndThenFights) {
  OpenEditor();
  EXPECT_TRUE(screen::Shows("HeroListMgr/Slot0/'LV.1'"));
  Tap("HeroListMgr/Slot3/Card");
  Tap("HeroListMgr/Roster/2/Place");
  // Slot 3 was chosen, but the line-up has no gaps, so hero 2 moves up to slot 1.
  EXPECT_EQ(Editor()._HeroSlot, (PlayerMgr::LineUp{{0, 2, -1, -1}}));
  EXPECT_FALSE(screen::Shows("HeroListMgr/Place"));
  // Leaving the party tab without Confirm drops the edit, and hero 0 stands alone again.
  Tap("HeroListMgr/BookTab");
  Tap("HeroListMgr/PartyTab");
  EXPECT_EQ(Editor()._HeroSlot, (PlayerMgr::LineUp{{0, -1, -1, -1}}));

  Tap("HeroListMgr/Slot1/Card");
  Tap("HeroListMgr/Roster/1/Place");
  // The placed hero is still unknown to the player's state here; Confirm passes him on.
  EXPECT_EQ(Player().GetHeroSlot(1), -1);
  Tap("HeroListMgr/Confirm");
  Wait(1);
  EXPECT_EQ(UnitMgr::Instance()->GetHeroMgr(1)->_TableNum, 1);
  EXPECT_FALSE(Player()._PartyBuff.empty());
  ExpectNoMismatch();
}

TEST_F(RosterTest, MembersSwapPlacesAndGapsCloseUp) {
  struct Case {
    PlayerMgr::LineUp before;
    int slot, hero;
    PlayerMgr::LineUp after;
  };
  OpenEditor();
  // In turn: hero 1 is placed in slot 0 and swaps with hero 0; hero 0 goes to the empty slot 3,
  // and the others close up before him; hero 2, not yet a member, replaces hero 1; and with no
  // slot chosen (-1) nothing changes.
  for (const Case& c :
       {Case{{{0, 1, -1, -1}}, 0, 1, {{1, 0, -1, -1}}}, Case{{{0, 1, 2, -1}}, 3, 0, {{1, 2, 0, -1}}},
        Case{{{0, 1, -1, -1}}, 1, 2, {{0, 2, -1, -1}}}, Case{{{0, 1, -1, -1}}, -1, 2, {{0, 1, -1, -1}}}}) {
    Editor()._HeroSlot = c.before;
    Editor().SelectNumAndEffect(c.slot);
    Editor().ChangeHero(c.hero);
    EXPECT_EQ(Editor()._HeroSlot, c.after);
  }
}

TEST_F(RosterTest, TheArenaAndTheTowerKeepLineUpsOfTheirOwnThatCannotBeEmpty) {
  Begin([](server::AccountStore& store, int account) {
    accounts::Settled(store, account);
    store.SetTowerParty(account, {-1, -1, -1, -1});
    store.SetArenaStanding(account, {-1, -1, -1, -1});
  });
  for (const PartyType party : {PartyType::Colosseum, PartyType::Tower}) {
    Editor().Show(party);
    // The line-up is still empty, so Confirm is refused and the editor stays open.
    Tap("HeroListMgr/Confirm");
    ASSERT_TRUE(Editor().isOpen);
    EXPECT_FALSE(screen::Reads("LV.1")) << "they fight at the player's level there";
    Tap("HeroListMgr/Slot0/Card");
    Tap(party == PartyType::Tower ? "HeroListMgr/Roster/2/Place" : "HeroListMgr/Roster/1/Place");
    Tap("HeroListMgr/Confirm");
  }
  // Each party got a different hero, so one written over another would show.
  EXPECT_EQ(Player().GetHeroSlot(0), 0);
  EXPECT_EQ(Player().GetColosseumHeroSlot(0), 1);
  EXPECT_EQ(Player().GetTowerHeroSlot(0), 2);
  ExpectNoMismatch();
}

TEST_F(RosterTest, SortsAndFiltersAndForgetsTheFilterOnClosing) {
  OpenEditor([](server::AccountStore& store, int account) {
    // Level, grade and stars follow the hero's number. Each hero leads one order: hero 2 by level
    // with 9, hero 1 by grade with 2, hero 0 by stars with 3.
    store.SetHero(account, 0, 5, 0, 3);
    store.SetHero(account, 1, 5, 2, 0);
    store.SetHero(account, 2, 9, 1, 1);
  });
  // Heroes not owned are listed too, after the owned ones in every order, with their cells hidden.
  const auto owned = [] {
    const List<int>& roster = Editor()._HeroList;
    const auto isStranger = [](int hero) { return Player().GetHeroLv(hero) < 0; };
    // Finds where the heroes not owned begin and checks that no owned one follows, then returns
    // the owned part alone.
    const auto strangers = std::ranges::find_if(roster, isStranger);
    EXPECT_TRUE(std::all_of(strangers, roster.end(), isStranger));
    List<int> heroes;
    heroes.assign(roster.begin(), strangers);
    return heroes;
  };
  EXPECT_EQ(owned(), (List<int>{2, 0, 1}));
  EXPECT_TRUE(screen::Shows("HeroListMgr/Roster/2/Card"));
  EXPECT_FALSE(screen::Shows("HeroListMgr/Roster/3/Card"));
  Tap("HeroListMgr/Sort");
  Tap("'By Grade'");
  EXPECT_EQ(owned(), (List<int>{1, 2, 0}));
  Tap("HeroListMgr/Sort");
  Tap("'By Stars'");
  EXPECT_EQ(owned(), (List<int>{0, 2, 1}));

  for (const char* step : {"HeroListMgr/Filter", "PartyFilter/Choice1", "PartyFilter/Choice10", "PartyFilter/OK"})
    Tap(step);
  EXPECT_EQ(owned(), List<int>{1});

  // The book has a filter of its own, apart from the party's, and narrows its own list.
  for (const char* step : {"BookTab", "HeroListMgr/Filter", "BookFilter/Choice5", "BookFilter/OK"}) Tap(step);
  const List<int>& book = HeroViewMgr::Instance()->_HeroList;
  ASSERT_FALSE(book.empty());
  for (const int hero : book) EXPECT_EQ(CSVMgr::Instance()->GetRace(hero), RaceType::Kemono);

  Back();
  // The filter is confirmed without a new choice: had the window remembered the old ones, they
  // would narrow the list again.
  for (const char* step : {"BottomUIMgr/Heroes", "HeroListMgr/Filter", "PartyFilter/OK", "BookTab"}) Tap(step);
  EXPECT_EQ(owned().Count(), 3);
  EXPECT_EQ(Editor()._HeroList.Count(), CSVMgr::Instance()->GetCanHaveHeroCnt());
  EXPECT_EQ(book.Count(), CSVMgr::Instance()->GetCanHaveHeroCnt());
}

TEST_F(RosterTest, TheBondsTabKeepsTheChosenKindUntilTheEditorCloses) {
  OpenEditor();
  const auto listed = [] { return TeamColorMgr::Instance()->_DynamicScroll[0]->GetCnt(); };
  const int inForce = Player().GetTeamColor().Count();
  const int ofRaces = List<int>(CSVMgr::Instance()->GetPartyEffect(PartyEffectType::Race)).Count();
  // The checks below tell the two lists apart by their length, so the lengths must differ.
  ASSERT_NE(inForce, ofRaces);

  for (const char* step : {"BondsTab", "HeroListMgr/Filter", "EffectFilter/Choice1", "EffectFilter/Close"}) Tap(step);
  EXPECT_EQ(listed(), inForce) << "nothing is applied before OK";
  // The choice made before closing is still marked when the filter reopens, so OK applies it. It
  // then has to outlast a change of tabs.
  for (const char* step : {"HeroListMgr/Filter", "EffectFilter/OK", "PartyTab", "BondsTab"}) Tap(step);
  EXPECT_EQ(listed(), ofRaces);
  Back();
  for (const char* step : {"BottomUIMgr/Heroes", "BondsTab"}) Tap(step);
  EXPECT_EQ(listed(), inForce);
}

TEST_F(RosterTest, TheStatPageAddsALevelToTheGrownValuesOrToAStrangersBase) {
  Begin(accounts::Settled);
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The collection's bonus is given in thousandths and applies to owned heroes. Hero 1's base is
  // multiplied and rounded before one level's gain is added; hero 3, not owned, gets the plain
  // base and that gain.
  const double collection = 1 + Player().GetHeroCollectionBuff() / 1000.0;
  HeroInfoMgr::Instance()->Show(1);
  EXPECT_TRUE(screen::Reads(Format("Attack: {0}", RoundHalfEven(sheets.GetATK(1) * collection) + sheets.GetAddATK(1))));
  HeroInfoMgr::Instance()->Show(3);
  EXPECT_TRUE(screen::Reads("LV: 0"));
  EXPECT_TRUE(screen::Reads(Format("Attack: {0}", sheets.GetATK(3) + sheets.GetAddATK(3))));
}

TEST_F(RosterTest, TheBookAndTheBondsOpenedAloneCloseByButtonAndBackKey) {
  Begin(accounts::Settled);
  for (const auto& [button, popup] :
       {std::pair<std::string, std::string>{"HeroBook", "HeroViewMgr"}, {"Bonds", "TeamColorMgr"}}) {
    for (const bool byKey : {false, true}) {
      Tap("BottomUIMgr/Hub");
      Tap("ContentsMgr/" + button);
      EXPECT_TRUE(screen::Shows(popup + "/Page"));
      byKey ? Back() : Tap(popup + "/Close");
      // The back key has to close the popup and stop there, without also opening the question
      // whether to quit.
      EXPECT_FALSE(screen::Shows(popup + "/Page") || screen::Shows(popup + "/Window") ||
                   screen::Shows("QuitMgr/Window"));
    }
  }
}

TEST_F(RosterTest, PiecesSummonAHeroAndTapsHurryTheReveal) {
  constexpr int kNewcomer = 3;
  OpenEditor(
      [](server::AccountStore& store, int account) { store.SetBalance(account, kFirstPieceItem + kNewcomer, 12); });
  Tap("HeroListMgr/BookTab");
  const auto bookStars = [&] { return screen::Find(Format("HeroViewMgr/{0}/Stars", kNewcomer))->size.x; };
  const auto bookFrame = [&] { return screen::Shows(Format("HeroViewMgr/{0}/GradeFrame", kNewcomer)); };
  EXPECT_EQ(bookStars(), 0);  // nobody's stars yet
  EXPECT_FALSE(bookFrame());  // nor a grade
  Tap("HeroViewMgr/3/Card");
  Confirm("HeroInfoMgr/Summon");
  EXPECT_EQ(Player().GetHeroLv(kNewcomer), 0);
  EXPECT_EQ(Player().GetHeroAwakenItem(kNewcomer), 2);
  const int stars = Player().GetHeroAwaken(kNewcomer) + 1;
  // Stored stars count from 0. Each is 18 wide up to three and 15 from four on, so three take 54
  // and four take 60.
  EXPECT_EQ(bookStars(), (stars < 4 ? 18 : 15) * stars);
  EXPECT_TRUE(bookFrame());

  // The first tap hurries the reveal but leaves it visible; the second ends it.
  Tap("SummonEffectMgr/Backdrop");
  Wait(0.2);
  EXPECT_TRUE(SummonEffectMgr::Instance()->GetIsVisible());
  Tap("SummonEffectMgr/Backdrop");
  Wait(0.2);
  EXPECT_FALSE(SummonEffectMgr::Instance()->GetIsVisible());

  Tap("HeroInfoMgr/Awaken");
  EXPECT_TRUE(screen::Reads("You need more of this hero's pieces."));
  ExpectNoMismatch();
}

TEST_F(RosterTest, TheModelKeepsTheTurnGivenToItsMountAndOnceTappedStrikesOn) {
  Begin(accounts::Settled);
  HeroInfoMgr& detail = *HeroInfoMgr::Instance();
  detail.Show(1);
  detail.Drag_Hero(30);
  detail.Show(2);
  // The turn belongs to the model's parent: a new hero's model starts at angle 0 and still faces
  // the way the last one was dragged.
  const Model& model = *screen::Find("HeroInfoMgr/Showcase")->Owner().FindBelow<Model>();
  EXPECT_EQ(model.Owner().angles, glm::vec3(0));
  EXPECT_EQ(model.Owner().Parent()->angles.y, 30);
  Tap("HeroInfoMgr/Model");
  // A single strike would be over after one clip length, so still striking after 2.5 shows that it
  // repeats.
  Wait(model.ClipLength("Attack") * 2.5);
  EXPECT_TRUE(model.IsPlaying("Attack"));
}

TEST_F(RosterTest, AwakeningAndPromotionRunUpToTheirCapsAndTheirShowsEndEvenInAPause) {
  OpenEditor([](server::AccountStore& store, int account) {
    store.SetHero(account, 0, 20, 3, 3);
    // 210 pieces pay for the first awakening and 280 for the second; 200 stones pay for the
    // promotion. The 999 on top must be left untouched once the caps are reached.
    store.SetBalance(account, kFirstPieceItem, 210 + 280 + 999);
    store.SetBalance(account, PaymentType::AttackStone, 200 + 999);
  });
  Wait(1);
  // From here game time stands still, so the shows below have to run on real time to end.
  GameClock().SetScale(0);
  Tap("HeroListMgr/Roster/0/Card");
  const auto starRow = [] { return screen::Find("HeroInfoMgr/Stars")->size; };
  // The stored 3 means four stars, 22 wide each; the fifth makes it 110.
  EXPECT_EQ(starRow(), glm::vec2(88, 30));  // stars stand closer from four on
  Confirm("HeroInfoMgr/Awaken");
  EXPECT_EQ(starRow(), glm::vec2(110, 30));
  EXPECT_TRUE(HeroAwakeEffectMgr::Instance()->isOpen);
  WaitUntil([] { return !HeroAwakeEffectMgr::Instance()->isOpen; }, 8);
  // This awakening reaches the cap and is celebrated by the summoning show instead of the
  // awakening one.
  Confirm("HeroInfoMgr/Awaken");
  EXPECT_TRUE(SummonEffectMgr::Instance()->isOpen);
  WaitUntil([] { return !SummonEffectMgr::Instance()->isOpen; }, 9);
  Confirm("HeroInfoMgr/Promote");
  Wait(0.1);  // the countdown starts on the next frame
  EXPECT_TRUE(screen::Reads("60%") && screen::Reads("Closes in 3s"));
  for (const char* caption : {"Promoted!", "Promotion", "Attack", "Defence", "HP"}) EXPECT_TRUE(screen::Reads(caption));
  WaitUntil([] { return !UpgradeResultMgr::Instance()->isOpen; }, 4);

  // At both caps the buttons must ask nothing and spend nothing, though there is plenty to pay
  // with.
  Tap("HeroInfoMgr/Awaken");
  Tap("HeroInfoMgr/Promote");
  EXPECT_FALSE(screen::Shows("TwoButtonMgr/Window"));
  EXPECT_EQ(Player().GetHeroAwakenItem(0), 999);
  EXPECT_EQ(Player().GetHeroUpgradeItem(0), 999);
  // The fighter already on the field has to take over the new grade and stars as well.
  EXPECT_EQ(UnitMgr::Instance()->GetHeroMgr(0)->_Grade, 4);
  EXPECT_EQ(UnitMgr::Instance()->GetHeroMgr(0)->_Awaken, 5);
  ExpectNoMismatch();
}

TEST_F(RosterTest, DisplayedStatsAreTheFightersWithoutSkills) {
  Begin(accounts::Rich);
  const Ref<HeroMgr> fighter = UnitMgr::Instance()->GetHeroMgr(0);
  // The page shows values without skills, so the fighter's passive and active buffs are removed
  // first. The tolerance of 1 leaves room for rounding.
  fighter->_PassiveBuff = {};
  fighter->ResetActiveBuff();
  HeroInfoMgr& shown = *HeroInfoMgr::Instance();
  shown.Show(fighter->_TableNum);
  EXPECT_NEAR(shown.GetNormalAttackDamage(), fighter->GetNormalAttackDamage(), 1);
  EXPECT_NEAR(shown.GetDefense(), fighter->GetDefense(), 1);
  EXPECT_NEAR(shown.GetMaxHP(), fighter->GetMaxHP(), 1);
}

}  // namespace
}  // namespace tenfold
