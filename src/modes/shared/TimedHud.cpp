/*
 * Draws the titles, lights and clock of a timed battle. OnStart lets the subclass fill in the
 * screen, then starts a routine that polls the battle's remaining time; the battle never calls
 * back, so it has to outlive that routine.
 */
#include "modes/shared/TimedHud.h"

#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/shared/SideBattle.h"

namespace tenfold {

void TimedHud::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Step", _Step);
}

void TimedHud::OnStart() {
  SetScreen();
  // Stopping the old routine first keeps a second start from leaving two clocks running.
  StopRoutine("UpdateContents");
  StartRoutine("UpdateContents", UpdateContents(TimedBattle()));
}

// The cast to a reference throws std::bad_cast if the current battle is not a SideBattle.
const SideBattle& TimedHud::TimedBattle() { return dynamic_cast<const SideBattle&>(*Battle::Instance()); }

void TimedHud::SetTitles(std::string title, std::string subTitle) {
  _Label[Title]->SetText(std::move(title));
  _Label[SubTitle]->SetText(std::move(subTitle));
}

void TimedHud::ClearSteps() {
  for (const auto& step : _Step) step->SetSprite(_Off_Step);
}

void TimedHud::StartTime(float fullTime) {
  // Fractions are cut off: 75.9 becomes 75 and shows as 1:15.
  const int seconds = static_cast<int>(fullTime);
  _Min = seconds / 60;
  _Sec = seconds % 60;
  _Label[Time]->SetText(Format("{0}:{1:00}", _Min, _Sec));
}

void TimedHud::SetStepObj(int stepSize) {
  // Read before any light moves, and stepSize must lie between 1 and the number of lights. Lights
  // at 0, 10 and 20 have their middle at 10 and end up at -10, 0 and 10.
  const float middle = (_Step[0]->Owner().position.x + _Step[stepSize - 1]->Owner().position.x) / 2;
  for (int step = 0; step < _Step.Count(); ++step) {
    _Step[step]->SetShown(step < stepSize);
    _Step[step]->Owner().SetPosition(_Step[step]->Owner().position - glm::vec3(middle, 0, 0));
  }
}

void TimedHud::AddStep() {
  if (stepCount < _Step.Count()) _Step[stepCount++]->SetSprite(_On_Step);
}

// It reads the clock once a second of game time. The surrender is offered once the clock has been set, and stays.
Routine TimedHud::UpdateContents(const SideBattle& battle) {
  constexpr float kRunOut = 0.01f;
  float remain = battle.GetRemainTime();
  co_await GameSeconds(1);
  while (remain == 0) {
    remain = battle.GetRemainTime();
    co_await GameSeconds(1);
  }
  BottomUIMgr::Instance()->SurrenderActive(true);
  while (remain > kRunOut) {
    remain = battle.GetRemainTime();
    StartTime(remain);
    co_await GameSeconds(1);
  }
}

}  // namespace tenfold
