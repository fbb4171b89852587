/*
 * Plays the guild screens and the ranking boards, with one player or with several who share a
 * backend. The free helpers take a Session, so they serve both the test's own player and those
 * made by Another. Only one session plays at a time: the singletons behind Player() and the
 * managers answer for whoever is in the game, so a player leaves before the next one enters. Most
 * steps tap controls, but a few call NetworkMgr directly to send requests that the screens do not
 * offer. Notices are recognised by their text number through ExpectNotice.
 */
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "core/types/Social.h"
#include "features/guild/GuildInfoMgr.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildMemberListMgr.h"
#include "features/ranking/RankingMgr.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

// Quotes, a placeholder, markup, Hangul, an SQL comment and a wildcard, in the dozen letters of a player's name.
constexpr const char* kOddName = "'\"{0}<b>한--%";

PlayerMgr& Player() { return *PlayerMgr::Instance(); }
double Diamonds() { return Player().GetResource(PaymentType::FreeCash); }
// Tab 0 is the guild list or search result, tab 1 the ranking.
int Rows(int tab) { return GuildListMgr::Instance()->_DynamicScroll[tab]->GetCnt(); }
// The path must lead to the label itself, such as a button's Caption, because the cast gives null
// for a control of another type.
std::string TextAt(std::string_view path) { return Ref(dynamic_cast<Label*>(screen::Find(path)))->Text(); }

// Waits until no request is left and then a little longer, so that the screen can act on the last
// answer. A check made straight after a tap would still see the state before it.
void Settle(Session& session) {
  session.WaitUntil([] { return NetworkMgr::Instance()->IsQueueEmpty(); });
  session.Wait(0.3);
}

// Enters the stage anew, so a test can also call it halfway through to look at its guild after a
// fresh start.
void OpenGuilds(Session& session) {
  session.EnterStage();
  session.Tap("BottomUIMgr/Hub");
  session.Tap("ContentsMgr/Guilds");
  Settle(session);
}

void Search(Session& session, const std::string& name) {
  session.Type("GuildListMgr/Query", name);
  session.Tap("GuildListMgr/Search");
  Settle(session);
}

// The check does not stop the test when it fails, so the notice is still closed and does not cover
// the steps that follow.
void ExpectNotice(Session& session, int text) {
  Settle(session);
  EXPECT_TRUE(screen::Reads(TextOf(text))) << screen::Describe();
  session.Tap("OneButtonMgr/OK");
}

// Joins the first guild found, so the name must bring the wanted one to the top. The notice is the
// same for an open and a private guild; whether the player is now a member or an applicant is left
// to the caller to check.
void AskToJoin(Session& session, const std::string& name) {
  Search(session, name);
  session.Tap("GuildListMgr/0/Info");
  session.Tap("GuildInfoMgr/Action");
  session.Tap("TwoButtonMgr/OK");
  ExpectNotice(session, 2255);
}

class GuildTest : public Playtest {
 protected:
  GuildTest() { Prepare(accounts::Rich); }

  // Shares this test's backend, so the new player meets the guilds founded here. The name doubles
  // as the device id, which gives each player a separate account.
  std::unique_ptr<Session> Another(const char* name, int level = 20) {
    auto other = std::make_unique<Session>(SessionOptions{.deviceId = name, .backend = backend});
    other->Prepare([&](server::AccountStore& store, int account) {
      accounts::Settled(store, account);
      store.Write(account, "T_Player", {{"Name", name}, {"Lv", level}});
    });
    return other;
  }

  // Stops after the confirmation and leaves the notice to the caller, because a refused founding
  // is answered with 2244 and a successful one with 2247.
  void Found(const std::string& name, const char* admission = "GuildCreateMgr/Open") {
    Tap("GuildListMgr/Create");
    Type("GuildCreateMgr/Name", name);
    Tap(admission);
    Tap("GuildCreateMgr/Found");
    Tap("TwoButtonMgr/OK");
  }

