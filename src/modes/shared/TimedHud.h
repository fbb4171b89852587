#pragma once

#include <string>

#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class SideBattle;
class Sprite;

/// The top of a fight against the clock: its titles, the time left and a light for each step. It offers the surrender
/// button for as long as the fight is open.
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
  void SetTitles(std::string title, std::string subTitle);

 private:
  enum Labels { Title, SubTitle, Time, LabelCount };

  Routine UpdateContents(const SideBattle& battle);

  Array<Ref<Label>, LabelCount> _Label;
  List<Ref<Sprite>> _Step;
  int stepCount = 0;
};

}  // namespace tenfold
