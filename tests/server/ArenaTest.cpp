/*
 * Plays the arena, the season results and the ranking lists through the game's own requests and
 * checks the replies. The fixture signs in one guest and reads the season's number from its
 * snapshot; its helpers upload a party with a score, draw opponents and fetch a ranking. Tests end
 * a season by moving the shared clock forward, and reach into the account store for heroes and
 * artifacts. A finished season's result shows up in the first reply after its end and stays until
 * a write of 0 claims it.
 */
#include "server/ServerFixture.h"

namespace tenfold::server {
namespace {

class ServerArena : public ServerFixture {
 protected:
  // The hero goes into slot 1 and the other slots stay at -1. A count of -1 is sent as it is, with
  // the wins held at 0.
  json Upload(const Player& who, int score, int fights, int hero = 1) {
    return Ask(who, "UpdateColosseum",
               {{"ColosseumNum", season},
                {"C_Win", std::max(0, fights)},
                {"C_Cnt", fights},
                {"C_Score", score},
                {"C_HeroSlot0", -1},
                {"C_HeroSlot1", hero},
                {"C_HeroSlot2", -1},
                {"C_HeroSlot3", -1},
                {"Channel", 1}});
  }
  json Opponents(const Player& who, int reset) {
    return Ask(who, "SelectOpponent", {{"Reset", reset}, {"Channel", 1}})["Opponent"];
  }
  json Ranking(int type) { return Ask(player, "SelectRanking", {{"R_Type", type}, {"Channel", 1}}); }

  // Draws anew on every call, and gives a JSON null when the account is not among the three.
  json Offered(const Player& opponent) {
    for (json& entry : Opponents(player, 1)) {
      if (entry["IDX"] == opponent.account) return entry;
    }
    return nullptr;
  }