  // Needs a player who has a guild: the button that opens the founding form for others opens the
  // player's own guild here, and its action button leads on to the management form.
  void OpenManagement() {
    Tap("GuildListMgr/Create");
    Tap("GuildInfoMgr/Action");
  }
};

TEST_F(GuildTest, AMasterFoundsEditsRenamesAndDisbands) {
  OpenGuilds(*this);
  const double diamonds = Diamonds();
  Found("Muddy Boots");
  ExpectNotice(*this, 2244);
  // A refused founding costs nothing, while the accepted one below costs 1000.
  EXPECT_EQ(Diamonds(), diamonds);
  Back();
  Found(kOddName);
  ExpectNotice(*this, 2247);
  EXPECT_EQ(Diamonds(), diamonds - 1000);
  EXPECT_EQ(Player().GetMember(), GuildGrade::Master);
  // As a wildcard the sign would match every guild. A single row shows that it is taken literally,
  // as part of the odd name.
  Search(*this, "%");
  EXPECT_EQ(Rows(0), 1);
  EXPECT_TRUE(screen::Reads(kOddName));

  OpenManagement();
  EXPECT_TRUE(screen::Reads("Guild entry level"));
  // The text must come back exactly as typed: the placeholder is not filled in, the markup not
  // applied, and the backslash and the letter n stay two characters.
  Type("GuildCreateMgr/Introduction", "{1} & <i>안녕</i> \\n");
  // A lone minus sign is no number, so the form has to stay open.
  Type("GuildCreateMgr/Limit", "-");
  Tap("GuildCreateMgr/Save");
  ASSERT_TRUE(screen::Shows("GuildCreateMgr/Save")) << "saved without a level";
  // The 9 entered here is shown as Lv.10 in the guild's details below.
  Type("GuildCreateMgr/Limit", "9");
  // Save has to come last, since it sends the choices made before it.
  for (const char* choice : {"Banner/14", "Banner/Color3", "Crest/13", "Crest/Color4", "Private", "Save"}) {
    Tap(std::string("GuildCreateMgr/") + choice);
  }
  ExpectNoMismatch();
  OpenGuilds(*this);
  const MyGuildCopy& stored = *GuildListMgr::Instance();
  // In this order: banner 14, crest 13, banner colour 3, crest colour 4, and 1 for a private
  // guild.
  EXPECT_EQ(std::vector({stored.GetMyGuildEmblem0(), stored.GetMyGuildEmblem1(), stored.GetMyGuildColor0(),
                         stored.GetMyGuildColor1(), stored.GetMyGuildPublic()}),
            std::vector({14, 13, 3, 4, 1}));
  Tap("GuildListMgr/Create");
  Settle(*this);
  EXPECT_TRUE(screen::Reads("{1} & <i>안녕</i> \\n"));
  EXPECT_TRUE(screen::Reads("1 / 30\n(Lv.10)"));

  // While a slow rename is under way the field can still be typed in; the copy keeps what it reads at the answer.
  Tap("GuildInfoMgr/Action");
  Type("GuildCreateMgr/Name", "Marmots");
  // The delay leaves time to type the second name before the rename is answered.
  http.latency = 1;
  Tap("GuildCreateMgr/Rename");
  Type("GuildCreateMgr/Name", "Moonlit Marmots");
  ExpectNotice(*this, 2263);
  http.latency = 0;
  EXPECT_EQ(stored.GetMyGuildName(), "Moonlit Marmots");
  EXPECT_EQ(Diamonds(), diamonds - 2000);
  ExpectNoMismatch();

  OpenGuilds(*this);
  OpenManagement();
  Tap("GuildCreateMgr/Disband");
  // The request carried the first name, so the server holds Marmots. After entering the stage
  // again the player's copy agrees with it.
  EXPECT_TRUE(screen::Reads("Disband Marmots?"));
  Tap("TwoButtonMgr/OK");
  ExpectNotice(*this, 2266);
  EXPECT_EQ(Player().GetGuild(), -1);
  ExpectNoMismatch();
}

