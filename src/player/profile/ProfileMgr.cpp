/*
 * Shows the player's profile and takes a new nickname. SetScreen writes the captions and the
 * figures tied to rebirths and party levels, while UpdateProfileData writes the level, experience
 * and best stage, so those can be refreshed alone. Click_OK checks a typed name on the device
 * before it changes the player and tells the server.
 */
#include "player/profile/ProfileMgr.h"

#include <utility>

#include "common/NameRules.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/TextField.h"
#include "hud/bars/StageUIMgr.h"
#include "net/protocol/NetworkMgr.h"
#include "player/offline/OfflineGains.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ProfileMgr> kProfileMgr("ProfileMgr");

constexpr int kTitleText = 205;
constexpr int kNameText = 206;
constexpr int kLevelText = 207;
constexpr int kLevelInfoText = 208;
constexpr int kRebirthsText = 209;
constexpr int kRebirthRuleText = 210;
constexpr int kRebirthHintText = 849;
constexpr int kBestStageText = 2206;
constexpr int kOfflinePaceText = 2207;
constexpr int kOfflineRuleText = 2208;

}  // namespace

void ProfileMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_NameInput", _NameInput);
  layout.Field("_Labels", _Labels);
  layout.Handler("Click_OK", &ProfileMgr::Click_OK);
  layout.Handler("Click_Close", &ProfileMgr::Click_Close);
}

void ProfileMgr::Show() {
  Open();
  // Filled here and not in SetScreen, so that a redraw while the popup is open does not wipe out a
  // half-typed name.
  _NameInput->SetText(PlayerMgr::Instance()->GetName());
  SetScreen();
}

void ProfileMgr::SetScreen() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  _Labels[Title]->SetText(TextOf(kTitleText));
  _Labels[UserName]->SetText(TextOf(kNameText));
  _Labels[NameOK]->SetText(TextOf(kOkText));
  _Labels[Level]->SetText(TextOf(kLevelText));
  _Labels[LevelInfo]->SetText(TextOf(kLevelInfoText));
  _Labels[Resurrection]->SetText(TextOf(kRebirthsText));
  _Labels[ResurrectionData]->SetText(ToText(player.GetResurrection()));
  _Labels[ResurrectionInfo]->SetText(TextOf(kRebirthRuleText) + "\n" + TextOf(kRebirthHintText));
  _Labels[MaxStage]->SetText(TextOf(kBestStageText));
  // Worked out at each redraw, because the pace depends on the party's current levels and play
  // speed.
  _Labels[MaxStageInfo]->SetText(Format(TextOf(kOfflinePaceText), OfflineStagesPerMinute(player)) + "\n" +
                                 TextOf(kOfflineRuleText));
}

void ProfileMgr::UpdateProfileData() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // LevelData and MaxStageData are set only here. A stored level of 11 with 30 of 200 experience
  // reads "12 (30/200)".
  _Labels[LevelData]->SetText(
      Format("{0} ({1}/{2})", player.GetLv() + 1, player.GetExp(), CSVMgr::Instance()->GetPlayerNeedExp()));
  _Labels[MaxStageData]->SetText(ToText(player.GetBestStage() + 1));
}

void ProfileMgr::Click_OK() {
  PlayClick();
  PlayerMgr& player = *PlayerMgr::Instance();
  const std::string name = _NameInput->Text();
  // The server refuses a name that hides a letter or passes for another account's default name, with an error that
  // would send the player back to the title: so the game does not send one.
  if (name.empty() || name == player._Name || !CSVMgr::Instance()->CheckWord(name) ||
      !NameFault(name, kLongestPlayerName).empty() || LooksLikeAnotherAccountsDefaultName(name, player.GetIDX())) {
    // The popup stays open with the typed text in the field, and no message is shown.
    return;
  }

  // The new name is stored before the request, which takes no name as an argument. The old one is
  // kept for the tracker at the end.
  const std::string previous = std::exchange(player._Name, name);
  // The stage's bar may not exist in the current scene; where it does, it is redrawn with the new
  // name.
  if (StageUIMgr::Instance()) StageUIMgr::Instance()->SetScreen();
  NetworkMgr::Instance()->UpdatePlayerName();
  SystemMgr::Instance()->Tracker_ChangeNickName(name, previous);
}

void ProfileMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