  const Player player = NewGuest("phone");
  // Has to stay below player, because members are initialised in the order of their declaration.
  const int season = Snapshot(player)["Version"][0]["ColosseumNum"];
};

TEST_F(ServerArena, ALonePlayerMeetsThreeRivalsNearInScoreWeakestFirst) {
  for (const int score : {0, 300, 1000}) {
    Upload(player, score, 1);
    json opponents = Opponents(player, 1);
    ASSERT_EQ(opponents.size(), 3u);
    EXPECT_LE(opponents[0]["C_Score"], opponents[1]["C_Score"]);
    EXPECT_LE(opponents[1]["C_Score"], opponents[2]["C_Score"]);
    for (json& opponent : opponents) {
      // The allowed distance grows with the score: 150 at 0, 250 at 300 and 483 at 1000.
      EXPECT_NEAR(opponent["C_Score"].get<int>(), score, 150 + score / 3);
      EXPECT_GE(opponent["C_HeroSlot"][0]["H_IDX"], 0);
    }
    EXPECT_EQ(Opponents(player, 0), opponents);
    // A new draw may repeat the old one by chance, so one difference in two draws is enough.
    EXPECT_TRUE(Opponents(player, 1) != opponents || Opponents(player, 1) != opponents);
  }
  const Player withoutChannel{"new", SignIn("new", "UUID", "new")["IDX"]};
  EXPECT_EQ(Opponents(withoutChannel, 0), R"([{"IDX":-1}, {"IDX":-1}, {"IDX":-1}])"_json);
}

TEST_F(ServerArena, PeopleOfOneChannelMeetEachOthersStoredParties) {
  const Player neighbour = NewGuest("neighbour");
  const Player foreigner = NewGuest("foreigner", 2);
  server->Administer([&](AccountStore& accounts) {
    accounts.SetHero(neighbour.account, 1, 9, 2, 3);
    accounts.AddArtifact(neighbour.account, 7, false);
    accounts.AddArtifact(neighbour.account, 8, true, 4, 1);
  });
  Upload(foreigner, 0, 0);
  Upload(neighbour, 0, 0, 55);
  EXPECT_EQ(Offered(neighbour), nullptr) << "a party without an owned hero";
  EXPECT_EQ(Offered(foreigner), nullptr);

  Upload(neighbour, 0, 0);
  json entry = Offered(neighbour);
  EXPECT_EQ(entry["C_HeroSlot"][0]["H_IDX"], -1);
  EXPECT_EQ(entry["C_HeroSlot"][1], R"({"H_IDX":1, "H_Grade":2, "H_Awaken":3})"_json);
  // Artifact 7 was added with false and must not show.
  EXPECT_EQ(entry["Artifact"], R"([{"A_Type":8, "A_Enchant":4, "A_Awaken":1}])"_json);

  server->Administer([&](AccountStore& accounts) {
    for (int i = 0; i < 50; ++i) accounts.AddArtifact(neighbour.account, 8, true);
  });
  EXPECT_EQ(Offered(neighbour)["Artifact"].size(), 5u) << "only as many as there are cells";

  Ask(neighbour, "Out");
  // Reset 0 asks for the stored draw, which held the neighbour a moment ago. Its place must go to
  // another account, not to a -1.
  for (json& opponent : Opponents(player, 0)) EXPECT_TRUE(opponent["IDX"] >= 0 && opponent["IDX"] != neighbour.account);
}

TEST_F(ServerArena, ASeasonEndingInMidPlayResetsOnceAndSavesTheResult) {
  const Player idle = NewGuest("idle");
  Upload(idle, 0, 0);
  EXPECT_EQ(Upload(player, 9000, 700)["Rank"], 1);
  const size_t entrants = Ranking(2)["Ranking"].size() - 1;
  now += 5 * kDay;

  // Still sent under the old season's number: the reply saves the 9000 from before the end, and
  // the late 9011 counts for neither season.
  json reset = Upload(player, 9011, 701);
  EXPECT_EQ(reset["Result"], "Reset");
  EXPECT_EQ(json({reset["SaveRank"], reset["SaveScore"], reset["SaveLast"]}), json({1, 9000, entrants}));
  EXPECT_EQ(reset["C_Score"], 0);
  EXPECT_EQ(reset["C_HeroSlot"], json({-1, 1, -1, -1}));
  EXPECT_EQ(Ask(player, "CheckColosseum", {{"ColosseumNum", season}})["Result"], "OK");
  EXPECT_EQ(Upload(player, 0, -1)["Result"], "OK") << "the fight under way was cancelled";
  EXPECT_GT(Ranking(2)["Ranking"][0]["C_Score"], 1000) << "the rivals have fresh scores";

  json idleReset = Ask(idle, "CheckColosseum", {{"ColosseumNum", season}});
  EXPECT_EQ(idleReset["Result"], "Reset");
  // With at(), a missing key throws, whereas [] would add a null and pass.
  EXPECT_EQ(idleReset.at("SaveRank"), nullptr);

  now += 7 * kDay;
  EXPECT_EQ(Snapshot(player)["SaveRank"], 1) << "an unclaimed result outlasts a season without fights";
  Write(player, "Update", "T_Player", {{"C_Rank", 0}});
  EXPECT_EQ(Snapshot(player).at("SaveRank"), nullptr);
}

TEST_F(ServerArena, BattlePointsAddUpToASeasonResult) {
  for (const int points : {600000, 400000}) Write(player, "Update", "T_Player", {{"BattlePoint", points}});
  now += 5 * kDay;
  json snapshot = Snapshot(player);
  EXPECT_EQ(snapshot["SaveBattleRank"], 1);
  EXPECT_EQ(snapshot["SaveBattleScore"], 1000000);
  EXPECT_GT(snapshot["SaveBattleLast"], 1);
  Write(player, "Update", "T_Player", {{"B_Rank", 0}});
  now += 7 * kDay;
  EXPECT_EQ(Snapshot(player).at("SaveBattleRank"), nullptr);
}

TEST_F(ServerArena, RankingsAreOrderedAndNameTheAskersPlace) {
  EXPECT_FALSE(Ranking(2).contains("MyRank"));
  Write(player, "Upsert", "T_AchievementValue", {{"A_Category", 2}, {"A_Type", 7}, {"A_Value", 41}});
  Write(player, "Update", "T_Player", {{"Resurrection", 3}, {"Name", "Ann"}});
  Upload(player, 200, 20);
  const struct {
    const char *rank, *score, *slot;
    int ownScore, ownHero;
  } boards[] = {{"S_Rank", "A_Value", "HeroSlot1", 41, -1},
                {"R_Rank", "Resurrection", "HeroSlot1", 3, -1},
                {"C_Rank", "C_Score", "C_HeroSlot1", 200, 1}};
  for (int type = 0; const auto& board : boards) {
    json reply = Ranking(type);
    json& list = reply["Ranking"];
    EXPECT_EQ(reply["R_Type"], type++);
    // Ranks run on without sharing, even where two scores are equal.
    for (size_t i = 1; i < list.size(); ++i) {
      EXPECT_EQ(list[i][board.rank], i + 1);
      EXPECT_GE(list[i - 1][board.score], list[i][board.score]);
    }
    // Comparing the dumped text also rejects a score sent as a string, which would carry quotes.
    EXPECT_EQ(reply["MyScore"].dump(), std::to_string(board.ownScore));
    EXPECT_EQ(reply["MyHero1"], board.ownHero);
    json& own = list.at(reply["MyRank"].get<int>() - 1);
    EXPECT_EQ(own["Name"], "Ann");
    EXPECT_EQ(own[board.slot], board.ownHero);
  }
}

}  // namespace
}  // namespace tenfold::server
