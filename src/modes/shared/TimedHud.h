#pragma once

#include <string>
#include <string_view>

#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class SideBattle;
class Sprite;

/// The top of a fight against the clock: its titles, the time left and a light for each step. It offers the surrender
/// button once the clock has been set.
class TimedHud : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

  virtual void SetScreen() = 0;
  void StartTime(float fullTime);
  /// Keeps only that many lights.
  void SetStepObj(int stepSize);
  /// Lights the next one, if there is one.
  void AddStep();

 protected:
  static const SideBattle& TimedBattle();
  void SetTitles(std::string title, std::string subTitle);
  /// Every light out.
  void ClearSteps();
  /// The clock, which also offers the surrender.
  Routine UpdateContents(const SideBattle& battle);

 private:
  enum Labels { Title, SubTitle, Time, LabelCount };

  static constexpr std::string_view _On_Step = "Icon_step_on";
  static constexpr std::string_view _Off_Step = "Icon_step_off";

  Array<Ref<Label>, LabelCount> _Label;
  List<Ref<Sprite>> _Step;
  int _Min = 0;  // as shown
  int _Sec = 0;
  int stepCount = 0;
};

}  // namespace tenfold
