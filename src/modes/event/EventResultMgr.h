#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class ChestChoice;
class Sprite;

/// The window that ends the event stage. It holds the game still until a pouch is opened, which spends the ticket.
class EventResultMgr final : public NormalPopup<EventResultMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void Click_Box0() { Open(0); }
  void Click_Box1() { Open(1); }
  void Click_Box2() { Open(2); }
  void Open(int _Num);
  void Click_Close();

 private:
  Ref<Sprite> _Banner;
  Ref<ChestChoice> _Pouches;
  Ref<Object> _CloseBtn;
};

}  // namespace tenfold
