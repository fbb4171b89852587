#pragma once

#include "core/types/Items.h"
#include "core/widgets/DynamicScroll.h"

namespace tenfold {

class Label;
class RewardPicture;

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
  Ref<Label> _ItemLabel;
  Ref<Label> _ButtonLabel;
  double _TimeStamp = 0;  // seconds until the mail expires
  // The bound mail's attachment: a claim works on this copy.
  int _ItemType = ItemType::None;
  int _ItemIDX = -1;
  double _ItemValue = 0;
};

}  // namespace tenfold
