#pragma once

#include "core/base/NormalPopup.h"
#include "core/widgets/GuideSpeech.h"

namespace tenfold {

/// The fairy's words to a returning player.
class OfflineRewardText final : public NormalPopup<OfflineRewardText>, private GuideSpeech {
 public:
  void Show(Action _OnFinished, List<int> _Text);
  void Click_Next();

  void Bind(Binder& layout) override;
};

}  // namespace tenfold
