#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class ChestChoice;
class Label;

/// The window that ends a raid. After a win it stays until a chest is opened, which is when the ticket is spent.
class RaidResultMgr final : public NormalPopup<RaidResultMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void Click_Box0() { Open(0); }
  void Click_Box1() { Open(1); }
  void Click_Box2() { Open(2); }
  void Open(int _Num);
  void Click_Close();

 private:
  enum Labels { kLoseLabel, kCloseLabel, LabelCount };  // Lose and Close would hide the panel and the routine
  enum Objects { Win, Lose, CloseButton, ObjectCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
  Ref<ChestChoice> _Chests;
};

}  // namespace tenfold
