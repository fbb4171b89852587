/*
 * Shows one town in the list of explorations, locked or open, with the progress of its expedition.
 * SetItem fills in what stays fixed and starts the Animation routine, which keeps the status text,
 * the party's picture and the marks for idle and finished up to date. A tap opens the town's page,
 * or tells which stage unlocks it.
 */
#include "features/exploration/ExplorationItem.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/exploration/Expedition.h"
#include "features/exploration/ExplorationListMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ExplorationItem> kExplorationItem("ExplorationItem");

constexpr int kOpensAtStageText = 1633;
constexpr int kStageText = 2010;
constexpr int kBackText = 2022;

}  // namespace

void ExplorationItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Obj", _Obj);
  layout.Handler("OnClick", &ExplorationItem::OnClick);
}

void ExplorationItem::SetItem(int num) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const double best = PlayerMgr::Instance()->GetAchievementValue(AchieveType::Normal, GoalType::BestStage);
  // The best stage is stored from 0 and the sheet's from 1, so a stored 49 counts as 50 and opens
  // a town that needs stage 50.
  const bool isOpen = ShownGoalValue(GoalType::BestStage, best) >= sheets.GetExplorationStage(num);

  _Num = num;
  _Label[Name]->SetText(sheets.GetExplorationName(num));
  _Label[Name]->SetOpacity(isOpen ? 1 : 0.5f);
  _Label[Stage]->SetText(Format(TextOf(kStageText), sheets.GetExplorationStage(num)));
  _Sprite[Town]->SetSprite(Format("Town{0}", num));
  _Obj[Locked]->SetShown(!isOpen);
  _Obj[Opened]->SetShown(isOpen);
  // The number must be set before this, since Animation looks up the expedition by it.
  RestartRoutine("Animation", Animation());
}

void ExplorationItem::OnClick() {
  PlayClick();
  // The tap goes by what SetItem last put on show, so it agrees with the row the player sees.
  if (_Obj[Opened]->IsShown()) return ExplorationListMgr::Instance()->Show(_Num);
  const int stage = CSVMgr::Instance()->GetExplorationStage(_Num);
  OneButtonMgr::Instance()->Show({}, kOkText, Format(TextOf(kOpensAtStageText), stage));
}

Routine ExplorationItem::Animation() {
  for (;; frames_.Advance()) {
    // A new Expedition is made on each pass, because the time left in an old one stands still.
    const Expedition expedition(_Num);
    const bool finished = expedition.GetState() == Expedition::State::Finished;
    const bool free = expedition.GetState() == Expedition::State::Free;
    _Label[Status]->SetText(free ? "" : finished ? TextOf(kBackText) : expedition.TimeLeftText());
    _Sprite[Party]->SetSprite(frames_.Picture(expedition.GetState()));
    _Obj[Idle]->SetShown(free);
    _Obj[Finished]->SetShown(finished);
    // This wait sets the pace of both the picture and the countdown; the frame advances only after
    // it, so the first pass draws the current frame.
    co_await GameSeconds(PartyFrames::kSeconds);
  }
}

}  // namespace tenfold
