#pragma once

#include "core/widgets/DynamicScroll.h"

namespace tenfold {

class Label;
class RewardPicture;
class Sprite;

/// One mail: what it says, what it holds and how long it keeps.
class MailItem final : public DynamicScrollItem {
 public:
  void SetScreen() override;
  void Click_Receive();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Info, Time, LabelCount };

  Routine UpdateContents();
  void OpenBox();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> picture_;
  Ref<Sprite> sign_;  // stands for a draw or a plain letter, which have no picture
  Ref<Label> _ItemLabel;
  Ref<Label> _ButtonLabel;
  double _TimeStamp = 0;  // seconds until the mail expires
};

}  // namespace tenfold
