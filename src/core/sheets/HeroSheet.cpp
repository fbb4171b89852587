/*
 * Loads the characters and answers the lookups that take more than reading one field: counts,
 * searches by piece item or skill, and names for ids that may be negative. Skill slots may be
 * empty, marked by a negative id, so a slot number and the number of a valid skill are different
 * things.
 */
#include "core/sheets/HeroSheet.h"

#include <algorithm>

#include "core/sheets/ReadTable.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"

namespace tenfold {
namespace {

// The sheet names three classes of range; any other value is a distance already.
float RangeOfClass(float range) {
  // Comparing floats with == works here because 0.5, 1.0 and 1.5 have exact binary forms.
  if (range == 0.5f) return 0.7f;
  if (range == 1.0f) return 1.4f;
  if (range == 1.5f) return 2.0f;
  return range;
}

}  // namespace

void HeroSheet::LoadHero(std::string_view _CSV) {
  _HeroTable = ReadTable<Hero>("Hero", _CSV, [](const SheetRow& row, Hero& r) {
    // The arguments follow the sheet's columns, not the order of the struct's fields; moving one
    // shifts the values of those after it.
    row.Read(r._IDX, r._Name, r._Race, r._Type, r._Awaken, r._Grade, r._Attack, r._AddAttack, r._Defense, r._AddDefense,
             r._HP, r._AddHP, r._Range, r._Critical, r._CriticalAtk, r._Penetration, r._HitRate, r._Avoid, r._SkillID,
             r._LvUpCost, r._CostPer, r._RewardExp, r._AwakenItemID, r._UpgradeItemID, r._HitEffect, r._HitDelay,
             r._MaxAwaken, r._MaxGrade, r._HitSound, r._Description, r._Hit, r._User_intro_voice, r._User_fight_voice,
             r._User_Cheerup_voice, r._User_Skill_voice);
    r._Range = RangeOfClass(r._Range);
  });
}

int HeroSheet::GetCanHaveHeroCnt() const {
  return _HeroTable.Count([](const Hero& hero) { return hero._AwakenItemID >= 0; });
}

int HeroSheet::GetAwakenItemToHeroIDX(int _Num) const {
  return _HeroTable.Find([_Num](const Hero& hero) { return hero._AwakenItemID == _Num; });
}

std::string HeroSheet::GetHeroName(int _Num) const {
  // A negative id yields a visible marker, such as UnknownHeroName:-1, and no text is looked up.
  return _Num < 0 ? Format("UnknownHeroName:{0}", _Num) : TextOf(Row(_Num)._Name);
}

std::string HeroSheet::GetHeroDescription(int _Num) const {
  return _Num < 0 ? Format("UnknownHeroDescription:{0}", _Num) : TextOf(Row(_Num)._Description);
}

int HeroSheet::GetValidSkillCount(int _HeroIDX) const {
  return static_cast<int>(std::ranges::count_if(_HeroTable[_HeroIDX]._SkillID, [](int skill) { return skill >= 0; }));
}

int HeroSheet::GetValidSkillID(int _HeroIDX, int _SkillNum) const {
  for (const int skill : _HeroTable[_HeroIDX]._SkillID) {
    // An empty slot fails the first test and leaves the counter alone. With skills 40, -1, 52 and
    // _SkillNum 1, 40 lowers it to 0, -1 is passed over and 52 is returned.
    if (skill >= 0 && _SkillNum-- == 0) return skill;
  }
  return -1;
}

int HeroSheet::IndexOfHeroSkill(int _HeroNum, int _SkillNum) const {
  // A negative hero has 0 slots, so the loop is skipped and the answer is -1. Searching for skill
  // -1 finds the first slot that holds -1.
  for (int slot = 0; slot < GetHeroSkillCount(_HeroNum); ++slot) {
    if (GetSkillID(_HeroNum, slot) == _SkillNum) return slot;
  }
  return -1;
}

}  // namespace tenfold
