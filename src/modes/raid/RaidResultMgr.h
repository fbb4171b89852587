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
  void Click_Item();

 private:
  // Scoped, since a label and a panel share the name Lose, and a label and the routine the name Close.
  struct Labels {
    enum : int { Lose, Close, LabelCount };
  };
  struct Objects {
    enum : int { Win, Lose, CloseButton, ObjectCount };
  };

  void SetScreen();

  Array<Ref<Label>, Labels::LabelCount> _Label;
  Array<Ref<Object>, Objects::ObjectCount> _Obj;
  Ref<ChestChoice> _Chests;
};

}  // namespace tenfold
