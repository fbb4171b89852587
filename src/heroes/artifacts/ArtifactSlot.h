#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class ArtifactCard;
class Tween;

/// One of the five places in the workshop for the artifacts of an awakening or a composition. A tap empties it.
class ArtifactSlot final : public Component {
 public:
  /// -1 empties it.
  void SetArtifact(int _A_IDX);
  int GetArtifact() const { return _Array; }
  void FlyToCentre();

  void Bind(Binder& layout) override;

 private:
  void OnClick();

  int _Slot = 0;
  int _Array = -1;  // the id of the artifact in it
  Ref<ArtifactCard> card_;
  Ref<Tween> _TweenPosition;  // Its object holds the card and its glow.
};

}  // namespace tenfold
