#pragma once

#include <string>
#include <vector>

#include "core/base/SingleTon.h"
#include "core/sheets/Sheets.h"
#include "core/sheets/TextLookup.h"

namespace tenfold {

class HttpRequest;

/// The game's static data and its texts. The getters come from the sheet families (HeroSheet.h, StoreSheets.h, ...);
/// this class keeps them in step with the content server and adds those that depend on the running game.
class CSVMgr final : public SingleTon<CSVMgr>, public Sheets, public TextLookup {
 public:
  // ---- Synchronisation (SheetSync.cpp) ----

  /// Loads every sheet that the server lists, downloading those whose cached copy is stale, and goes on to the login.
  /// Any failure restarts the game at the title.
  void SetCSV();
  void SetCDN(std::string _CDN) { this->_CDN = std::move(_CDN); }
  /// Takes the sheets' pass phrase from the deployment's settings.
  void OnWake() override;

  // ---- Getters that depend on the player, the date or chance (CSVMgr.cpp) ----

  /// Of the player's current episode.
  std::string GetEpisodeName() const { return TextOf(CurrentEpisode()._Name); }
  int GetBossIDX() const { return CurrentEpisode()._BossIDX; }
  int GetBossHpMultiply() const { return CurrentEpisode()._BossHpMultiply; }

  using PlayerSheets::GetPlayerNeedExp;
  int GetPlayerNeedExp() const;

  /// Of the month on the device's calendar.
  int GetAttendanceCnt() const { return CurrentMonth().Count(); }
  int GetAttendanceRewardType(int _Num) const { return CurrentMonth()[_Num]._RewardType; }
  int GetAttendanceRewardIDX(int _Num) const { return CurrentMonth()[_Num]._RewardIDX; }
  int GetAttendanceRewardCount(int _Num) const { return CurrentMonth()[_Num]._RewardCount; }

  /// Weighted draws: the artifact type that a fusion yields, and a position among the exchanger's candidates.
  int GetUpgrade_ResultID(int _Grade) const;
  int GetSecret_StoreNum(int _Tab) const;

  // ---- Passive skills on the battlefield (battle/fighters/PassiveSkills.cpp) ----

  /// What the hero in that party slot gives to those who are fighting now; and taking it away again.
  void SetPassiveSkill(int slot, int hero);
  void ResetPassiveSkill(int slot);

 private:
  struct ListedSheet {
    std::string name;
    std::string checksum;
  };

  Routine LoadCSV();
  Routine TimeOut();
  Routine Fetch(std::unique_ptr<HttpRequest> request, std::string* body);
  void ReadList(const std::string& reply);
  /// Whether the cached file of that listed sheet may be used as it is.
  bool CheckCSV(const std::string& _CSV) const;
  void LoadSheet(const std::string& name, const std::string& file);
  void StopSync();

  const Episode& CurrentEpisode() const;
  const Table<Attendance>& CurrentMonth() const;

  std::string _Key;  // the pass phrase of the list and of every line of the sheets
  std::vector<ListedSheet> _CSVList;
  float _TimeOut = 20;  // game seconds, for each request
  std::string _CDN;     // the content server; a sheet's name is appended to it
};

}  // namespace tenfold
