#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The fairy's words to a returning player, one text to a tap.
class OfflineRewardText final : public NormalPopup<OfflineRewardText> {
 public:
  void Show(Action onFinished, List<int> texts);
  void Click_Next();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Speaker, Speech, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Action _OnFinished;
  List<int> _Text;
  int _Num = 0;  // The position of the text on show.
};

}  // namespace tenfold
