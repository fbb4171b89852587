/*
 * Works out what the time away has earned. It only reads the player, so the caller has to pay the
 * result out.
 */
#include "player/offline/OfflineGains.h"

#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

constexpr float kLevelsPerStageAMinute = 2400;
constexpr float kLongestWalkSeconds = 12 * 60 * 60;
constexpr float kSecondsPerBox = 30 * 60;

}  // namespace

OfflineGains OfflineGains::Until(double now, const PlayerMgr& player) {
  OfflineGains gains;
  // A clock set back gives 0 seconds, not negative gold.
  gains.seconds = std::max(0.0, now - player.GetFairyWorkTime());
  gains.gold = gains.seconds / player.GetFairyTime() * player.GetFairyReward();
  if (player.GetResurrection() < 1) return gains;

  const float walked = std::min(static_cast<float>(gains.seconds), kLongestWalkSeconds);
  // Only whole minutes count: 1200 party levels at speed 1 make 0.5 stages a minute, so 90.5
  // minutes give 45 stages.
  const int stages = ToInt(OfflineStagesPerMinute(player) * std::trunc(walked / 60));
  gains.stages = std::max(0, std::min(stages, player.GetBestStage() - player.GetStageFull()));
  // Boxes follow the time, not the stages: those 90.5 minutes give 3.
  if (gains.stages > 0) gains.boxes = ToInt(walked / kSecondsPerBox);
  return gains;
}

float OfflineStagesPerMinute(const PlayerMgr& player) {
  int levels = 0;
  for (int slot = 0; slot < kPartySize; ++slot) levels += player.GetHeroLvInSlot(slot) + 1;
  return static_cast<float>(levels) / kLevelsPerStageAMinute * player.GetPlaySpeed();
}

}  // namespace tenfold
