/*
 * Plays the awakening show as one routine: mount the hero, wait for the opening, drop in the new
 * star, linger, close. Show reads the awakening from the player state, so it has to be raised
 * before the call.
 */
#include "heroes/detail/HeroAwakeEffectMgr.h"

#include "core/sheets/CSVMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/detail/Linger.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Label.h"
#include "host/world/Model.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroAwakeEffectMgr> kHeroAwakeEffectMgr("HeroAwakeEffectMgr");

}  // namespace

void HeroAwakeEffectMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_ModelPos", _ModelPos);
  layout.Field("_Animators", _Animators);
  layout.Field("stars", stars_);
  layout.Field("name", name_);
  layout.Handler("Click_BG", &HeroAwakeEffectMgr::Click_BG);
}

void HeroAwakeEffectMgr::Show(int hero) {
  _HeroIDX = hero;
  _Awaken = PlayerMgr::Instance()->GetHeroAwaken(hero);
  Open();
  RestartRoutine("AwakeEffect", AwakeEffect());
}

Routine HeroAwakeEffectMgr::AwakeEffect() {
  constexpr float kAdmireSeconds = 5;
  Animator& opening = *_Animators[Opening];
  Animator& stars = *_Animators[Stars];

  name_->SetText(CSVMgr::Instance()->GetHeroName(_HeroIDX));
  // The stars gained before stand in their sockets; the animation drops the new one in.
  for (int star = 0; star < stars_.Count(); ++star) stars_[star]->SetShown(star < _Awaken);
  stars.SetInt("awaken", -1);
  stars.SetInt("end_only", 0);
  SystemMgr::SetLayer(MountHero(*_ModelPos, _HeroIDX)->Owner(), "InGame", true);
  // The frame's wait gives the animator time to enter its state. Without it the check below could
  // see the previous state and end the wait at once.
  co_await EndOfFrame();
  co_await Until([&] { return opening.StateName() != "play"; });

  // The awakening counts from 0 and doubles as the index of the new star: at 2, stars 0 and 1
  // already stand and the state to wait for is "2.play".
  stars.SetInt("awaken", _Awaken);
  co_await EndOfFrame();
  co_await Until([&] { return stars.StateName() != Format("{0}.play", _Awaken); });

  stars.SetInt("awaken", -1);
  co_await Linger(kAdmireSeconds);
  Close();
}

void HeroAwakeEffectMgr::Close() {
  // The hero was mounted for this one show, so the mount is emptied before the popup closes.
  ClearMount(*_ModelPos);
  NormalPopup::Close();
}

}  // namespace tenfold
