#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "host/runtime/Color.h"
#include "host/runtime/Component.h"

namespace tenfold {

class Animator;
class Label;
class Sprite;

/// A card of the reveal. It is dealt face down, where only its glow hints at its worth, and then turned.
class GachaItem final : public Component {
 public:
  /// Best first; also the index of the glow behind the turned card.
  enum Rarity { Top, Second, Basic, Plain };

  /// `type` is a GachaRewardType.
  void SetScreen(int _Type, int _IDX, bool _OverlapHero);
  void Deal(glm::vec2 place, float scale);
  void Turn();

  int GetGachaType() const { return _GachaType; }
  int GetGachaIDX() const { return _GachaIDX; }
  bool GetOverlapHero() const { return _OverlapHero; }
  Rarity GetRarity() const { return rarity_; }
  /// What the drawn thing is or does, in a line or two.
  std::string About() const;
  /// The colour of the light that gives a card of this rarity away.
  static Color OmenOf(Rarity rarity);

  void Bind(Binder& layout) override;

 private:
  void DressAsPieces();
  void DressAsArtifact();
  void DressAsHero();

  Ref<Sprite> _GachaFrame;
  Ref<Sprite> _GachaPortrait;
  Ref<Sprite> _GachaArtifact;
  Array<Ref<Object>, Plain> _Effects;
  Ref<Animator> animator_;
  Ref<Sprite> omen_;
  Ref<Sprite> stars_;
  Ref<Label> name_;
  Ref<Label> pieces_;
  Ref<Object> newTag_;
  int _GachaType = 0;
  int _GachaIDX = 0;
  bool _OverlapHero = false;
  Rarity rarity_ = Plain;
};

}  // namespace tenfold
