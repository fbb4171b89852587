/*
 * Shows how the boss fight ended, pays for a victory and leads back to the stage. Show keeps the
 * outcome, stops the game clock and fills the window; for a victory, OpenReward draws a row,
 * grants it and remembers its type and id for the tooltip. The countdown and the close button both
 * end in Click_Close, which starts the fade that hands over to MoveStageScene.
 */
#include "modes/boss/BossResultMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/FadeMgr.h"
#include "core/popups/LoadingMgr.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tween.h"
#include "modes/shared/ChestChoice.h"
#include "player/state/PlayerMgr.h"
#include "player/state/Reward.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {
const LayoutClass<BossResultMgr> kBossResultMgr("BossResultMgr");
}  // namespace

void BossResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Obj", _Obj);
  layout.Field("_HeroTexture", _HeroTexture);
  layout.Field("_TweenScale", _TweenScale);
  layout.Handler("Click_Close", &BossResultMgr::Click_Close);
  layout.Handler("Click_Item", &BossResultMgr::Click_Item);
  layout.Handler("Click_Medal", &BossResultMgr::Click_Medal);
}

void BossResultMgr::Show(bool victory, int rewardIDX) {
  _Victory = victory;
  _RewardIDX = rewardIDX;
  Open();
  _TweenScale->Restart();
  // The clock stays at zero through the countdown, until MoveStageScene gives it the player's
  // speed again.
  GameClock().SetScale(0);
  SetScreen();
}

void BossResultMgr::SetScreen() {
  constexpr int kVictoryText = 1088;
  constexpr int kLostText = 921;
  constexpr int kAdviceText = 922;
  _Obj[kVictoryPanel]->SetShown(_Victory);
  _Obj[kDefeatPanel]->SetShown(!_Victory);
  if (_Victory) {
    _Label[kVictoryTitle]->SetText(TextOf(kVictoryText));
    OpenReward();
  } else {
    _Label[kDefeatText]->SetText(Format("{0}\n\n{1}", TextOf(kLostText), TextOf(kAdviceText)));
  }
  RestartRoutine("CloseTimer", CloseTimer());
}

// Drawing and granting happen together, so a window closed early loses nothing, but each call pays
// again.
void BossResultMgr::OpenReward() {
  _Reward = CSVMgr::Instance()->GetRewardGroup(_RewardIDX);
  // One row is drawn by its index, 0 to 3 in a group of four, and no weight is consulted. The
  // group must hold at least one row.
  _RewardNum = Service<Random>().Int(0, _Reward.Count());
  const CSVMgr::RewardGroup& row = _Reward[_RewardNum];
  const Reward reward{row._RewardType, row._RewardID, row._RewardCount};
  const double amount = reward.amount;
  _Type = reward.kind;
  _ID = reward.id;

  const bool isGold = _Type == ItemType::Goods && _ID == PaymentType::Gold;
  // A reward of another kind writes no amount and shows none of the three pictures, yet it still
  // goes to GrantLoot.
  const bool isLoot = _Type == ItemType::Goods || _Type == ItemType::HeroPiece || _Type == ItemType::Artifact;
  if (isLoot) _Label[kRewardAmount]->SetText(isGold ? SystemMgr::GetDoubleString(amount, false) : ToText(amount));
  _Sprite[kArtifactIcon]->SetShown(_Type == ItemType::Artifact);
  _Sprite[kItemIcon]->SetShown(_Type == ItemType::Goods);
  _HeroTexture->SetShown(_Type == ItemType::HeroPiece);
  if (_Type == ItemType::Artifact) {
    _Sprite[kArtifactIcon]->SetSprite(Format("Artifact{0}", _ID));
  } else if (_Type == ItemType::HeroPiece) {
    _HeroTexture->SetTexture(ResourceMgr::Instance()->GetTexture("Face", _ID));
  } else if (_Type == ItemType::Goods) {
    _Sprite[kItemIcon]->SetSprite(Format("Item{0}", _ID));
  }

  GrantLoot(reward, HeroSource::BattleReward);
  PlayerMgr::Instance()->AddResource(PaymentType::Medal, _MedalValue, true);
  _Label[kMedalAmount]->SetText(ToText(_MedalValue));
}

Routine BossResultMgr::CloseTimer() {
  constexpr int kSeconds = 5;
  constexpr int kCountdownText = 1735;
  _Timer = kSeconds;
  co_await NextFrame();
  for (; _Timer > 0; --_Timer) {
    _Label[kCountdown]->SetText(Format(TextOf(kCountdownText), _Timer));
    // Real time, because a wait in game time would not pass while the clock stands at zero. The
    // label counts 5, 4, 3, 2, 1 before the window closes.
    co_await RealSeconds(1);
  }
  Click_Close();
}

void BossResultMgr::Click_Close() {
  constexpr float kFadeSeconds = 3;
  PlayClick();
  Close();
  LoadingMgr::Instance()->Show();
  FadeMgr::Instance()->FaceShow(kFadeSeconds, {this, &BossResultMgr::MoveStageScene});
  // After a click with three seconds left, the timer would otherwise run out and come here again
  // for a second fade. When the timer itself is the caller, it has nothing left to do.
  StopRoutine("CloseTimer");
}

void BossResultMgr::MoveStageScene() {
  // The speed has to be restored on the way out, or the stage would start with its clock at zero.
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  SystemMgr::Instance()->MoveScene("Stage", false);
}

void BossResultMgr::Click_Item() {
  PlayClick();
  // The type and id are those OpenReward kept from the drawn row.
  ToolTipMgr::Instance()->Show(_Obj[kRewardSlot]->WorldPosition(), _Type, _ID);
}

void BossResultMgr::Click_Medal() {
  constexpr int kTitleText = 2311;
  constexpr int kBodyText = 2314;
  PlayClick();
  ToolTipMgr::Instance()->ShowLanguage(_Obj[kMedalSlot]->WorldPosition(), kTitleText, kBodyText);
}

}  // namespace tenfold
