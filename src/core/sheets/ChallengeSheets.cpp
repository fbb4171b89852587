#include "core/sheets/ChallengeSheets.h"

#include <set>

#include "core/sheets/ReadTable.h"

namespace tenfold {

void ChallengeSheets::LoadDungeon(std::string_view csv) {
  std::set<int> contents;
  _DungeonTable = ReadTable<Dungeon>("Dungeon", csv, [&](const SheetRow& row, Dungeon& r) {
    row.Read(r._IDX, r._Name, r._Description, r._ContentType, r._Difficulty, r._EntranceFlag, r._RewardIDX,
             r._RewardCount, r._EpIDX, r._AddedEnemyLv, r._RI_IDX);
    contents.insert(r._ContentType);
  });
  _DungeonContentCount = static_cast<int>(contents.size());
}

void ChallengeSheets::LoadRaid(std::string_view csv) {
  _RaidTable = ReadTable<Raid>("Raid", csv, [](const SheetRow& row, Raid& r) {
    row.Read(r._IDX, r._Name, r._Description, r._DifficultyName, r._RaidType, r._Difficulty, r._EntranceLevel,
             r._RewardGroup, r._HpMutiply, r._Grade, r._RI_IDX);
  });
  _RaidTypeCnt = 0;
  for (const Raid& raid : _RaidTable) _RaidTypeCnt = std::max(_RaidTypeCnt, raid._RaidType);
}

void ChallengeSheets::LoadTower(std::string_view csv) {
  _TowerTable = ReadTable<TowerTable>("Tower", csv, [](const SheetRow& row, TowerTable& r) {
    row.Read(r._IDX, r._Grade, r._RewardType, r._RewardID, r._RewardCount);
  });
}

int ChallengeSheets::GetDungeonDifficultyCount(int content) const {
  return _DungeonTable.Count([=](const Dungeon& row) { return row._ContentType == content; });
}

std::string ChallengeSheets::GetDungeonDifficultyName(int difficulty) const {
  constexpr int kEasiestDifficultyText = 897;
  return TextOf(kEasiestDifficultyText + difficulty);
}

int ChallengeSheets::GetDungeonIDX(int content, int difficulty) const {
  return _DungeonTable.Find(
      [=](const Dungeon& row) { return row._ContentType == content && row._Difficulty == difficulty; });
}

int ChallengeSheets::GetRaidDifficultyCnt(int type) const {
  return _RaidTable.Count([=](const Raid& row) { return row._RaidType == type; });
}

int ChallengeSheets::GetRaidIDX(int type, int difficulty) const {
  const int found =
      _RaidTable.Find([=](const Raid& row) { return row._RaidType == type && row._Difficulty == difficulty; });
  return _RaidTable[found]._IDX;
}

std::string ChallengeSheets::GetRaidName(int type) const {
  const int found = _RaidTable.Find([=](const Raid& row) { return row._RaidType == type; });
  return TextOf(_RaidTable[found]._Name);
}

}  // namespace tenfold
