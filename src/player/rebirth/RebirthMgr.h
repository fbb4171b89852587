#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Button;
class Label;

/// The rebirth: gives up the stage, the gold and the levels of heroes and fairy for rebirth stones. Paying diamonds
/// doubles the stones.
class RebirthMgr final : public NormalPopup<RebirthMgr> {
 public:
  void Show();
  void Click_Rebirth() { Offer(false); }
  void Click_RebirthBonus() { Offer(true); }
  /// The tutorial's gift: the paid rebirth, at once and for nothing.
  void Free_RebirthBonus();
  void Click_Close();

  void Bind(Binder& layout) override;

  Ref<Button> _Button;  // Of the paid rebirth.

 private:
  enum Labels { Title, Info, Cancel, Normal, Paid, PaidInfo, LabelCount };

  struct Stones {
    double base = 0;
    double bonus = 0;
  };

  Stones Receivable() const;
  void Offer(bool paid);
  void RebirthOK();
  void DataReset(double _BaseValue, double _BonusValue);

  Array<Ref<Label>, LabelCount> _Label;
  int _IsAdsReward = 0;
  int _IsDiamondReward = 0;
  int _RebirthCost = 50;  // Diamonds.
};

}  // namespace tenfold
