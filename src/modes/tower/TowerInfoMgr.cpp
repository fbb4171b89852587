/*
 * Shows the tower menu from a copy of the player's floor and entries, and turns taps into a climb
 * or a claim. SetScreen refreshes that copy and the look of the buttons, and the click handlers go
 * by both, so it has to run again after either value changes. On floor 0 the player first picks a
 * start floor from the rows; on a higher one Click_Enter loads the scene directly. A claim passes
 * through a question box, whose OK leads to Reward, by way of RewardDouble if the prize is
 * doubled.
 */
#include "modes/tower/TowerInfoMgr.h"

#include <utility>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/TwoButtonMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "features/store/StoreMgr.h"
#include "heroes/party/HeroListMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Button.h"
#include "host/ui/Sprite.h"
#include "modes/challenge/ChallengeMgr.h"
#include "modes/shared/ChestChoice.h"
#include "modes/tower/TowerMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/state/Reward.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TowerInfoMgr> kTowerInfoMgr("TowerInfoMgr");
const LayoutClass<TowerDifficultyItem> kTowerDifficultyItem("TowerDifficultyItem");

int HighestFloor() {
  return ToInt(PlayerMgr::Instance()->GetAchievementValue(AchieveType::Normal, GoalType::BestTowerFloor));
}

/// In diamonds.
int DoublingPrice() {
  constexpr int kPriceRow = 4;
  return CSVMgr::Instance()->GetEvent_Count(kPriceRow);
}

bool HasTowerParty() {
  // A negative value marks an empty slot, so a single hero is enough to make a party.
  for (int slot = 0; slot < kPartySize; ++slot) {
    if (PlayerMgr::Instance()->GetTowerHeroSlot(slot) >= 0) return true;
  }
  return false;
}

// Only the amount is multiplied: a count of 50 with a multiple of 2 gives 100 of the same kind and
// id.
Reward PrizeOf(int floor, int multiple) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  return {sheets.GetTowerRewardType(floor), sheets.GetTowerRewardID(floor),
          static_cast<double>(sheets.GetTowerRewardCount(floor) * multiple)};
}

/// Returns what the player got: a box is opened on the spot, and doubling does not reach into it.
Reward GrantPrize(const Reward& prize) {
  PlayerMgr& player = *PlayerMgr::Instance();
  if (prize.kind == ItemType::Treasure) {
    // If nothing is drawn, a default Reward is granted and returned in its place.
    const Reward content = DrawReward(prize.id).value_or(Reward{});
    GrantLoot(content, HeroSource::RewardGroup);
    return content;
  }
  // Play speed goes through ChangeSpeed and not GrantReward. With speed 2 bought, a prize id of 1
  // changes nothing, 2 passes true as the last argument because the speeds match, and 3 passes
  // false.
  if (prize.kind != ItemType::GameSpeed) {
    GrantReward(prize, HeroSource::Gift);
  } else if (const int speed = player.GetBoughtPlaySpeed(); speed <= prize.id) {
    player.ChangeSpeed(prize.id, prize.amount, speed == prize.id);
  }
  return prize;
}

}  // namespace

void TowerInfoMgr::Bind(Binder& layout) {
  // The base registers _Labels and Click_Close, which is why neither is listed below.
  ModeMenu::Bind(layout);
  layout.Field("_HeroInfo", _HeroInfo);
  layout.Field("_Button", _Button);
  layout.Field("_PartyObj", _PartyObj);
  layout.Handler("Click_Store", &TowerInfoMgr::Click_Store);
  layout.Handler("Click_Register", &TowerInfoMgr::Click_Register);
  layout.Handler("Click_Enter", &TowerInfoMgr::Click_Enter);
  layout.Handler("Click_Receive", &TowerInfoMgr::Click_Receive);
  layout.Handler("Click_ReceiveDouble", &TowerInfoMgr::Click_ReceiveDouble);
}

Object& TowerInfoMgr::GetEnterButtonTr() const { return _Button[Enter]->Owner(); }

Object& TowerInfoMgr::GetRegisterButtonTr() const { return _Button[Register]->Owner(); }

void TowerInfoMgr::Show() {
  OpenInPanel();
  SetScreen();
}

