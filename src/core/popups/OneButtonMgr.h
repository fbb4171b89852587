#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class Particles;
class RewardPicture;

/// The message box, with an optional reward and countdown. Ints are text ids; the callback runs once the box has
/// closed. Notices.h has the everyday forms.
class OneButtonMgr final : public NormalPopup<OneButtonMgr> {
 public:
  void Show(Action onFinished, int button, int title, int info);
  void Show(Action onFinished, int button, const std::string& info);
  /// With a timer of 1 or more, the box counts down that many seconds and closes itself.
  void Show(Action onFinished, int button, int title, int info, int itemType, int itemIDX, double itemValue, int timer);
  void Show(Action onFinished, int button, int title, const std::string& info, int itemType, int itemIDX,
            double itemValue, int timer);
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Info, Button, LabelCount };

  void ShowMessage(Action onFinished, int button, int title, std::string info);
  Routine CloseTimer();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> _ItemBG;
  Ref<Object> _Effect;
  Ref<Particles> _Particle;
  Action _OnFinished;
  int _Timer = 0;
};

}  // namespace tenfold
