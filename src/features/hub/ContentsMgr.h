#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The signpost: shortcuts to the side screens. It asks nothing of the player; each screen has its own rules.
class ContentsMgr final : public NormalPopup<ContentsMgr> {
 public:
  void Bind(Binder& layout) override;

  void Show();
  void Click_Close();

 private:
  static constexpr int kLabelCount = 11;

  void SetScreen();
  void Click_Skill();
  void Click_Exploration();
  void Click_StoreSecret();
  void Click_Artifact();
  void Click_Inventory();
  void Click_Help();
  void Click_Connection();
  void Click_Guild();
  void Click_Dictionary();

  Array<Ref<Label>, kLabelCount> _Label;
};

}  // namespace tenfold
