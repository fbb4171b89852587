/*
 * Fills the five slots, works out the chance and carries out an awakening or a composition. When
 * the player changes the slots, SetUpgrade copies the target's data and offers a chance only if
 * all five are full. After a confirmation the artifacts are removed, the roll is made and the new
 * artifact is added at once; UpgradeEffect plays meanwhile and then shows the result. The _Target
 * fields have to last until then, since the target itself is gone.
 */
#include <algorithm>
#include <utility>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/artifacts/ArtifactMgr.h"
#include "heroes/artifacts/ArtifactResultMgr.h"
#include "heroes/artifacts/ArtifactSlot.h"
#include "host/platform/Format.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kAwakenText = 1790;
constexpr int kComposeText = 1791;
constexpr int kAskAwakenText = 1792;
constexpr int kAskComposeText = 1793;
constexpr int kAskScrollAwakenText = 1833;
constexpr int kAskScrollComposeText = 1834;
constexpr int kScrollText = 1835;
constexpr int kChanceText = 1836;
constexpr int kAskHopelessComposeText = 1846;
constexpr int kSameGradeOnlyText = 1847;
constexpr int kAwakenHintText = 3503;
constexpr int kComposeHintText = 3504;

constexpr float kCertain = 100;

float WithScroll(float chance) {
  constexpr float kScrollBonus = 10;
  // Capped at certainty: 40 becomes 50, and 95 becomes 100.
  return std::min(chance + kScrollBonus, kCertain);
}

}  // namespace

// ---- Filling the slots ----

void ArtifactMgr::OpenUpgradeTab(ArtifactType tab) {
  OnOffTab(tab);
  // The slots are emptied before the list is drawn, so that no row keeps a frame; SetUpgrade then
  // turns the buttons off.
  EmptySlots();
  SetList(true);
  SetUpgrade();
}

void ArtifactMgr::EmptySlots() {
  for (const Ref<ArtifactSlot>& slot : _UpgradeArtifacts) slot->SetArtifact(_Null_Array);
}

bool ArtifactMgr::IsInUpgradeList(int _A_IDX) const {
  return std::ranges::count(_UpgradeArtifacts, _A_IDX, &ArtifactSlot::GetArtifact) > 0;
}

int ArtifactMgr::GetUpgradeArray() const { return _UpgradeArtifacts[_Target_Array]->GetArtifact(); }

void ArtifactMgr::SelectUpgrade(int _A_IDX) {
  // The first artifact sets the grade, and the others must share it. With an empty target there is
  // nothing to compare, and _TargetGrade may be left from an earlier one.
  if (GetUpgradeArray() != _Null_Array && PlayerMgr::Instance()->GetArtifactGrade(_A_IDX) != _TargetGrade) {
    return ShowNotice(kSameGradeOnlyText);
  }
  const auto free = std::ranges::find(_UpgradeArtifacts, _Null_Array, &ArtifactSlot::GetArtifact);
  if (free == _UpgradeArtifacts.end()) return;
  (*free)->SetArtifact(_A_IDX);
  SetUpgrade();
}

void ArtifactMgr::Click_ResetSlot(int _Slot) {
  if (_UpgradeArtifacts[_Slot]->GetArtifact() == _Null_Array) return;
  PlayClick();
  // The target sets the grade for the rest, so emptying its slot empties them all.
  _Slot == _Target_Array ? EmptySlots() : _UpgradeArtifacts[_Slot]->SetArtifact(_Null_Array);
  SetUpgrade();
}

// ---- The chance ----

void ArtifactMgr::SetUpgrade() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  _DynamicScroll[0]->ChangeItemData();
  // With no target the fields keep their last values. UpgradeEffect relies on this: it reopens the
  // tab with empty slots before ShowResult reads them.
  if (const int target = GetUpgradeArray(); target != _Null_Array) {
    _TargetType = player.GetArtifactType(target);
    _TargetAwaken = player.GetArtifactAwaken(target);
    _TargetGrade = player.GetArtifactGrade(target);
  }
  IsAwakening() ? SetAwaken() : SetCompose();
}

void ArtifactMgr::SetAwaken() {
  std::optional<float> chance;
  // An artifact with five stars cannot rise further, so even a full set gets no chance and the
  // buttons stay off.
  if (!IsInUpgradeList(_Null_Array) && _TargetAwaken < _Max_Awaken) {
    // The target's own stars are left out; stars of 1, 2, 0 and 0 in the other slots add 1 + 4 = 5
    // per cent.
    chance = CSVMgr::Instance()->GetAwaken_Porbability(_TargetGrade, _TargetAwaken) + StarBonus(_Target_Array + 1);
  }
  ShowOffer(kAwakenText, kAwakenHintText, chance);
}

void ArtifactMgr::SetCompose() {
  std::optional<float> chance;
  if (!IsInUpgradeList(_Null_Array)) {
    // Here the bonus starts at the target slot, so the stars of all five count.
    chance = CSVMgr::Instance()->GetGrade_Porbability(_TargetGrade) + StarBonus(_Target_Array);
  }
  ShowOffer(kComposeText, kComposeHintText, chance);
}

// Each artifact that is used up adds the square of its stars.
int ArtifactMgr::StarBonus(int firstSlot) const {
  int bonus = 0;
  for (int slot = firstSlot; slot < kSlotCount; ++slot) {
    const int stars = PlayerMgr::Instance()->GetArtifactAwaken(_UpgradeArtifacts[slot]->GetArtifact());
    bonus += stars * stars;
  }
  return bonus;
}

