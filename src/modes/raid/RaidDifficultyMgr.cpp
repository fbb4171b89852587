#include "modes/raid/RaidDifficultyMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/ui/Button.h"
#include "modes/raid/RaidContentMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<RaidDifficultyMgr> kRaidDifficultyMgr("RaidDifficultyMgr");
const LayoutClass<RaidDifficultyItem> kRaidDifficultyItem("RaidDifficultyItem");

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
  layout.Field("_Samples", _Samples);
  layout.Field("_Lock", _Lock);
  layout.Field("_EnterButton", _EnterButton);
  layout.Handler("Click_Enter", &RaidDifficultyItem::Click_Enter);
}

void RaidDifficultyItem::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = RaidDifficultyMgr::Instance()->_SelectedContent;
  _PlayRaidIDX = sheets.GetRaidIDX(type, _Num);
  _Labels[Title]->SetText(sheets.GetRaidDifficultyName(_PlayRaidIDX));
  _Labels[Info]->SetText(sheets.GetRaidDescription(_PlayRaidIDX));
  _Labels[EnemyLevel]->SetText(ToText(sheets.GetRaidEntranceLevel(_PlayRaidIDX)));
  ShowSamples();

  const bool isOpen = _Num == 0 || HasClearedRaid(sheets.GetRaidIDX(type, _Num - 1));
  _Lock->SetShown(!isOpen);
  _Labels[Info]->SetShown(isOpen);
  SetMainButton(*_EnterButton, isOpen && RaidTickets() > 0);
}

// Evenly spread from the group's first reward to its last.
void RaidDifficultyItem::ShowSamples() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const List<CSVMgr::RewardGroup> rewards = sheets.GetRewardGroup(sheets.GetRaidRewardGroup(_PlayRaidIDX));
  for (int i = 0; i < _Samples.Count(); ++i) {
    const CSVMgr::RewardGroup& reward = rewards[i * (rewards.Count() - 1) / (_Samples.Count() - 1)];
    _Samples[i]->Show(reward._RewardType, reward._RewardID, reward._RewardCount);
  }
}

void RaidDifficultyItem::Click_Enter() {
  PlayClick();
  if (IsOn(*_EnterButton)) RaidEnter(false);
}

void RaidDifficultyItem::RaidEnter(bool isTutorial) {
  SystemMgr::Instance()->Tracker_BossDungeon(_PlayRaidIDX);
  PlayerMgr::Instance()->_PlayRaidIDX = _PlayRaidIDX;
  EnterMode("Raid", isTutorial);
}

}  // namespace tenfold
