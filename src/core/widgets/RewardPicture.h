#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class Sprite;

/// The picture of a reward of any kind, with an optional amount: the class behind the <reward> piece.
class RewardPicture final : public Component {
 public:
  /// `kind` is an ItemType. Shows the amount as AmountText writes it. False, and empty, for a kind without a picture.
  bool Show(int kind, int id, double amount);
  /// With the caller's own amount text.
  bool Show(int kind, int id, std::string amount = {});

  /// Gold in big-number form, boosts as durations, and all else as a plain number.
  static std::string AmountText(int kind, int id, double amount);

  void Bind(Binder& layout) override;
  /// For a slot that explains itself: tap="ShowToolTip".
  void ShowToolTip();

 private:
  Ref<Sprite> picture_;
  Ref<Label> amount_;
  int kind_ = -1;
  int id_ = -1;
};

}  // namespace tenfold
