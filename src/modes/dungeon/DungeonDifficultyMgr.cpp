/*
 * Lists the difficulties of one dungeon and starts a fight or a sweep from them. The manager holds
 * the chosen dungeon in _SelectedContent, and each card combines that with its own row number to
 * find its sheet row. Entering passes the row on through the player's _PlayDungeon, which the
 * battle reads as it starts. A sweep settles the clear on the spot through the same functions as a
 * won battle.
 */
#include "modes/dungeon/DungeonDifficultyMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/ui/Button.h"
#include "modes/dungeon/DungeonClear.h"
#include "modes/dungeon/DungeonContentMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {
const LayoutClass<DungeonDifficultyMgr> kDungeonDifficultyMgr("DungeonDifficultyMgr");
const LayoutClass<DungeonDifficultyItem> kDungeonDifficultyItem("DungeonDifficultyItem");
}  // namespace

void DungeonDifficultyMgr::Show(int _ContentType) {
  // Has to be set before the rows are shown, because each card reads it in its SetScreen.
  _SelectedContent = _ContentType;
  OpenInPanel();
  ShowRows(CSVMgr::Instance()->GetDungeonDifficultyCount(_SelectedContent));
  SetScreen();
}

void DungeonDifficultyMgr::SetScreen() {
  constexpr int kFirstInfoText = 900;
  const PlayerMgr& player = *PlayerMgr::Instance();
  // One info text for each dungeon, in order: dungeon 2 takes text 902.
  SetHeader(CSVMgr::Instance()->GetDungeonName(_SelectedContent, 0), TextOf(kFirstInfoText + _SelectedContent),
            player.GetDungeon(), player.GetMaxDungeon());
  SetBack();
}

void DungeonDifficultyMgr::Close() {
  // The cards can't look up their dungeon after this, so Show must set it again before they are
  // next filled in.
  _SelectedContent = -1;
  ModeMenu::Close();
}

void DungeonDifficultyMgr::Click_Close() {
  PlayClick();
  Close();
  DungeonContentMgr::Instance()->Show();
}

void DungeonDifficultyItem::Bind(Binder& layout) {
  layout.Field("_Labels", _Labels);
  layout.Field("_Button", _Button);
  layout.Field("_Reward", _Reward);
  layout.Handler("Click_Enter", &DungeonDifficultyItem::Click_Enter);
  layout.Handler("Click_Clear", &DungeonDifficultyItem::Click_Clear);
}

void DungeonDifficultyItem::SetScreen() {
  constexpr int kEnterText = 891;
  constexpr int kClearText = 2131;
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int content = DungeonDifficultyMgr::Instance()->_SelectedContent;
  if (_Num > 0) _PrevDungeonIDX = sheets.GetDungeonIDX(content, _Num - 1);
  _DungeonIDX = sheets.GetDungeonIDX(content, _Num);
  _Labels[Labels::Title]->SetText(sheets.GetDungeonDifficultyName(_Num));
  _Labels[Labels::Info]->SetText(sheets.GetDungeonDescription(_DungeonIDX));
  _Labels[Labels::Enter]->SetText(TextOf(kEnterText));
  _Labels[Labels::Clear]->SetText(TextOf(kClearText));
  // Rows count from 0 and the player sees them from 1.
  _Labels[Labels::Count]->SetText(ToText(_Num + 1));
  _Reward->Show(ItemType::Goods, sheets.GetDungeonRewardIDX(_DungeonIDX));

  // The easiest is open from the start, and the test for row 0 comes first because that row has no
  // _PrevDungeonIDX. Row 3 opens once row 2 has been cleared.
  SetMainButton(*_Button[Buttons::Enter], _Num == 0 || HasClearedDungeon(_PrevDungeonIDX));
  SetSideButton(*_Button[Buttons::Clear], HasClearedDungeon(_DungeonIDX));
}

void DungeonDifficultyItem::Click_Enter() {
  PlayClick();
  // The tap arrives even if the button is switched off, so its state is checked here as well as
  // shown.
  if (IsOn(*_Button[Buttons::Enter])) DungeonEnter(false);
}

void DungeonDifficultyItem::DungeonEnter(bool isTutorial) {
  SystemMgr::Instance()->Tracker_DailyDungeonEnter(_DungeonIDX);
  // Must be in place before EnterMode, as DungeonMgr takes its dungeon from here when it starts.
  PlayerMgr::Instance()->_PlayDungeon = _DungeonIDX;
  EnterMode("Dungeon", isTutorial);
}

void DungeonDifficultyItem::Click_Clear() {
  constexpr int kSweepQuestionText = 2132;
  PlayClick();
  if (IsOn(*_Button[Buttons::Clear])) AskToConfirm(kSweepQuestionText, {this, &DungeonDifficultyItem::Clear});
}

void DungeonDifficultyItem::Clear() {
  constexpr int kClearedText = 924;
  constexpr int kNoRewardText = 1645;
  const CSVMgr& sheets = *CSVMgr::Instance();
  PlayerMgr& player = *PlayerMgr::Instance();
  player._PlayDungeon = _DungeonIDX;
  BottomUIMgr::Instance()->Click_Close();
  // Remembered for the message below, because the clear is counted for goals and points whether or
  // not an entry could be spent.
  const bool paid = PayDungeonClear(_DungeonIDX);
  CountDungeonClear();
  if (paid) {
    ShowReward(kClearedText, ItemType::Goods, sheets.GetDungeonRewardIDX(_DungeonIDX),
               sheets.GetDungeonRewardCount(_DungeonIDX));
  } else {
    // Nothing was granted, so the box does not show the reward as won.
    ShowNotice(kNoRewardText);
  }
  // Back to no dungeon, since a sweep has no battle to follow it.
  player._PlayDungeon = -1;
}

}  // namespace tenfold