void TowerInfoMgr::SetScreen() {
  constexpr int kTitleText = 521;
  constexpr int kInfoText = 526;
  const PlayerMgr& player = *PlayerMgr::Instance();
  // The copy stays as it is until the next refresh. The claim question, the prize and the battle
  // points are all worked out from it.
  _Floor = player.GetFloor();
  _Tower = player.GetTower();
  // A refresh thus ends on the party view, even if the start floors were open.
  ShowStartFloors(false);
  ShowParty();

  SetHeader(TextOf(kTitleText), TextOf(kInfoText), _Tower, player.GetMaxTower());
  SetBack();
  constexpr std::pair<int, int> kCaptions[] = {
      {Labels::Double_Receive, 2186}, {Labels::PartyInfo, 518}, {Labels::Attack, 544},
      {Labels::Defence, 545},         {Labels::HP, 546},        {Labels::Register, 529},
      {Labels::Enter, 891},           {Labels::Receive, 234}};
  for (const auto& [label, text] : kCaptions) _Labels[label]->SetText(TextOf(text));
  _Labels[Labels::Double_Receive_Price]->SetText(ToText(DoublingPrice()));

  const bool hasEntry = _Tower >= 1;
  SetMainButton(*_Button[Enter], hasEntry);
  // A claim needs a floor above 0 as well as an entry: with 1 entry on floor 0, Enter is on and
  // both claim buttons are off.
  SetSideButton(*_Button[Receive], hasEntry && _Floor > 0);
  SetSideButton(*_Button[Double_Receive], hasEntry && _Floor > 0);
}

void TowerInfoMgr::ShowParty() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  double attack = 0, defence = 0, hp = 0;
  for (int slot = 0; slot < kPartySize; ++slot) {
    constexpr StarSteps kStars{18, 15, 18};
    const int hero = player.GetTowerHeroSlot(slot);
    // An empty slot still has its card redrawn, so a hero who left the party does not linger
    // there, and it adds nothing to the totals.
    if (hero < 0) {
      _HeroInfo[slot]->Show(hero, 0, 0);
      continue;
    }
    _HeroInfo[slot]->Show(hero, player.GetHeroGrade(hero), player.GetHeroAwaken(hero), kStars);
    // Levels count from 0 and are shown from 1, so level 0 reads "Lv. 1"; the sheets below take
    // the uncorrected level.
    _HeroInfo[slot]->SetCaption(Format("Lv. {0}", player.GetLv() + 1));
    attack += sheets.GetTotalATK(hero, player.GetLv());
    defence += sheets.GetTotalDEF(hero, player.GetLv());
    hp += sheets.GetTotalHP(hero, player.GetLv());
  }
  _Labels[Labels::Attack_Value]->SetText(SystemMgr::GetDoubleString(attack, false));
  _Labels[Labels::Defence_Value]->SetText(SystemMgr::GetDoubleString(defence, false));
  _Labels[Labels::HP_Value]->SetText(SystemMgr::GetDoubleString(hp, false));
}

void TowerInfoMgr::ShowStartFloors(bool shown) {
  constexpr int kStartFloors = 3;
  // The party object and the rows take turns. Whether the party is shown is also the only record
  // of which view is open, and Click_Close steps back according to it.
  _PartyObj->SetShown(!shown);
  ShowRows(shown ? kStartFloors : 0);
}

void TowerInfoMgr::Click_Close() {
  PlayClick();
  if (!_PartyObj->IsShown()) return ShowStartFloors(false);
  Close();
  ChallengeMgr::Instance()->Show();
}

void TowerInfoMgr::Click_Store() {
  PlayClick();
  BottomUIMgr::Instance()->Click_Close();
  StoreMgr::Instance()->Show(StoreType::CashShop, 0);
}

void TowerInfoMgr::Click_Register() {
  PlayClick();
  HeroListMgr::Instance()->Show(PartyType::Tower);
}

void TowerInfoMgr::Click_Enter() {
  PlayClick();
  // The button still takes taps while off, so its look is checked here. An empty party or a floor
  // with nothing left above it also drops the tap, without a notice.
  if (!IsOn(*_Button[Enter]) || !HasTowerParty() || IsTowerTop(_Floor)) return;
  _Floor > 0 ? EnterMode("Tower", false) : ShowStartFloors(true);
}

