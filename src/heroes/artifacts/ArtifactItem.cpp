#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "heroes/artifacts/ArtifactCard.h"
#include "heroes/artifacts/ArtifactMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

constexpr int kAskAwakenedMaterialText = 1858;
constexpr int kAskAwakenedIngredientText = 1859;

/// A cell of the workshop's list.
class ArtifactItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    DynamicScrollItem::Bind(layout);
    layout.Field("card", card_);
    layout.Field("frame", frame_);
  }

  void SetScreen() override {
    _A_IDX = GetArtifactIDX();
    card_->ShowOwned(_A_IDX);
    ChangeItemData();
  }

  void ChangeItemData() override { frame_->SetShown(ArtifactMgr::Instance()->IsPicked(_A_IDX)); }

  void OnClick() override {
    PlayClick();
    ArtifactMgr& workshop = *ArtifactMgr::Instance();
    if (workshop.GetTab() == ArtifactType::Enchant) return workshop.SelectEnchant(_A_IDX);
    if (workshop.IsInUpgradeList(_A_IDX)) return;

    // Stars are dear, so the player is asked before an awakened artifact goes where it will be used up.
    const bool awakening = workshop.GetTab() == ArtifactType::Awaken;
    const bool keepsItsStars = awakening && workshop.GetUpgradeArray() == ArtifactMgr::kNoArtifact;
    if (keepsItsStars || PlayerMgr::Instance()->GetArtifactAwaken(_A_IDX) == 0) return Select(_A_IDX);
    AskToConfirm(awakening ? kAskAwakenedMaterialText : kAskAwakenedIngredientText,
                 {this, [id = _A_IDX] { Select(id); }});
  }

 private:
  int GetArtifactIDX() const { return ArtifactMgr::Instance()->GetArtifactIDX(_Num); }
  /// By id, since the list may glide on and recycle this cell while the player is being asked.
  static void Select(int id) { ArtifactMgr::Instance()->SelectUpgrade(id); }

  Ref<ArtifactCard> card_;
  Ref<Object> frame_;
  int _A_IDX = ArtifactMgr::kNoArtifact;
};

const LayoutClass<ArtifactItem> kArtifactItem("ArtifactItem");

}  // namespace
}  // namespace tenfold
