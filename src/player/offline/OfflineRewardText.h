#pragma once

#include "core/base/NormalPopup.h"
#include "core/widgets/GuideSpeech.h"

namespace tenfold {

/// The fairy's words to a returning player.
class OfflineRewardText final : public NormalPopup<OfflineRewardText>, private GuideSpeech {
 public:
  void Show(Action onFinished, List<int> texts);
  void Click_Next();

  void Bind(Binder& layout) override;
};

}  // namespace tenfold
