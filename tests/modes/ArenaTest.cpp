/*
 * Plays the arena from the stage's menu to the result banner and checks score, tickets, rank and
 * rewards on the way. The fixture opens the opponent list and starts fights; tests then steer the
 * outcome by changing units, opponents or the backend's clock directly. Most results are read as
 * one record of fights, wins, score and tickets. One test lets two sessions meet on a shared
 * backend through sockets, and the season tests move the clock across the season's end at three
 * points of a match.
 */
#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "core/popups/WaitingMgr.h"
#include "modes/arena/ColosseumMgr.h"
#include "playtest/SocketHttp.h"
#include "server/HttpServer.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using LineUp = std::array<int, kPartySize>;

constexpr int kTopScore = 9000;  // far above every computer-made rival

// The returned preparation copies its arguments and may run long after this call. `name` is copied
// as a pointer only, so it has to be a literal or something else that lives as long. The name is
// written after the general setup, so it replaces whatever that gave.
Session::Preparation Contender(const char* name, LineUp party, int score) {
  return [=](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.Write(account, "T_Player", {{"Name", name}});
    store.SetArenaStanding(account, party, score);
  };
}

void OpenArena(Session& session) {
  session.Tap("BottomUIMgr/Challenge");
  session.Tap("ChallengeMgr/Arena");
  session.Wait(1);  // A new account gets its tickets with the first tick.
}

// The list is taken as loaded once the waiting popup has closed, so tests can read the opponents
// right after this.
void ListOpponents(Session& session) {
  session.Tap("ColosseumInfoMgr/Enter");
  session.WaitUntil([] { return !WaitingMgr::Instance()->isOpen; }, 5, "the opponents");
}

void Challenge(Session& session, int position) { session.Tap(fmt::format("OpponentListMgr/{}/Fight", position)); }

// Keeps the order of the places, so two results are equal only if the same players stand in the
// same places.
std::vector<int> Offered() {
  std::vector<int> players;
  for (int place = 0; place < OpponentMgr::kPlaces; ++place) {
    players.push_back(OpponentMgr::Instance()->GetPlayerIDX(place));
  }
  return players;
}

class ArenaTest : public BattleFixture {
 protected:
  ~ArenaTest() override { Kill(); }  // before the sockets go

  void BeginAtTheList(int score = 0) {
    Begin(Contender("Wayfarer", {0, 1, 2, 3}, score));
    OpenArena(*this);
    ListOpponents(*this);
  }

  void Fight(int position) {
    Challenge(*this, position);
    WaitForScene("Colosseum");
    WaitForFight();
  }

  // A match lasts 120 seconds, so a wait of 125 also covers one that runs to its time-out.
  void ExpectEnding(std::string banner) {
    WaitUntil([] { return screen::Shows("ArenaResult/Modal"); }, 125, "the banner");
    EXPECT_TRUE(screen::Shows("ArenaResult/" + banner));
    WaitForScene("Stage", 2);
  }

  // Ends the fight at once without any attack landing: HP is emptied by hand and the death is
  // started for each enemy.
  static void FellEnemies() {
    for (const auto& enemy : Units().Enemies()) {
      enemy->ResetActiveBuff();
      enemy->_RemainHP = 0;
      enemy->DeadStart();
    }
  }
  static int Tickets(ChargedItemType ticket = ChargedItemType::ColosseumTicket) {
    return Player().GetChargedItem(ticket);
  }
  /// Fights, wins, score and tickets.
  static std::vector<int> Record() {
    return {Player().GetColosseumCnt(), Player().GetColosseumWin(), Player().GetColosseumScore(), Tickets()};
  }

  // As a member of the derived class this is destroyed before the base fixture, which is why the
  // destructor above has to end the session first.
  SocketHttp sockets;
};

