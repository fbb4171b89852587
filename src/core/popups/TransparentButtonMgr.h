#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// A see-through box with a large amount of gold, which leaves the scene behind it in view.
class TransparentButtonMgr final : public NormalPopup<TransparentButtonMgr> {
 public:
  void Show(Action onFinished, int buttonLanguage, int titleLanguage, const std::string& info, double itemValue);
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Info, Button, ItemValue, LabelCount };

  Array<Ref<Label>, LabelCount> _Label;
  Action _OnFinished;
};

}  // namespace tenfold
