#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The prompt that the back key opens when there is nothing left to close.
class QuitMgr final : public NormalPopup<QuitMgr> {
 public:
  void Show();
  void Click_Close();
  void Click_Accept();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Info, Accept, Stay, LabelCount };

  Array<Ref<Label>, LabelCount> _Label;
};

}  // namespace tenfold
