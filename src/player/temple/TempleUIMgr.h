#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class Button;
class Label;

/// Runs the scene "Temple": the way in, the player's balances and the way out.
class TempleUIMgr final : public SingleTon<TempleUIMgr> {
 public:
  void SetScreen();
  void SetMedal();
  void Click_Item1Info();
  void Click_Close();

  void Bind(Binder& layout) override;
  void OnStart() override;

 private:
  enum Labels { Title, Level, Name, LabelCount };
  enum Balances { Diamonds, Medals, BalanceCount };

  void Move();
  void MoveStageScene();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Label>, BalanceCount> _LabelItem;
  Array<Ref<Button>, 1> _Button;
};

}  // namespace tenfold
