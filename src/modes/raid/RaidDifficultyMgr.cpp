/*
 * Lists the difficulties of one raid and starts the one chosen. Show stores the raid's number in
 * _SelectedContent, from which the header and every row look up their data, so it has to be set
 * before the screen is filled. A row works out its own raid index and whether it is unlocked, and
 * RaidEnter hands that index to the battle through PlayerMgr.
 */
#include "modes/raid/RaidDifficultyMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/ui/Button.h"
#include "modes/raid/RaidContentMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<RaidDifficultyMgr> kRaidDifficultyMgr("RaidDifficultyMgr");
const LayoutClass<RaidDifficultyItem> kRaidDifficultyItem("RaidDifficultyItem");

// RaidMgr::Win adds one to this item for each victory, so a single clear is enough.
bool HasClearedRaid(int raid) {
  return PlayerMgr::Instance()->GetResetItem(CSVMgr::Instance()->GetRaidResetItemIDX(raid)) > 0;
}

}  // namespace

void RaidDifficultyMgr::Show(int _ContentType) {
  _SelectedContent = _ContentType;
  OpenInPanel();
  SetScreen();
}

void RaidDifficultyMgr::SetScreen() {
  constexpr int kFirstTitleText = 65;
  constexpr int kFirstInfoText = 913;
  SetHeader(TextOf(kFirstTitleText + _SelectedContent), TextOf(kFirstInfoText + _SelectedContent), RaidTickets(),
            MostRaidTickets());
  SetBack();
  ShowRows(CSVMgr::Instance()->GetRaidDifficultyCnt(_SelectedContent));
}

void RaidDifficultyMgr::Close() {
  // The rows keep the raid index they looked up, but filling the screen again needs a new Show.
  _SelectedContent = -1;
  ModeMenu::Close();
}

void RaidDifficultyMgr::Click_Close() {
  PlayClick();
  Close();
  RaidContentMgr::Instance()->Show();
}

void RaidDifficultyItem::Bind(Binder& layout) {
  layout.Field("_Labels", _Labels);
  layout.Field("_EnterButton", _EnterButton);
  layout.Handler("Click_Enter", &RaidDifficultyItem::Click_Enter);
}

void RaidDifficultyItem::SetScreen() {
  constexpr int kEnterText = 891;
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = RaidDifficultyMgr::Instance()->_SelectedContent;
  if (_Num > 0) _PrevRaidIDX = sheets.GetRaidIDX(type, _Num - 1);
  _PlayRaidIDX = sheets.GetRaidIDX(type, _Num);
  _Labels[Title]->SetText(sheets.GetRaidDifficultyName(_PlayRaidIDX));
  _Labels[Info]->SetText(sheets.GetRaidDescription(_PlayRaidIDX));
  _Labels[Enter]->SetText(TextOf(kEnterText));
  // The easiest row has none below it, so the test of _Num must come first: _PrevRaidIDX is not
  // set for that row. Row 2 needs a ticket and a clear of row 1.
  SetMainButton(*_EnterButton, RaidTickets() > 0 && (_Num == 0 || HasClearedRaid(_PrevRaidIDX)));
}

void RaidDifficultyItem::Click_Enter() {
  PlayClick();
  if (IsOn(*_EnterButton)) RaidEnter(false);
}

void RaidDifficultyItem::RaidEnter(bool isTutorial) {
  SystemMgr::Instance()->Tracker_BossDungeon(_PlayRaidIDX);
  // Must be stored before the mode is entered, since RaidMgr, its HUD and its result window all
  // read the raid from here. No ticket is spent at this point.
  PlayerMgr::Instance()->_PlayRaidIDX = _PlayRaidIDX;
  EnterMode("Raid", isTutorial);
}

}  // namespace tenfold
