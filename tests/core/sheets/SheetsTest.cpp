/*
 * Feeds small hand-written sheets to the tables and checks what the getters make of them.
 * Generated rows hold their own column numbers, so a getter's answer shows which column it read,
 * and chosen cells are replaced where a rule depends on them. The cases cover defaults for absent
 * rows, lookups by group, weights, descriptions filled from the texts, and what remains of a table
 * when a row is malformed.
 */
#include "core/sheets/Sheets.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "common/SheetReader.h"
#include "host/platform/Localization.h"
#include "host/runtime/Service.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A row whose every cell holds its own column number, but for those given.
std::string Row(int columns, const std::map<int, std::string>& cells = {}) {
  std::string row;
  for (int column = 0; column < columns; ++column) {
    row += cells.contains(column) ? cells.at(column) : std::to_string(column);
    // The last cell ends the line, so rows can be joined with +. Row(3, {{1, "x"}}) gives "0,x,2"
    // and a line break.
    row += column + 1 < columns ? ',' : '\n';
  }
  return row;
}

class SheetsTest : public testing::Test {
 protected:
  // Puts the heading line in front, so the first row given here becomes row 0.
  void Load(std::string_view name, const std::string& rows) { sheets.LoadTable(name, "Header\n" + rows); }
  void Texts(const std::string& rows) { texts.Load("Key,English\n" + rows); }

  // The order of these members matters: the texts must exist before they are provided, and must
  // outlive that registration.
  Localization texts;
  Provided<Localization> provided{texts};
  Sheets sheets;
};

TEST_F(SheetsTest, ColumnsAfterAndWithinArraysReachTheirGetters) {
  Load("Hero", Row(40));
  EXPECT_THAT((std::vector<double>{sheets.GetATK(0), sheets.GetDEF(0), sheets.GetHP(0), sheets.GetRange(0),
                                   sheets.GetNormalHitDelay(0)}),
              ElementsAre(6, 8, 10, 12, 30));
  // Skill slots start at column 18, so slot 5 reads column 23, and the cost follows directly at
  // 24.
  EXPECT_THAT((std::vector{sheets.GetAvoid(0), sheets.GetSkillID(0, 5), sheets.GetCost(0), sheets.GetAwakenItem(0),
                           sheets.GetHeroMaxGrade(0), sheets.GetHeroHit(0), sheets.GetHeroSkillVoice(0)}),
              ElementsAre(17, 23, 24, 27, 32, 35, 39));
  EXPECT_EQ(sheets.GetHeroDescription(0), "34");
  // Column 6 is the base and column 7 the gain per level: 6 + 7 x 9 = 69.
  EXPECT_EQ(sheets.GetTotalATK(0, 9), 6 + 7 * 9);

  Load("Skill", Row(27));
  // Types and values alternate from column 7: type 1 is at 7 + 2 x 1 = 9, value 4 at 8 + 2 x 4 =
  // 16.
  EXPECT_THAT((std::vector<int>{sheets.GetSkillEffectType(0, 1), sheets.GetSkillEffectValue(0, 4),
                                sheets.GetSkillCastEffect(0), sheets.GetSkillDurationSound(0)}),
              ElementsAre(9, 16, 17, 25));
  Load("Ep_Zone", Row(14));
  // The zone is found by the values in columns 1 to 3. No row has 4 in the last of them, so the
  // second lookup gives -1.
  EXPECT_THAT((std::vector{sheets.GetEpZoneIDX(1, 2, 3), sheets.GetEpZoneIDX(1, 2, 4),
                           sheets.GetEpZoneCharacterIDX(0, 1), sheets.GetEpZoneCharacterCount(0, 4)}),
              ElementsAre(0, -1, 6, 13));
  Load("Exploration", Row(15));
  EXPECT_THAT((std::vector{sheets.GetExplorationGroup(0, 2), sheets.GetExplorationBonusGroup(0)}), ElementsAre(12, 14));
  Load("Quest", Row(14));
  EXPECT_THAT((std::vector{sheets.GetQuestRewardType(0, 1), sheets.GetQuestRewardCount(0, 2)}), ElementsAre(8, 13));
  Load("Package", Row(25));
  EXPECT_THAT(
      (std::vector{sheets.GetPackageType(0, 5), sheets.GetStoreDailyType(0, 0), sheets.GetStoreDailyValue(0, 1)}),
      ElementsAre(16, 19, 24));
  Load("Temple", Row(28));
  EXPECT_THAT((std::vector{sheets.GetTempleStep(0, 4), sheets.GetTempleDamage(0, 1), sheets.GetTempleEffect(0, 5),
                           sheets.GetTempleVoice(0)}),
              ElementsAre(6, 17, 26, 27));
}

