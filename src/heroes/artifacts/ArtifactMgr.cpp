#include "heroes/artifacts/ArtifactMgr.h"

#include <algorithm>
#include <tuple>

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/Tabs.h"
#include "heroes/artifacts/ArtifactCard.h"
#include "heroes/artifacts/ArtifactSlot.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kMaxText = 8;
constexpr int kTitleText = 12;
constexpr int kEnchantText = 576;
constexpr int kNoArtifactsText = 3500;
constexpr int kNoneFullyEnchantedText = 3501;

/// A cell of the workshop's list.
class ArtifactItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    DynamicScrollItem::Bind(layout);
    layout.Field("card", card_);
    layout.Field("frame", frame_);
  }

  void SetScreen() override {
    _A_IDX = ArtifactMgr::Instance()->GetArtifactIDX(_Num);
    card_->ShowOwned(_A_IDX);
    ChangeItemData();
  }
  void ChangeItemData() override { frame_->SetShown(ArtifactMgr::Instance()->IsPicked(_A_IDX)); }
  void OnClick() override { ArtifactMgr::Instance()->Pick(_A_IDX); }

 private:
  Ref<ArtifactCard> card_;
  Ref<Object> frame_;
  int _A_IDX = ArtifactMgr::kNoArtifact;
};

const LayoutClass<ArtifactMgr> kArtifactMgr("ArtifactMgr");
const LayoutClass<ArtifactItem> kArtifactItem("ArtifactItem");

}  // namespace

void ArtifactMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Waiting", _Waiting);
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_MainTab", _MainTab);
  layout.Field("enchantPage", enchantPage_);
  layout.Field("upgradePage", upgradePage_);
  layout.Field("_LabelEnchant", _LabelEnchant);
  layout.Field("enchantCard", enchantCard_);
  layout.Field("enchantHint", enchantHint_);
  layout.Field("_SpriteEnchant", _SpriteEnchant);
  layout.Field("_ButtonEnchant", _ButtonEnchant);
  layout.Field("_LabelAwaken", _LabelAwaken);
  layout.Field("_UpgradeButtons", _UpgradeButtons);
  layout.Field("_ArtifactSlot", _ArtifactSlot);
  layout.Field("_LevelUpParticleSystem", _LevelUpParticleSystem);
  layout.Handler("Click_Close", &ArtifactMgr::Click_Close);
  layout.Handler("Tab_Enchant", &ArtifactMgr::Tab_Enchant);
  layout.Handler("Tab_Awaken", &ArtifactMgr::Tab_Awaken);
  layout.Handler("Tab_Compose", &ArtifactMgr::Tab_Compose);
  layout.Handler("Click_Enchant", &ArtifactMgr::Click_Enchant);
  layout.Handler("Click_UpgradeScroll", &ArtifactMgr::Click_UpgradeScroll);
  layout.Handler("Click_Upgrade", &ArtifactMgr::Click_Upgrade);
}

void ArtifactMgr::Show(int openArtifact) {
  Open();
  if (openArtifact != kNoArtifact) {
    _A_IDX = openArtifact;
    _SelectTab = ArtifactType::Enchant;
  }
  SetScreen();
}

void ArtifactMgr::Click_Close() {
  if (_Waiting->IsShown()) return;
  PlayClick();
  Close();
}

void ArtifactMgr::SetScreen() {
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  if (_SelectTab == ArtifactType::Enchant) return Tab_Enchant();
  OpenUpgradeTab(_SelectTab);
}

void ArtifactMgr::OnOffTab(ArtifactType newTab) {
  PlayClick();
  _SelectTab = newTab;
  ShowTabs(_MainTab, static_cast<int>(newTab));
  const bool enchanting = newTab == ArtifactType::Enchant;
  enchantPage_->SetShown(enchanting);
  upgradePage_->SetShown(!enchanting);
  _PaymentType = enchanting ? PaymentType::RebirthStone : PaymentType::Scroll;
  ShowBalance();
  GetList();
  _Label[Labels::Empty]->SetText(TextOf(enchanting ? kNoArtifactsText : kNoneFullyEnchantedText));
  _Label[Labels::Empty]->SetShown(_ArtifactIDX.empty());
}

void ArtifactMgr::ShowBalance() {
  _Sprite->SetSprite(Format("Item{0}", _PaymentType));
  _Label[Labels::Payment]->SetText(Format("{0:n0}", PlayerMgr::Instance()->GetResource(_PaymentType)));
}

