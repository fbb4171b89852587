/*
 * Keeps the fairy's level, its timed gold cycle and the album of collected fairies. Price, cycle
 * time and reward are worked out on demand from the level, the sheets and two buff tables, one
 * from the rebirth skills and one from the album. The album's table is a cache, so after
 * SetFairyAlbum it stays as it was until UpdateFairySkillBuff runs.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include <cmath>
#include "host/platform/Format.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

// These values 0, 1 and 2 are matched against the requirement type from the sheet, so their order
// must not change.
enum AlbumRequirement { kRebirths, kStageReached, kArenaWins };

}  // namespace

void PlayerMgr::SelectFairy(int _Num) {
  _Fairy = _Num;
  Network().UpdatePlayerFairy();
}

void PlayerMgr::AddFairyLv(int _Up) {
  const int before = _FairyLv;
  _FairyLv = std::clamp(before + _Up, 0, Csv().GetFairyMaxLv());
  Network().UpdatePlayerFairyLv();
  // Only levels really gained count: with a maximum of 100, raising level 98 by 5 adds 2.
  AddGoalProgress(GoalType::FairyLevelsGained, _FairyLv - before);
  RecordIfBeaten(AchieveType::Normal, GoalType::BestFairyLevel, _FairyLv);
}

void PlayerMgr::ResetFairyLv() {
  _FairyLv = ToInt(GetPlayerSkillBuff(AbilityType::RebirthFairyLV));
  Network().UpdatePlayerFairyLv();
}

bool PlayerMgr::GetFairyIsMaxLv() const { return _FairyLv >= Csv().GetFairyMaxLv(); }

// The share that rebirth skills and the album together take off a price or a time.
float PlayerMgr::FairyDiscount(AbilityType ability) const {
  // Both buffs are in thousandths, so 100 from the skills and 50 from the album give 0.15.
  return GetPlayerSkillBuff(ability) / 1000 + GetFairySkillBuff(ability) / 1000;
}

double PlayerMgr::GetFairyLvUpCost(int _Up) const {
  const int target = std::clamp(_FairyLv + _Up, 0, Csv().GetFairyMaxLv());
  double price = 0;
  for (int level = _FairyLv; level < target; ++level) price += Csv().GetFairyLvUpCost(level);
  // A step is priced by the level it starts from, so going from 3 to 5 sums rows 3 and 4. The
  // discount then applies to the sum: 1000 at a share of 0.15 costs 850.
  return price - price * FairyDiscount(AbilityType::ReduceFairyLvUpCostRate);
}

void PlayerMgr::StartFairyWork() {
  _FairyWorkTime = Now();
  Network().UpdatePlayerFairyWork();
}

double PlayerMgr::GetFairyTime() const {
  const double share = 1 - FairyDiscount(AbilityType::ReduceFairyTimeRate);
  const double seconds = Csv().GetFairyTime(_FairyLv) * share;
  // The floor of one second also catches a discount of the whole time or more, and keeps the
  // division in GetFairyRewardPerSecond away from zero. Longer times are cut to hundredths, not
  // rounded: 12.345 becomes 12.34.
  return seconds <= 1 ? 1 : std::trunc(seconds * 100) / 100;
}

double PlayerMgr::GetFairyReward() const {
  constexpr int kPerMillePerRebirth = 500;
  constexpr int kRebirthPerMilleCap = 10000;
  if (_FairyLv < 0) return 0;
  // Three rebirths give 1000 + 1500 = 2500, a factor of 2.5 before the skill buff. The cap is
  // reached at 20 rebirths.
  const int perMille = 1000 + std::min(kRebirthPerMilleCap, kPerMillePerRebirth * _Resurrection);
  const float factor = (GetPlayerSkillBuff(AbilityType::AddGetFairyGoldRate) + static_cast<float>(perMille)) / 1000;
  return RoundHalfEven(Csv().GetFairyReward(_FairyLv) * factor);
}

double PlayerMgr::GetFairyRewardPerSecond() const {
  return _FairyLv < 0 ? 0 : RoundHalfEven(GetFairyReward() / GetFairyTime());
}

bool PlayerMgr::GetHasFairyAlbum(int _FairyIDX) const { return _FairyAlbum.Contains(_FairyIDX); }

void PlayerMgr::SetFairyAlbum(int _FairyIDX) {
  if (!GetHasFairyAlbum(_FairyIDX)) _FairyAlbum.push_back(_FairyIDX);
}

bool PlayerMgr::MeetsAlbumRequirement(int fairy) const {
  const int needed = Csv().GetFairyRequirementValue(fairy);
  switch (Csv().GetFairyRequirementType(fairy)) {
    case kRebirths:
      return _Resurrection >= needed;
    case kStageReached:
      // Stages count from 0, so a stored 49 meets a requirement of 50.
      return _Stage + 1 >= needed;
    case kArenaWins:
      return _C_Win >= needed;
    default:
      return false;
  }
}

void PlayerMgr::AutoCollectFairy() {
  const int before = GetFairyAlbumCount();
  for (int fairy = 0; fairy < Csv().GetFairyAlbumCount(); ++fairy) {
    if (MeetsAlbumRequirement(fairy)) SetFairyAlbum(fairy);
  }
  // Runs even when nothing new was collected, whereas the server is told only if the album grew.
  UpdateFairySkillBuff();
  if (GetFairyAlbumCount() > before) Network().UpdateFairyAlbum();
}

void PlayerMgr::UpdateFairySkillBuff() {
  // The table is rebuilt from zero, since adding to the old sums would count each fairy again on
  // every call.
  _FairySkillBuff.fill(0);
  for (int fairy : _FairyAlbum) {
    const int ability = Csv().GetFairySkillAbilityType(fairy);
    if (ability != AbilityType::Unknown) _FairySkillBuff[ability] += Csv().GetFairySkillAbilityValue(fairy);
  }
}

}  // namespace tenfold
