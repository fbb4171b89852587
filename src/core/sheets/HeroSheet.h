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

  void LoadHero(std::string_view _CSV);

  int GetHeroCnt() const { return _HeroTable.Count(); }
  int GetCanHaveHeroCnt() const;
  int GetCanNotHaveHeroCnt() const { return GetHeroCnt() - GetCanHaveHeroCnt(); }
  /// The hero that a piece item summons, or -1.
  int GetAwakenItemToHeroIDX(int _Num) const;

  std::string GetHeroName(int _Num) const;
  std::string GetHeroDescription(int _Num) const;
  int GetRace(int _Num) const { return Row(_Num)._Race; }
  int GetType(int _Num) const { return Row(_Num)._Type; }
  int GetGrade(int _Num) const { return Row(_Num)._Grade; }
  int GetAwaken(int _Num) const { return Row(_Num)._Awaken; }
  int GetHeroMaxAwaken(int _Num) const { return Row(_Num)._MaxAwaken; }
  int GetHeroMaxGrade(int _Num) const { return Row(_Num)._MaxGrade; }

  double GetHP(int _Num) const { return Row(_Num)._HP; }
  double GetAddHP(int _Num) const { return Row(_Num)._AddHP; }
  double GetTotalHP(int _Num, int _Lv) const { return GetHP(_Num) + GetAddHP(_Num) * _Lv; }
  double GetATK(int _Num) const { return Row(_Num)._Attack; }
  double GetAddATK(int _Num) const { return Row(_Num)._AddAttack; }
  double GetTotalATK(int _Num, int _Lv) const { return GetATK(_Num) + GetAddATK(_Num) * _Lv; }
  double GetDEF(int _Num) const { return Row(_Num)._Defense; }
  double GetAddDEF(int _Num) const { return Row(_Num)._AddDefense; }
  double GetTotalDEF(int _Num, int _Lv) const { return GetDEF(_Num) + GetAddDEF(_Num) * _Lv; }
  float GetRange(int _Num) const { return Row(_Num)._Range; }
  int GetCritical(int _Num) const { return Row(_Num)._Critical; }
  int GetCriticalATK(int _Num) const { return Row(_Num)._CriticalAtk; }
  int GetPenetration(int _Num) const { return Row(_Num)._Penetration; }
  int GetHitRate(int _Num) const { return Row(_Num)._HitRate; }
  int GetAvoid(int _Num) const { return Row(_Num)._Avoid; }

  int GetHeroSkillCount(int _Num) const { return _Num < 0 ? 0 : kSkillSlots; }
  int GetSkillID(int _Num, int _Skill) const { return _Skill < 0 ? -1 : Row(_Num)._SkillID.at(_Skill); }
  /// These two count only the slots that hold a skill.
  int GetValidSkillCount(int _HeroIDX) const;
  int GetValidSkillID(int _HeroIDX, int _SkillNum) const;
  /// The first slot that holds the skill, or -1.
  int IndexOfHeroSkill(int _HeroNum, int _SkillNum) const;

  int GetCost(int _Num) const { return Row(_Num)._LvUpCost; }
  int GetCostPer(int _Num) const { return Row(_Num)._CostPer; }
  int GetRewardExp(int _Num) const { return Row(_Num)._RewardExp; }
  int GetAwakenItem(int _Num) const { return Row(_Num)._AwakenItemID; }
  int GetUpgradeItem(int _Num) const { return Row(_Num)._UpgradeItemID; }

  int GetNormalHitEffect(int _Num) const { return Row(_Num)._HitEffect; }
  float GetNormalHitDelay(int _Num) const { return Row(_Num)._HitDelay; }
  int GetNormalHitSound(int _Num) const { return Row(_Num)._HitSound; }
  int GetHeroHit(int _Num) const { return _HeroTable[_Num]._Hit; }
  int GetHeroIntroVoice(int _Num) const { return _HeroTable[_Num]._User_intro_voice; }
  int GetHeroFightVoice(int _Num) const { return _HeroTable[_Num]._User_fight_voice; }
  int GetHeroCheerupVoice(int _Num) const { return _HeroTable[_Num]._User_Cheerup_voice; }
  int GetHeroSkillVoice(int _Num) const { return _HeroTable[_Num]._User_Skill_voice; }

 private:
  // The getters that answer "no hero" read through this; the others index the table, where no id is an error.
  const Hero& Row(int _Num) const { return _HeroTable.OrBlank(_Num); }

  Table<Hero> _HeroTable;
};

}  // namespace tenfold
