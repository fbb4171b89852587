/*
 * Runs the workshop's window, its list and the enchanting tab. Changing tabs goes through
 * OnOffTab, which sets the tab, its currency and the filtered, sorted ids; the caller then draws
 * the list with SetList. Choosing an artifact works out its price and whether the button is lit,
 * and the click handler goes by that lit state. The selected tab, the ids and the waiting blocker
 * are shared with awakening and composing.
 */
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

const LayoutClass<ArtifactMgr> kArtifactMgr("ArtifactMgr");

/// An artifact with what it is sorted by, looked up once: its grade, then its stars, then its enchantment.
struct Listed {
  // Tuples compare from left to right, so grade 3 without stars comes before grade 2 with 5 stars.
  std::tuple<int, int, int> rank;
  int id;
};

/// The best come first.
struct ArtifactCompare {
  bool operator()(const Listed& x, const Listed& y) const { return x.rank > y.rank; }
};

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
  layout.Field("_UpgradeArtifacts", _UpgradeArtifacts);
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
  if (openArtifact != kNoArtifact) _A_IDX = _OpenArtifact = openArtifact;
  SetScreen();
}

void ArtifactMgr::Click_Close() {
  // While an upgrade's effect plays, its routine still has to reopen the tab and show the result,
  // so closing has to wait.
  if (_Waiting->IsShown()) return;
  PlayClick();
  Close();
}

void ArtifactMgr::SetScreen() {
  _UseScroll = false;
  _Waiting->SetShown(false);
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  if (_SelectTab == ArtifactType::Enchant) return Tab_Enchant();
  OpenUpgradeTab(_SelectTab);
}

void ArtifactMgr::OnOffTab(ArtifactType _NewTab) {
  PlayClick();
  // GetList below filters by the selected tab, so the tab must be set before the list is built.
  _SelectTab = _NewTab;
  ShowTabs(_MainTab, static_cast<int>(_NewTab), {.offCaption = _Button_Color});
  const bool enchanting = _NewTab == ArtifactType::Enchant;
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
  const PlayerMgr& player = *PlayerMgr::Instance();
  std::vector<Listed> listed;
  for (int position = 0; position < player.GetArtifactCnt(); ++position) {
    const int id = player.GetArtifactIDX(position);
    const int enchant = player.GetArtifactEnchant(id);
    // The upgrade tabs offer only artifacts that are not equipped and have reached their highest
    // enchantment.
    const bool fits = _SelectTab == ArtifactType::Enchant ||
                      (player.GetArtifactEquip(id) <= 0 && enchant >= player.GetArtifactMaxEnchant(id));
    if (fits) listed.push_back({{player.GetArtifactGrade(id), player.GetArtifactAwaken(id), enchant}, id});
  }
  // The sort is stable, so artifacts of equal rank keep the order they have in the player's state.
  std::ranges::stable_sort(listed, ArtifactCompare());

  _ArtifactIDX.clear();
  for (const Listed& artifact : listed) _ArtifactIDX.push_back(artifact.id);
}

void ArtifactMgr::SetList(bool posReset) {
  DynamicScroll& list = *_DynamicScroll[0];
  // A rebuilt list needs its new count and starts at the top; a change within a row needs only a
  // redraw.
  posReset ? list.ShowFromStart(_ArtifactIDX.Count()) : list.Redraw();
}

bool ArtifactMgr::IsPicked(int id) const {
  return _SelectTab == ArtifactType::Enchant ? id == _A_IDX : IsInUpgradeList(id);
}

void ArtifactMgr::Forget(int id) {
  // Otherwise the choice would pass silently to whichever artifact gets the id next.
  if (id == _A_IDX) _A_IDX = kNoArtifact;
}

// ---- Enchanting ----

void ArtifactMgr::Tab_Enchant() {
  OnOffTab(ArtifactType::Enchant);
  // The selection may date from another account.
  SelectEnchant(_ArtifactIDX.Contains(_A_IDX) ? _A_IDX : kNoArtifact);
  SetList(true);
}

void ArtifactMgr::SelectEnchant(int p_A_IDX) {
  using enum Labels_Enchant;
  _A_IDX = p_A_IDX;
  // The row frames follow _A_IDX through IsPicked, so they are refreshed only after it has
  // changed.
  _DynamicScroll[0]->ChangeItemData();
  enchantCard_->ShowOwned(p_A_IDX);
  enchantHint_->SetShown(p_A_IDX == kNoArtifact);
  // Blanked first, because the branch without an artifact returns before writing most of them.
  for (const Ref<Label>& label : _LabelEnchant) label->SetText("");
  _LabelEnchant[Enchant]->SetText(TextOf(kEnchantText));
  // With nothing chosen there is no price to name, and the caption alone takes the middle of the button.
  Object& caption = _LabelEnchant[Enchant]->Owner();
  // Taken once, before the caption is first moved; a later reading could give 0, the place for the
  // caption without a price.
  if (!pricedCaptionY_) pricedCaptionY_ = caption.position.y;
  caption.SetPosition({caption.position.x, p_A_IDX == kNoArtifact ? 0 : *pricedCaptionY_, caption.position.z});
  if (p_A_IDX == kNoArtifact) {
    _SpriteEnchant->SetSprite("Empty");
    _ButtonEnchant[Buttons_Enchant::Normal]->SetSprite(_Off_Button);
    return;
  }

  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = player.GetArtifactType(p_A_IDX);
  const int enchant = player.GetArtifactEnchant(p_A_IDX);
  const int maximum = player.GetArtifactMaxEnchant(p_A_IDX);
  const bool canGrow = enchant < maximum;
  _PriceType = sheets.GetArtifactPriceType(type);
  // The price rises evenly with the level: a base of 100 and a step of 20 make 160 at +3.
  _PriceValue = sheets.GetArtifactPriceValue(type) + sheets.GetArtifactAddPriceValue(type) * enchant;

  _LabelEnchant[Name]->SetText(player.GetArtifactName(p_A_IDX));
  _LabelEnchant[Stat]->SetText(Format("+{0} (MAX {1})", enchant, maximum));
  _LabelEnchant[Info]->SetText(player.GetArtifactDescription(p_A_IDX));
  _LabelEnchant[Cost]->SetText(canGrow ? ToText(_PriceValue) : TextOf(kMaxText));
  _SpriteEnchant->SetSprite(Format("Item{0}", _PriceType));
  // The sprite is also the button's state: Click_Enchant refuses while it is the off one, so the
  // maximum level and too small a balance both block the purchase here.
  _ButtonEnchant[Buttons_Enchant::Normal]->SetSprite(
      canGrow && player.GetResource(_PriceType) >= _PriceValue ? _On_Button : _Off_Button);
}

void ArtifactMgr::Click_Enchant() {
  if (_ButtonEnchant[Buttons_Enchant::Normal]->SpriteName() == _Off_Button) return;
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  // The payment has the last word: if it is refused, no level is added and only the shown balance
  // is refreshed.
  if (player.UseResource(_PriceType, _PriceValue)) {
    SystemMgr::Instance()->Tracker_ArtifactReinforce(false);
    player.AddArtifactEnchant(_A_IDX, 1);
    // The ids are not sorted again here, so the artifact keeps its row until a tab is next opened.
    SetList(false);
    // Chosen again to work out the price of the next level and whether it can be paid.
    SelectEnchant(_A_IDX);
  }
  ShowBalance();
}

}  // namespace tenfold
