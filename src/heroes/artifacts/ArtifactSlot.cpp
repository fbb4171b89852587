/*
 * Shows the artifact put into a workshop slot, remembers its id and passes a tap on to the
 * workshop.
 */
#include "heroes/artifacts/ArtifactSlot.h"

#include "heroes/artifacts/ArtifactCard.h"
#include "heroes/artifacts/ArtifactMgr.h"
#include "host/ui/Tween.h"

namespace tenfold {
namespace {

const LayoutClass<ArtifactSlot> kArtifactSlot("ArtifactSlot");

}  // namespace

void ArtifactSlot::Bind(Binder& layout) {
  // Must match the slot's index in the workshop's array, because a tap is reported by this number.
  layout.Setting("number", _Slot);
  layout.Field("card", card_);
  layout.Field("_TweenPosition", _TweenPosition);
  layout.Handler("OnClick", &ArtifactSlot::OnClick);
}

void ArtifactSlot::SetArtifact(int _A_IDX) {
  _Array = _A_IDX;
  // Undoes an earlier flight, so the next card does not start at the centre.
  _TweenPosition->ResetToBeginning();
  _TweenPosition->Owner().SetShown(_A_IDX != ArtifactMgr::kNoArtifact);
  card_->ShowOwned(_A_IDX);
}

void ArtifactSlot::FlyToCentre() { _TweenPosition->PlayForward(); }

void ArtifactSlot::OnClick() { ArtifactMgr::Instance()->Click_ResetSlot(_Slot); }

}  // namespace tenfold