TEST_F(ArenaTest, ANewcomerSetsAPartyWinsAndIsOfferedOthersForFree) {
  Begin(accounts::Rich);
  OpenArena(*this);
  EXPECT_TRUE(screen::Reads("Rank 0"));  // as a rank, before any party is set
  EXPECT_TRUE(screen::Shows("ColosseumInfoMgr/'Back'"));
  EXPECT_FALSE(screen::Find("ColosseumInfoMgr/Enter")->IsControl());
  Tap("ColosseumInfoMgr/SetParty");
  Tap("HeroListMgr/Slot3/Card");
  Tap("HeroListMgr/Roster/0/Place");
  Tap("HeroListMgr/Confirm");
  ListOpponents(*this);
  const int firstRank = Player().GetColosseumRank();
  const std::vector<int> first = Offered();

  Fight(2);
  EXPECT_EQ(GameClock().Scale(), 1.5);
  EXPECT_EQ(Units().GetHeroListCnt(), 1);
  ExpectEnding("Victory");
  // One fight, one win, 17 points, and 4 of the 5 tickets left. The points depend on the place
  // fought: a win at place 2 gives 17, while the season test gets 11 at place 0 and 13 at place 1.
  EXPECT_THAT(Record(), ElementsAre(1, 1, 17, 4));
  EXPECT_LT(Player().GetColosseumRank(), firstRank);
  EXPECT_EQ(Player().GetAchievementValue(AchieveType::Weekly, GoalType::ArenaScore), 17);

  OpenArena(*this);
  EXPECT_TRUE(screen::Reads("Wins 1 (100%)"));
  EXPECT_TRUE(screen::Reads("Enter (4)\n+1 in 1"));
  ListOpponents(*this);
  const std::vector<int> second = Offered();
  // The rivals have changed after the fight although the refresh ticket is still there, so the
  // change cost nothing. Closing and reopening the list, as below, does not change them again.
  EXPECT_NE(second, first);
  EXPECT_EQ(Tickets(ChargedItemType::ColosseumRefresh), 1);
  EXPECT_TRUE(screen::Shows("OpponentListMgr/'Back'"));
  Tap("OpponentListMgr/Back");
  ListOpponents(*this);
  EXPECT_EQ(Offered(), second);
  ExpectNoMismatch();
}

TEST_F(ArenaTest, AWeakerPartyLosesItsTicketButNoScore) {
  BeginAtTheList(2000);
  Fight(0);
  ExpectEnding("Defeat");
  EXPECT_THAT(Record(), ElementsAre(1, 0, 2000, 4));
  ExpectNoMismatch();
}

TEST_F(ArenaTest, AWinAfterTheTimeOutDoesNotCount) {
  BeginAtTheList();
  Fight(0);
  for (const auto& enemy : Units().Enemies()) {
    // Enemies without attack and with 1e12 HP keep the fight from being decided in combat, so the
    // clock has to end it.
    enemy->_ATK = 0;
    enemy->_MaxHP = enemy->_RemainHP = 1e12;
  }
  const double start = GameClock().RealNow();
  WaitUntil([] { return ColosseumMgr::Instance()->IsDecided(); }, 125, "the time-out");
  // Measured in real time, because the fight's clock runs at a scale of 1.5 and would give another
  // figure.
  EXPECT_NEAR(GameClock().RealNow() - start, 120, 1);
  // The match is already decided, so felling the enemies now must leave the defeat and the score
  // of 0 as they are.
  FellEnemies();
  Wait(1);  // the clock is read once a second
  EXPECT_TRUE(screen::Shows("ArenaHud/'0:00'"));
  ExpectEnding("Defeat");
  EXPECT_THAT(Record(), ElementsAre(1, 0, 0, 4));
  ExpectNoMismatch();
}

TEST_F(ArenaTest, RefreshingSpendsOneTicketAndComesBackAfterItsWait) {
  BeginAtTheList();
  const std::vector<int> first = Offered();
  Player().SetChargedItem(ChargedItemType::ColosseumRefresh, 2, 0);
  // Holds the answer back for 2 seconds, so that the second tap and the challenge both fall while
  // the first refresh is under way. Only one of the 2 tickets may go, and no fight may start.
  http.latency = 2;
  const glm::vec2 button = screen::Reach("OpponentListMgr/Refresh").value();
  TapAt(button);
  TapAt(button);
  Challenge(*this, 0);
  Wait(8);
  EXPECT_EQ(Tickets(ChargedItemType::ColosseumRefresh), 1);
  for (const int player : Offered()) EXPECT_THAT(first, testing::Not(testing::Contains(player)));

  http.latency = 0;
  Tap("OpponentListMgr/Refresh");
  Wait(1.5);
  // The text stops after the first digit of the seconds, so it fits anything from 4:50 to 4:59,
  // shortly after a wait of 300 seconds began.
  EXPECT_TRUE(screen::Reads("New rivals in 4:5"));
  EXPECT_FALSE(screen::Shows("OpponentListMgr/Refresh"));
  // Covers the full wait, so one ticket has come back, and the refresh below brings the count from
  // 1 to 0.
  backend->clock.Advance(300);
  Wait(2.5);
  EXPECT_TRUE(screen::Reads("New Rivals : 1/1"));
  Tap("OpponentListMgr/Refresh");
  EXPECT_EQ(Tickets(ChargedItemType::ColosseumRefresh), 0);
  ExpectNoMismatch();
}

