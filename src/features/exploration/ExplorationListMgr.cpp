/*
 * Runs one town's expedition from choosing the party to claiming the reward. The party and the end
 * time live in PlayerMgr; every method here reads them afresh through _Selected, so Show must set
 * the town before anything else runs. A change to the party goes to PlayerMgr first, and then
 * GetList and SetScreen redraw from it. Time moves the state without any click, so OnFrame
 * repaints the buttons and Animation the party, while the click handlers go by the button that was
 * last drawn. A claim opens ExplorationResultMgr, whose closing comes back to CheckBonus for the
 * second roll.
 */
#include "features/exploration/ExplorationListMgr.h"

#include <algorithm>
#include <tuple>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/ToolTipMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "features/exploration/ExplorationResultMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

using enum Expedition::State;

constexpr int kClaimText = 234;
constexpr int kRewardsText = 824;
constexpr int kTitleText = 2009;
constexpr int kDurationText = 2011;
constexpr int kExpText = 2012;
constexpr int kSetOutText = 2014;
constexpr int kAutoFillText = 2015;
constexpr int kExploringText = 2016;
constexpr int kRecallText = 2017;
constexpr int kFinishNowText = 2018;
constexpr int kAskRecallText = 2020;
constexpr int kAskFinishNowText = 2021;
constexpr int kBackText = 2022;

// The sprite is also the button's state: ShowButtons sets one of these two names and IsOn reads it
// back, so a third look for a lit button would make its click do nothing.
constexpr const char* kOnButton = "Button_06";
constexpr const char* kOffButton = "Button_06_off";

/// A hero who could join the expedition.
class ExplorationListItem final : public DynamicScrollItem {
 public:
  void SetScreen() override {
    // _Num is the row in the sorted list, not a hero id; GetHero turns one into the other.
    Owner().FindBelow<HeroCard>()->ShowNumbered(ExplorationListMgr::Instance()->GetHero(_Num));
  }

  void OnClick() override {
    PlayClick();
    ExplorationListMgr::Instance()->AddHero(_Num);
  }
};

const LayoutClass<ExplorationListMgr> kExplorationListMgr("ExplorationListMgr");
const LayoutClass<ExplorationListItem> kExplorationListItem("ExplorationListItem");

// From 0 to 99, as the upper bound is left out: each value stands for one percent.
int RollPercent() { return Service<Random>().Int(0, 100); }

}  // namespace

// Slots and boxes have a handler each, without parameters, which passes its own number on to
// Click_HeroSlot or Click_Box.
void ExplorationListMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_Button", _Button);
  layout.Field("_Sprite", _Sprite);
  layout.Field("heroSlots", heroSlots_);
  layout.Field("plusMarks", plusMarks_);
  layout.Field("boxes", boxes_);
  layout.Field("roster", roster_);
  layout.Handler("Click_HeroSlot0", &ExplorationListMgr::Click_HeroSlot0);
  layout.Handler("Click_HeroSlot1", &ExplorationListMgr::Click_HeroSlot1);
  layout.Handler("Click_HeroSlot2", &ExplorationListMgr::Click_HeroSlot2);
  layout.Handler("Click_HeroSlot3", &ExplorationListMgr::Click_HeroSlot3);
  layout.Handler("Click_Auto", &ExplorationListMgr::Click_Auto);
  layout.Handler("Click_Start", &ExplorationListMgr::Click_Start);
  layout.Handler("Click_Reward", &ExplorationListMgr::Click_Reward);
  layout.Handler("Click_Box0", &ExplorationListMgr::Click_Box0);
  layout.Handler("Click_Box1", &ExplorationListMgr::Click_Box1);
  layout.Handler("Click_Box2", &ExplorationListMgr::Click_Box2);
  layout.Handler("Click_Box3", &ExplorationListMgr::Click_Box3);
  layout.Handler("Click_Close", &ExplorationListMgr::Click_Close);
}

void ExplorationListMgr::Show(int town) {
  // Comes first because the list, the labels and the state below are all looked up by this town.
  _Selected = town;
  Open();
  GetList();
  SetScreen();
}

void ExplorationListMgr::Click_Close() {
  PlayClick();
  // Animation loops without an end of its own, so it has to be stopped here, under the same name
  // that SetScreen starts it with.
  StopRoutine("Animation");
  Close();
}

