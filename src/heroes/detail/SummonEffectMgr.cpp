/*
 * Plays the reveal of one hero as a routine: a charge-up, the model's entrance, then a short idle
 * before the popup closes itself. Show resets the state and restarts the routine, and Click_BG
 * talks to it only through _SkipReady and _SkipEnd, which the waits poll. Show hides the hero info
 * screen's model and Close brings it back, so the two must stay paired.
 */
#include "heroes/detail/SummonEffectMgr.h"

#include <utility>

#include "core/sheets/CSVMgr.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/detail/Linger.h"
#include "host/platform/Format.h"
#include "host/ui/Grid.h"
#include "host/ui/Label.h"
#include "host/world/Model.h"
#include "player/state/DuplicatePieces.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<SummonEffectMgr> kSummonEffectMgr("SummonEffectMgr");

constexpr int kDuplicateText = 118;

}  // namespace

void SummonEffectMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_HeroPos", _HeroPos);
  layout.Field("_OverlapHeroLabel", _OverlapHeroLabel);
  layout.Field("_ThunderEffect", _ThunderEffect);
  layout.Field("_GearEffect", _GearEffect);
  layout.Field("_Starts", _Starts);
  layout.Field("_EmptyStartRoot", _EmptyStartRoot);
  layout.Field("name", name_);
  layout.Field("starRow", starRow_);
  layout.Handler("Click_BG", &SummonEffectMgr::Click_BG);
}

void SummonEffectMgr::Show(int hero, bool duplicate, bool sixStar) {
  Open();
  _HeroIDX = hero;
  _Awaken = CSVMgr::Instance()->GetAwaken(hero);
  HeroInfoMgr::Instance()->SetHeroModelActive(false);
  _OverlapHero = duplicate;
  _OverlapHeroLabel->SetText("");
  _SixStar = sixStar;
  _SkipReady = _SkipEnd = false;
  _EmptyStartRoot->SetShown(false);
  for (const Ref<Object>& star : _Starts) star->SetShown(false);
  RestartRoutine("Summon", Summon());
}

Routine SummonEffectMgr::Summon() {
  constexpr float kChargeSeconds = 4;
  constexpr float kAdmireSeconds = 3;
  constexpr int kRareAwakening = 2;

  _EmptyStartRoot->SetShown(false);
  for (const Ref<Object>& star : _Starts) star->SetShown(false);
  if (!_SkipReady) {
    _ThunderEffect->SetShown(_Awaken >= kRareAwakening);
    _GearEffect->SetShown(true);
  }
  co_await Linger(kChargeSeconds, [this] { return _SkipReady; });
  // Without a skip the charge-up effects stay on behind the hero until Close hides them.
  if (_SkipReady) HideChargeUp();

  const Ref<Model> model = Reveal();
  // "Skill1" is preferred and "Ready" is the fallback; a model with neither goes straight to its
  // idle.
  if (const char* entrance = model->HasClip("Skill1") ? "Skill1" : "Ready"; model->HasClip(entrance)) {
    model->Play(entrance);
    co_await EndOfFrame();
    co_await Until([&] { return _SkipReady || !model->IsPlaying(entrance); });
  }
  model->Play("Idle");

  // From here the entrance is over, so the next tap has to count as the closing one even if there
  // was none before.
  _SkipReady = true;
  co_await Linger(kAdmireSeconds, [this] { return _SkipEnd; });
  Close();
}

Ref<Model> SummonEffectMgr::Reveal() {
  name_->SetText(CSVMgr::Instance()->GetHeroName(_HeroIDX));
  // A hero who is new, or a duplicate worth no pieces, leaves the label empty.
  const int pieces = _OverlapHero ? DuplicatePieces(_Awaken) : 0;
  _OverlapHeroLabel->SetText(pieces > 0 ? Format(TextOf(kDuplicateText), pieces) : "");
  // Awakening counts from zero, so a value of 2 lights three stars. A six-star hero lights the
  // whole row.
  for (int star = 0; star < _Starts.Count(); ++star) _Starts[star]->SetShown(_SixStar || star <= _Awaken);
  starRow_->Reposition();
  _EmptyStartRoot->SetShown(true);
  const Ref<Model> model = MountHero(*_HeroPos, _HeroIDX);
  // The figure is freshly made, so it has to be given the mount's layer on each reveal.
  SystemMgr::SetLayer(model->Owner(), _HeroPos->layer, true);
  return model;
}

void SummonEffectMgr::HideChargeUp() {
  _ThunderEffect->SetShown(false);
  _GearEffect->SetShown(false);
}

// The exchange hands the old _SkipReady to _SkipEnd. The first tap therefore gives false and cuts
// the charge-up and entrance short; the second gives true and ends the idle too.
void SummonEffectMgr::Click_BG() { _SkipEnd = std::exchange(_SkipReady, true); }

void SummonEffectMgr::Close() {
  StopRoutine("Summon");
  HideChargeUp();
  NormalPopup::Close();
  ClearMount(*_HeroPos);
  HeroInfoMgr::Instance()->SetHeroModelActive(true);
}

}  // namespace tenfold
