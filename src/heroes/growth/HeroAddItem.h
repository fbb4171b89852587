#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Button;
class Label;

/// Stands in for an empty party slot on the growth screen, and leads to the party editor.
class HeroAddItem final : public Component {
 public:
  /// Shows only for a hero of -1.
  void SetItem(int slot, int hero);
  void Click_Add();

  void Bind(Binder& layout) override;

  Ref<Object> _Button;

 private:
  void SetButtonSprite();

  Ref<Object> _Visible;
  Ref<Label> _Label;
  Ref<Button> _Btn;
  int _SlotNum = 0;
  bool followsScenes_ = false;
};

}  // namespace tenfold
