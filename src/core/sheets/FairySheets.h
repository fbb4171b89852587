#pragma once

#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Abilities.h"

namespace tenfold {

/// "Fairy" and "FairyAlbum": what the fairy earns at each level, and the fairies to be collected.
class FairySheets {
 public:
  struct Fairy {
    int _IDX = -1;
    int _Time = 0;       // seconds of one work cycle
    double _Reward = 0;  // gold per cycle
    double _LvUpCost = 0;
  };
  struct FairyAlbum {
    int _IDX, _Name, _Description;
    int _RequirementType;  // 0 rebirths, 1 stage, 2 arena wins
    int _RequirementValue;
    AbilityType _SkillAbillityType;
    int _SkillAbillityValue, _SkillDescription;
  };

  void LoadFairy(std::string_view csv);
  void LoadFairyAlbum(std::string_view csv);

  int GetFairyMaxLv() const { return _FairyTable.Count() - 1; }
  int GetFairyTime(int level) const { return Level(level)._Time; }
  double GetFairyReward(int level) const { return Level(level)._Reward; }
  double GetFairyLvUpCost(int level) const { return Level(level)._LvUpCost; }

  int GetFairyAlbumCount() const { return _FairyAlbumTable.Count(); }
  std::string GetFairyName(int entry) const { return TextOf(_FairyAlbumTable[entry]._Name); }
  std::string GetFairyDescription(int entry) const { return TextOf(_FairyAlbumTable[entry]._Description); }
  int GetFairyRequirementType(int entry) const { return _FairyAlbumTable[entry]._RequirementType; }
  int GetFairyRequirementValue(int entry) const { return _FairyAlbumTable[entry]._RequirementValue; }
  AbilityType GetFairySkillAbilityType(int entry) const { return _FairyAlbumTable[entry]._SkillAbillityType; }
  int GetFairySkillAbilityValue(int entry) const { return _FairyAlbumTable[entry]._SkillAbillityValue; }
  std::string GetFairySkillDescription(int entry) const { return TextOf(_FairyAlbumTable[entry]._SkillDescription); }

 private:
  /// A level beyond either end of the sheet reads as zeros.
  const Fairy& Level(int level) const { return _FairyTable.OrBlank(_FairyTable.Has(level) ? level : -1); }

  Table<Fairy> _FairyTable;
  Table<FairyAlbum> _FairyAlbumTable;
};

}  // namespace tenfold
