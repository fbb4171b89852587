/*
 * Checks the list of arena opponents, which is written by player number but read by position. The
 * fixture begins a settled game and empties the list, and the tests then fill it by hand and
 * compare what comes back, either with fixed values or with the sheets. Positions outside the
 * three places and slots that were not filled must answer with -1 or 0.
 */
#include <gmock/gmock.h>

#include "core/sheets/CSVMgr.h"
#include "modes/arena/OpponentMgr.h"
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

using testing::ElementsAre;

class OpponentRosterTest : public Playtest {
 protected:
  OpponentRosterTest() {
    Begin(accounts::Settled);
    // Makes the tests start from an empty list, whatever the game put there as it began.
    Roster().Clear();
  }

  static OpponentMgr& Roster() { return *OpponentMgr::Instance(); }
  static const CSVMgr& Sheets() { return *CSVMgr::Instance(); }

  // Reads one position too far at both ends, so with three places the result has five numbers, and
  // the outer two must be -1.
  std::vector<int> Players() const {
    std::vector<int> players;
    for (int position = -1; position <= OpponentMgr::kPlaces; ++position)
      players.push_back(Roster().GetPlayerIDX(position));
    return players;
  }
};

TEST_F(OpponentRosterTest, EntriesAreWrittenByPlayerAndReadByPosition) {
  Roster().Add(7, "Ada", 3);
  Roster().Add(9, "Bo", 1);
  Roster().AddEquip(7, 2, 3, 1);
  Roster().Add(7, "Ada the Bold", 4);  // a second word on somebody listed keeps what was said before
  Roster().AddEquip(7, 1, 0, 0);
  Roster().SetHero(7, 0, 1, 2, 1);
  // Player 8 is not listed, and writing to such a player must not create an entry, as the count of
  // 2 below confirms.
  Roster().SetPlayerScore(8, 500);  // nobody
  Roster().AddEquip(8, 1, 0, 0);

  EXPECT_THAT(Players(), ElementsAre(-1, 7, 9, -1, -1));
  EXPECT_EQ(Roster().GetCount(), 2);
  EXPECT_EQ(Roster().GetPlayerName(0), "Ada the Bold");
  EXPECT_EQ(Roster().GetPlayerLv(0), 4);
  EXPECT_THAT((std::vector{Roster().GetEquipCount(0), Roster().GetEquipCount(1)}), ElementsAre(2, 0));
  EXPECT_THAT((std::vector{Roster().GetEquipType(0, 0), Roster().GetEquipEnchant(0, 0), Roster().GetEquipAwaken(0, 0)}),
              ElementsAre(2, 3, 1));

  Roster().ResetEquipt(7);
  EXPECT_EQ(Roster().GetEquipCount(0), 0);
  Roster().Add(11, "Cy", 0);
  // Removal closes the gap: 9 and 11 move up one place. RemoveAt then takes a position, not a
  // player, so 0 removes 9.
  Roster().Remove(7);
  EXPECT_THAT(Players(), ElementsAre(-1, 9, 11, -1, -1));
  Roster().RemoveAt(0);
  EXPECT_THAT(Players(), ElementsAre(-1, 11, -1, -1, -1));

  Roster()._Selected = 0;
  Roster().Clear();
  EXPECT_EQ(Roster()._Selected, -1);
  // The list is already empty this time, and Clear must still reset the selection.
  Roster()._Selected = 2;
  Roster().Clear();
  EXPECT_EQ(Roster()._Selected, -1);
  EXPECT_THAT(Players(), ElementsAre(-1, -1, -1, -1, -1));
}

TEST_F(OpponentRosterTest, HeroesAndArtifactsAreReadFromTheSheets) {
  constexpr int kHero = 1;
  constexpr int kAwaken = 1;
  constexpr int kArtifact = 2;
  constexpr int kEnchant = 3;
  Roster().Add(7, "Ada", 3);
  Roster().SetHero(7, 0, kHero, 2, kAwaken);
  Roster().AddEquip(7, kArtifact, kEnchant, kAwaken);

  // Skills count from awakening 0, so a hero awakened once has two: 0 and 1.
  EXPECT_EQ(Roster().GetHeroSkillCount(0, 0), kAwaken + 1);
  for (int skill = 0; skill <= kAwaken; ++skill) {
    EXPECT_EQ(Roster().GetHeroSkillIDX(0, 0, skill), Sheets().GetSkillID(kHero, skill));
  }
  // The second hero slot of a listed player was left unset, so its values are -1 and its skill
  // count 0.
  EXPECT_THAT((std::vector{Roster().GetHeroIDX(0, 1), Roster().GetHeroGrade(0, 1), Roster().GetHeroAwaken(0, 1),
                           Roster().GetHeroSkillCount(0, 1), Roster().GetHeroSkillIDX(0, 1, 0)}),
              ElementsAre(-1, -1, -1, 0, -1));

  EXPECT_EQ(Roster().GetArtifactTargetType(0, 0), Sheets().GetTargetType(kArtifact));
  EXPECT_EQ(Roster().GetArtifactTargetValue(0, 0), Sheets().GetTargetValue(kArtifact));
  // The ability's value and its increase depend on the awakening alone, while the total also takes
  // in the enchantment.
  for (int ability = 0; ability < CSVMgr::kAbilitySlots; ++ability) {
    EXPECT_EQ(Roster().GetArtifactAbilityType(0, 0, ability), Sheets().GetArtifactAbilityType(kArtifact, ability));
    EXPECT_EQ(Roster().GetArtifactAbilityValue(0, 0, ability),
              Sheets().GetArtifactAbilityValue(kArtifact, ability, kAwaken));
    EXPECT_EQ(Roster().GetArtifactAbilityAddValue(0, 0, ability),
              Sheets().GetArtifactAbilityAddValue(kArtifact, ability, kAwaken));
    EXPECT_EQ(Roster().GetArtifactAbilityTotalValue(0, 0, ability),
              Sheets().GetArtifactAbilityTotalValue(kArtifact, kEnchant, ability, kAwaken));
  }
}

TEST_F(OpponentRosterTest, OnlyTheThreePlacesAreWorthPoints) {
  std::vector<int> points;
  for (int position = -1; position <= OpponentMgr::kPlaces; ++position)
    points.push_back(OpponentMgr::GetWinPoint(position));
  // The first and last numbers belong to positions -1 and 3, outside the three places.
  EXPECT_THAT(points, ElementsAre(0, 11, 13, 17, 0));
}

}  // namespace
}  // namespace tenfold
