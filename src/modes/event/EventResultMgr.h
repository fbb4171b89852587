#pragma once

#include "core/base/NormalPopup.h"
#include "core/sheets/CSVMgr.h"

namespace tenfold {

class Label;
class Particles;
class Sprite;

/// The window that ends the event stage: three pouches, of which the player opens one. It holds the game still until
/// then. The reward is drawn when the window opens, so the pouch tapped only decides where it shows; opening one grants
/// it and spends the ticket.
class EventResultMgr final : public NormalPopup<EventResultMgr> {
 public:
  void Bind(Binder& layout) override;
  void Show();
  void SetScreen();
  void Click_Box0() { ClickBox(0); }
  void Click_Box1() { ClickBox(1); }
  void Click_Box2() { ClickBox(2); }
  void Open(int index);
  void Click_Close();

 private:
  void ClickBox(int index) {
    if (_Open) Open(index);
  }

  List<Ref<Sprite>> _Sprite;  // 0 to 2 the pouches, 3 the victory banner
  List<Ref<Label>> _Label;    // 0 the heading, 1 a second line, 2 a caption, 3 the reward amount
  Ref<Object> _CloseBtn;
  Ref<Particles> _ParticleSystem;
  List<Ref<Sprite>> _Item;  // 0 the artifact icon, 1 the item icon
  Ref<Sprite> _Textures;    // the hero portrait
  bool _Open = true;
  List<CSVMgr::RewardGroup> _Reward;
  int _RewardNum = 0;
};

}  // namespace tenfold
