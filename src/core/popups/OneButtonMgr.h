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
  void Show(Action _OnFinished, int _Button, int _Title, int _Info);
  void Show(Action _OnFinished, int _Button, const std::string& _Info);
  /// With a timer of 1 or more, the box counts down that many seconds and closes itself.
  void Show(Action _OnFinished, int _Button, int _Title, int _Info, int _ItemType, int _ItemIDX, double _ItemValue,
            int _Timer);
  void Show(Action _OnFinished, int _Button, int _Title, const std::string& _Info, int _ItemType, int _ItemIDX,
            double _ItemValue, int _Timer);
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
