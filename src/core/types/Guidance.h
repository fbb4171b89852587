#pragma once

namespace tenfold {

namespace help_info_type {
/// The help topics, in the order of their tabs.
enum HelpInfoType : int {
  Grade = 0,
  Awaken = 1,
  Dungeon = 2,
  Raid = 3,
  ColosseumRule = 4,
  ColosseumReward = 5,
  BossDungeon = 6,
  ArtifactReinforce = 7,
  ArtifactAwaken = 8,
  ArtifactCompose = 9,
};
}  // namespace help_info_type
using help_info_type::HelpInfoType;

namespace tutorial_tracking_type {
/// The tutorial milestones that are reported to analytics.
enum TutorialTrackingType : int {
  Attendance = 0,
  Fairy_LevelUp = 1,
  Party_Add = 2,
  Hero_LevelUp = 3,
  BossStage_Enter = 4,
  BossStage_Clear = 5,
  Hero_Gacha = 6,
  Party_Change = 7,
  Unit_LevelUp_Change = 8,
  Temple = 9,
  Rebirth_Start = 10,
  Rebirth_End = 11,
  Resurrection_LevelUp = 12,
  Achieve = 13,
  Hero_Gacha11 = 14,
};
}  // namespace tutorial_tracking_type
using tutorial_tracking_type::TutorialTrackingType;

}  // namespace tenfold
