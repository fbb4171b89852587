/*
 * Runs a panel that shows the player's current quest, polls its progress and sends its rewards by
 * mail. SetScreen does the drawing: it records in SystemMgr whether the panel is wanted, reads the
 * quest's row into initTimeQuest, then either draws the quest and starts the UpdateContents loop
 * or draws the end of the line. The loop, the tooltips and the mails all work from that stored
 * row. After a reward is received, SetScreen runs again to draw the next quest.
 */
#include "features/missions/QuestMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "net/protocol/NetworkMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<QuestMgr> kQuestMgr("QuestMgr");

constexpr int kReceiveText = 226;
constexpr int kMailNoteText = 2223;
constexpr int kMailTitleText = 2133;
constexpr int kMailBodyText = 2134;
constexpr int kNoQuestText = 3410;
constexpr int kRoadGoesOnText = 3411;

}  // namespace

void QuestMgr::Bind(Binder& layout) {
  layout.Field("visible", visible);
  layout.Field("labels", labels);
  layout.Field("buttonReceive", buttonReceive);
  // The layout names its slots reward0, reward1 and so on, in the order of the sheet's reward
  // columns.
  for (int slot = 0; slot < rewards.Count(); ++slot) layout.Field(Format("reward{0}", slot), rewards[slot].rootBG);
  layout.Handler("Click_Receive", &QuestMgr::Click_Receive);
  layout.Handler("Click_Item_0", &QuestMgr::Click_Item_0);
  layout.Handler("Click_Item_1", &QuestMgr::Click_Item_1);
  layout.Handler("Click_Item_2", &QuestMgr::Click_Item_2);
}

void QuestMgr::OnWake() {
  SingleTon::OnWake();
  // The flag is kept in SystemMgr, outside this panel, so a newly woken panel can read it. Show
  // toggles, so this opens the panel only if its layout starts out hidden.
  if (SystemMgr::Instance() && SystemMgr::Instance()->ShowingQuestMgr) Show();
}

void QuestMgr::Show() { SetScreen(!visible->IsShown()); }

void QuestMgr::SetScreen(bool show) {
  SystemMgr& system = *SystemMgr::Instance();
  // Stored before the scene check, so that a call made outside the stage is still remembered and
  // takes effect when the panel next wakes.
  system.ShowingQuestMgr = show;
  if (system.GetSceneName() != "Stage") return;
  visible->SetShown(show);
  if (!show) return;

  initTimeQuest = PlayerMgr::Instance()->GetQuest();
  labels[Receive]->SetText(TextOf(kReceiveText));
  labels[MailNote]->SetText(TextOf(kMailNoteText));
  // The old loop must end before either branch. The end of the line starts no loop of its own, and
  // one left running would write progress over the emptied label.
  StopRoutine("UpdateContents");
  if (HasQuest()) {
    ShowQuest();
  } else {
    ShowEndOfLine();
  }
}

// Rows count from 0, so with 50 quests the last is row 49, and a player at 50 has none left.
bool QuestMgr::HasQuest() const { return initTimeQuest < CSVMgr::Instance()->GetQuestCnt(); }

void QuestMgr::ShowQuest() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int quest = initTimeQuest;
  labels[Name]->SetText(sheets.GetQuestName(quest));
  labels[Description]->SetText(Format(sheets.GetQuestDescription(quest), sheets.GetQuestAchieveValue(quest)));
  for (int slot = 0; slot < rewards.Count(); ++slot) {
    rewards[slot].SetItem(sheets.GetQuestRewardType(quest, slot), sheets.GetQuestRewardIDX(quest, slot),
                          sheets.GetQuestRewardCount(quest, slot));
  }
  StartRoutine("UpdateContents", UpdateContents());
}

void QuestMgr::ShowEndOfLine() {
  labels[Name]->SetText(TextOf(kNoQuestText));
  labels[Description]->SetText(TextOf(kRoadGoesOnText));
  labels[Progress]->SetText("");
  for (QuestReward& reward : rewards) reward.SetItem(ItemType::None, -1, 0);
  SetReceiveButton(false);
}

// Type and target are read once, because a redraw for another quest starts the loop anew. Only the
// player's value is read again on each round, four times per game second, so progress made during
// play shows up without any call to this panel.
Routine QuestMgr::UpdateContents() {
  const int type = CSVMgr::Instance()->GetQuestAchieveType(initTimeQuest);
  targetAchieveValue = CSVMgr::Instance()->GetQuestAchieveValue(initTimeQuest);
  for (;;) {
    achieveValue = ShownGoalValue(type, PlayerMgr::Instance()->GetAchievementValue(AchieveType::Normal, type));
    labels[Progress]->SetText(Format("{0}/{1}", achieveValue, targetAchieveValue));
    SetReceiveButton(achieveValue >= targetAchieveValue);
    co_await GameSeconds(0.25);
  }
}

void QuestMgr::SetReceiveButton(bool enable) {
  buttonReceive->SetSprite(enable ? "Btn_nor" : "Btn_onClick");
  buttonReceive->SetUsable(enable);
}

void QuestMgr::Click_Receive() {
  PlayClick();
  // While the stage is being left the panel is no longer redrawn, and would offer the same quest again.
  if (initTimeQuest != PlayerMgr::Instance()->GetQuest()) return;
  ShowNotice(kSentToMailboxText);
  PlayerMgr::Instance()->SetQuest(1, true);

  const CSVMgr& sheets = *CSVMgr::Instance();
  // initTimeQuest still names the finished quest here, though the player has already moved on. The
  // mails must therefore be sent before SetScreen replaces it with the new row.
  for (int slot = 0; slot < rewards.Count(); ++slot) {
    const int type = sheets.GetQuestRewardType(initTimeQuest, slot);
    // A negative type marks an unused slot: a quest with a single reward sends one mail, not
    // three.
    if (type < 0) continue;
    NetworkMgr::Instance()->InsertMail(kMailTitleText, kMailBodyText, type,
                                       sheets.GetQuestRewardIDX(initTimeQuest, slot),
                                       sheets.GetQuestRewardCount(initTimeQuest, slot));
  }
  SetScreen(true);
}

void QuestMgr::RewardPropertyClicked(int num) {
  PlayClick();
  const CSVMgr& sheets = *CSVMgr::Instance();
  const int type = sheets.GetQuestRewardType(initTimeQuest, num);
  if (type < 0) return;
  ToolTipMgr::Instance()->Show(rewards[num].rootBG->Owner().WorldPosition(), type,
                               sheets.GetQuestRewardIDX(initTimeQuest, num));
}

void QuestMgr::QuestReward::SetItem(int itemType, int rewardIdx, int itemAmount) {
  rootBG->Owner().SetShown(itemType >= 0);
  // Every kind's amount is the plain count, speed seconds and gold included. Each kind draws its own picture, also
  // the auto skill, rather than keeping whatever the slot showed for the last quest.
  if (itemType >= 0) rootBG->Show(itemType, rewardIdx, ToText(itemAmount));
}

}  // namespace tenfold
