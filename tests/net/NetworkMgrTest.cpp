/*
 * Tests the queue of requests to the server: what is sent and in which order, how replies are
 * judged, and what a failure, a time-out or a quit does to the requests still waiting. The rig's
 * wire records what is sent, can hold replies back and can answer in the server's place; where a
 * test sets no answer, the request gets a real one. Calls on the network only queue a request, so
 * a test has to run the game, mostly with Flush, before it looks at the outcome. SetUp logs in
 * first, so the player's state comes from the server.
 */
#include "net/protocol/NetworkMgr.h"

#include "common/CryptUtil.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/types/DateTime.h"
#include "modes/arena/OpponentListMgr.h"
#include "modes/arena/OpponentMgr.h"
#include "net/ProtocolRig.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NetworkMgrTest : public ProtocolRig {
 protected:
  void SetUp() override { LogIn(); }

  // Skips documents without the member, because one endpoint serves several kinds of write.
  std::vector<int> PostedValues(std::string_view endpoint, std::string_view member) const {
    std::vector<int> values;
    for (const Json& document : Posted(endpoint)) {
      if (document.Has(member)) values.push_back(document.Int(member));
    }
    return values;
  }

  // Takes the queue up again after a test has stopped it.
  void Resume(const std::string& scene) {
    GoTo(scene);
    network.StartPost();
    // Cleared last, so that the names a test compares cover only what it sends from here on.
    wire.sent.clear();
  }

  void QuitAndWait() {
    SystemMgr::Instance()->Quit();
    RunUntil([this] { return runtime.IsQuitRequested(); });
  }

  // Bound while the fixture is constructed, so the rig beneath it must have created both managers
  // by then and must keep them for the whole test.
  NetworkMgr& network = *NetworkMgr::Instance();
  PlayerMgr& player = *PlayerMgr::Instance();
};

TEST_F(NetworkMgrTest, TheServerAcceptsEveryWriteAndALoginBringsThemBack) {
  ASSERT_TRUE(player._CheckTime);
  const int hero = player.GetHeroSlot(0);
  const double gold = player.GetResource(PaymentType::Gold);
  // Quotes, Hangul and a format placeholder have to pass unchanged through the JSON, the cipher
  // and the server's storage.
  player.SetName("\"한 {0}'");
  player.SetChannel(1);
  player.SetStage(7, false);
  player.SetTowerHeroSlot(2, hero);
  player.SetColosseumHeroSlot(3, hero);
  player.SetColosseumScore(15);
  player.SetHero(hero, 4, 1, 2);
  player.AddArtifact(5, 2, 0);
  player.AddResource(PaymentType::Gold, 100, true);
  // The fraction must survive too: the two additions come back as 100.5 on top of the old balance.
  player.AddResource(PaymentType::Gold, 0.5, true);
  player.SetPlayerSkillEnchant(2, 3);
  player.SetDungeonE(1, 2, 3);
  player.SetFairyAlbum(1);
  // A braced list needs one common type, so this loop holds the writes without an argument and the
  // next those that take one number.
  for (const auto write :
       {&NetworkMgr::UpdateChannel,           &NetworkMgr::UpdatePlayerQuest,    &NetworkMgr::UpdatePlayerTemple,
        &NetworkMgr::UpdatePlayerAutoSkill,   &NetworkMgr::UpdatePlayerCRank,    &NetworkMgr::UpdatePlayerBRank,
        &NetworkMgr::UpdatePlayerDungeon,     &NetworkMgr::UpdatePlayerTower,    &NetworkMgr::UpdatePlayerResurrection,
        &NetworkMgr::UpdatePlayerName,        &NetworkMgr::UpdatePlayerStage,    &NetworkMgr::UpdatePlayerFloor,
        &NetworkMgr::UpdatePlayerExp,         &NetworkMgr::UpdatePlayerFairy,    &NetworkMgr::UpdatePlayerFairyLv,
        &NetworkMgr::UpdatePlayerFairyWork,   &NetworkMgr::UpdatePlayerHeroSlot, &NetworkMgr::UpdatePlayerTowerHeroSlot,
        &NetworkMgr::UpdatePlayerGuildReward, &NetworkMgr::UpdateFairyAlbum,     &NetworkMgr::UpdateColosseum}) {
    std::invoke(write, network);
  }
  for (const auto write :
       {&NetworkMgr::UpdateConnection, &NetworkMgr::UpdatePlayerDungeonE, &NetworkMgr::UpdateResetItem,
        &NetworkMgr::UpdateChargedItem, &NetworkMgr::UpdateEventValue, &NetworkMgr::UpdateEventCheck,
        &NetworkMgr::UpdatePlayerPlaySpeed, &NetworkMgr::DeleteArtifact}) {
    std::invoke(write, network, 1);
  }
  network.UpdateHero(hero, HeroSource::Growth);
  network.UpdatePlayerSkill(2);
  network.UpdateTuto("GachaA");
  network.UpdateAchievementChecker(0, 1);
  network.UpdateStoreDaily(3, 7);
  network.UpdateExplorationTime(0, clock.Now() + 600);
  network.InsertExplorationHero(0, 2);
  network.InsertExplorationHero(0, 1);
  // Hero 2 went in first and is taken out again, so after the login hero 1 is found at position 0.
  network.DeleteExplorationHero(0, 2);
  network.InsertMail(1936, 1937, ItemType::Goods, PaymentType::Gold, 5);
  network.UpdateMail(1, 4);
  network.DeleteMail(1);
  Flush();

  // Reads everything back from the server, so the checks below do not merely see the values set
  // above.
  LogIn();
  EXPECT_EQ(player.GetName(), "\"한 {0}'");
  EXPECT_EQ(player.GetResource(PaymentType::Gold), gold + 100.5);
  EXPECT_THAT((std::vector{player.GetStageFull(), player.GetTowerHeroSlot(2), player.GetColosseumHeroSlot(3),
                           player.GetColosseumScore(), player.GetHeroLv(hero), player.GetArtifactCnt(),
                           player.GetPlayerSkillEnchant(2), player.GetDungeonEBuyCount(1), player.GetStoreDailyCnt(3),
                           player.GetExplorationHero(0, 0)}),
              ElementsAre(7, hero, hero, 15, 4, 1, 3, 3, 7, 1));
  EXPECT_TRUE(player.IsDoneTutorial("GachaA"));
  EXPECT_TRUE(player.GetHasFairyAlbum(1));

  network.ResetHero();
  network.ResetResource();
  Flush();
  LogIn();
  EXPECT_EQ(player.GetHeroLv(hero), 0);
  EXPECT_EQ(player.GetResource(PaymentType::Gold), 0);
}