TEST_F(SheetsTest, NoRowReadsAsItsDefaultAndARowPastTheEndThrows) {
  // No sheet is loaded here, so these answers come from the getters' own defaults and not from a
  // row.
  EXPECT_THAT((std::vector<int>{sheets.GetRace(-1), sheets.GetSkillID(-1, 0), sheets.GetSkillTarget(-1),
                                sheets.GetSkillEffectType(-1, 0), sheets.GetDungeonRewardIDX(2, 0),
                                sheets.GetEventRewardType(-1), sheets.GetStartStatAddHP(5),
                                sheets.GetStore_NormalPackageID("none")}),
              testing::Each(-1));
  EXPECT_THAT((std::vector{sheets.GetTotalHP(-1, 9), sheets.GetFairyReward(51), sheets.GetFairyLvUpCost(-1)}),
              testing::Each(0));
  EXPECT_EQ(sheets.GetSkillEffectPlayTime(-1), -1);
  EXPECT_EQ(sheets.GetHeroName(-3), "UnknownHeroName:-3");
  EXPECT_EQ(sheets.GetPlayerNeedExp(0), INT_MAX);
  EXPECT_EQ(sheets.GetPurchaseLimitType(-1), PurchaseLimitType::None);
  // Row -1 means "none" and has a default in many getters, but row 0 of an empty table is an
  // error.
  EXPECT_THROW(sheets.GetRace(0), std::out_of_range);
  EXPECT_THROW(sheets.GetItemType(-1), std::out_of_range);
  EXPECT_THROW(sheets.GetHeroHit(-1), std::out_of_range) << "a getter without a guard";
}

TEST_F(SheetsTest, HeroRangesAndSkillSlots) {
  // Skill slots 1, 3 and 4 are empty, which leaves the skills 18, 20 and 23.
  const std::map<int, std::string> gaps{{12, "0.5"}, {19, "-1"}, {21, "-1"}, {22, "-1"}};
  Load("Hero", Row(40, gaps) + Row(40, {{12, "1"}}) + Row(40, {{12, "1.5"}}) + Row(40, {{12, "0.8"}, {27, "-1"}}));
  // The cells 0.5, 1 and 1.5 are replaced by longer ranges; 0.8 is passed on as it stands.
  EXPECT_THAT((std::vector{sheets.GetRange(0), sheets.GetRange(1), sheets.GetRange(2), sheets.GetRange(3)}),
              ElementsAre(0.7f, 1.4f, 2.0f, 0.8f));
  // The index counts filled slots only: index 1 is skill 20 from slot 2, and index 3 is past the
  // last skill.
  EXPECT_THAT((std::vector{sheets.GetValidSkillID(0, -1), sheets.GetValidSkillID(0, 1), sheets.GetValidSkillID(0, 2),
                           sheets.GetValidSkillID(0, 3)}),
              ElementsAre(-1, 20, 23, -1));
  // The fourth hero has -1 as its awakening item and is not counted.
  EXPECT_EQ(sheets.GetCanHaveHeroCnt(), 3);
}