TEST_F(ArenaTest, ARivalsPassivesWorkOnlyAfterItsHpIsFilled) {
  constexpr int kHeroWithATeamHpPassive = 2;  // its second skill raises the whole team's HP
  BeginAtTheList();
  OpponentMgr& roster = *OpponentMgr::Instance();
  const int rival = roster.GetPlayerIDX(0);
  // Leaves the rival a single hero, in slot 0, whose passive raises the HP of its own team; -1
  // empties the other slots.
  for (int slot = 0; slot < kPartySize; ++slot)
    roster.SetHero(rival, slot, slot == 0 ? kHeroWithATeamHpPassive : -1, 0, 1);
  roster.SetPartyBuff(rival);
  Fight(0);
  ASSERT_EQ(Units().GetEnemyListCnt(), 1);
  // The enemy is filled up to its HP before passives, and that figure is kept as the total. The
  // passive then raises the maximum alone, so the hero starts below its own maximum.
  EXPECT_GT(Enemy(0).GetMaxHP(), ColosseumMgr::Instance()->GetMaxEnemiesHp());
  EXPECT_EQ(Enemy(0).GetRemainHP(), ColosseumMgr::Instance()->GetMaxEnemiesHp());
}

TEST_F(ArenaTest, AMatchWithoutItsOpponentIsRefunded) {
  BeginAtTheList();
  for (const auto& [selected, message] : {std::pair(-1, "Couldn't load your rival. (Error:1)"), {3, "(Error:2)"}}) {
    // The delay leaves time to overwrite the selection after the tap and before the match is
    // loaded. A selection of -1 gives the first error and 3 the second.
    http.latency = 0.5;
    Challenge(*this, 0);
    OpponentMgr::Instance()->_Selected = selected;
    WaitUntil([text = message] { return screen::Reads(text); }, 10, "the message");
    Tap("OneButtonMgr/OK");
    WaitForScene("Stage", 2);
    // Five tickets and no fight on the record: the ticket came back and the match left no trace.
    EXPECT_THAT(Record(), ElementsAre(0, 0, 0, 5));
    OpenArena(*this);
    ListOpponents(*this);
  }
  ExpectNoMismatch();
}

TEST_F(ArenaTest, TwoPlayersMeetEachOthersPartiesOnEqualTerms) {
  constexpr LineUp kWithGaps{-1, 1, -1, 3};
  const auto stats = [](const Fighter& fighter) {
    return std::vector<double>{fighter.GetMaxHP(),   fighter.GetRemainHP(),          fighter.GetNormalAttackDamage(),
                               fighter.GetDefense(), fighter.GetPeneration(),        fighter.GetHitRate(),
                               fighter.GetAvoid(),   fighter.GetCriticalAtkPercent()};
  };
  const server::HttpServer server(backend->server);
  Connect(sockets, server.ServerListUrl());
  // The two contenders are one point apart and far above the computer-made rivals, so each finds
  // the other in the list, at place 2.
  Prepare(Contender("Wayfarer", {0, 1, 2, 3}, kTopScore));

  std::vector<double> inOwnHands;
  {
    // Lives only within this block. The managers and units are reached through globals, so this
    // session has to be over before the fixture's own enters the stage.
    Session other({.seed = 2, .deviceId = "other-device", .backend = backend});
    other.Prepare(Contender("Rambler", kWithGaps, kTopScore + 1));
    other.Prepare([](server::AccountStore& store, int account) {
      store.Write(account, "T_Player", {{"Lv", 60}});
      for (int skill = 0; skill < 10; ++skill) {
        store.Write(account, "T_PlayerSkill", {{"S_IDX", skill}, {"S_Enchant", 1}});
      }
    });
    other.Connect(sockets, server.ServerListUrl());
    other.EnterStage();
    OpenArena(other);
    ListOpponents(other);
    EXPECT_TRUE(screen::Shows("OpponentListMgr/2/'Lv 45. Wayfarer'"));
    Challenge(other, 2);
    other.WaitForScene("Colosseum");
    other.Wait(0.5);
    // Hero 1 as its owner fields it, kept for comparison with the same hero when it stands on the
    // enemy side.
    inOwnHands = stats(Hero(1));
    other.WaitUntil([] { return Units().GetEnemyListCnt() == 4; });
    other.Leave();
    EXPECT_THAT(other.TakeErrors(), testing::IsEmpty());
  }

  EnterStage();
  OpenArena(*this);
  ListOpponents(*this);
  EXPECT_TRUE(screen::Shows("OpponentListMgr/2/'Lv 61. Rambler'"));
  Fight(2);
  // The gaps in the party produce no enemies, yet the others keep their slots: heroes 1 and 3 are
  // found at 1 and 3, not moved up to 0 and 1.
  ASSERT_EQ(Units().GetEnemyListCnt(), 2);
  EXPECT_THAT((std::vector{Enemy(1)._TableNum, Enemy(3)._TableNum}), ElementsAre(1, 3));
  // Compared exactly, without a tolerance: a hero has to be as strong as a rival as it is in its
  // owner's hands, skills included.
  EXPECT_EQ(stats(Enemy(1)), inOwnHands);
  EXPECT_NE(Enemy(3)._PassiveBuff[3], Unit::BuffTable{});
  WaitForScene("Stage", 130);
  ExpectNoMismatch();
}

