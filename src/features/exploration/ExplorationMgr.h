#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class ExplorationItem;
class Label;

/// The overview of the towns to which expeditions go.
class ExplorationMgr final : public NormalPopup<ExplorationMgr> {
 public:
  void Show();
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  Ref<Label> _Label;
  List<Ref<ExplorationItem>> _Item;  // a card for each row of the sheet
};

}  // namespace tenfold