TEST_F(GuildTest, ADetailsAnswerOfNoSuchGuildForAMemberOfAnotherChangesNothing) {
  constexpr int kNoSuchGuild = 9999;
  OpenGuilds(*this);
  Found("Marmots");
  ExpectNotice(*this, 2247);
  const int guild = Player().GetGuild();
  Tap("GuildListMgr/Create");
  Settle(*this);
  ASSERT_TRUE(GuildInfoMgr::Instance()->isOpen);

  // Asked for directly, as if an answer about a vanished guild came in while the player's own is
  // open. It must neither close the window nor cost the player the membership.
  NetworkMgr::Instance()->SelectGuildInfo(kNoSuchGuild);
  Settle(*this);
  EXPECT_TRUE(GuildInfoMgr::Instance()->isOpen);
  EXPECT_EQ(Player().GetGuild(), guild);
  EXPECT_EQ(Player().GetMember(), GuildGrade::Master);
  ExpectNoMismatch();
}

TEST_F(GuildTest, AFoundingTheBalanceNoLongerCoversStandsAndARenameWithoutItIsNotSent) {
  OpenGuilds(*this);
  Tap("GuildListMgr/Create");
  Type("GuildCreateMgr/Name", "Marmots");
  Tap("GuildCreateMgr/Found");
  // Spends all but 999 between the form and its confirmation, one short of the price of 1000. The
  // founding still goes through and the balance stays at 999, neither reduced nor negative.
  Player().UseResource(PaymentType::FreeCash, Diamonds() - 999);
  Tap("TwoButtonMgr/OK");
  Settle(*this);
  EXPECT_GE(Player().GetGuild(), 0) << "the server's word stands, paid or not";
  EXPECT_EQ(Diamonds(), 999);
  while (TryTap("OneButtonMgr/OK") || TryTap("TwoButtonMgr/Cancel")) Wait(0.3);

  Tap("GuildListMgr/Create");
  Tap("GuildInfoMgr/Action");
  // A rename costs 1000 as well, so with 999 the old name has to stay.
  Type("GuildCreateMgr/Name", "Beavers");
  Tap("GuildCreateMgr/Rename");
  Settle(*this);
  EXPECT_EQ(GuildListMgr::Instance()->GetMyGuildName(), "Marmots");
  ExpectNoMismatch();
}