void TowerInfoMgr::Click_Receive() {
  constexpr int kClaimQuestionText = 1701;
  AskToClaim(Receive, kClaimQuestionText, 1, {this, &TowerInfoMgr::Reward});
}

void TowerInfoMgr::Click_ReceiveDouble() {
  constexpr int kDoubleQuestionText = 1702;
  AskToClaim(Double_Receive, kDoubleQuestionText, 2, {this, &TowerInfoMgr::RewardDouble});
}

void TowerInfoMgr::AskToClaim(Buttons button, int questionText, int multiple, Action onOk) {
  constexpr int kNoRewardText = 1645;
  PlayClick();
  if (!IsOn(*_Button[button])) return ShowNotice(kNoRewardText);
  // Reward takes no arguments and reads the multiple from here once the player agrees, so it has
  // to match the amount named in the question.
  _RewardMul = multiple;
  TwoButtonMgr::Instance()->Show(std::move(onOk), {}, kOkText, kCancelText, kNoticeTitleText,
                                 Format(TextOf(questionText), _Floor, PrizeOf(_Floor, multiple).amount));
}

void TowerInfoMgr::RewardDouble() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // The balance is tested when the player agrees, not when the box opens. If it falls short,
  // nothing is spent, and the entry and the floor are kept.
  if (player.GetResource(PaymentType::FreeCash) < DoublingPrice()) return;
  player.UseResource(PaymentType::FreeCash, DoublingPrice());
  Reward();
}

// Runs once the claim is agreed to. The entry is used and the climb ended before the prize is
// handed out, and the refresh comes last so that the buttons match the new state.
void TowerInfoMgr::Reward() {
  constexpr int kBattlePointsPerFloor = 10;
  constexpr int kClaimedText = 1728;
  PlayerMgr& player = *PlayerMgr::Instance();
  player.UseTower();
  player.ResetFloor();
  player.AddGoalProgress(GoalType::TowerRewardsTaken, 1);
  // Floor 7 passes 70 points.
  player.SetPoint(_Floor * kBattlePointsPerFloor);
  // ResetFloor has already run, but _Floor still holds the floor that was reached. Calling
  // SetScreen any earlier would overwrite it and change the prize.
  const auto [kind, id, amount] = GrantPrize(PrizeOf(_Floor, _RewardMul));
  ShowReward(kClaimedText, kind, id, amount);
  SetScreen();
}

void TowerDifficultyItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Enter", &TowerDifficultyItem::Click_Enter);
}

int TowerDifficultyItem::StartFloor() const {
  constexpr int kFloorsApart = 20;
  // A _Num of 0 starts at floor 0, 1 at floor 20 and 2 at floor 40.
  return kFloorsApart * _Num;
}

void TowerDifficultyItem::SetScreen() {
  constexpr int kFirstTitleText = 897;
  constexpr int kFirstInfoText = 2180;
  constexpr int kEnterText = 891;
  // A best floor of 19 leaves the start at 20 closed, and 20 opens it. The start at 0 needs no
  // earlier climb.
  const bool isOpen = HighestFloor() >= StartFloor();
  // Titles and advice lie in consecutive text rows, so a _Num of 2 reads 899 and 2182.
  _Label[Title]->SetText(TextOf(kFirstTitleText + _Num));
  _Label[Info]->SetText(TextOf(kFirstInfoText + _Num));
  _Label[Enter]->SetText(TextOf(kEnterText));
  SetMainButton(*_Button, isOpen);
}

void TowerDifficultyItem::Click_Enter() {
  PlayClick();
  if (IsOn(*_Button)) TowerEnter(false);
}

// Does not look at the button, so a direct caller gets in even where Click_Enter would refuse.
void TowerDifficultyItem::TowerEnter(bool isTutorial) {
  SystemMgr::Instance()->Tracker_Tower(_Num);
  // The floor has to be set before the scene loads, because the tower battle reads it from
  // PlayerMgr.
  PlayerMgr::Instance()->SetFloor(StartFloor());
  NetworkMgr::Instance()->UpdatePlayerFloor();
  EnterMode("Tower", isTutorial);
}

}  // namespace tenfold