void ArtifactMgr::ShowOffer(int actionText, int hintText, std::optional<float> chance) {
  using enum Labels_Upgrade;
  _Porbability = std::clamp(chance.value_or(0), 0.0f, kCertain);
  _LabelAwaken[Hint]->SetText(TextOf(hintText));
  _LabelAwaken[Percent]->SetText(Format("{0}\n{1}%", TextOf(kChanceText), _Porbability));
  _LabelAwaken[Scroll]->SetText(TextOf(kScrollText));
  _LabelAwaken[Normal]->SetText(TextOf(actionText));
  // Lit by whether there is an offer, not by its size: a composition at 0 per cent can still be
  // started, after its own question.
  for (const Ref<Button>& button : _UpgradeButtons) button->SetSprite(chance ? _On_Button : _Off_Button);
}

// ---- The upgrade ----

void ArtifactMgr::Click_UpgradeScroll() {
  if (_UpgradeButtons[Buttons_Upgrade::Scroll]->SpriteName() != _On_Button) return;
  PlayClick();
  const int question = IsAwakening() ? kAskScrollAwakenText : kAskScrollComposeText;
  // Only the question names the raised chance here; _Porbability itself changes in SpendScroll,
  // once the player has agreed and the scroll is paid.
  AskToConfirm(Format(TextOf(question), WithScroll(_Porbability)),
               {this, IsAwakening() ? &ArtifactMgr::ScrollAwaken : &ArtifactMgr::ScrollCompose});
}

void ArtifactMgr::Click_Upgrade() {
  if (_UpgradeButtons[Buttons_Upgrade::Normal]->SpriteName() != _On_Button) return;
  PlayClick();
  const int composeQuestion = _Porbability > 0 ? kAskComposeText : kAskHopelessComposeText;
  const int question = IsAwakening() ? kAskAwakenText : composeQuestion;
  AskToConfirm(Format(TextOf(question), _Porbability),
               {this, IsAwakening() ? &ArtifactMgr::Awaken : &ArtifactMgr::Compose});
}

bool ArtifactMgr::SpendScroll() {
  if (!PlayerMgr::Instance()->UseResource(PaymentType::Scroll, 1)) return false;
  _UseScroll = true;
  _Porbability = WithScroll(_Porbability);
  return true;
}

void ArtifactMgr::ScrollAwaken() {
  if (SpendScroll()) Awaken();
}

void ArtifactMgr::ScrollCompose() {
  if (SpendScroll()) Compose();
}

// The outcome is settled and saved at once; the effect only delays the news.
void ArtifactMgr::MeltAndRoll() {
  // The routine empties the slots only after its first wait, so the ids can still be read below.
  RestartRoutine("UpgradeEffect", UpgradeEffect());
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    const int id = _UpgradeArtifacts[slot]->GetArtifact();
    PlayerMgr::Instance()->RemoveArtifact(id);
    Forget(id);
  }
  // The comparison is strict, so a chance of 0 loses even to a roll of 0.
  _UpgradeResult = _Porbability > static_cast<float>(Service<Random>().Int(0, 100));
}

void ArtifactMgr::Awaken() {
  MeltAndRoll();
  // A failure gives the artifact back with the stars it had; a success adds one.
  if (_UpgradeResult) ++_TargetAwaken;
  // Reports the scroll and clears the flag in one step, so the next upgrade starts without it.
  SystemMgr::Instance()->Tracker_ArtifactAwaken(_TargetType, std::exchange(_UseScroll, false));
  PlayerMgr::Instance()->AddArtifact(_TargetType, 1, _TargetAwaken);
}

void ArtifactMgr::Compose() {
  MeltAndRoll();
  // Success from grade 2 gives grade 3, unless that is past the highest grade; a failure gives
  // grade 0 whatever went in.
  const int grade = _UpgradeResult ? std::min(_TargetGrade + 1, CSVMgr::kArtifactGrades - 1) : 0;
  SystemMgr::Instance()->Tracker_ArtifactFusion(grade, std::exchange(_UseScroll, false));
  _ComposeType = CSVMgr::Instance()->GetUpgrade_ResultID(grade);
  PlayerMgr::Instance()->AddArtifact(_ComposeType, 1, 0);
}

Routine ArtifactMgr::UpgradeEffect() {
  constexpr double kGatherSeconds = 0.5;
  constexpr double kBlazeSeconds = 3;

  _Waiting->SetShown(true);
  _DynamicScroll[0]->SetEnabled(false);  // A list that still glides must not bind a row to a melted artifact.
  for (const Ref<ArtifactSlot>& slot : _UpgradeArtifacts) slot->FlyToCentre();
  co_await GameSeconds(kGatherSeconds);

  EmptySlots();
  _LevelUpParticleSystem->SetShown(true);
  co_await GameSeconds(kBlazeSeconds);

  _LevelUpParticleSystem->SetShown(false);
  _DynamicScroll[0]->SetEnabled(true);
  _Waiting->SetShown(false);
  if (PlayerMgr::Instance()->_CheckTime) {
    // The list still holds the ids of the melted artifacts, so it is rebuilt before the result is
    // shown.
    OpenUpgradeTab(_SelectTab);
    ShowResult();
    _UpgradeResult = false;
  } else {
    Close();  // The game has returned to the title meanwhile, and could not close the workshop.
  }
}

void ArtifactMgr::ShowResult() {
  using enum ArtifactResultType;
  ArtifactResultMgr& popup = *ArtifactResultMgr::Instance();
  if (IsAwakening()) {
    return popup.Show(_UpgradeResult ? AwakenSuccess : AwakenFail, _TargetType, _TargetGrade, _TargetAwaken);
  }
  const CSVMgr& sheets = *CSVMgr::Instance();
  popup.Show(_UpgradeResult ? ComposeSuccess : ComposeFail, _ComposeType, sheets.GetArtifactGrade(_ComposeType),
             sheets.GetArtifactAwaken(_ComposeType));
}

}  // namespace tenfold