void ExplorationListMgr::OnFrame() {
  // An expedition can finish between two clicks, and nothing announces it. Looking at the state in
  // each frame is what turns Start and Auto off and Claim on.
  if (isOpen) ShowButtons();
}

// ---- What the screen shows ----

void ExplorationListMgr::SetScreen() {
  ShowTown();
  _Label[BonusChance]->SetText(Format("{0}%", CalBonusPercent()));
  for (int slot = 0; slot < Expedition::kHeroes; ++slot) {
    const bool taken = slot < PartySize();
    // Heroes fill the slots from 0 without gaps. With a party of two, slots 0 and 1 show their
    // heroes, while 2 and 3 get -1 and a plus mark.
    heroSlots_[slot]->ShowNumbered(taken ? PlayerMgr::Instance()->GetExplorationHero(_Selected, slot) : -1);
    plusMarks_[slot]->SetShown(!taken);
  }
  ShowButtons();
  // SetScreen runs again after every change to the party, so the routine is restarted rather than
  // started a second time beside the first. The step is kept in frames_ and the picture goes on
  // from where it was.
  RestartRoutine("Animation", Animation());
}

void ExplorationListMgr::ShowTown() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const std::string duration = SystemMgr::GetDateTime(sheets.GetExplorationTime(_Selected), 1);
  _Sprite[Town]->SetSprite(Format("Town{0}", _Selected));
  _Label[Title]->SetText(TextOf(kTitleText));
  _Label[Name]->SetText(sheets.GetExplorationName(_Selected));
  _Label[Description]->SetText(sheets.GetExplorationDescription(_Selected));
  _Label[Duration]->SetText(Format(TextOf(kDurationText), duration));
  _Label[Exp]->SetText(Format(TextOf(kExpText), sheets.GetExplorationExp(_Selected)));
  _Label[Rewards]->SetText(TextOf(kRewardsText));
  _Label[ClaimCaption]->SetText(TextOf(kClaimText));
  for (int tier = 0; tier < CSVMgr::kRewardTiers; ++tier) {
    // The sheet counts in tenths of a percent: 250 is shown as 25%.
    _Label[Tier0 + tier]->SetText(Format("{0}%", sheets.GetExplorationPercent(_Selected, tier) / 10));
  }
}

void ExplorationListMgr::ShowButtons() {
  const Expedition::State state = GetState();
  const bool away = state != Free;
  const auto turn = [&](Buttons button, bool on) { _Button[button]->SetSprite(on ? kOnButton : kOffButton); };
  // Start has two meanings. At home it sends the party and needs all four heroes; away it recalls
  // them and is lit only while they are still travelling. Click_Start relies on this and doesn't
  // count the heroes itself.
  turn(Start, away ? state == Running : PartySize() == Expedition::kHeroes);
  turn(Auto, state != Finished);
  turn(Claim, state == Finished);

  // Only a running expedition has a price. Once it has finished, the caption shows 0 and the
  // button is off.
  const int price = state == Running ? CalFinishDiamond() : 0;
  _Label[StartCaption]->SetText(TextOf(away ? kRecallText : kSetOutText));
  // The blanks leave room for the diamond.
  _Label[AutoCaption]->SetText(away ? Format("{0}\n      {1}", TextOf(kFinishNowText), price) : TextOf(kAutoFillText));
  _Sprite[Diamond]->SetShown(away);
  _Sprite[Journey]->SetShown(away);
  roster_->SetShown(!away);
}

bool ExplorationListMgr::IsOn(Buttons button) const { return _Button[button]->SpriteName() == kOnButton; }

Routine ExplorationListMgr::Animation() {
  for (;; frames_.Advance()) {
    // Built anew in each round, so that the picture and the text change over as soon as the
    // expedition ends or is recalled.
    const Expedition expedition(_Selected);
    // The step gives no dots up to three and then starts again: step 3 writes three, step 4 none,
    // step 6 two.
    const std::string exploring = TextOf(kExploringText) + std::string(frames_._RunStep % 4, '.');
    const bool running = expedition.GetState() == Running;
    // Unlike the town's card, the screen greets a party at home as one that is back.
    _Sprite[Party]->SetSprite(frames_.Picture(running ? Running : Finished));
    _Label[Status]->SetText(running ? Format("{0}\n{1}", exploring, expedition.TimeLeftText()) : TextOf(kBackText));
    co_await GameSeconds(PartyFrames::kSeconds);
  }
}