TEST_F(SheetsTest, EveryTargetOfAPartyEffectNeedsAHeroOfItsOwn) {
  // Heroes 0 and 1 share the value 1 in column 2; heroes 1 and 2 share the value 2 in column 3.
  Load("Hero", Row(40, {{2, "1"}, {3, "0"}}) + Row(40, {{2, "1"}, {3, "2"}}) + Row(40, {{2, "5"}, {3, "2"}}));
  Load("Skill", Row(27, {{7, "4"}, {8, "100"}, {9, "4"}, {10, "250"}, {11, "-1"}}));
  // The fourth cell says what the targets are compared with: 0 for column 2 of the hero, 1 for
  // column 3, 2 for the hero's own number. A target of -1 is unused, wherever it stands.
  Load("Party_Effect", "0,0,0,0,1,1,-1,-1,0\n1,0,0,1,2,-1,2,-1,-1\n2,0,0,2,0,2,-1,-1,0\n");
  // Effect 0 names the value 1 twice. Hero 0 has it but cannot fill both targets; heroes 1 and 0
  // together can.
  EXPECT_THAT(sheets.CheckPartyEffect(std::array{0, -1, -1, -1}), IsEmpty());
  EXPECT_THAT(sheets.CheckPartyEffect(std::array{1, -1, 0, -1}), ElementsAre(0));
  EXPECT_THAT(sheets.CheckPartyEffect(std::array{2, 0, -1, -1}), ElementsAre(2));

  const auto buffs = sheets.CalcPartyEffectBuffs(std::array{0, 1, 2, -1});
  ASSERT_EQ(buffs.size(), 3);
  // Both effects of the skill have type 4, and the later value replaces the earlier one instead of
  // adding up to 350.
  EXPECT_EQ(buffs[0][AbilityType::AddHpRate], 250);
  // Effect 1 is met by heroes 1 and 2 but has -1 for its skill, so it keeps its place with no
  // buffs.
  EXPECT_THAT(buffs[1], testing::Each(0));
  EXPECT_EQ(buffs[2], buffs[0]);
}

TEST_F(SheetsTest, NewcomersAreBoostedWithinTheLimitsOfTheirStage) {
  // This sheet has two heading lines, and Load supplies only the first.
  Load("Start_Stat", "Second header\n1,1,9,10,11,12\n2,0,49,20,21,22\n");
  // The limit is inclusive: stage 49 still gets the boost, 50 does not.
  EXPECT_TRUE(sheets.CanApplyStartStat(2, 0, 49));
  EXPECT_FALSE(sheets.CanApplyStartStat(2, 0, 50));
  EXPECT_FALSE(sheets.IsNewBee(2, 1));
  EXPECT_FALSE(sheets.IsNewBee(3, 0));
  // The argument is matched with the first cell, not the row position: the row keyed 1 is row 0.
  EXPECT_EQ(sheets.GetStartStatAddAttack(1), 10);
}

TEST_F(SheetsTest, RowsAreCountedAndFoundByTheirGroup) {
  // Column 3 holds the contents 0, 1 and 1, so two are counted. Column 5 has a bit for each day:
  // 65 = 1 + 64 opens days 0 and 6.
  Load("Dungeon", "0,0,0,0,0,127,0,0,0,0,0\n1,0,0,1,0,65,0,0,0,0,0\n2,0,0,1,1,2,0,0,0,0,0\n");
  EXPECT_EQ(sheets.GetDungeonContentCount(), 2);
  for (int day = 0; day < 7; ++day) EXPECT_EQ(sheets.GetDungeonEnableEntrance(1, 0, day), day == 0 || day == 6) << day;

  Load("Event", Row(9, {{3, "1"}}) + Row(9, {{3, "0"}}) + Row(9, {{3, "1"}}));
  // Every row has 0 in its first cell, so the 2 is the row's position: the second row of group 1
  // is the third of the sheet.
  EXPECT_THAT((std::vector{sheets.GetEventIDX(1, 1), sheets.GetEventIDX(1, 2), sheets.GetEventIDX(0, 0)}),
              ElementsAre(2, -1, 1));

  Load("Achievement", "0,0,0,TRUE,1,7,1,0,0\n1,0,0,false,-1,7,2,0,0\n2,0,0,true,-1,8,1,0,0\n");
  EXPECT_EQ(sheets.GetAchievePermanentStartCnt(), 2);
  EXPECT_EQ(sheets.GetAchievePermanatStart(1), 2);
}

