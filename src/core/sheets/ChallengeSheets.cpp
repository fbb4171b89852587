/*
 * Parses the three challenge sheets into tables and searches them by type and difficulty. Each
 * load replaces its whole table and recomputes any figure derived from it, so that the two stay in
 * step. The searches scan the rows at every call; a dungeon search answers with a row position, a
 * raid search with the id stored in the row.
 */
#include "core/sheets/ChallengeSheets.h"

#include <set>

#include "core/sheets/ReadTable.h"

namespace tenfold {

void ChallengeSheets::LoadDungeon(std::string_view _CSV) {
  std::set<int> contents;
  _DungeonTable = ReadTable<Dungeon>("Dungeon", _CSV, [&](const SheetRow& row, Dungeon& r) {
    row.Read(r._IDX, r._Name, r._Description, r._ContentType, r._Difficulty, r._EntranceFlag, r._RewardIDX,
             r._RewardCount, r._EpIDX, r._AddedEnemyLv, r._RI_IDX);
    // The set drops repeats: rows with content types 0, 0 and 1 count as 2.
    contents.insert(r._ContentType);
  });
  _DungeonContentCount = static_cast<int>(contents.size());
}

void ChallengeSheets::LoadRaid(std::string_view _CSV) {
  _RaidTable = ReadTable<Raid>("Raid", _CSV, [](const SheetRow& row, Raid& r) {
    row.Read(r._IDX, r._Name, r._Description, r._DifficultyName, r._RaidType, r._Difficulty, r._EntranceLevel,
             r._RewardGroup, r._HpMutiply, r._Grade, r._RI_IDX);
  });
  // Starting again from 0 keeps a reload with fewer types from retaining the old maximum.
  _RaidTypeCnt = 0;
  for (const Raid& raid : _RaidTable) _RaidTypeCnt = std::max(_RaidTypeCnt, raid._RaidType);
}

void ChallengeSheets::LoadTower(std::string_view _CSV) {
  _TowerTable = ReadTable<TowerTable>("Tower", _CSV, [](const SheetRow& row, TowerTable& r) {
    row.Read(r._IDX, r._Grade, r._RewardType, r._RewardID, r._RewardCount);
  });
}

int ChallengeSheets::GetDungeonDifficultyCount(int _ContentType) const {
  return _DungeonTable.Count([=](const Dungeon& row) { return row._ContentType == _ContentType; });
}

std::string ChallengeSheets::GetDungeonDifficultyName(int _Difficulty) const {
  constexpr int kEasiestDifficultyText = 897;
  // The difficulty names are consecutive texts, so difficulty 2 reads text 899.
  return TextOf(kEasiestDifficultyText + _Difficulty);
}

int ChallengeSheets::GetDungeonIDX(int _ContentType, int _Difficulty) const {
  return _DungeonTable.Find(
      [=](const Dungeon& row) { return row._ContentType == _ContentType && row._Difficulty == _Difficulty; });
}

int ChallengeSheets::GetRaidDifficultyCnt(int _Type) const {
  return _RaidTable.Count([=](const Raid& row) { return row._RaidType == _Type; });
}

int ChallengeSheets::GetRaidIDX(int _Type, int _Difficulty) const {
  const int found =
      _RaidTable.Find([=](const Raid& row) { return row._RaidType == _Type && row._Difficulty == _Difficulty; });
  // Without a match the position is -1, and indexing with it throws, whereas GetDungeonIDX hands
  // the -1 back.
  return _RaidTable[found]._IDX;
}

std::string ChallengeSheets::GetRaidName(int _Type) const {
  // The first row of the type supplies the name for all its difficulties.
  const int found = _RaidTable.Find([=](const Raid& row) { return row._RaidType == _Type; });
  return TextOf(_RaidTable[found]._Name);
}

}  // namespace tenfold