void ExplorationListMgr::Click_Box(int box) {
  PlayClick();
  const CSVMgr& sheets = *CSVMgr::Instance();
  // Boxes 0 to 2 are the reward tiers and show that tier's group; box 3 lies past them and stands
  // for the bonus.
  const int group = box < CSVMgr::kRewardTiers ? sheets.GetExplorationGroup(_Selected, box)
                                               : sheets.GetExplorationBonusGroup(_Selected);
  ToolTipMgr::Instance()->Show(boxes_[box]->WorldPosition(), ItemType::Treasure, group);
}

// ---- The party ----

int ExplorationListMgr::PartySize() const { return PlayerMgr::Instance()->GetExplorationHeroCnt(_Selected); }

// The stars that count are those the hero was born with.
bool ExplorationListMgr::IsEligible(int hero) const {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  // A negative race in the sheet lets heroes of any race join.
  const int race = sheets.GetExplorationRace(_Selected);
  return player.GetHeroLv(hero) >= 0 && (race < 0 || race == sheets.GetRace(hero)) &&
         sheets.GetAwaken(hero) >= sheets.GetExplorationAwaken(_Selected) && player.CheckExplorationHero(hero);
}

bool ExplorationListMgr::HeroCompare::operator()(int x, int y) const {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // The whole tuple is sorted downwards, so the id is negated to let the lower one lead: of heroes
  // 3 and 7 with equal stars and grade, -3 is greater than -7 and 3 comes first. Ids differ, so no
  // two heroes ever tie.
  const auto rank = [&](int hero) { return std::tuple(player.GetHeroAwaken(hero), player.GetHeroGrade(hero), -hero); };
  return rank(x) > rank(y);
}

void ExplorationListMgr::GetList() {
  _HeroList.clear();
  for (int hero = 0; hero < CSVMgr::Instance()->GetHeroCnt(); ++hero) {
    if (IsEligible(hero)) _HeroList.push_back(hero);
  }
  std::ranges::sort(_HeroList, HeroCompare());
  // Must follow the sort, since the rows fetch their heroes from _HeroList by index.
  _DynamicScroll[0]->ShowFromStart(_HeroList.Count());
}

void ExplorationListMgr::AddHero(int row) {
  // A full party takes nobody else; without this a further click on the roster would add a fifth
  // hero.
  if (PartySize() >= Expedition::kHeroes) return;
  PlayerMgr::Instance()->AddExplorationHero(_Selected, _HeroList[row], true);
  // The hero who joined changes who is eligible, so the rows have to be matched to heroes again
  // before the next click.
  GetList();
  SetScreen();
}

void ExplorationListMgr::Click_HeroSlot(int slot) {
  PlayClick();
  RemoveHero(slot);
}

void ExplorationListMgr::RemoveHero(int slot) {
  // An empty slot has nobody to remove, and a party that is away or waiting to be claimed must
  // stay as it is: its heroes still decide the bonus.
  if (slot >= PartySize() || GetState() != Free) return;
  PlayerMgr::Instance()->RemoveExplorationHero(_Selected, slot);
  GetList();
  SetScreen();
}

// ---- The journey ----

void ExplorationListMgr::Click_Auto() {
  PlayClick();
  if (!IsOn(Auto)) return;
  if (GetState() == Running) {
    // The price in the question is that of this moment; ExplorationFinish works it out again when
    // the player agrees.
    return AskToConfirm(Format(TextOf(kAskFinishNowText), CalFinishDiamond()),
                        {this, &ExplorationListMgr::ExplorationFinish});
  }

  const int missing = Expedition::kHeroes - PartySize();
  // Fills the party completely or not at all. With one hero chosen three are missing, and a list
  // of two changes nothing.
  if (missing <= 0 || _HeroList.Count() < missing) return;
  // The list is left alone during the loop, so rows 0 to missing - 1 are still the best heroes in
  // order. Calling AddHero here would rebuild it after each one and shift the rows.
  for (int row = 0; row < missing; ++row) PlayerMgr::Instance()->AddExplorationHero(_Selected, _HeroList[row], true);
  GetList();
  SetScreen();
}