TEST_F(SheetsTest, WeightsRepeatARowAndASecondLoadReplacesTheFirst) {
  // Loading twice would double the counts below if rows were added to the old ones.
  for (int load = 0; load < 2; ++load) {
    Load("RewardGroup", "0,1,0,7,1.5,2\n1,2,0,8,1,1\n2,1,0,9,1,-1\n3,1,0,10,1,1\n");
    Load("Secret_Store", Row(13, {{2, "0"}, {10, "1"}, {12, "3"}}) + Row(13, {{12, "0"}}));
  }
  std::vector<int> rewards;
  for (const auto& reward : sheets.GetRewardGroup(1)) rewards.push_back(reward._RewardID);
  // Weight 2 lists reward 7 twice, weight -1 leaves out 9, and 8 belongs to group 2.
  EXPECT_THAT(rewards, ElementsAre(7, 7, 10));
  EXPECT_EQ(sheets.GetSecret_StoreCandidateCnt(0), 3);
}

TEST_F(SheetsTest, AnAwakeningChanceKeepsItsCellUntilASheetNamesItAgain) {
  Load("Awaken_Porbability", "0,1,2,300\n1,1,3,200\n");
  Load("Awaken_Porbability", "0,1,2,450\n");
  // Cells are in tenths of a per cent: 450 gives 45. The second sheet lacks the pair 1, 3, which
  // keeps its 20.
  EXPECT_EQ(sheets.GetAwaken_Porbability(1, 2), 45);
  EXPECT_EQ(sheets.GetAwaken_Porbability(1, 3), 20);
  EXPECT_EQ(sheets.GetAwaken_Porbability(0, 0), 0) << "a cell that no sheet named";
}

TEST_F(SheetsTest, DescriptionsShowRatesInPerCent) {
  Texts("1,{0} then {1}\n2,{0} {1} {2}\n");
  Load("Player_Skill", "0,0,1,3,0,0,9,2,25,5,0\n1,0,1,3,0,0,9,10,25,5,0\n2,0,2,3,0,0,9,10,25,5,0\n");
  // Shows this level and the next: 25 and 25 + 5 are tenths for the type in row 0, hence 2.5 and
  // 3.
  EXPECT_EQ(sheets.GetPlayerSkillDescription(0, 0, 9), "2.5 then 3");
  // Level -1 is a skill not yet learnt, so it shows 0 now and 25 next. This row's type is not
  // divided by ten.
  EXPECT_EQ(sheets.GetPlayerSkillDescription(1, -1, 9), "0 then 25");
  // Level 9 gives 25 + 9 x 5 = 70, and the next value stays there instead of rising to 75.
  EXPECT_EQ(sheets.GetPlayerSkillDescription(1, 9, 9), "70 then 70");
  // Two values cannot fill three places, so the text is left as it is.
  EXPECT_EQ(sheets.GetPlayerSkillDescription(2, 0, 9), "{0} {1} {2}");

  Load("Artifact", Row(22, {{13, "2"}, {14, "150"}, {15, "5"}, {16, "10"}, {17, "200"}, {18, "-3"}, {19, "-1"}}));
  // At level 2 the first ability is 150 + 2 x 5 = 160 tenths, so 16, with a step of 0.5.
  EXPECT_EQ(sheets.GetArtifactDescription(0, 2, 0), "16 0.5 200");
  EXPECT_EQ(sheets.GetArtifactAbilityValue(0, 1, 1), 209.99998f);
  EXPECT_EQ(sheets.GetArtifactAbilityTotalValue(0, 3, 1, 0), 200);

  Load("item", Row(6));
  Load("Gacha", "0,4,0,0,1\n1,4,3,0,7\n");
  Texts("1,Shard\n");
  // The weights in group 4 are 1 and 7, so the first entry has 1 / 8 = 12.5%.
  EXPECT_EQ(sheets.GetGachaInfo(4, 0, sheets.GetGachaPercentAll(4)), "Shard,12.5%");
  EXPECT_EQ(sheets.GetGachaInfo(4, 1, 8), "");
}

