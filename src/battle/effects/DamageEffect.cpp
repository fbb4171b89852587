#include "battle/effects/DamageEffect.h"

#include "battle/effects/EffectMgr.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/Tween.h"

namespace tenfold {
namespace {
const LayoutClass<DamageEffect> kDamageEffect("DamageEffect");
}  // namespace

void DamageEffect::Bind(Binder& layout) {
  layout.Field("lane", lane_);
  layout.Field("_Label", _Label);
  layout.Field("_TweenScale", _TweenScale);
  layout.Field("_TweenPosition", _TweenPosition);
  layout.Field("_TweenAlpha", _TweenAlpha);
  layout.Field("shrink", shrink_);
}

void DamageEffect::OnWake() { _TweenPosition->onFinished.Add({this, &DamageEffect::TweenEnd}); }

glm::vec2 DamageEffect::Path::At(double age) const {
  return glm::mix(from, to, Eased(ease, static_cast<float>(age / life)));
}

void DamageEffect::OnFrame() {
  if (Owner().IsShown()) KeepInSight();
}

// Its lane kept it clear of the screen's pictures where it could, but the camera follows the party and carries it
// along, and a panel may open over the fight: one that reaches a picture goes, rather than be read half under it. It is
// taken at its own size, as its lane was: the pop as it comes is a flourish.
void DamageEffect::KeepInSight() {
  const std::optional<Rect> area = Service<Canvas>().BoundsOf(*_Label);
  const glm::vec2 scale(_Label->Owner().scale);
  if (!area || scale.x <= 0 || scale.y <= 0) return;
  if (EffectMgr::Instance()->MeetsScreenPicture(Rect::Around(area->Centre(), area->Size() / scale))) TweenEnd();
}

void DamageEffect::SetText(std::string _Text) { _Label->SetText(std::move(_Text)); }

void DamageEffect::Show(glm::vec3 point, glm::vec2 shift) {
  lane_->SetPosition({shift, 0});
  Owner().SetWorldPosition(point);
  Owner().SetShown(true);
  // The shrink first: the pop sets the scale it starts from.
  for (const auto& tween : {shrink_, _TweenScale, _TweenPosition, _TweenAlpha}) tween->Restart();
  KeepInSight();
}

// Counted rather than laid out, as only the room matters in a hail of blows. Digits are some 0.6 of the size wide;
// Hangul is square.
glm::vec2 DamageEffect::Extent() const {
  constexpr float kDigitWidth = 0.6f;
  constexpr unsigned char kWideLead = 0xe0;
  const float size = _Label->style.size;
  float width = 2 * _Label->outline;
  for (const unsigned char byte : _Label->Text()) {
    if ((byte & 0xc0) != 0x80) width += size * (byte >= kWideLead ? 1 : kDigitWidth);
  }
  return {width, size};
}

void DamageEffect::TweenEnd() { EffectMgr::Instance()->RemoveDamageEffect(*this, _Num); }

DamageEffect::Path DamageEffect::Rise() const {
  return {glm::vec2(_TweenPosition->from), glm::vec2(_TweenPosition->to), _TweenPosition->duration,
          _TweenPosition->ease};
}

}  // namespace tenfold