TEST_F(GuildTest, APrivateGuildApprovesRejectsAndExpels) {
  OpenGuilds(*this);
  Found("Marmots", "GuildCreateMgr/Private");
  ExpectNotice(*this, 2247);
  Leave();

  // Ann ends up a member, Bo, Cy and Di do not. The indexes below follow this order.
  const std::array others{Another("Ann"), Another("Bo"), Another("Cy"), Another("Di")};
  for (const auto& applicant : others) {
    OpenGuilds(*applicant);
    AskToJoin(*applicant, "marmot");
    EXPECT_EQ(Player().GetMember(), GuildGrade::Applicant);
    // Di takes the application back with the same button that made it, so three applicants are
    // left for the master.
    if (applicant == others[3]) {
      applicant->Tap("GuildInfoMgr/Action");
      Settle(*applicant);
      EXPECT_EQ(Player().GetMember(), GuildGrade::None);
    }
    applicant->Leave();
  }

  OpenGuilds(*this);
  Tap("GuildListMgr/Create");
  Tap("GuildInfoMgr/Members");
  // Of three applicants one is rejected and two are approved. Row 0 is used twice because an
  // approved applicant leaves the list and the next one moves up.
  Tap("GuildMemberListMgr/1/Reject");
  ExpectNotice(*this, 2280);
  for (int approved = 0; approved < 2; ++approved) {
    Tap("GuildMemberListMgr/0/Approve");
    ExpectNotice(*this, 2278);
  }
  EXPECT_EQ(GuildMemberListMgr::Instance()->_DynamicScroll[0]->GetCnt(), 0) << "no applicant is left";
  Tap("GuildMemberListMgr/MembersTab");
  Tap("GuildMemberListMgr/1/Expel");
  Tap("TwoButtonMgr/OK");
  ExpectNotice(*this, 2280);
  // The master and two approved members make three, less the one expelled.
  EXPECT_EQ(GuildInfoMgr::Instance()->GetMemberCnt(), 2);
  ExpectNoMismatch();
  Leave();

  for (const auto& other : others) {
    // Logging in again brings in what the master decided while this player was away.
    other->LogIn();
    EXPECT_EQ(Player().GetMember(), other == others[0] ? GuildGrade::Member : GuildGrade::None) << other->device.id;
    other->Leave();
  }

  // A plain member has no button for it, and the server refuses a game that asks all the same.
  Session& member = *others[0];
  OpenGuilds(member);
  member.Tap("GuildListMgr/Create");
  Settle(member);
  EXPECT_FALSE(screen::Shows("GuildInfoMgr/Members"));
  // Tries to expel someone by setting the grade to None, as the master's screen would.
  NetworkMgr::Instance()->UpdateGuildMember(0, GuildInfoMgr::Instance()->GetMemberIDX(0), GuildGrade::None);
  ExpectNotice(member, 2277);
  NetworkMgr::Instance()->DeleteGuild();
  ExpectNotice(member, 2264);
  member.Leave();
  // The other sessions are not the test's own player, so their errors are collected here one by
  // one.
  for (const auto& other : others) EXPECT_EQ(other->TakeErrors(), std::vector<std::string>());
}

TEST_F(GuildTest, AnOpenGuildTakesThoseOfItsLevelAndLetsThemLeave) {
  OpenGuilds(*this);
  Search(*this, "Roads End");
  Tap("GuildListMgr/0/Info");
  Settle(*this);
  // Passes if the button cannot be tapped at all, or if tapping it brings no confirmation.
  EXPECT_FALSE(TryTap("GuildInfoMgr/Action") && screen::Shows("TwoButtonMgr/OK"));
  // Sends the request past the screen, with the claim that the guild is open; the player must
  // still have no guild.
  NetworkMgr::Instance()->JoiningGuild(GuildListMgr::Instance()->GetGuildIDX(0), kOpenGuild);
  Settle(*this);
  EXPECT_EQ(Player().GetGuild(), -1);
  Back();

  AskToJoin(*this, "모닥불");
  EXPECT_EQ(Player().GetMember(), GuildGrade::Member);
  EXPECT_TRUE(screen::Reads("LV45 Wayfarer"));
  Tap("GuildInfoMgr/Action");
  Tap("TwoButtonMgr/OK");
  ExpectNotice(*this, 2257);
  // Having left, the player sees the button's caption change to the text for someone outside the
  // guild.
  EXPECT_EQ(TextAt("GuildInfoMgr/Action/Caption"), TextOf(2249));
  ExpectNoMismatch();
}

TEST_F(GuildTest, WithoutAGuildTheRankingTabDrawsThePlayersGuildEmpty) {
  OpenGuilds(*this);
  Tap("GuildListMgr/RankingTab");
  Settle(*this);
  EXPECT_GT(Rows(1), 0);
  EXPECT_TRUE(screen::Shows("GuildListMgr/Own")) << "the place of the player's guild stays, empty";
  EXPECT_FALSE(screen::Reads("My rank"));
  EXPECT_FALSE(screen::Shows("GuildListMgr/Reward"));
}

