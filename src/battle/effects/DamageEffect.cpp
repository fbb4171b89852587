#include "battle/effects/DamageEffect.h"

#include "battle/effects/EffectMgr.h"
#include "host/runtime/markup/Binder.h"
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
}

void DamageEffect::OnWake() { _TweenPosition->onFinished.Add({this, &DamageEffect::TweenEnd}); }

void DamageEffect::Set(glm::vec3 point, glm::vec2 shift, std::string text) {
  lane_->position = {shift, 0};
  Owner().SetWorldPosition(point);
  Owner().SetShown(true);
  _Label->SetText(std::move(text));
  for (const auto& tween : {_TweenScale, _TweenPosition, _TweenAlpha}) tween->Restart();
}

void DamageEffect::TweenEnd() { EffectMgr::Instance()->RemoveDamageEffect(*this); }

}  // namespace tenfold
