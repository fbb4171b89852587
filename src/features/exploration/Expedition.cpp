/*
 * Derives an expedition's state from its stored end time, and holds the rules for its picture,
 * price and reward tier. An Expedition is a snapshot whose time left does not run down.
 */
#include "features/exploration/Expedition.h"

#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

Expedition::Expedition(int town) {
  const double end = PlayerMgr::Instance()->GetExplorationTime(town);
  secondsLeft_ = end - SystemMgr::GetTimestamp();
  // An end of 0 or less, such as kNoEnd, means a free town. At exactly 0 seconds left it still
  // counts as running.
  state_ = end <= 0 ? State::Free : secondsLeft_ >= 0 ? State::Running : State::Finished;
}

std::string Expedition::TimeLeftText() const {
  constexpr int kUnits = 3;
  return SystemMgr::GetDateTime(secondsLeft_, kUnits);
}

std::string PartyFrames::Picture(Expedition::State state) const {
  if (state == Expedition::State::Free) return "Empty";
  if (state == Expedition::State::Running) return Format("Run_animation{0}", _RunStep);
  return Format("Yipee_animation{0}", _YipeeStep);
}

void PartyFrames::Advance() {
  constexpr int kRunFrames = 3;
  constexpr int kCheerFrames = 2;
  _RunStep = (_RunStep + 1) % kRunFrames;
  _YipeeStep = (_YipeeStep + 1) % kCheerFrames;
}

int FinishNowPrice(double secondsLeft) {
  constexpr int kStepSeconds = 300;
  constexpr int kStepPrice = 15;
  // Each started step costs 15: 299 seconds cost 15, and 300 already cost 30.
  return (ToInt(secondsLeft) / kStepSeconds + 1) * kStepPrice;
}

int RewardTier(int roll, double lowestChance, double highestChance) {
  // Chances of 300 and 100 per mille give tier 0 for rolls 0 to 29, tier 1 for 30 to 89 and tier 2
  // for 90 to 99.
  if (roll >= 100 - highestChance / 10) return 2;
  return roll < lowestChance / 10 ? 0 : 1;
}

}  // namespace tenfold
