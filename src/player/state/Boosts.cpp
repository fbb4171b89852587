#include "player/state/PlayerMgr.h"

#include "host/runtime/Runtime.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kNormalSpeed = 1;
constexpr float kShowSpeed = 1.5f;

bool ActiveSceneIsIn(std::string_view scenes) {
  return scenes.find(Service<Runtime>().SceneName()) != std::string_view::npos;
}

}  // namespace

float PlayerMgr::GetPlaySpeed() const {
  if (ActiveSceneIsIn(_Speed_Player_Scene)) return static_cast<float>(_PlaySpeed);
  return ActiveSceneIsIn(_Speed_150_Scene) ? kShowSpeed : kNormalSpeed;
}

void PlayerMgr::ChangeSpeed(int _Num, double _Time, bool _AddTime) {
  // Time bought at a lower level counts half at a higher one.
  const double now = Now();
  if (_PlaySpeedTime <= now) {
    _PlaySpeedTime = now + _Time;
  } else if (_Num == _PlaySpeed || _PlaySpeed == kNormalSpeed) {
    _PlaySpeedTime += _Time;
  } else if (_Num < _PlaySpeed) {
    _PlaySpeedTime += _Time / 2;
  } else {
    _PlaySpeedTime = _Time + (_PlaySpeedTime + now) / 2;
  }

  const bool forced = _Time <= 0 && !_AddTime;
  if (forced || _Num > _PlaySpeed) _PlaySpeed = _Num;
  // The level now held, not the higher of the two: an ended boost would otherwise stay on the server at its old level.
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

void PlayerMgr::SetAutoSkill(double _Time, bool _Network) {
  _AutoSkill = _Time;
  if (_Network) Network().UpdatePlayerAutoSkill();
}

}  // namespace tenfold
