#pragma once

#include <array>
#include <string_view>

#include "core/sheets/Table.h"

namespace tenfold {

/// "Stage", "Episode" and "Ep_Zone": the script of each stage, the boss of each run of ten, and the enemies of each
/// zone.
class StageSheets {
 public:
  static constexpr int kEnemyGroups = 5;

  struct Stage {
    int _IDX;
    bool _Loop;                      // repeats once the player is past the end of the sheet
    std::array<int, 8> _StageSteps;  // phases 3 to 10: 0 nothing, 1 a fight, 2 a walk
  };
  struct Episode {
    int _IDX, _Name, _BossIDX;
    int _BossHpMultiply;  // only whole thousands count
  };
  struct Ep_Zone {
    int _IDX;
    int _ContentType;  // 0 stage, 1 dungeon, 2 raid, 3 tower, 4 event stage
    int _EpIDX;        // the episode, dungeon content, raid type or tower floor
    int _ZoneNo;
    std::array<int, kEnemyGroups> _CharacterIDX, _CharacterCount;
  };

  void LoadStage(std::string_view csv);
  void LoadEpisode(std::string_view csv);
  void LoadEp_Zone(std::string_view csv);

  int GetStageCount() const { return _StageTable.Count(); }
  int GetLoopStageCount() const { return _LoopStageCount; }
  int GetNonLoopStageCount() const { return _NonLoopStageCount; }
  int GetStageStep(int stage, int step) const {
    return stage < 0 || step < 0 ? 0 : _StageTable[stage]._StageSteps.at(step);
  }

  int GetEpisodeCnt() const { return _EpisodeTable.Count(); }
  const Episode& GetEpisode(int episode) const { return _EpisodeTable[episode]; }

  /// The row of a zone, or -1.
  int GetEpZoneIDX(int contentType, int episode, int zone) const;
  int GetEpZoneCharacterIDX(int row, int group) const { return _Ep_ZoneTable[row]._CharacterIDX.at(group); }
  int GetEpZoneCharacterCount(int row, int group) const { return _Ep_ZoneTable[row]._CharacterCount.at(group); }

 private:
  Table<Stage> _StageTable;
  int _NonLoopStageCount = 0;
  int _LoopStageCount = 0;
  Table<Episode> _EpisodeTable;
  Table<Ep_Zone> _Ep_ZoneTable;
};

}  // namespace tenfold
