/*
 * Loads the three stage sheets and finds the row that describes a zone. The looping stages are
 * counted once at load, so the getters need no scan.
 */
#include "core/sheets/StageSheets.h"

#include "core/sheets/ReadTable.h"

namespace tenfold {

void StageSheets::LoadStage(std::string_view _CSV) {
  _StageTable = ReadTable<Stage>("Stage", _CSV, [](const SheetRow& row, Stage& r) {
    // Read as a number first; anything but 0 marks a looping stage.
    int loop = 0;
    row.Read(r._IDX, loop, r._StageSteps);
    r._Loop = loop != 0;
  });
  // Both counts belong to the table just loaded: 100 rows with 10 looping ones give 10 and 90.
  _LoopStageCount = _StageTable.Count([](const Stage& stage) { return stage._Loop; });
  _NonLoopStageCount = _StageTable.Count() - _LoopStageCount;
}

void StageSheets::LoadEpisode(std::string_view _CSV) {
  _EpisodeTable = ReadTable<Episode>("Episode", _CSV, [](const SheetRow& row, Episode& r) {
    row.Read(r._IDX, r._Name, r._BossIDX, r._BossHpMultiply);
  });
}

void StageSheets::LoadEp_Zone(std::string_view _CSV) {
  _Ep_ZoneTable = ReadTable<Ep_Zone>("Ep_Zone", _CSV, [](const SheetRow& row, Ep_Zone& r) {
    const int column = row.ReadFrom(0, r._IDX, r._ContentType, r._EpIDX, r._ZoneNo);
    ReadSlots(row, column, r._CharacterIDX, r._CharacterCount);
  });
}

// All three keys have to match; of duplicates the first row is taken.
int StageSheets::GetEpZoneIDX(int _ContentType, int _EpIDX, int _Zone) const {
  return _Ep_ZoneTable.Find([=](const Ep_Zone& row) {
    return row._ContentType == _ContentType && row._EpIDX == _EpIDX && row._ZoneNo == _Zone;
  });
}

}  // namespace tenfold
