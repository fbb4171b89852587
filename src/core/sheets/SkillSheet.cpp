/*
 * Fills the skill table from sheet text and turns the text ids of its rows into names and
 * descriptions.
 */
#include "core/sheets/SkillSheet.h"

#include "core/sheets/ReadTable.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"

namespace tenfold {

void SkillSheet::LoadSkill(std::string_view _CSV) {
  _SkillTable = ReadTable<Skill>("Skill", _CSV, [](const SheetRow& row, Skill& r) {
    int column = row.ReadFrom(0, r._IDX, r._Name, r._Description, r._Type, r._CoolDown, r._Target, r._DurationTime);
    // Each read starts at the column where the previous one stopped, so the calls have to stay in
    // the order of the sheet's columns.
    column = ReadSlots(row, column, r._EffectType, r._EffectValue);
    row.ReadFrom(column, r._CastEffect, r._ShotEffect, r._TargetEffect, r._DurationEffect, r._HitDelay, r._CastSound,
                 r._ShotSound, r._HitSound, r._DurationSound, r._EffectPlayTime);
  });
}

std::string SkillSheet::GetSkillName(int _Num) const {
  return _Num < 0 ? Format("UnknownSkill{0}", _Num) : TextOf(Row(_Num)._Name);
}

// Without a skill this gives the same placeholder as the name, "UnknownSkill-1" for -1.
std::string SkillSheet::GetSkillDescription(int _Num) const {
  return _Num < 0 ? GetSkillName(_Num) : TextOf(Row(_Num)._Description);
}

}  // namespace tenfold