// ---- The list ----

void ArtifactMgr::GetList() {
  struct Ranked {
    std::tuple<int, int, int> rank;
    int id;
  };

  const PlayerMgr& player = *PlayerMgr::Instance();
  std::vector<Ranked> listed;
  for (int position = 0; position < player.GetArtifactCnt(); ++position) {
    const int id = player.GetArtifactIDX(position);
    const int enchant = player.GetArtifactEnchant(id);
    const bool fits = _SelectTab == ArtifactType::Enchant ||
                      (player.GetArtifactEquip(id) <= 0 && enchant >= player.GetArtifactMaxEnchant(id));
    if (fits) listed.push_back({{player.GetArtifactGrade(id), player.GetArtifactAwaken(id), enchant}, id});
  }
  std::ranges::stable_sort(listed, std::greater(), &Ranked::rank);

  _ArtifactIDX.clear();
  for (const Ranked& artifact : listed) _ArtifactIDX.push_back(artifact.id);
}

void ArtifactMgr::SetList(bool posReset) {
  DynamicScroll& list = *_DynamicScroll[0];
  if (posReset) return list.ShowFromStart(_ArtifactIDX.Count());
  for (const Ref<DynamicScrollItem>& row : list._ItemPool) {
    if (row->Owner().IsShown()) row->SetScreen();
  }
}

bool ArtifactMgr::IsPicked(int id) const {
  return _SelectTab == ArtifactType::Enchant ? id == _A_IDX : IsInUpgradeList(id);
}

void ArtifactMgr::Pick(int id) {
  PlayClick();
  if (_SelectTab == ArtifactType::Enchant) return SelectEnchant(id);
  OfferForUpgrade(id);
}

void ArtifactMgr::Forget(int id) {
  if (id == _A_IDX) _A_IDX = kNoArtifact;
}

// ---- Enchanting ----

void ArtifactMgr::Tab_Enchant() {
  OnOffTab(ArtifactType::Enchant);
  // The selection may date from another account.
  SelectEnchant(_ArtifactIDX.Contains(_A_IDX) ? _A_IDX : kNoArtifact);
  SetList(true);
}

void ArtifactMgr::SelectEnchant(int id) {
  using enum Labels_Enchant;
  _A_IDX = id;
  _DynamicScroll[0]->ChangeItemData();
  enchantCard_->ShowOwned(id);
  enchantHint_->SetShown(id == kNoArtifact);
  for (const Ref<Label>& label : _LabelEnchant) label->SetText("");
  _LabelEnchant[Enchant]->SetText(TextOf(kEnchantText));
  if (id == kNoArtifact) {
    _SpriteEnchant->SetSprite("Empty");
    _ButtonEnchant->SetSprite(_Off_Button);
    return;
  }

  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = player.GetArtifactType(id);
  const int enchant = player.GetArtifactEnchant(id);
  const int maximum = player.GetArtifactMaxEnchant(id);
  const bool canGrow = enchant < maximum;
  _PriceType = sheets.GetArtifactPriceType(type);
  _PriceValue = sheets.GetArtifactPriceValue(type) + sheets.GetArtifactAddPriceValue(type) * enchant;

  _LabelEnchant[Name]->SetText(player.GetArtifactName(id));
  _LabelEnchant[Stat]->SetText(Format("+{0} (MAX {1})", enchant, maximum));
  _LabelEnchant[Info]->SetText(player.GetArtifactDescription(id));
  _LabelEnchant[Cost]->SetText(canGrow ? ToText(_PriceValue) : TextOf(kMaxText));
  _SpriteEnchant->SetSprite(Format("Item{0}", _PriceType));
  _ButtonEnchant->SetSprite(canGrow && player.GetResource(_PriceType) >= _PriceValue ? _On_Button : _Off_Button);
}

void ArtifactMgr::Click_Enchant() {
  if (_ButtonEnchant->SpriteName() == _Off_Button) return;
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  if (player.UseResource(_PriceType, _PriceValue)) {
    SystemMgr::Instance()->Tracker_ArtifactReinforce(false);
    player.AddArtifactEnchant(_A_IDX, 1);
    SetList(false);
    SelectEnchant(_A_IDX);
  }
  ShowBalance();
}

}  // namespace tenfold
