#pragma once

namespace tenfold {

namespace ability_type {
/// Everything a skill, artifact or party effect can raise; the index of every buff table. Rates are per mille.
enum AbilityType : int {
  Unknown = -1,
  DamageRate = 0,
  HealRate = 1,
  AddAttackRate = 2,
  AddDefenseRate = 3,
  AddHpRate = 4,
  AddCriticalRate = 5,
  AddCriticalAttackRate = 6,
  AddHitRate = 7,
  AddAvoidRate = 8,
  AddPenerationRate = 9,
  AddAttackValue = 10,
  AddDefenseValue = 11,
  AddHpValue = 12,
  AddResStoneRate = 13,
  ReduceFairyLvUpCostRate = 14,
  ReduceFairyTimeRate = 15,
  AddGetCombatGoldRate = 16,
  ReduceHeroLvUpCostRate = 17,
  ReduceSkillDelayRate = 18,
  AddGetFairyGoldRate = 19,
  ReduceColosseumWaitTimeRate = 20,
  Provocation = 21,
  RebirthFairyLV = 22,
  RebirthStage = 23,
  JumpingBoss = 24,
  Count = 25,
};
}  // namespace ability_type
using ability_type::AbilityType;

namespace get_buff_ability_flag {
/// The sources of a buff, as bits.
enum GetBuffAbilityFlag : int {
  PassiveSkill = 1,
  ActiveSkill = 2,
  PartyEffect = 4,
  PlayerSkill = 8,
  All = 15,
};
}  // namespace get_buff_ability_flag
using get_buff_ability_flag::GetBuffAbilityFlag;

namespace skill_target_type {
/// Whom a skill effect reaches.
enum SkillTargetType : int {
  None = -1,
  Myself = 0,
  Team = 1,
  TeamAll = 2,
  Enemy = 3,
  EnemyAll = 4,
};
}  // namespace skill_target_type
using skill_target_type::SkillTargetType;

namespace artifact_target_type {
/// Whom an artifact's abilities serve.
enum ArtifactTargetType : int {
  Race = 0,
  Type = 1,      // a class
  TableNum = 2,  // one hero
  All = 4,
};
}  // namespace artifact_target_type
using artifact_target_type::ArtifactTargetType;

namespace rebirth_skill_type {
/// The tabs of the rebirth-skill shop.
enum RebirthSkillType : int {
  Normal = 0,   // paid with rebirth stones
  Premium = 1,  // paid with diamonds
};
}  // namespace rebirth_skill_type
using rebirth_skill_type::RebirthSkillType;

namespace temple_type {
/// The four gods.
enum TempleType : int {
  None = -1,
  Piers = 0,
  Yuria = 1,
  Seize = 2,
  Rea = 3,
};
}  // namespace temple_type
using temple_type::TempleType;

}  // namespace tenfold
