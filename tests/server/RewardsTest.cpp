#include <cmath>

#include "common/SheetReader.h"
#include "common/Text.h"
#include "server/ServerFixture.h"

namespace tenfold::server {
namespace {

class ServerRewards : public ServerFixture {
 protected:
  using Tally = std::map<std::pair<int, int>, double>;  // by reward type and id

  void ExpectWeightsOf(int package, Tally drawn) {
    Tally weights;
    double totalWeight = 0, pulls = 0;
    for (const SheetRow& row : SheetReader("Gacha", ReadWholeFile(options.contentFolder / "sheets/Gacha.csv"))) {
      if (row.Int(1) != package) continue;
      weights[{row.Int(2), row.Int(3)}] += row.Int(4);
      totalWeight += row.Int(4);
    }
    for (const auto& [reward, count] : drawn) {
      EXPECT_TRUE(weights.contains(reward));
      pulls += count;
    }
    for (const auto& [reward, weight] : weights) {
      const double expected = pulls * weight / totalWeight;
      EXPECT_NEAR(drawn[reward], expected, 4.5 * std::sqrt(expected) + 1)
          << "package " << package << ", " << reward.second;
    }
  }

  json Mails(const Player& owner) { return Ask(owner, "SelectMail", {{"M_Type", 0}})["Mail"]; }

  const Player player = NewGuest("phone");
};

TEST_F(ServerRewards, PullsFollowTheWeightsAndAnElevenDrawBeginsWithAHero) {
  const json before = Snapshot(player);
  for (const auto& [package, firstPackage] : {std::pair{1, 2}, {3, 3}}) {
    Tally first, otherTen;
    for (int draw = 0; draw < 3000; ++draw) {
      json pulls = Ask(player, "SelectGacha", {{"P_ID", package}, {"P_Count", 11}})["Gacha"];
      ASSERT_EQ(pulls.size(), 11u);
      for (int i = 0; i < 11; ++i) ++(i == 0 ? first : otherTen)[{pulls[i]["G_Type"], pulls[i]["G_ID"]}];
    }
    ExpectWeightsOf(package, otherTen);
    ExpectWeightsOf(firstPackage, first);
  }
  json single = Ask(player, "SelectGacha", {{"P_ID", 2}, {"P_Count", 1}})["Gacha"];
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0]["G_Type"], 1);
  EXPECT_EQ(Snapshot(player), before) << "a draw grants and charges nothing";
}

TEST_F(ServerRewards, TheSeedDecidesDrawsAndRivals) {
  const auto play = [&](int seed) {
    options.seed = seed;
    Restart();
    const Player guest = NewGuest("phone");
    return json{Ask(guest, "SelectGacha", {{"P_ID", 1}, {"P_Count", 11}}),
                Ask(guest, "SelectOpponent", {{"Reset", 1}})};
  };
  EXPECT_EQ(play(5), play(5));
  EXPECT_NE(play(5), play(6));
}

TEST_F(ServerRewards, MailIsItsOwnersUntilTakenOrExpired) {
  const Player other = NewGuest("other");
  const json box = R"({"M_Type":0, "M_Name":0, "M_Info":0, "M_ItemType":4, "M_ItemIDX":17, "M_ItemValue":3})"_json;
  Ask(player, "InsertMail", box);
  Ask(player, "InsertMail", box);
  const double first = Mails(player)[0]["M_IDX"];
  const json lower = {{"Table", "T_Mail"}, {"M_IDX", first}, {"M_ItemValue", 2.0}};
  const json remove = {{"Table", "T_Mail"}, {"M_IDX", first}};

  EXPECT_EQ(Mails(other), json::array());
  EXPECT_EQ(Send(other, "UpdateMail", lower).status, 403);
  EXPECT_EQ(Send(other, "DeleteTable", remove).status, 403);
  Ask(player, "UpdateMail", lower);
  EXPECT_EQ(Mails(player)[0]["M_ItemValue"].dump(), "2");

  Ask(player, "DeleteTable", remove);
  Ask(player, "DeleteTable", remove);
  Ask(player, "UpdateMail", lower);
  ASSERT_EQ(Mails(player).size(), 1u);
  now = Mails(player)[0]["M_Time"].get<double>() + 1;
  EXPECT_EQ(Mails(player), json::array());
}

TEST_F(ServerRewards, ACouponPaysOncePerAccount) {
  const json code = {{"CT_Type", "W"}, {"CN_Num", "ELCOMETOTHEROAD"}};
  json paid = Ask(player, "CheckCoupon", code);
  EXPECT_EQ(paid["Result"], "OK");
  EXPECT_EQ(paid["RewardType"].size(), 3u);
  EXPECT_EQ(Ask(player, "CheckCoupon", code), R"({"Result":"Failed", "Error":"3"})"_json);
  EXPECT_EQ(Ask(NewGuest("other"), "CheckCoupon", code), paid);
  EXPECT_EQ(Ask(player, "CheckCoupon", {{"CT_Type", "X"}, {"CN_Num", "ELCOMETOTHEROAD"}})["Error"], "0");
}

}  // namespace
}  // namespace tenfold::server
