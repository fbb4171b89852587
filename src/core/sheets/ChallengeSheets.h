#pragma once

#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

/// "Dungeon", "Raid" and "Tower": the difficulties and floors of the challenge modes.
class ChallengeSheets {
 public:
  /// Bit n is weekday n.
  enum DungeonEntranceFlag : int {
    Nothing = 0,
    Sun = 1,
    Mon = 2,
    Tue = 4,
    Wed = 8,
    Thu = 16,
    Fri = 32,
    Sat = 64,
    All = 127
  };

  /// The defaults are what the getters answer for "no dungeon" (a negative row).
  struct Dungeon {
    int _IDX = -1, _Name = -1, _Description = -1;
    int _ContentType = -1, _Difficulty = -1;
    DungeonEntranceFlag _EntranceFlag = Nothing;  // the days on which it opens without an extra entrance
    int _RewardIDX = -1, _RewardCount = 0;
    int _EpIDX = -1;  // the backdrop
    int _AddedEnemyLv = 0;
    int _RI_IDX = -1;  // the "ResetItem" row that counts the clears
  };
  struct Raid {
    int _IDX, _Name, _Description, _DifficultyName;
    int _RaidType, _Difficulty;
    int _EntranceLevel;  // the enemies' level
    int _RewardGroup;
    float _HpMutiply;  // a bonus, per mille
    int _Grade;
    int _RI_IDX;  // the "ResetItem" row that counts the clears
  };
  struct TowerTable {
    int _IDX, _Grade;
    int _RewardType, _RewardID, _RewardCount;  // for leaving at this floor
  };

  void LoadDungeon(std::string_view csv);
  void LoadRaid(std::string_view csv);
  void LoadTower(std::string_view csv);

  int GetDungeonCount() const { return _DungeonTable.Count(); }
  int GetDungeonContentCount() const { return _DungeonContentCount; }
  int GetDungeonDifficultyCount(int content) const;
  std::string GetDungeonDifficultyName(int difficulty) const;
  /// The row of a dungeon's difficulty, or -1.
  int GetDungeonIDX(int content, int difficulty) const;

  std::string GetDungeonName(int row) const { return TextOf(_DungeonTable.OrBlank(row)._Name); }
  std::string GetDungeonDescription(int row) const { return TextOf(_DungeonTable.OrBlank(row)._Description); }
  int GetDungeonContentType(int row) const { return _DungeonTable.OrBlank(row)._ContentType; }
  int GetDungeonDifficulty(int row) const { return _DungeonTable.OrBlank(row)._Difficulty; }
  DungeonEntranceFlag GetDungeonEntranceFlag(int row) const { return _DungeonTable.OrBlank(row)._EntranceFlag; }
  bool GetDungeonEnableEntrance(int row, int weekday) const {
    return GetDungeonEntranceFlag(row) >> (weekday & 31) & 1;
  }
  int GetDungeonRewardIDX(int row) const { return _DungeonTable.OrBlank(row)._RewardIDX; }
  int GetDungeonRewardCount(int row) const { return _DungeonTable.OrBlank(row)._RewardCount; }
  int GetDungeonEpIDX(int row) const { return _DungeonTable.OrBlank(row)._EpIDX; }
  int GetDungeonAddedEnemyLv(int row) const { return _DungeonTable[row]._AddedEnemyLv; }
  int GetDungeonResetItemIDX(int row) const { return _DungeonTable[row]._RI_IDX; }

  std::string GetDungeonName(int content, int difficulty) const {
    return GetDungeonName(GetDungeonIDX(content, difficulty));
  }
  std::string GetDungeonDescription(int content, int difficulty) const {
    return GetDungeonDescription(GetDungeonIDX(content, difficulty));
  }
  DungeonEntranceFlag GetDungeonEntranceFlag(int content, int difficulty) const {
    return GetDungeonEntranceFlag(GetDungeonIDX(content, difficulty));
  }
  bool GetDungeonEnableEntrance(int content, int difficulty, int weekday) const {
    return GetDungeonEnableEntrance(GetDungeonIDX(content, difficulty), weekday);
  }
  int GetDungeonRewardIDX(int content, int difficulty) const {
    return GetDungeonRewardIDX(GetDungeonIDX(content, difficulty));
  }
  int GetDungeonRewardCount(int content, int difficulty) const {
    return GetDungeonRewardCount(GetDungeonIDX(content, difficulty));
  }
  int GetDungeonEpIDX(int content, int difficulty) const { return GetDungeonEpIDX(GetDungeonIDX(content, difficulty)); }

  int GetRaidCount() const { return _RaidTable.Count(); }
  int GetRaidTypeCnt() const { return _RaidTypeCnt + 1; }
  int GetRaidDifficultyCnt(int type) const;
  /// These two throw for a raid that the sheet lacks.
  int GetRaidIDX(int type, int difficulty) const;
  std::string GetRaidName(int type) const;
  std::string GetRaidDescription(int row) const { return TextOf(_RaidTable[row]._Description); }
  std::string GetRaidDifficultyName(int row) const { return TextOf(_RaidTable[row]._DifficultyName); }
  int GetRaidType(int row) const { return _RaidTable[row]._RaidType; }
  int GetRaidDifficulty(int row) const { return _RaidTable[row]._Difficulty; }
  int GetRaidEntranceLevel(int row) const { return _RaidTable[row]._EntranceLevel; }
  int GetRaidRewardGroup(int row) const { return _RaidTable[row]._RewardGroup; }
  float GetRaidHpMultiply(int row) const { return _RaidTable[row]._HpMutiply; }
  int GetRaidGrade(int row) const { return _RaidTable[row]._Grade; }
  int GetRaidResetItemIDX(int row) const { return _RaidTable[row]._RI_IDX; }

  int GetTowerCnt() const { return _TowerTable.Count(); }
  int GetTowerIDX(int floor) const { return _TowerTable[floor]._IDX; }
  int GetTowerGrade(int floor) const { return _TowerTable[floor]._Grade; }
  int GetTowerRewardType(int floor) const { return _TowerTable[floor]._RewardType; }
  int GetTowerRewardID(int floor) const { return _TowerTable[floor]._RewardID; }
  int GetTowerRewardCount(int floor) const { return _TowerTable[floor]._RewardCount; }

 private:
  Table<Dungeon> _DungeonTable;
  int _DungeonContentCount = 0;
  Table<Raid> _RaidTable;
  int _RaidTypeCnt = 0;  // the highest raid type
  Table<TowerTable> _TowerTable;
};

}  // namespace tenfold
