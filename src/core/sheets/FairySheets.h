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

  void LoadFairy(std::string_view _CSV);
  void LoadFairyAlbum(std::string_view _CSV);

  int GetFairyMaxLv() const { return _FairyTable.Count() - 1; }
  int GetFairyTime(int _IDX) const { return Level(_IDX)._Time; }
  double GetFairyReward(int _IDX) const { return Level(_IDX)._Reward; }
  double GetFairyLvUpCost(int _IDX) const { return Level(_IDX)._LvUpCost; }

  int GetFairyAlbumCount() const { return _FairyAlbumTable.Count(); }
  std::string GetFairyName(int _IDX) const { return TextOf(_FairyAlbumTable[_IDX]._Name); }
  std::string GetFairyDescription(int _IDX) const { return TextOf(_FairyAlbumTable[_IDX]._Description); }
  int GetFairyRequirementType(int _IDX) const { return _FairyAlbumTable[_IDX]._RequirementType; }
  int GetFairyRequirementValue(int _IDX) const { return _FairyAlbumTable[_IDX]._RequirementValue; }
  AbilityType GetFairySkillAbilityType(int _IDX) const { return _FairyAlbumTable[_IDX]._SkillAbillityType; }
  int GetFairySkillAbilityValue(int _IDX) const { return _FairyAlbumTable[_IDX]._SkillAbillityValue; }
  std::string GetFairySkillDescription(int _IDX) const { return TextOf(_FairyAlbumTable[_IDX]._SkillDescription); }

 private:
  /// A level beyond either end of the sheet reads as zeros.
  const Fairy& Level(int level) const { return _FairyTable.OrBlank(_FairyTable.Has(level) ? level : -1); }

  Table<Fairy> _FairyTable;
  Table<FairyAlbum> _FairyAlbumTable;
};

}  // namespace tenfold
