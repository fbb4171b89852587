/*
 * Plays a countdown card instead of a video. Load marks a placement as ready, Play uses that mark
 * up and opens the card, and the card counts frames until it ends and calls onEnded, which raises
 * the `ended` event. The other events go through AnswerLater, so they never arrive inside the call
 * that caused them.
 */
#include "host/outside/local/LocalVideo.h"

#include "host/outside/local/AnswerLater.h"
#include "host/platform/Format.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"

namespace tenfold {

// What plays in place of a video. It exists only while it is shown.
class VideoCard final : public Component {
 public:
  Action onEnded;
  bool paused = false;

  void Bind(Binder& layout) override {
    layout.Setting("seconds", length_);
    layout.Field("countdown", countdown_);
    layout.Field("progress", progress_);
    layout.Handler("Click_Close", &VideoCard::End);
  }

  void OnWake() override {
    Service<Runtime>().backKeyGrab = {this, &VideoCard::End};
    // Draws the first state at once, which needs the labels and the length that Bind supplies.
    ShowProgress();
  }

  void OnFrame() override {
    // Pausing stops only the count; the card stays up and can still be closed.
    if (!paused) played_ += GameClock().RealDelta();
    ShowProgress();
    if (played_ >= length_) End();
  }

 private:
  void ShowProgress() {
    // Rounded up, so that with a length of 15 and 3.2 seconds played, 11.8 remain and the label
    // shows 12.
    countdown_->SetText(ToText(std::ceil(length_ - played_)));
    progress_->SetValue(played_ / length_);
  }

  // The close button, the back key and running out of time all come here, so each of them reports
  // the video as ended.
  void End() {
    Owner().Destroy();
    onEnded();
  }

  Ref<Label> countdown_;
  Ref<Gauge> progress_;
  float length_ = 0;  // Seconds.
  float played_ = 0;
};

const LayoutClass<VideoCard> kVideoCard("VideoCard");

// The handler is copied at this moment, so Subscribe has to come first; the other events look up
// their handler when they are raised.
void LocalVideo::Initialise(const std::string&) { AnswerLater(events_.initialised); }

void LocalVideo::Load(const std::string& placement) {
  AnswerLater({this, [this, placement] {
                 // IsAvailable turns true here, a frame after the call. Loading a placement twice
                 // still gives one video.
                 loaded_.insert(placement);
                 events_.playable(placement, true);
               }});
}

void LocalVideo::Play(const std::string& placement) {
  // The card is tested first, so a Play refused because another video is showing does not use up
  // the loaded one.
  if (card_ || loaded_.erase(placement) == 0) {
    return AnswerLater({this, [this, placement] { events_.error("no video is ready for " + placement); }});
  }
  Runtime& runtime = Service<Runtime>();
  card_ = &runtime.Instantiate("Outside/VideoCard", &runtime.KeptRoot())->Get<VideoCard>();
  card_->onEnded = {this, [this, placement] { events_.ended(placement); }};
  AnswerLater({this, [this, placement] { events_.started(placement); }});
}

void LocalVideo::Pause() {
  if (card_) card_->paused = true;
}

void LocalVideo::Resume() {
  if (card_) card_->paused = false;
}

}  // namespace tenfold
