/*
 * Takes guilds through their whole life: founding, naming, joining, changes of grade, the master's
 * departure and the season's points. For each test the fixture founds a private guild under a
 * master, and its helpers send the requests of whichever player they are given. The guild's number
 * is shared state that Terms, Join, Change and Details all read, so a test that assigns it points
 * them at another guild. Most checks pair a reply with a second request that shows what was really
 * stored.
 */
#include "common/NameCases.h"
#include "common/SheetReader.h"
#include "common/Text.h"
#include "server/ServerFixture.h"

namespace tenfold::server {
namespace {

// The flag is 0 for a public guild, not 1.
constexpr int kPublic = 0, kPrivate = 1;
// The grades as the requests carry them. Changing someone to kOutside expels a member or turns an
// applicant away.
constexpr int kOutside = 0, kMaster = 1, kOfficer = 2, kMember = 3, kApplicant = 4;

class ServerGuild : public ServerFixture {
 protected:
  // During SetUp the guild's number is still -1, so the founding request carries that.
  json Terms(int privacy, const std::string& limit = "0") const {
    return {{"G_IDX", guild},  {"G_Info", "hello"}, {"G_Limit", limit}, {"G_Public", privacy},
            {"G_Emblem0", 14}, {"G_Emblem1", 13},   {"G_Color0", 4},    {"G_Color1", 0}};
  }
  json Create(const Player& who, const std::string& name) {
    json members = Terms(kPrivate);
    members["G_Name"] = name;
    return Ask(who, "CreateGuild", members);
  }
  // Always claims that the guild is public, so that the tests can show the server going by the
  // stored terms instead.
  json Join(const Player& who) { return Ask(who, "JoiningGuild", {{"G_IDX", guild}, {"G_Public", kPublic}}); }
  // M_Num is an arbitrary number that the reply has to repeat.
  json Change(const Player& who, const Player& whom, int grade) {
    return Ask(who, "UpdateGuildMember",
               {{"G_IDX", guild}, {"M_Num", 7}, {"M_IDX", whom.account}, {"M_Member", grade}});
  }
  json Details(const Player& who) { return Ask(who, "SelectGuildInfo", {{"G_IDX", guild}}); }
  json List(const Player& who, const std::string& name) {
    return Ask(who, "SelectGuild", {{"G_Name", name}, {"Ranking", 1}});
  }
  int GradeOf(const Player& who) { return Details(who)["G_Member"]; }

  // Brings a new account to the grade by the steps a real one takes: in a private guild joining
  // makes an applicant, whom the master accepts and then promotes. This works only while the
  // fixture's master still leads the guild. It cannot make a master, so callers use the existing
  // one.
  Player NewPlayer(int grade) {
    const Player player = NewGuest("device " + std::to_string(++devices));
    if (grade != kOutside) Join(player);
    if (grade == kMember || grade == kOfficer) Change(master, player, kMember);
    if (grade == kOfficer) Change(master, player, kOfficer);
    return player;
  }

  int devices = 0;
  int guild = -1;
  const Player master = NewGuest("master");
  // Holds characters with a meaning in SQL, format strings, HTML and LIKE patterns, to show that
  // they come back unchanged.
  const std::string name = "길드 \"{0}\" <b>'%_";