void ExplorationListMgr::Click_Start() {
  PlayClick();
  if (!IsOn(Start)) return;
  if (GetState() != Free) return AskToConfirm(kAskRecallText, {this, &ExplorationListMgr::ExplorationCancel});
  // What is stored is the moment of return, not the start: the current time plus the town's
  // duration in seconds. Nothing is redrawn here, as OnFrame and Animation pick up the new state.
  const double end = SystemMgr::GetTimestamp() + CSVMgr::Instance()->GetExplorationTime(_Selected);
  PlayerMgr::Instance()->SetExplorationTime(_Selected, end, true);
}

// The heroes may come home while the question stands. Then there is nobody to recall, and the reward stays.
void ExplorationListMgr::ExplorationCancel() {
  if (GetState() == Running) PlayerMgr::Instance()->SetExplorationTime(_Selected, Expedition::kNoEnd, true);
}

int ExplorationListMgr::CalFinishDiamond() const { return FinishNowPrice(Expedition(_Selected).SecondsLeft()); }

void ExplorationListMgr::ExplorationFinish() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // The state is tested before paying, because the heroes may have come home while the question
  // stood; then no diamonds are taken. If the payment fails, the end time stays as it was.
  if (GetState() != Running || !player.UseResource(PaymentType::FreeCash, CalFinishDiamond())) return;
  player.UseChargedItem(ChargedItemType::ExplorationTicket);
  // Ending now, instead of writing kNoEnd as a recall does, keeps the reward to be claimed.
  player.SetExplorationTime(_Selected, SystemMgr::GetTimestamp(), true);
}

// ---- The reward ----

void ExplorationListMgr::Click_Reward() {
  constexpr double kSecondsPerBattlePoint = 360;
  PlayClick();
  // The button may have been drawn before the state last changed, so the state itself is asked as
  // well.
  if (!IsOn(Claim) || GetState() != Finished) return;
  const CSVMgr& sheets = *CSVMgr::Instance();
  PlayerMgr& player = *PlayerMgr::Instance();

  // Cleared before anything is granted, so that a second click no longer finds a finished
  // expedition and can't claim twice.
  player.SetExplorationTime(_Selected, Expedition::kNoEnd, true);
  const int tier =
      RewardTier(RollPercent(), sheets.GetExplorationPercent(_Selected, 0), sheets.GetExplorationPercent(_Selected, 2));
  // This call draws and grants the reward. Passing false marks it as the first one, and so its
  // closing leads to CheckBonus.
  ExplorationResultMgr::Instance()->Show(sheets.GetExplorationGroup(_Selected, tier), false);
  player.AddEXP(sheets.GetExplorationExp(_Selected));
  // One point for each 360 seconds of the town's duration: an expedition of 3600 seconds gives 10.
  player.SetPoint(ToInt(sheets.GetExplorationTime(_Selected) / kSecondsPerBattlePoint));
  player.AddAchievementValue(GoalType::ExpeditionsClaimed, 1, false);
}

// Each hero adds three percent per awakening and one per grade. Four heroes with awakening 2 and
// grade 1 give 4 * (3 * 2 + 1) = 28. The sum isn't capped.
int ExplorationListMgr::CalBonusPercent() const {
  constexpr int kPercentPerAwakening = 3;
  const PlayerMgr& player = *PlayerMgr::Instance();
  int percent = 0;
  for (int slot = 0; slot < PartySize(); ++slot) {
    const int hero = player.GetExplorationHero(_Selected, slot);
    percent += kPercentPerAwakening * player.GetHeroAwaken(hero) + player.GetHeroGrade(hero);
  }
  return percent;
}

void ExplorationListMgr::CheckBonus() {
  // The top of the range wins: at 28 percent, rolls of 72 to 99 do, which is 28 of 100. At 0 no
  // roll wins, and from 100 upwards every roll does.
  if (RollPercent() < 100 - CalBonusPercent()) return;
  // Passing true keeps the closing of this second popup from rolling once more.
  ExplorationResultMgr::Instance()->Show(CSVMgr::Instance()->GetExplorationBonusGroup(_Selected), true);
}

}  // namespace tenfold