TEST_F(NetworkMgrTest, ANewerRequestReplacesAQueuedOneButNotTheOneInFlight) {
  const auto writeStage = [this](int stage) {
    player.SetStage(stage, false);
    network.UpdatePlayerStage();
  };
  // With replies held back, the first request stays in flight while the later ones wait behind it.
  wire.holding = true;
  writeStage(1);
  writeStage(2);
  // Stage 2 has replaced stage 1 in the queue and now goes out. From here on it can no longer be
  // replaced.
  Run(1);
  writeStage(3);
  network.ResetHero();
  // Replaces stage 3, but takes its place behind ResetHero and not where stage 3 stood, which the
  // order of names below shows.
  writeStage(4);
  Run(1);
  EXPECT_EQ(wire.sent.size(), 1);

  wire.holding = false;
  Flush();
  EXPECT_THAT(wire.Names(), ElementsAre("UpdateTable.php", "ResetHero.php", "UpdateTable.php"));
  EXPECT_THAT(PostedValues("UpdateTable.php", "Stage"), ElementsAre(2, 4));
}

TEST_F(NetworkMgrTest, RequestsThatAddOrDrawAreAllSent) {
  wire.answers["SelectGacha.php"] = {.body = CryptUtil::AESEncryptString("{}", settings.serverKey)};  // No "Check".
  for (int i = 0; i < 2; ++i) {
    network.UpdatePlayerBattlePoint(20);
    network.UpdatePlayerGuildPoint(20);
    network.UpdateGuildPoint(20);
    network.UpdateResurrectionLog(50, 0, 0, 100);
    network.UpdatePackageLog(0, "1");
    network.InsertMail(1936, 1937, ItemType::Goods, PaymentType::Gold, 5);
    network.UpdateGacha(2, 1, false);
  }
  Flush();
  // Seven calls made twice: a repeat that replaced its forerunner would lower the count, and
  // points, a mail or a draw would be lost.
  EXPECT_EQ(wire.sent.size(), 14);
}

