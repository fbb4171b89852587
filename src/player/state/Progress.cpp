/*
 * Moves the player through stages, levels and rebirths, and works out the points, gold and rebirth
 * stones that follow. The payouts grow with _Stage, so a change to it shows in the next value
 * computed. Methods that change a field and report it do so in that order: field first, then
 * Network().
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include <cmath>
#include "core/types/Social.h"
#include "host/platform/Format.h"
#include "player/profile/LvUPEffectMgr.h"
#include "player/profile/ProfileMgr.h"
#include "player/state/StateServices.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kStagesPerEpisode = 10;
constexpr int kFirstRebirthStage = 50;

// Cube of (10 + stage squared), scaled by perMille: stage 10 at 1000 per mille gives 110 cubed,
// 1,331,000. The type parameter lets the caller pick the range.
template <typename Real>
Real KillGold(Real stage, Real perMille) {
  return std::pow(10 + stage * stage, Real{3}) * perMille / 1000;
}

}  // namespace

// Read from the achievement record, not from _Stage, which can be set lower.
int PlayerMgr::GetBestStage() const { return ToInt(GetAchievementValue(AchieveType::Normal, GoalType::BestStage)); }

int PlayerMgr::GetStageInEpisode() const { return _Stage % kStagesPerEpisode; }

int PlayerMgr::GetEpisodeFull() const { return _Stage / kStagesPerEpisode; }

// Episodes wrap round the table: with 5 of them, stage 73 is episode 7 and uses entry 2. The zero
// test avoids a division by zero when the sheet is empty.
int PlayerMgr::GetEpisodeInTable() const {
  const int episodes = Csv().GetEpisodeCnt();
  return episodes == 0 ? 0 : GetEpisodeFull() % episodes;
}

// Past the end of the sheet, its last rows repeat for ever.
int PlayerMgr::GetStageInTable() const {
  if (_Stage < Csv().GetStageCount()) return _Stage;
  const int once = Csv().GetNonLoopStageCount();
  const int looping = Csv().GetLoopStageCount();
  return once + (_Stage - std::abs(once - looping)) % looping;
}

void PlayerMgr::AddStage(bool _Boss, int _Add, bool _OffLine) {
  constexpr int kStagesPerExtraPoint = 10000;
  // On the last stage of an episode, such as 9 or 19, only a boss call gets past this; any other
  // leaves stage, points and record alone.
  if (!_Boss && GetStageInEpisode() == kStagesPerEpisode - 1) return;
  _Stage += _Add;
  // Online progress also earns battle points: 1 per call below stage 10,000, 2 from there, 3 from
  // 20,000.
  if (!_OffLine) SetPoint(_Stage / kStagesPerExtraPoint + 1);
  Network().UpdatePlayerStage();
  RecordBest(GoalType::BestStage, _Stage);
}

void PlayerMgr::SetStage(int _Data, bool _Network) {
  _Stage = _Data;
  // Without _Network only the field is set; neither the best-stage record nor the server hears of
  // it.
  if (!_Network) return;
  RecordBest(GoalType::BestStage, _Stage);
  Network().UpdatePlayerStage();
}

// _Data is an amount to add and is kept in no field here. Guild totals get it only for a member
// whose grade sorts before Applicant; the player's own points and the goal get it regardless.
void PlayerMgr::SetPoint(int _Data) {
  if (_Guild >= 0 && _Member < GuildGrade::Applicant) {
    Network().UpdatePlayerGuildPoint(_Data);
    Network().UpdateGuildPoint(_Data);
  }
  Network().UpdatePlayerBattlePoint(_Data);
  AddAchievementValue(GoalType::BattlePoints, _Data, false);
}

void PlayerMgr::SetLv(int level) { _Lv = std::min(level, Csv().GetPlayerMaxLv()); }

void PlayerMgr::SetExp(int exp) { _Exp = std::max(exp, 0); }

// Raises the level by at most one per call. With 80 held and 100 needed, a gain of 50 levels up
// and keeps 30; a gain of 250 also levels up once and keeps 230 for the next call.
void PlayerMgr::AddEXP(int _Data) {
  const int top = Csv().GetPlayerMaxLv();
  if (_Lv > top) {  // the sheet has lost levels since this one was reached
    _Lv = top;
    _Exp = Csv().GetPlayerNeedExp();
    Network().UpdatePlayerExp();
    return;
  }

  const int needed = Csv().GetPlayerNeedExp();
  // Taken wide and cut back: a large gain on top of the experience held would overflow an int.
  const int gathered = ToInt(static_cast<double>(_Exp) + _Data);
  // At the top level the bar fills to the needed amount and stays there; once full, further gains
  // return before any server call.
  if (_Lv == top) {
    if (_Exp == needed) return;
    _Exp = std::min(gathered, needed);
  } else if (gathered < needed) {
    _Exp = gathered;
  } else {
    _Exp = gathered - needed;
    ++_Lv;
    // Runs after the increment, so the tracker receives the level just reached.
    AnnounceLevelUp();
  }
  Network().UpdatePlayerExp();
}

void PlayerMgr::AnnounceLevelUp() {
  SystemMgr::Instance()->Tracker_UserLevelUp(_Lv);
  ProfileMgr::Instance()->SetScreen();
  LvUPEffectMgr::Instance()->Show();
}

void PlayerMgr::AddResurrection() {
  ++_Resurrection;
  Network().UpdatePlayerResurrection();
  SystemMgr::Instance()->Tracker_Resurrection(_Resurrection);
  if (social_events::IsLoggedIn()) LogUnlockAchievementEvent(Format("Rebirth : {0}", _Resurrection));
}

void PlayerMgr::LogUnlockAchievementEvent(const std::string& description) {
  social_events::UnlockedAchievement(description);
}

bool PlayerMgr::GetEnableResurrection() const { return _Stage >= kFirstRebirthStage; }

// The buff is in per mille of the current stage: 500 at stage 300 gives 150.
int PlayerMgr::GetRebirthStage() const {
  return ToInt(GetPlayerSkillBuff(AbilityType::RebirthStage) / 1000 * static_cast<float>(_Stage));
}

void PlayerMgr::GetReceivableResurrectionStone(double& _BaseValue, double& _BonusValue, int _AdsReward,
                                               int _DiamondReward) const {
  constexpr int kAdsPerMille = 100;
  constexpr int kDiamondPerMille = 1000;
  // Integer division makes the tier climb in steps of 20 stages. At stage 50 it is 5, so the base
  // is 25 * 100 / 100 + 25 + 50 = 100.
  const auto tier = static_cast<float>((_Stage + 50) / 20);
  _BaseValue = tier * tier * static_cast<float>(_Stage + 50) / 100 + static_cast<float>(_Stage / 2) + 50;

  const float perMille = GetPlayerSkillBuff(AbilityType::AddResStoneRate) +
                         GetEquipAbilityForPlayer(AbilityType::AddResStoneRate) +
                         static_cast<float>(kAdsPerMille * _AdsReward + kDiamondPerMille * _DiamondReward);
  const double total = _BaseValue + _BaseValue * (perMille / 1000);
  // Holds only what comes on top of the base, and is never negative. With a base of 100 and no
  // buffs, _AdsReward of 1 makes it 10 and _DiamondReward of 1 makes it 100.
  _BonusValue = std::max(0.0, total - _BaseValue);
}

double PlayerMgr::GetRewardGoldWhenKillEnemy() const {
  constexpr int kPerMillePerRebirth = 100;
  const float perMille = static_cast<float>(1000 + kPerMillePerRebirth * _Resurrection) +
                         GetPlayerSkillBuff(AbilityType::AddGetCombatGoldRate);
  // Single precision runs out somewhere past stage 800,000.
  const float gold = KillGold<float>(static_cast<float>(_Stage), perMille);
  // An overflowing float turns infinite and is then computed again in double. Using double
  // throughout could shift the rounded gold of lower stages.
  return RoundHalfEven(std::isfinite(gold) ? gold : KillGold<double>(_Stage, perMille));
}

// A package states its gold in seconds of the fairy's income.
double PlayerMgr::GetRewardGoldWhenBuyProduct(int _PackageIDX, int _ProductIDX) const {
  return RoundHalfEven(GetFairyRewardPerSecond() * Csv().GetPackageValue(_PackageIDX, _ProductIDX));
}

}  // namespace tenfold
