/*
 * Holds the rows of the challenge modes in three tables and answers questions about them by row
 * position. Dungeons can also be asked for by content type and difficulty: those overloads find
 * the row first and pass it to the getter that takes a row. A failed search gives -1, which the
 * getters built on OrBlank turn into the defaults of a blank row, while the raid and tower getters
 * index their tables directly. The load methods have to run first, as they fill the tables and set
 * the two stored figures.
 */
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
    // The sum of the seven day bits: 1 + 2 + 4 + 8 + 16 + 32 + 64.
    All = 127
  };

  /// The defaults are what the getters answer for "no dungeon" (a negative row).
  struct Dungeon {
    int _IDX = -1, _Name = -1, _Description = -1;
    int _ContentType = -1, _Difficulty = -1;
    // The default has no day bit set, so a missing dungeon reads as closed on each weekday.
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

  void LoadDungeon(std::string_view _CSV);
  void LoadRaid(std::string_view _CSV);
  void LoadTower(std::string_view _CSV);

  int GetDungeonCount() const { return _DungeonTable.Count(); }
  // The number of distinct content types, not of rows; LoadDungeon works it out.
  int GetDungeonContentCount() const { return _DungeonContentCount; }
  int GetDungeonDifficultyCount(int _ContentType) const;
  std::string GetDungeonDifficultyName(int _Difficulty) const;
  /// The row of a dungeon's difficulty, or -1.
  int GetDungeonIDX(int _ContentType, int _Difficulty) const;

  // OrBlank answers a negative row with a default Dungeon, so the -1 of a failed GetDungeonIDX can
  // be passed on unchecked. The text id looked up is then -1.
  std::string GetDungeonName(int _IDX) const { return TextOf(_DungeonTable.OrBlank(_IDX)._Name); }
  std::string GetDungeonDescription(int _IDX) const { return TextOf(_DungeonTable.OrBlank(_IDX)._Description); }
  int GetDungeonContentType(int _IDX) const { return _DungeonTable.OrBlank(_IDX)._ContentType; }
  int GetDungeonDifficulty(int _IDX) const { return _DungeonTable.OrBlank(_IDX)._Difficulty; }
  DungeonEntranceFlag GetDungeonEntranceFlag(int _IDX) const { return _DungeonTable.OrBlank(_IDX)._EntranceFlag; }
  bool GetDungeonEnableEntrance(int _DungeonIDX, int _EnteranceIDX) const {
    // Shifts the wanted day's bit down to bit 0 and tests it. With flags 65 (Sun and Sat), day 6
    // gives 65 >> 6 = 1, open, and day 1 gives 32, whose lowest bit is 0, closed. The mask keeps
    // the shift within 0 to 31, because a negative or larger shift of an int is undefined.
    return GetDungeonEntranceFlag(_DungeonIDX) >> (_EnteranceIDX & 31) & 1;
  }
  int GetDungeonRewardIDX(int _IDX) const { return _DungeonTable.OrBlank(_IDX)._RewardIDX; }
  int GetDungeonRewardCount(int _IDX) const { return _DungeonTable.OrBlank(_IDX)._RewardCount; }
  int GetDungeonEpIDX(int _IDX) const { return _DungeonTable.OrBlank(_IDX)._EpIDX; }
  // This getter and the next index the table directly, so a row of -1 is an error here and not a
  // default. Check the result of GetDungeonIDX before calling them.
  int GetDungeonAddedEnemyLv(int _IDX) const { return _DungeonTable[_IDX]._AddedEnemyLv; }
  int GetDungeonResetItemIDX(int _IDX) const { return _DungeonTable[_IDX]._RI_IDX; }

  std::string GetDungeonName(int _ContentType, int _Difficulty) const {
    return GetDungeonName(GetDungeonIDX(_ContentType, _Difficulty));
  }
  std::string GetDungeonDescription(int _ContentType, int _Difficulty) const {
    return GetDungeonDescription(GetDungeonIDX(_ContentType, _Difficulty));
  }
  DungeonEntranceFlag GetDungeonEntranceFlag(int _ContentType, int _Difficulty) const {
    return GetDungeonEntranceFlag(GetDungeonIDX(_ContentType, _Difficulty));
  }
  // Mind the argument count: with three, the first two are content type and difficulty; with two,
  // they are a row and a weekday.
  bool GetDungeonEnableEntrance(int _ContentType, int _Difficulty, int _EntranceIDX) const {
    return GetDungeonEnableEntrance(GetDungeonIDX(_ContentType, _Difficulty), _EntranceIDX);
  }
  int GetDungeonRewardIDX(int _ContentType, int _Difficulty) const {
    return GetDungeonRewardIDX(GetDungeonIDX(_ContentType, _Difficulty));
  }
  int GetDungeonRewardCount(int _ContentType, int _Difficulty) const {
    return GetDungeonRewardCount(GetDungeonIDX(_ContentType, _Difficulty));
  }
  int GetDungeonEpIDX(int _ContentType, int _Difficulty) const {
    return GetDungeonEpIDX(GetDungeonIDX(_ContentType, _Difficulty));
  }

  int GetRaidCount() const { return _RaidTable.Count(); }
  // Types count from 0, so the highest plus 1 is their number: types 0, 1 and 2 give 3. A type
  // skipped below the highest is counted as well.
  int GetRaidTypeCnt() const { return _RaidTypeCnt + 1; }
  int GetRaidDifficultyCnt(int _Type) const;
  /// These two throw for a raid that the sheet lacks.
  int GetRaidIDX(int _Type, int _Difficulty) const;
  // Takes a raid type, whereas the getters below it take a row position.
  std::string GetRaidName(int _Type) const;
  std::string GetRaidDescription(int _IDX) const { return TextOf(_RaidTable[_IDX]._Description); }
  std::string GetRaidDifficultyName(int _IDX) const { return TextOf(_RaidTable[_IDX]._DifficultyName); }
  int GetRaidType(int _IDX) const { return _RaidTable[_IDX]._RaidType; }
  int GetRaidDifficulty(int _IDX) const { return _RaidTable[_IDX]._Difficulty; }
  int GetRaidEntranceLevel(int _IDX) const { return _RaidTable[_IDX]._EntranceLevel; }
  int GetRaidRewardGroup(int _IDX) const { return _RaidTable[_IDX]._RewardGroup; }
  float GetRaidHpMultiply(int _IDX) const { return _RaidTable[_IDX]._HpMutiply; }
  int GetRaidGrade(int _IDX) const { return _RaidTable[_IDX]._Grade; }
  int GetRaidResetItemIDX(int _IDX) const { return _RaidTable[_IDX]._RI_IDX; }

  int GetTowerCnt() const { return _TowerTable.Count(); }
  // The argument is a position from 0 to GetTowerCnt() - 1; the result is the id written in that
  // row.
  int GetTowerIDX(int _Num) const { return _TowerTable[_Num]._IDX; }
  int GetTowerGrade(int _Num) const { return _TowerTable[_Num]._Grade; }
  int GetTowerRewardType(int _Num) const { return _TowerTable[_Num]._RewardType; }
  int GetTowerRewardID(int _Num) const { return _TowerTable[_Num]._RewardID; }
  int GetTowerRewardCount(int _Num) const { return _TowerTable[_Num]._RewardCount; }

 private:
  Table<Dungeon> _DungeonTable;
  int _DungeonContentCount = 0;
  Table<Raid> _RaidTable;
  int _RaidTypeCnt = 0;  // the highest raid type
  Table<TowerTable> _TowerTable;
};

}  // namespace tenfold