TEST_F(NetworkMgrTest, AnUnusableReplyEndsAtTheTitleWithoutARetry) {
  struct Case {
    HttpReply reply;
    int errorsLogged;
  };
  const auto ciphered = [this](const char* text) { return CryptUtil::AESEncryptString(text, settings.serverKey); };
  // A failed transfer ends at the title without an entry in the log. A reply that arrived but
  // cannot be used logs one error.
  for (const Case& bad :
       {Case{{.error = "no connection"}, 0}, Case{{.body = "<html>"}, 1}, Case{{.body = ciphered("[")}, 1},
        Case{{.body = ciphered(R"({"Check":{"Version":0}})")}, 1}}) {
    SCOPED_TRACE(bad.reply.body);
    Resume("Stage");
    wire.answers["CheckColosseum.php"] = bad.reply;
    network.CheckColosseum();
    // Waits behind the bad reply and must not be sent, so the wire sees a single name even after
    // 30 seconds.
    network.ResetHero();
    Run(30);
    EXPECT_EQ(runtime.SceneName(), "Title");
    EXPECT_FALSE(IsBusy());
    EXPECT_THAT(wire.Names(), ElementsAre("CheckColosseum.php"));
    EXPECT_EQ(log.TakeErrors().size(), bad.errorsLogged);
  }
}

TEST_F(NetworkMgrTest, ASnapshotNamingARowThatTheSheetsLackIsRefused) {
  network.Login();
  Flush();
  // Repeats the recorded login directly to the listener to obtain a genuine snapshot, which the
  // cases below then spoil in one member at a time.
  const auto post = wire.Post(listener.Url() + "/Login.php", {{"Data", wire.sent.at(0).data}});
  RunUntil([&] { return post->Poll(); });
  const Json snapshot = Json::Parse(CryptUtil::AESDecryptString(post->Poll()->body, settings.serverKey))["Data"];

  const std::pair<const char*, const char*> faults[] = {
      {"HeroSlot1", "9999"},
      {"Lv", "null"},
      {"Hero", R"([{"H_IDX":9999,"H_Lv":0,"H_Grade":0,"H_Awaken":0}])"},
      {"Artifact", R"([{"A_IDX":0,"A_Type":9999,"A_Enchant":0,"A_Awaken":0,"A_Equip":0}])"},
      {"Resource", R"([{"R_IDX":-1,"R_Cnt":1}])"},
      {"StoreDaily", R"([{"PackageID":9999,"SD_Cnt":1}])"},
  };
  for (const auto& [member, value] : faults) {
    SCOPED_TRACE(member);
    Resume("Stage");
    // Works on a copy, so a fault does not carry over into the next case.
    Answer("Login.php", Json(snapshot).Set(member, Json::Parse(value)));
    // Lowered beforehand, because only then does finding it still down after the reply prove that
    // the login was refused.
    player._CheckTime = false;
    player.SetArray();
    network.Login();
    Flush();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Login.php")));
    EXPECT_EQ(runtime.SceneName(), "Title");
    EXPECT_FALSE(player._CheckTime);
  }
}

// The event's end comes back as the member's JSON text without its quotes, whatever the member holds.
TEST_F(NetworkMgrTest, TheEventEndIsReadFromTheMembersTextWithoutQuotes) {
  network.Login();
  Flush();
  const auto post = wire.Post(listener.Url() + "/Login.php", {{"Data", wire.sent.at(0).data}});
  RunUntil([&] { return post->Poll(); });
  const Json snapshot = Json::Parse(CryptUtil::AESDecryptString(post->Poll()->body, settings.serverKey))["Data"];

  const std::pair<const char*, std::optional<DateTime>> ends[] = {
      {R"("2026-02-03 23:59:59")", DateTime::TryParse("2026-02-03 23:59:59")},
      {R"(["2026-02-03 23:59:59"])", DateTime{}},
      {R"({"End":"2026-02-03"})", DateTime{}},
  };
  for (const auto& [value, end] : ends) {
    SCOPED_TRACE(value);
    Resume("Stage");
    Answer("Login.php", Json(snapshot).Set("EventEnd", Json::Parse(value)));
    player._CheckTime = false;
    player.SetArray();
    network.Login();
    Flush();
    EXPECT_TRUE(player._CheckTime);
    // value() throws if the expected date itself could not be read, so such a mistake cannot pass
    // unnoticed.
    EXPECT_EQ(player.GetEventEndDate(), end.value());
  }
}

TEST_F(NetworkMgrTest, TheTimeOutIsTwentyRealSecondsAtAnyPlaySpeed) {
  player.ChangeSpeed(3, 3600, true);
  Flush();
  ASSERT_EQ(GameClock().Scale(), 3);
  wire.holding = true;
  network.ResetHero();
  // Counted in game time at speed 3, twenty seconds would be over after less than seven real ones.
  // The scene must hold at 19 and be gone at 21.
  Run(19);
  EXPECT_EQ(runtime.SceneName(), "Stage");
  Run(2);
  EXPECT_EQ(runtime.SceneName(), "Title");
}