TEST_F(GuildTest, TheSeasonsRewardIsClaimedOnce) {
  OpenGuilds(*this);
  Found("Marmots");
  ExpectNotice(*this, 2247);
  Tap("GuildListMgr/RankingTab");
  Settle(*this);
  EXPECT_EQ(Rows(1), 9);
  EXPECT_TRUE(screen::Reads("My rank"));
  EXPECT_FALSE(screen::Shows("GuildListMgr/Search")) << "the search belongs to the list";
  EXPECT_TRUE(screen::Reads("Rank"));
  EXPECT_FALSE(screen::Shows("GuildListMgr/Reward"));
  Player().SetPoint(5'000'000);
  // Stays away for 7 * 24 hours, a week. The reward was not on offer before and is waiting on
  // return.
  Leave(7 * 24);

  Prepare(accounts::Settled);
  OpenGuilds(*this);
  Tap("GuildListMgr/RankingTab");
  Tap("GuildListMgr/Reward/'Claim Reward'");
  ExpectNotice(*this, 1088);
  EXPECT_FALSE(screen::Shows("GuildListMgr/Reward"));
  ExpectNoMismatch();
  EXPECT_EQ(Player().GetGuildReward(), 0);
  // The claim is paid by mail. Exactly one letter with 3500 may exist, so a second payment would
  // show up here.
  Prepare([](server::AccountStore& store, int account) {
    EXPECT_EQ(store.CountMail(account, ItemType::Goods, PaymentType::FreeCash, 3500), 1);
  });
}

class RankingTest : public Playtest {
 protected:
  void OpenRankings() {
    Tap("TopBar/Menu");
    Wait(0.4);
    Tap("SideMenu/Ranking");
  }
  // Counts the player too, but only on a board that lists them: 48 rivals give 49 entries there
  // and 48 elsewhere.
  static int Entries() { return RankingMgr::Instance()->_DynamicScroll[0]->GetCnt(); }
};

TEST_F(RankingTest, EachBoardPlacesThePlayerAndOnlyTheNewestReplyCounts) {
  constexpr int kRivals = 48;
  Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.Write(account, "T_Player", {{"Resurrection", 9999}, {"Name", kOddName}});
  });
  Tap("TopBar/Menu");
  Wait(2);
  Settle(*this);  // The request must be on its way, and not waiting its turn, when the next is made.
  // The first reply is still on its way when the screen is closed and opened again. If both
  // replies were added, the list would hold more than 49 entries.
  http.latency = 3;
  Tap("SideMenu/Ranking");
  EXPECT_TRUE(screen::Shows("RankingMgr/Own/'63'"));
  Wait(1);
  Back();
  OpenRankings();
  http.latency = 0;
  Settle(*this);
  EXPECT_EQ(Entries(), kRivals + 1);
  EXPECT_TRUE(screen::Shows("RankingMgr/Own/'63'"));

  Tap("RankingMgr/Rebirths");
  Tap("RankingMgr/Arena");  // Too soon.
  Settle(*this);
  // The tap on Arena came too early and was dropped, so this is still the board of rebirths, which
  // the player leads with 9999.
  EXPECT_EQ(RankingMgr::Instance()->GetEntry(0)._Name, kOddName);
  EXPECT_TRUE(screen::Shows("RankingMgr/0/'9999'"));
  EXPECT_TRUE(screen::Shows("RankingMgr/Own/'#1'"));

  Wait(1);
  Tap("RankingMgr/Arena");
  Settle(*this);
  EXPECT_EQ(Entries(), kRivals);
  // The tab with no board holds off the next request and changes nothing else.
  Wait(1);
  Tap("RankingMgr/Spare");
  Tap("RankingMgr/Rebirths");
  Settle(*this);
  // Colosseum is what the Arena button selected. The tap on Rebirths followed too closely on the
  // empty tab and must not have changed it.
  EXPECT_EQ(RankingMgr::Instance()->GetSelectTab(), RankingType::Colosseum);
  EXPECT_EQ(Entries(), kRivals);
  Tap("RankingMgr/Reward");
  ExpectNotice(*this, 1645);
  ExpectNoMismatch();
}

}  // namespace
}  // namespace tenfold
