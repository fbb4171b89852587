#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"

namespace tenfold {

/// "Hero": every character that fights, enemies and bosses included. A row's position is the character's id.
class HeroSheet {
 public:
  static constexpr int kSkillSlots = 6;

  /// The defaults are what the getters answer for "no hero" (a negative id).
  struct Hero {
    int _IDX = -1, _Name = -1, _Description = -1;
    int _Race = -1, _Type = -1;     // RaceType and ClassType
    int _Awaken = -1, _Grade = -1;  // of a newly acquired hero, or of an enemy
    int _MaxAwaken = 0, _MaxGrade = 0;
    int _Attack = 0, _AddAttack = 0, _Defense = 0, _AddDefense = 0, _HP = 0, _AddHP = 0;  // at level 0, and per level
    float _Range = 0;
    int _Critical = 0, _CriticalAtk = 0, _Penetration = 0, _HitRate = 0, _Avoid = 0;  // per mille
    std::array<int, kSkillSlots> _SkillID{-1, -1, -1, -1, -1, -1};
    int _LvUpCost = 0, _CostPer = 0, _RewardExp = 0;
    int _AwakenItemID = -1;  // the hero's piece item; a character without one can never be owned
    int _UpgradeItemID = -1;
    int _HitEffect = -1, _HitSound = -1;
    int _Hit = -1;        // the projectile of a normal attack
    float _HitDelay = 0;  // a fraction of the attack clip
    int _User_intro_voice = -1, _User_fight_voice = -1, _User_Cheerup_voice = -1, _User_Skill_voice = -1;
  };

  void LoadHero(std::string_view csv);

  int GetHeroCnt() const { return _HeroTable.Count(); }
  int GetCanHaveHeroCnt() const;
  int GetCanNotHaveHeroCnt() const { return GetHeroCnt() - GetCanHaveHeroCnt(); }
  /// The hero that a piece item summons, or -1.
  int GetAwakenItemToHeroIDX(int item) const;

  std::string GetHeroName(int hero) const;
  std::string GetHeroDescription(int hero) const;
  int GetRace(int hero) const { return Row(hero)._Race; }
  int GetType(int hero) const { return Row(hero)._Type; }
  int GetGrade(int hero) const { return Row(hero)._Grade; }
  int GetAwaken(int hero) const { return Row(hero)._Awaken; }
  int GetHeroMaxAwaken(int hero) const { return Row(hero)._MaxAwaken; }
  int GetHeroMaxGrade(int hero) const { return Row(hero)._MaxGrade; }

  double GetHP(int hero) const { return Row(hero)._HP; }
  double GetAddHP(int hero) const { return Row(hero)._AddHP; }
  double GetTotalHP(int hero, int level) const { return GetHP(hero) + GetAddHP(hero) * level; }
  double GetATK(int hero) const { return Row(hero)._Attack; }
  double GetAddATK(int hero) const { return Row(hero)._AddAttack; }
  double GetTotalATK(int hero, int level) const { return GetATK(hero) + GetAddATK(hero) * level; }
  double GetDEF(int hero) const { return Row(hero)._Defense; }
  double GetAddDEF(int hero) const { return Row(hero)._AddDefense; }
  double GetTotalDEF(int hero, int level) const { return GetDEF(hero) + GetAddDEF(hero) * level; }
  float GetRange(int hero) const { return Row(hero)._Range; }
  int GetCritical(int hero) const { return Row(hero)._Critical; }
  int GetCriticalATK(int hero) const { return Row(hero)._CriticalAtk; }
  int GetPenetration(int hero) const { return Row(hero)._Penetration; }
  int GetHitRate(int hero) const { return Row(hero)._HitRate; }
  int GetAvoid(int hero) const { return Row(hero)._Avoid; }

  int GetHeroSkillCount(int hero) const { return hero < 0 ? 0 : kSkillSlots; }
  int GetSkillID(int hero, int slot) const { return slot < 0 ? -1 : Row(hero)._SkillID.at(slot); }
  /// These two count only the slots that hold a skill.
  int GetValidSkillCount(int hero) const;
  int GetValidSkillID(int hero, int nth) const;
  /// The first slot that holds the skill, or -1.
  int IndexOfHeroSkill(int hero, int skill) const;

  int GetCost(int hero) const { return Row(hero)._LvUpCost; }
  int GetCostPer(int hero) const { return Row(hero)._CostPer; }
  int GetRewardExp(int hero) const { return Row(hero)._RewardExp; }
  int GetAwakenItem(int hero) const { return Row(hero)._AwakenItemID; }
  int GetUpgradeItem(int hero) const { return Row(hero)._UpgradeItemID; }

  int GetNormalHitEffect(int hero) const { return Row(hero)._HitEffect; }
  float GetNormalHitDelay(int hero) const { return Row(hero)._HitDelay; }
  int GetNormalHitSound(int hero) const { return Row(hero)._HitSound; }
  int GetHeroHit(int hero) const { return Row(hero)._Hit; }
  int GetHeroIntroVoice(int hero) const { return Row(hero)._User_intro_voice; }
  int GetHeroFightVoice(int hero) const { return Row(hero)._User_fight_voice; }
  int GetHeroCheerupVoice(int hero) const { return Row(hero)._User_Cheerup_voice; }
  int GetHeroSkillVoice(int hero) const { return Row(hero)._User_Skill_voice; }

 private:
  const Hero& Row(int hero) const { return _HeroTable.OrBlank(hero); }

  Table<Hero> _HeroTable;
};

}  // namespace tenfold
