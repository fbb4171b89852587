#include "host/outside/local/LocalVideo.h"

#include "host/outside/local/AnswerLater.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {

// What plays in place of a video. It exists only while it is shown.
class VideoCard final : public Component {
 public:
  Action onEnded;
  bool paused = false;

  void Bind(Binder& layout) override {
    layout.Setting("seconds", length_);
    layout.Handler("Click_Close", &VideoCard::End);
  }

  void OnFrame() override {
    if (!paused) played_ += GameClock().RealDelta();
    if (played_ >= length_) End();
  }

 private:
  void End() {
    Owner().Destroy();
    onEnded();
  }

  float length_ = 0;
  float played_ = 0;
};

const LayoutClass<VideoCard> kVideoCard("VideoCard");

void LocalVideo::Initialise(const std::string&) { AnswerLater(events_.initialised); }

void LocalVideo::Load(const std::string& placement) {
  AnswerLater({this, [this, placement] {
                 loaded_.insert(placement);
                 events_.playable(placement, true);
               }});
}

void LocalVideo::Play(const std::string& placement) {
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
