#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class Sprite;

/// An artifact on its grade's colour, with its stars and enchantment: the class behind the <artifact-card> piece.
class ArtifactCard final : public Component {
 public:
  /// On the frame of the type's grade.
  void Show(int type, int awaken, int enchant);
  void Show(int type, int grade, int awaken, int enchant);
  /// One of the player's; -1 hides the card.
  void ShowOwned(int id);

  void Bind(Binder& layout) override;

 private:
  Ref<Sprite> grade_;
  Ref<Sprite> picture_;
  Ref<Sprite> stars_;
  Ref<Label> enchant_;
  // A star's width for its height, while there are few and from crowdedFrom_ stars on.
  float starWidth_ = 1;
  float crowdedStarWidth_ = 1;
  int crowdedFrom_ = 0;
};

}  // namespace tenfold
