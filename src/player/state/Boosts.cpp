#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "host/runtime/Runtime.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kNormalSpeed = 1;
constexpr float kShowSpeed = 1.5f;
constexpr double kTempleCoolSeconds = 50;

bool RunsAtBoughtSpeed(std::string_view scene) {
  return scene == "Stage" || scene == "Boss" || scene == "Raid" || scene == "Dungeon" || scene == "Tower";
}

}  // namespace

float PlayerMgr::GetPlaySpeed() const {
  const std::string& scene = Service<Runtime>().SceneName();
  if (RunsAtBoughtSpeed(scene)) return static_cast<float>(_PlaySpeed);
  return scene == "Colosseum" || scene == "Prologue" ? kShowSpeed : kNormalSpeed;
}

void PlayerMgr::ChangeSpeed(int level, double seconds, bool addTime) {
  // Time bought at a lower level counts half at a higher one.
  const double now = Now();
  if (_PlaySpeedTime <= now) {
    _PlaySpeedTime = now + seconds;
  } else if (level == _PlaySpeed || _PlaySpeed == kNormalSpeed) {
    _PlaySpeedTime += seconds;
  } else if (level < _PlaySpeed) {
    _PlaySpeedTime += seconds / 2;
  } else {
    _PlaySpeedTime = seconds + (_PlaySpeedTime + now) / 2;
  }

  const bool forced = seconds <= 0 && !addTime;
  if (forced || level > _PlaySpeed) _PlaySpeed = level;
  Network().UpdatePlayerPlaySpeed(_PlaySpeed);
  GameClock().SetScale(GetPlaySpeed());
}

void PlayerMgr::SceneChangeSpeed() {
  // A paused game stays paused, and the prologue sets its own pace.
  const std::string& scene = Service<Runtime>().SceneName();
  if (scene != "Prologue" && GameClock().Scale() > 0) GameClock().SetScale(GetPlaySpeed());

  const bool onTheRoad = scene == "Stage" || scene == "Boss";
  if (onTheRoad && _PlaySpeed > kNormalSpeed && _PlaySpeedTime < Now()) ChangeSpeed(kNormalSpeed, 0, false);
}

void PlayerMgr::SetAutoSkill(double expiry, bool network) {
  _AutoSkill = expiry;
  if (network) Network().UpdatePlayerAutoSkill();
}

void PlayerMgr::SetTemple(int god, bool network) {
  _Temple = god;
  if (network) Network().UpdatePlayerTemple();
}

int PlayerMgr::GetTempleGrade() const { return _Temple == TempleType::None ? 0 : GetTempleGrade(_Temple); }

int PlayerMgr::GetTempleGrade(int god) const {
  constexpr std::array kTokensPerGrade{12, 21, 29, 35, 38};
  const double tokens = GetResource(Csv().GetTempleResource(god));
  return static_cast<int>(std::ranges::count_if(kTokensPerGrade, [&](int needed) { return tokens >= needed; }));
}

void PlayerMgr::SetTempleCool() { _TempleCool = Now() + kTempleCoolSeconds; }

double PlayerMgr::GetTempleCoolPer() const { return (_TempleCool - Now()) / kTempleCoolSeconds; }

}  // namespace tenfold