TEST_F(NetworkMgrTest, StoppingTheQueueStopsItsTimeOut) {
  wire.holding = true;
  network.ResetHero();
  Run(1);
  network.StopPost();
  // Well past the twenty seconds after which a request left in flight would lead to the title.
  Run(30);
  EXPECT_EQ(runtime.SceneName(), "Stage");
}

TEST_F(NetworkMgrTest, TheServersCheckDecidesWhetherTheHandlerRuns) {
  enum Outcome { kHandled, kNotice, kRestart };
  // A case changes one member of a check that would otherwise be accepted, so the outcome can be
  // traced to that member.
  const struct {
    Json::Member change;
    Outcome outcome;
  } cases[] = {
      {{"User", Json()}, kHandled},
      {{"User", "Fine"}, kHandled},
      {{"Version", settings.clientVersion}, kHandled},
      {{"User", "Error"}, kRestart},
      {{"Version", settings.clientVersion + 1}, kNotice},
      {{"Maintenance", "1"}, kNotice},
      {{"User", "Block"}, kNotice},
  };
  for (const std::string scene : {"Stage", "Title"}) {
    for (const auto& [change, outcome] : cases) {
      SCOPED_TRACE(scene + " " + change.first + " " + change.second.Dump());
      Resume(scene);
      // Back to 0, or the 5 from an earlier case would look as though the handler had run.
      player.SetColosseumRank(0);
      Answer("UpdateColosseum.php", Json::Object({{"Result", "OK"}, {"Rank", 5}}),
             Allowed().Set(change.first, change.second));
      network.UpdateColosseum();
      // Shows whether the queue goes on: it is sent only if the reply before it was accepted.
      network.ResetHero();
      Flush();
      EXPECT_EQ(player.GetColosseumRank() == 5, outcome == kHandled);
      EXPECT_EQ(Posted("ResetHero.php").size(), outcome == kHandled ? 1 : 0);
      EXPECT_EQ(runtime.SceneName(), outcome == kHandled ? scene : "Title");
      // A refusal on the road leads to the title with no notice up. Only a refusal met at the
      // title itself shows one.
      EXPECT_EQ(IsNoticeUp(), outcome == kNotice && scene == "Title");
      // Closes a notice that may be up, so that it is not counted in the next case.
      OneButtonMgr::Instance()->Close();
    }
  }
}

TEST_F(NetworkMgrTest, ADisplacedLoginQuitsWithoutSendingMore) {
  Answer("ResetResource.php", {}, Allowed().Set("User", "Overlap"));
  network.ResetResource();
  network.ResetHero();
  Run(1);
  EXPECT_TRUE(runtime.IsQuitRequested());
  EXPECT_THAT(wire.Names(), ElementsAre("ResetResource.php"));
}

TEST_F(NetworkMgrTest, AClockThatIsOffByThirtyOneSecondsStopsTheGame) {
  for (const double drift : {30.9, -30.9, -31.0}) {
    // Stands at the head of the loop, so it judges the drift before this one: 30.9 either way is
    // tolerated, and -31.0 is judged after the loop.
    EXPECT_FALSE(IsNoticeUp());
    Answer("Time.php", Json::Object({{"Time", clock.Now() + drift}}));
    network.Time();
    Flush();
  }
  EXPECT_TRUE(IsNoticeUp());
  EXPECT_EQ(Posted("Time.php").at(0).Size(), 1);

  network.ResetHero();
  QuitAndWait();
  // Quitting usually sends what is waiting, but not once the clock has stopped the game.
  EXPECT_THAT(Posted("ResetHero.php"), IsEmpty());
}

