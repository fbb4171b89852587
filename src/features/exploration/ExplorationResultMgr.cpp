#include "features/exploration/ExplorationResultMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "features/exploration/ExplorationListMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/state/Reward.h"

namespace tenfold {
namespace {

const LayoutClass<ExplorationResultMgr> kExplorationResultMgr("ExplorationResultMgr");

constexpr int kBonusText = 2013;
constexpr int kBackText = 2022;
constexpr int kBroughtText = 2023;
constexpr int kAlsoFoundText = 2024;

}  // namespace

void ExplorationResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("reward", picture_);
  layout.Handler("Click_Item", &ExplorationResultMgr::Click_Item);
  layout.Handler("Click_Close", &ExplorationResultMgr::Click_Close);
}

void ExplorationResultMgr::Show(int rewardIdx, bool bonus) {
  _RewardIDX = rewardIdx;
  _Bonus = bonus;
  Open();
  SetScreen();
}

void ExplorationResultMgr::SetScreen() {
  const std::string box = CSVMgr::Instance()->GetRewardBoxName(_RewardIDX);
  _Label[Title]->SetText(TextOf(_Bonus ? kBonusText : kBackText));
  _Label[Box]->SetText(Format(TextOf(_Bonus ? kAlsoFoundText : kBroughtText), box));

  // A group without rows draws nothing, and the popup then shows only the box it came from.
  _Reward = CSVMgr::Instance()->GetRewardGroup(_RewardIDX);
  if (_Reward.empty()) {
    _Type = ItemType::None;
    picture_->Show(ItemType::None, -1, 0.0);
    return;
  }
  const CSVMgr::RewardGroup& entry = _Reward[Service<Random>().Int(0, static_cast<int>(_Reward.size()))];
  _Type = entry._RewardType;
  _ID = entry._RewardID;
  // An expedition brings home goods, heroes and artifacts; any other entry shows and grants nothing.
  if (_Type != ItemType::Goods && _Type != ItemType::HeroPiece && _Type != ItemType::Artifact) return;
  picture_->Show(_Type, _ID, entry._RewardCount);
  GrantReward({_Type, _ID, entry._RewardCount}, HeroSource::BattleReward);
}

void ExplorationResultMgr::Click_Item() {
  PlayClick();
  ToolTipMgr::Instance()->Show(picture_->Owner().WorldPosition(), _Type, _ID);
}

void ExplorationResultMgr::Click_Close() {
  PlayClick();
  Close();
  // A return to the title closes every popup too, and then there is no account to pay a bonus to.
  if (!_Bonus && PlayerMgr::Instance()->_CheckTime) ExplorationListMgr::Instance()->CheckBonus();
}

}  // namespace tenfold
