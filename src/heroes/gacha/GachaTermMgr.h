/*
 * Declares a plain popup with two labels, which Show fills before opening and Click_Close
 * dismisses.
 */
#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The small print of summoning.
class GachaTermMgr final : public NormalPopup<GachaTermMgr> {
 public:
  void Show();
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Terms, CloseCaption, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
};

}  // namespace tenfold