/// The parameter is how far the second match has come when the season ends.
enum class Moment { AtTheList, AtTheGate, InTheFight };
class ArenaSeasonTest : public ArenaTest, public testing::WithParamInterface<Moment> {};
INSTANTIATE_TEST_SUITE_P(Ending, ArenaSeasonTest,
                         testing::Values(Moment::AtTheList, Moment::AtTheGate, Moment::InTheFight));

TEST_P(ArenaSeasonTest, ResetsTheStandingPaysOnceAndPlaysOn) {
  constexpr int kFirstPrize = 350;
  // That is 110.5 hours after the first morning. The season ends within the hour that `endSeason`
  // adds, so a single call crosses the boundary at the chosen moment.
  constexpr double kSundayNight = Backend::kFirstMorning + (4 * 24 + 14.5) * 3600;
  backend->clock.Advance(kSundayNight - backend->clock.Now());
  const auto endSeason = [this] { backend->clock.Advance(3600); };

  BeginAtTheList(kTopScore);
  if (GetParam() == Moment::AtTheList) endSeason();
  // If the season ended while the list was open, this challenge brings the notice instead of a
  // fight, so no battle scene is awaited.
  Challenge(*this, 0);
  if (GetParam() != Moment::AtTheList) {
    WaitForScene("Colosseum");
    if (GetParam() == Moment::AtTheGate) endSeason();
    WaitForFight();
    if (GetParam() == Moment::InTheFight) endSeason();
    FellEnemies();
    WaitForScene("Stage");
  }
  WaitUntil([] { return screen::Reads("A new arena season"); }, 5, "the notice");
  Tap("OneButtonMgr/OK");
  const int score = Player().GetColosseumScore();
  // A match whose season ended before the fight began counts for the new season, so its win at
  // place 0 gives 11 points on a standing reset to 0. If the season ends during the fight, the win
  // adds nothing.
  EXPECT_EQ(score, GetParam() == Moment::AtTheGate ? 11 : 0);

  const auto claim = [this](const char* answer) {
    OpenArena(*this);
    Tap("ColosseumInfoMgr/Claim");
    Wait(0.5);
    EXPECT_TRUE(screen::Reads(answer));
    Tap("OneButtonMgr/OK");
  };
  // The first claim pays and the second is turned down; the claim after the new login below must
  // be turned down as well.
  claim("You earned a reward");
  claim("no reward");

  OpenArena(*this);
  ListOpponents(*this);
  Fight(1);
  ExpectEnding("Victory");
  EXPECT_EQ(Player().GetColosseumScore(), score + 13);

  // The next login also begins a new day, so only the arena's share of the state can be compared.
  const std::vector<int> record = Record();
  const int rank = Player().GetColosseumRank();
  Leave();
  Prepare([](server::AccountStore& store, int account) { store.BeginDay(account); });
  EnterStage();
  EXPECT_EQ(Record(), record);
  EXPECT_EQ(Player().GetColosseumRank(), rank);
  claim("no reward");
  // Used here only to look into the store: the prize must have been mailed exactly once, however
  // often it was claimed.
  Prepare([&](server::AccountStore& store, int account) {
    EXPECT_EQ(store.CountMail(account, ItemType::Goods, PaymentType::FreeCash, kFirstPrize), 1);
  });
}

}  // namespace
}  // namespace tenfold
