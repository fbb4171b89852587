#include "battle/fever/Reel.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

/// One of the items that whirl past on a reel: a random multiplier on its label, or a random face on its sprite, drawn
/// once as it wakes.
class BossFeverItemCtl final : public Component {
 public:
  void Bind(Binder& layout) override { layout.Setting("isRate", _isRate); }

  // The item's own label or sprite.
  void OnWake() override {
    _MyLabel = Owner().Find<Label>();
    _MySprite = Owner().Find<Sprite>();
    if (_isRate) {
      _MyLabel->SetText(ReelMultiplier(Service<Random>().Int(0, 3)));
    } else {
      _MySprite->SetSprite(ReelFace(Service<Random>().Int(0, 2)));
    }
  }

 private:
  Ref<Label> _MyLabel;
  Ref<Sprite> _MySprite;
  bool _isRate = false;  // a multiplier rather than a face
};

/// Takes its sprite round the colours, by pouring red into green, green into blue and blue into red.
class FeverLightShowMgr final : public Component {
 public:
  void Bind(Binder& layout) override { layout.Setting("speed", _Speed); }
  void OnWake() override { _Sprite = &Owner().Get<Sprite>(); }

  void OnFrame() override {
    Color color = _Sprite->color;
    if (float& waning = color[(_ColorType + kChannels - 1) % kChannels]; waning > 0) {
      waning -= _Speed;
      color[_ColorType] += _Speed;
      _Sprite->SetColor(color);
    } else {
      _ColorType = (_ColorType + 1) % kChannels;
    }
  }

 private:
  enum ColorType { Red, Green, Blue, kChannels };

  Ref<Sprite> _Sprite;
  float _Speed = 0.05f;    // a frame
  int _ColorType = Green;  // the one that grows
};

const LayoutClass<BossFeverItemCtl> kBossFeverItemCtl("BossFeverItemCtl");
const LayoutClass<FeverLightShowMgr> kFeverLightShowMgr("FeverLightShowMgr");

}  // namespace
}  // namespace tenfold