TEST_F(NetworkMgrTest, QuittingSendsWhatIsQueued) {
  for (int i = 0; i < 5; ++i) network.UpdatePlayerBattlePoint(i);
  QuitAndWait();
  // Points are not replaced by newer ones, so the five requests arrive in the order they were
  // made.
  EXPECT_THAT(PostedValues("UpdateTable.php", "BattlePoint"), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(NetworkMgrTest, QuittingAfterARestartSendsTheRestButRepeatsNothing) {
  wire.answers["ResetResource.php"] = {.error = "broken transfer"};
  network.ResetResource();
  network.ResetHero();
  Flush();
  QuitAndWait();
  // The restart leaves ResetHero waiting and the quit delivers it. The broken request appears
  // once, since sending it again could apply it twice.
  EXPECT_THAT(wire.Names(), ElementsAre("ResetResource.php", "ResetHero.php"));
}

TEST_F(NetworkMgrTest, QuittingWaitsThreeSecondsForASilentServer) {
  wire.holding = true;
  network.ResetHero();
  SystemMgr::Instance()->Quit();
  // With no reply coming, the quit is still waiting at 2.5 seconds and has given up by 3.5.
  Run(2.5);
  EXPECT_FALSE(runtime.IsQuitRequested());
  Run(1);
  EXPECT_TRUE(runtime.IsQuitRequested());
}

TEST_F(NetworkMgrTest, WithdrawalForgetsTheSignIn) {
  network.Out();
  Flush();
  EXPECT_EQ(PrefsMgr::Instance()->GetLoginID(), "None");
  EXPECT_EQ(runtime.SceneName(), "Title");
}

TEST_F(NetworkMgrTest, AChallengeThatIsNotAcceptedClosesTheBusyIndicator) {
  Answer("CheckColosseum.php", Json::Object({{"Result", "Maybe"}}));
  network.CheckColosseum();
  // The indicator goes up with the call itself, before anything has been sent, so the refusal has
  // something to close.
  EXPECT_TRUE(IsBusy());
  Flush();
  EXPECT_FALSE(IsBusy());

  player.SetColosseumScore(40);
  player.SetColosseumHeroSlot(0, 1);
  Answer(
      "CheckColosseum.php",
      Json::Parse(R"({"Result":"Reset","SaveRank":"null","ChargedItem":[{"CI_IDX":0,"CI_Cnt":2,"CI_Time":"9.5"}]})"));
  network.CheckColosseum();
  Flush();
  EXPECT_THAT((std::vector{player.GetColosseumScore(), player.GetColosseumHeroSlot(0), player.GetChargedItem(0)}),
              ElementsAre(0, -1, 2));
  EXPECT_FALSE(IsBusy());
  EXPECT_TRUE(IsNoticeUp());
}

TEST_F(NetworkMgrTest, OpponentsCloseUpOverEmptyPlacesAndAnyAnswerClosesTheBusyIndicator) {
  Object& arena = runtime.SceneRoot().AddChild("Arena");
  // The test adds the arena's managers itself, and the handler fills this roster.
  const OpponentMgr& roster = arena.Add<OpponentMgr>();
  arena.Add<OpponentListMgr>();

  const std::string hero = R"({"H_IDX":1,"H_Grade":0,"H_Awaken":0})";
  const std::string twoPlaces = fmt::format(
      R"({{"Result":"OK","Opponent":[{{"IDX":-1}},{{"IDX":7,"Name":"Ada","Lv":3,"C_Score":20,"C_Rank":4,"Fairy":0,
          "C_HeroSlot":[{0},{0},{0},{0}],"Artifact":[]}}]}})",
      hero);
  // Player 7 comes second in the answer, after an empty place, and must end up at position 0. The
  // two answers without opponents leave the roster empty.
  for (const auto& [answer, first] : {std::pair(twoPlaces, 7), {R"({"Result":"Maybe"})", -1}, {"{}", -1}}) {
    Answer("SelectOpponent.php", Json::Parse(answer));
    WaitingMgr::Instance()->Show();
    network.SelectOpponent(0);
    Flush();
    EXPECT_THAT((std::vector{roster.GetPlayerIDX(0), roster.GetPlayerIDX(1)}), ElementsAre(first, -1));
    EXPECT_FALSE(IsBusy());
  }
}

TEST_F(NetworkMgrTest, AStandingStillQueuedWhenItsSeasonEndsIsNotSent) {
  Answer("CheckColosseum.php", Json::Object({{"Result", "Reset"}}));
  player.SetColosseumScore(900);
  network.CheckColosseum();
  // Queued behind the check whose reply ends the season. If it were still sent, the server would
  // store 900 and the login below would bring it back.
  network.UpdateColosseum();
  Flush();
  LogIn();
  EXPECT_EQ(player.GetColosseumScore(), 0);
}

TEST_F(NetworkMgrTest, ACouponIsMailedOnce) {
  network.CheckCoupon("WELCOMETOTHEROAD");
  Flush();
  // The count after the first coupon is the measure: neither the unknown coupon nor the repeated
  // one may add a mail.
  const size_t mails = Posted("InsertMail.php").size();
  EXPECT_GT(mails, 0);
  network.CheckCoupon("가나다라마바사아자차카타파하거너");
  Flush();
  network.CheckCoupon("WELCOMETOTHEROAD");
  Flush();
  EXPECT_EQ(Posted("InsertMail.php").size(), mails);
  // The type is the coupon's first character, not its first byte: this Hangul syllable takes three
  // bytes in UTF-8 and has to arrive whole.
  EXPECT_EQ(Posted("CheckCoupon.php").at(1).String("CT_Type"), "가");
  EXPECT_FALSE(IsBusy());
}

}  // namespace
}  // namespace tenfold