  void SetUp() override { guild = Create(master, name)["Guild"]; }
};

TEST_F(ServerGuild, NamesAreKeptAsTypedAndMustBeFree) {
  const Player other = NewPlayer(kOutside);
  const std::string banned = SheetReader("Word", ReadWholeFile(options.contentFolder / "text/CSV/Word.csv"))[0].Text(0);
  // The 21 letters are one more than the longest name, which is accepted further down. The guild's
  // present name is refused even to its own master.
  std::vector<std::string> refused = {"", "  ", name, banned, "muddy boots", std::string(21, 'a')};
  refused.insert(refused.end(), kDisguisedNames.begin(), kDisguisedNames.end());
  for (const std::string& invisible : InvisibleNames()) refused.push_back(invisible);
  // The other player stays without a guild as long as each attempt fails, so the name is the only
  // reason for a refusal.
  for (const std::string& bad : refused) {
    EXPECT_EQ(Create(other, bad)["Result"], "Failed") << bad;
    EXPECT_EQ(Ask(master, "UpdateGuildName", {{"G_IDX", guild}, {"G_Name", bad}})["Result"], "Failed") << bad;
  }
  EXPECT_EQ(Create(master, "A second one")["Result"], "Failed");
  EXPECT_EQ(Create({"new", SignIn("new", "UUID", "new")["IDX"]}, "Before any channel")["Result"], "Failed");

  // Taken as a pattern, this would match any name that is not empty. Only the one guild with these
  // two characters in its name may be found.
  json found = List(other, "%_");
  ASSERT_EQ(found["Guild"].size(), 1u);
  EXPECT_EQ(found["Guild"][0]["G_Name"], name);
  EXPECT_EQ(found["Ranking"], 1);
  EXPECT_EQ(found["MyGuild"], json::array());
  EXPECT_EQ(List(NewGuest("foreigner", 2), "%_")["Guild"], json::array());

  EXPECT_EQ(Ask(master, "UpdateGuildName", {{"G_IDX", guild}, {"G_Name", std::string(20, 'a')}})["Result"], "OK");
  EXPECT_EQ(Ask(master, "UpdateGuildName", {{"G_IDX", guild}, {"G_Name", "Renamed"}})["Result"], "OK");
  EXPECT_EQ(List(master, "")["MyGuild"][0]["G_Name"], "Renamed");
}

TEST_F(ServerGuild, AnIntroductionLosesControlAndDirectionCharacters) {
  using namespace std::string_literals;
  json terms = Terms(kPrivate);
  // The s suffix keeps the text behind the zero character, where a plain literal would end.
  // Removed characters leave no gap, and the letters between direction marks stay in their stored
  // order.
  terms["G_Info"] = "Hi\0 all\a \u202Eereht\u202C \u2066x\u2069\u200F 모두\n"s;
  Ask(master, "UpdateGuild", terms);
  EXPECT_EQ(List(master, "")["MyGuild"][0]["G_Info"], "Hi all ereht x 모두");
}

TEST_F(ServerGuild, JoiningFollowsTheStoredTerms) {
  const Player applicant = NewPlayer(kOutside);
  EXPECT_EQ(Join(applicant)["Member"], kApplicant) << "whatever flag the request shows";
  EXPECT_EQ(Join(applicant)["Result"], "Failed");
  const Player foreigner = NewGuest("foreigner", 2);
  EXPECT_EQ(Join(foreigner)["Result"], "Null");
  EXPECT_FALSE(Details(foreigner).contains("Member"));

  Ask(master, "UpdateGuild", Terms(kPublic, "5"));
  const Player novice = NewPlayer(kOutside);
  EXPECT_EQ(Join(novice)["Result"], "Failed");
  // The limit is inclusive: level 5 is enough for a limit of 5.
  Write(novice, "Update", "T_Player", {{"Lv", 5}});
  EXPECT_EQ(Join(novice), json({{"Result", "OK"}, {"Guild", guild}, {"Member", kMember}}));

  Ask(master, "UpdateGuild", Terms(kPublic));
  // Three places are taken by the master, the novice and the applicant, who counts although not
  // yet accepted. Another 27 fill the guild to 30.
  for (int count = 3; count < 30; ++count) EXPECT_EQ(Join(NewPlayer(kOutside))["Result"], "OK");
  const Player late = NewPlayer(kOutside);
  EXPECT_EQ(Join(late)["Result"], "Failed");

  // From here on Join asks for the rival's guild.
  guild = List(late, "Muddy")["Guild"][0]["G_IDX"];
  EXPECT_EQ(Join(late)["Member"], kMember) << "a rival's guild is public";
}

TEST_F(ServerGuild, MemberChangesNeedTheRight) {
  // The last row hands the guild over, so it has to stay last: afterwards the fixture's master can
  // no longer accept or promote anyone. The players of all rows gather in one guild, which ends up
  // with 22 of its 30 places taken, so there is limited room for more rows.
  const struct {
    int asker, from, to;
    const char* result;
  } cases[] = {
      {kMaster, kApplicant, kMember, "OK"},      {kOfficer, kApplicant, kMember, "OK"},
      {kOfficer, kApplicant, kOutside, "OK"},    {kOfficer, kMember, kOutside, "OK"},
      {kMaster, kOfficer, kMember, "OK"},        {kMaster, kOutside, kMember, "Null"},
      {kOfficer, kMaster, kOutside, "Failed"},   {kOfficer, kMember, kOfficer, "Failed"},
      {kOfficer, kMember, kMaster, "Failed"},    {kOfficer, kOfficer, kMember, "Failed"},
      {kMaster, kMaster, kOutside, "Failed"},    {kMaster, kApplicant, kMaster, "Failed"},
      {kMaster, kMember, kApplicant, "Failed"},  {kMember, kApplicant, kMember, "Failed"},
      {kApplicant, kMember, kOutside, "Failed"}, {kOutside, kMember, kOutside, "Failed"},
      {kMaster, kMember, kMaster, "OK"},
  };
  for (const auto& [asker, from, to, result] : cases) {
    SCOPED_TRACE(testing::Message() << asker << " changes " << from << " to " << to);
    const Player who = asker == kMaster ? master : NewPlayer(asker);
    const Player whom = from == kMaster ? master : NewPlayer(from);
    json reply = Change(who, whom, to);
    // The reply names the grade that was asked for even when it is refused, so the stored grade is
    // checked separately.
    EXPECT_EQ(reply, json({{"Result", result}, {"M_Num", 7}, {"M_Member", to}}));
    EXPECT_EQ(GradeOf(whom), reply["Result"] == "OK" ? to : from);
  }
  EXPECT_EQ(GradeOf(master), kMember) << "after handing the guild over";
}

TEST_F(ServerGuild, OnlyTheMasterManagesAndCannotLeave) {
  const Player officer = NewPlayer(kOfficer);
  const Player rivalMaster = NewPlayer(kOutside);
  Create(rivalMaster, "Another");
  for (const Player& who : {officer, rivalMaster}) {
    // Send gives access to the status: new terms from anyone but the master are refused with 403,
    // while renaming and deleting answer with "Failed".
    EXPECT_EQ(Send(who, "UpdateGuild", Terms(kPublic)).status, 403);
    EXPECT_EQ(Ask(who, "UpdateGuildName", {{"G_IDX", guild}, {"G_Name", "Mine"}})["Result"], "Failed");
    EXPECT_EQ(Ask(who, "DeleteGuild", {{"G_IDX", guild}})["Result"], "Failed");
  }
  EXPECT_EQ(Change(rivalMaster, officer, kOutside)["Result"], "Failed");
  EXPECT_EQ(Change(officer, officer, kOutside)["Result"], "Failed");
  EXPECT_EQ(Ask(master, "SecessionGuild", {{"G_IDX", guild}})["Result"], "Failed");

  EXPECT_EQ(Ask(master, "DeleteGuild", {{"G_IDX", guild}})["Result"], "OK");
  EXPECT_EQ(Snapshot(officer)["Guild"], -1);
  // Leaving a guild that is already gone counts as done.
  EXPECT_EQ(Ask(officer, "SecessionGuild", {{"G_IDX", guild}})["Result"], "OK");
  EXPECT_EQ(Details(officer)["Result"], "Failed");
  EXPECT_NE(Details(rivalMaster)["Result"], "Failed") << "that would wipe a membership of another guild";
}

TEST_F(ServerGuild, AWithdrawingMastersGuildPassesOnOrEnds) {
  const Player applicant = NewPlayer(kApplicant);
  const Player member = NewPlayer(kMember);
  const Player officer = NewPlayer(kOfficer);
  Ask(master, "Out");
  // The officer goes before the member, who joined earlier.
  EXPECT_EQ(GradeOf(officer), kMaster);
  Ask(officer, "Out");
  EXPECT_EQ(GradeOf(member), kMaster);
  Ask(member, "Out");
  // An applicant does not inherit: the guild ends with its last member and the application goes
  // with it.
  EXPECT_EQ(Snapshot(applicant)["Member"], kOutside);
  EXPECT_EQ(List(applicant, name)["Guild"], json::array());
}

TEST_F(ServerGuild, MembersPointsMakeTheSeasonsRankAndOneReward) {
  const Player applicant = NewPlayer(kApplicant);
  const Player expelled = NewPlayer(kMember);
  Change(master, expelled, kOutside);
  // The master comes twice, so 2 x 500000 make the 1000000 expected below. What the applicant and
  // the expelled player send must add nothing.
  for (const Player& who : {master, master, applicant, expelled}) {
    // The same points are reported for the guild and for the player, and the guild's total must
    // count them only once.
    Ask(who, "UpdateGuild", {{"G_IDX", guild}, {"G_Point", 500000}});
    Write(who, "Update", "T_Player", {{"GuildPoint", 500000}});
  }
  json details = Details(master);
  EXPECT_EQ(details["Guild"][0]["G_Point"], 1000000);
  EXPECT_EQ(details["Member"][0]["GuildPoint"], 1000000);
  EXPECT_EQ(details["Member"][0]["AchievePeriod0"], "2026-01-14");
  EXPECT_EQ(details["Member"][1]["GuildPoint"], 0);

  now += 5 * kDay;
  EXPECT_EQ(Snapshot(master)["GuildReward"], 1);
  EXPECT_EQ(Snapshot(applicant)["GuildReward"], 0);
  json list = List(master, "");
  json& own = list["MyGuild"][0];
  // The old season is kept as first place among all guilds listed, and the new one starts at 0
  // points.
  EXPECT_EQ(json({own["G_PrevRank"], own["G_PrevPoint"], own["G_PrevLast"], own["G_Point"]}),
            json({1, 1000000, list["Guild"].size(), 0}));
  EXPECT_EQ(own["G_Rank"], list["Guild"].size()) << "the rivals' guilds have fresh points";
  // Writing 0 claims the reward, and the next snapshot must not grant it again.
  Write(master, "Update", "T_Player", {{"GuildReward", 0}});
  EXPECT_EQ(Snapshot(master)["GuildReward"], 0);
}

// The game numbers the members as they come, under the heading "Rank".
TEST_F(ServerGuild, MembersComeByThePointsTheyEarnedAndApplicantsLast) {
  const Player member = NewPlayer(kMember);
  const Player officer = NewPlayer(kOfficer);
  const Player applicant = NewPlayer(kApplicant);
  // Two of them tie at 100, and the master is expected before the officer.
  for (const auto& [who, points] : {std::pair(master, 100), {member, 300}, {officer, 100}}) {
    Write(who, "Update", "T_Player", {{"GuildPoint", points}});
  }
  const json rows = Details(master)["Member"];
  json order;
  for (const json& row : rows) order.push_back(row["IDX"]);
  EXPECT_EQ(order, json({member.account, master.account, officer.account, applicant.account}));
}

}  // namespace
}  // namespace tenfold::server