TEST_F(SheetsTest, TheStoreOffersItsOwnClassAndResolvesRepeatedProducts) {
  const auto offer = [](const char* tab, const char* vip, const char* package) {
    return Row(16, {{3, tab}, {4, vip}, {9, package}, {10, "p"}});
  };
  sheets.SetStoreClass(1);
  Load("Store_Normal", offer("3", "1", "30") + offer("1", "0", "10") + offer("4", "2", "40"));
  // The only row of tab 4 is for class 2, while the store was set to class 1.
  EXPECT_EQ(sheets.GetStore_NormalTabCnt(4), 0);
  EXPECT_EQ(sheets.GetStore_NormalPackageID("p"), 30);

  Load("Store_Daily", Row(13, {{3, "0"}, {8, "50"}, {9, "d"}}) + Row(13, {{3, "0"}, {8, "60"}, {9, "d"}}));
  // Two daily rows sell product "d"; the first one decides.
  EXPECT_EQ(sheets.GetStore_DailyPackageID("d"), 50);
  EXPECT_FALSE(sheets.CheckStore_Daily("p"));
}

TEST_F(SheetsTest, ARowOutsideItsGroupsIsMalformed) {
  // In each row one cell lies outside its range. Group 4 of Gacha is accepted in another test, for
  // example, and 5 is refused here.
  const std::pair<const char*, std::string> cases[] = {
      {"Player_SkillOrder", "0,2,0\n"}, {"Attendance", "0,12,0,0,0\n"},      {"Achievement_Order", "0,-1,0\n"},
      {"Upgrade_Result", "0,5,0,1\n"},  {"Awaken_Porbability", "0,0,6,0\n"}, {"Gacha", "0,5,0,0,1\n"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Load(bad.first, bad.second); }, ThrowsMessage<SheetError>(HasSubstr(bad.first)));
  }
}

TEST_F(SheetsTest, AMalformedGoodsOrStoreRowKeepsTheRowsBeforeIt) {
  struct Case {
    const char* sheet;
    std::string row;
    std::function<int()> count;
  };
  const Case cases[] = {
      {"item", Row(6), [&] { return sheets.GetItemCnt(); }},
      {"RewardGroup", Row(6, {{5, "1"}}), [&] { return static_cast<int>(sheets.GetRewardGroup(1).size()); }},
      {"Store_Normal", Row(16, {{4, "0"}}), [&] { return sheets.GetStore_NormalTabCnt(3); }},
      {"Store_Daily", Row(13, {{3, "0"}}), [&] { return sheets.GetStore_DailyCnt(); }},
      {"Package", Row(25), [&] { return sheets.GetPackageRowCnt(); }},
      {"ResetItem", Row(3), [&] { return sheets.GetResetItemCnt(); }},
      {"ChargedItem", Row(3), [&] { return sheets.GetChargedItemCnt(); }},
  };
  for (const Case& sheet : cases) {
    Load(sheet.sheet, sheet.row + sheet.row + sheet.row);
    EXPECT_THROW(Load(sheet.sheet, sheet.row + "0,x\n" + sheet.row), SheetError) << sheet.sheet;
    // Three would mean that the old table stayed, two that reading went on past the bad row, and
    // none that the good row was dropped too.
    EXPECT_EQ(sheet.count(), 1) << sheet.sheet << ": neither the old rows nor none";
  }
}

}  // namespace
}  // namespace tenfold
