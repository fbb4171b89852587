#pragma once

#include <vector>

#include "core/base/NormalPopup.h"
#include "core/sheets/CSVMgr.h"

namespace tenfold {

class Label;
class RewardPicture;

/// What an expedition brought home: draws one reward of a group, grants it and shows it.
class ExplorationResultMgr final : public NormalPopup<ExplorationResultMgr> {
 public:
  void Show(int rewardIdx, bool bonus);
  /// After a first reward, rolls for the bonus.
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Box, LabelCount };

  void SetScreen();
  void Click_Item();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> picture_;
  int _RewardIDX = 0;                        // a reward group
  std::vector<CSVMgr::RewardGroup> _Reward;  // its entries, one per unit of weight
  bool _Bonus = false;
  int _Type = -1;  // the ItemType of what was drawn
  int _ID = -1;
};

}  // namespace tenfold
