#pragma once

#include "modes/shared/ModeMenu.h"

namespace tenfold {

/// The event stage's card. It lets in only the holder of a ticket, and counts down to the next for others.
class EventContentItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override;
  void SetScreen() override;
  void Click_Enter();

 private:
  Routine UpdateContents();

  Ref<Button> _Button;
  Ref<Label> caption_;
};

/// The entrance to the event stage.
class EventContentMgr final : public ModeMenu<EventContentMgr> {
 public:
  void Show();
  void SetScreen();
  void Click_Close();
};

}  // namespace tenfold
