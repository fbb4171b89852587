#include "heroes/detail/HeroAwakeEffectMgr.h"

#include "battle/fighters/HeroRules.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/detail/Linger.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Label.h"
#include "host/world/Model.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroAwakeEffectMgr> kHeroAwakeEffectMgr("HeroAwakeEffectMgr");

constexpr int kNewStarSound = 35;

}  // namespace

void HeroAwakeEffectMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_ModelPos", _ModelPos);
  layout.Field("_Animators", _Animators);
  layout.Field("stars", stars_);
  layout.Field("name", name_);
}

void HeroAwakeEffectMgr::Show(int hero) {
  Open();
  RestartRoutine("AwakeEffect", AwakeEffect(hero, PlayerMgr::Instance()->GetHeroAwaken(hero)));
}

Routine HeroAwakeEffectMgr::AwakeEffect(int hero, int awaken) {
  constexpr float kAdmireSeconds = 5;
  Animator& opening = *_Animators[Opening];
  Animator& stars = *_Animators[Stars];

  name_->SetText(CSVMgr::Instance()->GetHeroName(hero));
  for (int star = 0; star < stars_.Count(); ++star) stars_[star]->SetShown(star < awaken);
  stars.SetInt("awaken", -1);
  const Ref<Model> model = MountHero(*_ModelPos, hero);
  co_await EndOfFrame();
  co_await Until([&] { return opening.StateName() != "play"; });

  stars.SetInt("awaken", awaken);
  model->Play("Skill1");
  LightWeapon(model->Owner(), awaken);
  ResourceMgr::Instance()->PlaySound("FX", kNewStarSound);
  co_await NextFrame();
  co_await Until([&] { return stars.StateName() != Format("{0}.play", awaken); });

  stars.SetInt("awaken", -1);
  model->Play("Idle");
  co_await Linger(kAdmireSeconds);
  Close();
}

void HeroAwakeEffectMgr::Close() {
  StopRoutine("AwakeEffect");
  ClearMount(*_ModelPos);
  NormalPopup::Close();
}

}  // namespace tenfold
