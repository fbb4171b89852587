/*
 * Moves a property from one value to another over time. Playing only sets the direction and marks
 * the frame; OnFrame then advances progress_ between 0 and 1, eases it and writes the mixed value
 * to the owner. At an end the repeat mode decides whether to wrap, turn round or stop and report.
 */
#include "host/ui/Tween.h"

#include <algorithm>

#include "host/runtime/Clock.h"
#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

void BuildTween(LayoutNode& node) {
  Tween& tween = node.Add<Tween>();
  tween.property = ReadProperty(node);
  // An end that the layout leaves out takes the value the property has while the tween is built.
  const auto end = [&](std::string_view name) {
    return node.Has(name) ? ParseValue(tween.property, node.Text(name), node)
                          : GetProperty(node.Owner(), tween.property);
  };
  tween.from = end("from");
  tween.to = end("to");
  node.Read("duration", tween.duration);
  node.Read("delay", tween.delay);
  tween.ease = ReadEase(node, tween.ease);
  tween.repeat = node.Choice("repeat", {"once", "loop", "ping-pong"}, tween.repeat);
  node.Read("gameTime", tween.onGameTime);
  node.Read("auto", tween.restartsWhenShown);
  tween.onFinished.Add(node.Handler("finished"));
}

const LayoutTag kTweenTag("tween", BuildTween, LayoutTag::Makes::Attachment);

}  // namespace

void Tween::Play(bool forward) {
  forward_ = forward;
  playing_ = true;
  // OnFrame skips this frame, so that finishing is reported only after the caller is done.
  playFrame_ = GameClock().Frame();
}

void Tween::Restart() {
  ResetToBeginning();
  PlayForward();
}

void Tween::JumpTo(float progress) {
  progress_ = progress;
  waited_ = 0;
  playing_ = false;
  SetProperty(Owner(), property, progress == 0 ? from : to);
}

float Tween::SecondsLeft() const {
  if (!playing_) return 0;
  // With a delay of 0.5, 0.2 of it waited and a duration of 0.25, a forward run has 0.55 seconds
  // left.
  const float waiting = forward_ && progress_ == 0 ? std::max(delay - waited_, 0.0f) : 0;
  return waiting + (forward_ ? 1 - progress_ : progress_) * duration;
}

void Tween::SetRange(glm::vec3 newFrom, glm::vec3 newTo) {
  from = {newFrom, 0};
  to = {newTo, 0};
}

void Tween::OnEnable() {
  if (restartsWhenShown) Restart();
}

void Tween::OnFrame() {
  const FrameClock& clock = GameClock();
  if (!playing_ || clock.Frame() == playFrame_) return;
  const float seconds = onGameTime ? clock.Delta() : clock.RealDelta();
  // The wait is counted only at the very beginning of a forward run. Once waited out, it stays so
  // while the tween repeats.
  if (forward_ && progress_ == 0 && (waited_ += seconds) < delay) return;

  const float step = duration > 0 ? seconds / duration : 1;
  progress_ += forward_ ? step : -step;
  // Tested before the wrap below, which turns 1.1 into 0.1 and would hide the end.
  const bool atEnd = forward_ ? progress_ >= 1 : progress_ <= 0;
  progress_ = repeat == Repeat::Loop ? glm::fract(progress_) : std::clamp(progress_, 0.0f, 1.0f);
  SetProperty(Owner(), property, glm::mix(from, to, Eased(ease, progress_)));

  if (!atEnd) return;
  if (repeat == Repeat::PingPong) forward_ = !forward_;
  if (repeat != Repeat::Once) return;
  // The state is settled before the handlers run, so that one of them can play the tween again.
  playing_ = false;
  waited_ = 0;
  onFinished();
}

}  // namespace tenfold
