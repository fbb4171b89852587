#pragma once

#include "host/ui/Motion.h"

namespace tenfold {

/// Moves one property of its object between two values, on real time unless told otherwise. Hidden, it pauses.
class Tween final : public Component {
 public:
  enum class Repeat { Once, Loop, PingPong };

  Property property = Property::Position;
  glm::vec4 from{0};
  glm::vec4 to{0};
  float duration = 0.25f;
  float delay = 0;  // Before a forward run from the beginning.
  Ease ease = Ease::InOut;
  Repeat repeat = Repeat::Once;
  bool onGameTime = false;
  bool restartsWhenShown = false;
  /// Runs on a later frame than the call that played the tween, even if it was at that end already.
  ActionList onFinished;

  // These two go on from wherever the tween stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Forward from the beginning.
  void Restart();
  /// Jumps to the beginning and stands still, without reporting.
  void ResetToBeginning() { JumpTo(0); }
  void Stop() { playing_ = false; }

  bool IsForward() const { return forward_; }
  bool IsPlaying() const { return playing_; }
  /// Seconds, on its own clock, until it reaches its end, its delay included; none while it stands still. For a tween
  /// that repeats, until the end of this run.
  float SecondsLeft() const;
  void SetRange(glm::vec3 newFrom, glm::vec3 newTo);

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Play(bool forward);
  void JumpTo(float progress);

  float progress_ = 0;
  float waited_ = 0;
  std::int64_t playFrame_ = 0;
  bool forward_ = true;
  bool playing_ = false;
};

}  // namespace tenfold
