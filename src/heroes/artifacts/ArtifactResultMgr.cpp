/*
 * Fills a popup with the outcome of an upgrade. Show stores the outcome and the artifact, opens
 * the popup and then has SetScreen derive the texts, the visible objects and the card from them.
 */
#include "heroes/artifacts/ArtifactResultMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/artifacts/ArtifactCard.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<ArtifactResultMgr> kArtifactResultMgr("ArtifactResultMgr");

constexpr int kFailureText = 1840;
constexpr int kSuccessText = 1841;
constexpr int kNotAwakenedText = 1842;
constexpr int kAwakenedText = 1843;
constexpr int kCommonLeftText = 1844;
constexpr int kComposedText = 1845;
// Indexed by ArtifactResultType, so the order must follow that enumeration: ComposeSuccess is 2
// and picks kComposedText.
constexpr Array<int, 4> kOutcomes{{kAwakenedText, kNotAwakenedText, kComposedText, kCommonLeftText}};

}  // namespace

void ArtifactResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Field("card", card_);
  layout.Handler("Click_Close", &ArtifactResultMgr::Click_Close);
}

void ArtifactResultMgr::Show(ArtifactResultType _Result, int _IDX, int _Grade, int _Awaken) {
  // The parameters hide the members of the same name; without this-> they would be assigned to
  // themselves.
  this->_Result = _Result;
  this->_IDX = _IDX;
  this->_Grade = _Grade;
  this->_Awaken = _Awaken;
  Open();
  SetScreen();
}

void ArtifactResultMgr::SetScreen() {
  using enum ArtifactResultType;
  const bool success = _Result == AwakenSuccess || _Result == ComposeSuccess;
  _Label[Reuslt]->SetText(TextOf(success ? kSuccessText : kFailureText));
  // Below the picture of the artifact, where there is one.
  _Label[Info]->SetText((_Result == AwakenFail ? "" : "\n\n\n") + TextOf(kOutcomes[_Result]));
  _Label[Button]->SetText(TextOf(kOkText));
  _Label[Name]->SetText(CSVMgr::Instance()->GetArtifactName(_IDX));
  // A failed awakening shows Asleep in place of Artifact; a failed composition still shows its
  // artifact, only without the particles.
  _Obj[Artifact]->SetShown(_Result != AwakenFail);
  _Obj[Asleep]->SetShown(_Result == AwakenFail);
  _Obj[Particle]->SetShown(success);
  card_->Show(_IDX, _Grade, _Awaken, 0);
}

void ArtifactResultMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
