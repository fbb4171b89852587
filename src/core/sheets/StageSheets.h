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

  void LoadStage(std::string_view _CSV);
  void LoadEpisode(std::string_view _CSV);
  void LoadEp_Zone(std::string_view _CSV);

  int GetStageCount() const { return _StageTable.Count(); }
  int GetLoopStageCount() const { return _LoopStageCount; }
  int GetNonLoopStageCount() const { return _NonLoopStageCount; }
  int GetStageStep(int _Stage, int _Step) const {
    return _Stage < 0 || _Step < 0 ? 0 : _StageTable[_Stage]._StageSteps.at(_Step);
  }

  int GetEpisodeCnt() const { return _EpisodeTable.Count(); }
  const Episode& GetEpisode(int episode) const { return _EpisodeTable[episode]; }

  /// The row of a zone, or -1.
  int GetEpZoneIDX(int _ContentType, int _EpIDX, int _Zone) const;
  int GetEpZoneCharacterIDX(int _IDX, int _Num) const { return _Ep_ZoneTable[_IDX]._CharacterIDX.at(_Num); }
  int GetEpZoneCharacterCount(int _IDX, int _Num) const { return _Ep_ZoneTable[_IDX]._CharacterCount.at(_Num); }

 private:
  Table<Stage> _StageTable;
  int _NonLoopStageCount = 0;
  int _LoopStageCount = 0;
  Table<Episode> _EpisodeTable;
  Table<Ep_Zone> _Ep_ZoneTable;
};

}  // namespace tenfold
