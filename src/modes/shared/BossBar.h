#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class EnemyMgr;
class Label;
class Sprite;

/// A boss's name and HP, with a pale trail behind recent damage: the class behind the <boss-bar> piece.
class BossBar final : public Component {
 public:
  void Bind(Binder& layout) override;
  /// Call it every frame. Without a boss it hides, and starts full for the next.
  void Follow(const EnemyMgr* boss);

 private:
  enum Sprites { Front, Back, SpriteCount };

  Array<Ref<Sprite>, SpriteCount> _HPs;
  Ref<Label> _BossName;
  Ref<Label> _BossHp;
  float slidingSpeed = 2;
};

}  // namespace tenfold
