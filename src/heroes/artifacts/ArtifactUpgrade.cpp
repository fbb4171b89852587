#include <algorithm>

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
constexpr int kAskAwakenedMaterialText = 1858;
constexpr int kAskAwakenedIngredientText = 1859;
constexpr int kAwakenHintText = 3503;
constexpr int kComposeHintText = 3504;

constexpr float kCertain = 100;

float WithScroll(float chance) {
  constexpr float kScrollBonus = 10;
  return std::min(chance + kScrollBonus, kCertain);
}

}  // namespace

// ---- Filling the slots ----

void ArtifactMgr::OpenUpgradeTab(ArtifactType tab) {
  OnOffTab(tab);
  _UpgradeArtifacts.fill(kNoArtifact);
  SetList(true);
  SetUpgrade();
}

bool ArtifactMgr::IsInUpgradeList(int id) const { return std::ranges::count(_UpgradeArtifacts, id) > 0; }

// Stars are dear, so the player is asked before an awakened artifact goes where it will be used up.
void ArtifactMgr::OfferForUpgrade(int id) {
  if (IsInUpgradeList(id)) return;
  const bool keepsItsStars = IsAwakening() && GetUpgradeArray() == kNoArtifact;
  if (keepsItsStars || PlayerMgr::Instance()->GetArtifactAwaken(id) == 0) return SelectUpgrade(id);
  AskToConfirm(IsAwakening() ? kAskAwakenedMaterialText : kAskAwakenedIngredientText,
               {this, [this, id] { SelectUpgrade(id); }});
}

void ArtifactMgr::SelectUpgrade(int id) {
  if (GetUpgradeArray() != kNoArtifact && PlayerMgr::Instance()->GetArtifactGrade(id) != _TargetGrade) {
    return ShowNotice(kSameGradeOnlyText);
  }
  const auto free = std::ranges::find(_UpgradeArtifacts, kNoArtifact);
  if (free == _UpgradeArtifacts.end()) return;
  *free = id;
  SetUpgrade();
}

void ArtifactMgr::Click_ResetSlot(int slot) {
  if (_UpgradeArtifacts[slot] == kNoArtifact) return;
  PlayClick();
  _UpgradeArtifacts[slot] = kNoArtifact;
  if (slot == _Target_Array) _UpgradeArtifacts.fill(kNoArtifact);
  SetUpgrade();
}

void ArtifactMgr::SetUpgrade() {
  using enum Labels_Upgrade;
  const PlayerMgr& player = *PlayerMgr::Instance();
  for (int slot = 0; slot < kSlotCount; ++slot) _ArtifactSlot[slot]->SetArtifact(_UpgradeArtifacts[slot]);
  _DynamicScroll[0]->ChangeItemData();
  if (const int target = GetUpgradeArray(); target != kNoArtifact) {
    _TargetType = player.GetArtifactType(target);
    _TargetAwaken = player.GetArtifactAwaken(target);
    _TargetGrade = player.GetArtifactGrade(target);
  }

  const bool ready = IsUpgradeReady();
  _Porbability = ready ? UpgradeChance() : 0;
  _LabelAwaken[Hint]->SetText(TextOf(IsAwakening() ? kAwakenHintText : kComposeHintText));
  _LabelAwaken[Percent]->SetText(Format("{0}\n{1}%", TextOf(kChanceText), _Porbability));
  _LabelAwaken[Scroll]->SetText(TextOf(kScrollText));
  _LabelAwaken[Normal]->SetText(TextOf(IsAwakening() ? kAwakenText : kComposeText));
  for (const Ref<Button>& button : _UpgradeButtons) button->SetSprite(ready ? _On_Button : _Off_Button);
}

bool ArtifactMgr::IsUpgradeReady() const {
  const bool full = !IsInUpgradeList(kNoArtifact);
  return full && (!IsAwakening() || _TargetAwaken < _Max_Awaken);
}

// The sheet's chance, and the square of the stars of each artifact that is used up.
float ArtifactMgr::UpgradeChance() const {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const float base = IsAwakening() ? sheets.GetAwaken_Porbability(_TargetGrade, _TargetAwaken)
                                   : sheets.GetGrade_Porbability(_TargetGrade);
  int bonus = 0;
  for (int slot = IsAwakening() ? _Target_Array + 1 : 0; slot < kSlotCount; ++slot) {
    const int stars = PlayerMgr::Instance()->GetArtifactAwaken(_UpgradeArtifacts[slot]);
    bonus += stars * stars;
  }
  return std::clamp(base + static_cast<float>(bonus), 0.0f, kCertain);
}

// ---- The upgrade ----

void ArtifactMgr::Click_UpgradeScroll() {
  if (_UpgradeButtons[Buttons_Upgrade::Scroll]->SpriteName() != _On_Button) return;
  PlayClick();
  const int question = IsAwakening() ? kAskScrollAwakenText : kAskScrollComposeText;
  AskToConfirm(Format(TextOf(question), WithScroll(_Porbability)), {this, &ArtifactMgr::ScrollUpgrade});
}

void ArtifactMgr::Click_Upgrade() {
  if (_UpgradeButtons[Buttons_Upgrade::Normal]->SpriteName() != _On_Button) return;
  PlayClick();
  const int composeQuestion = _Porbability > 0 ? kAskComposeText : kAskHopelessComposeText;
  const int question = IsAwakening() ? kAskAwakenText : composeQuestion;
  AskToConfirm(Format(TextOf(question), _Porbability), {this, &ArtifactMgr::Upgrade});
}

void ArtifactMgr::ScrollUpgrade() {
  if (!PlayerMgr::Instance()->UseResource(PaymentType::Scroll, 1)) return;
  ShowBalance();
  _UseScroll = true;
  _Porbability = WithScroll(_Porbability);
  Upgrade();
}

// The outcome is settled and saved at once; the effect only delays the news.
void ArtifactMgr::Upgrade() {
  RestartRoutine("UpgradeEffect", UpgradeEffect());
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    PlayerMgr::Instance()->RemoveArtifact(_UpgradeArtifacts[slot]);
    Forget(_UpgradeArtifacts[slot]);
  }
  _UpgradeResult = _Porbability > static_cast<float>(Service<Random>().Int(0, 100));
  IsAwakening() ? Awaken() : Compose();
  _UseScroll = false;
}

void ArtifactMgr::Awaken() {
  if (_UpgradeResult) ++_TargetAwaken;
  SystemMgr::Instance()->Tracker_ArtifactAwaken(_TargetType, _UseScroll);
  PlayerMgr::Instance()->AddArtifact(_TargetType, 1, _TargetAwaken);
}

void ArtifactMgr::Compose() {
  const int grade = _UpgradeResult ? std::min(_TargetGrade + 1, CSVMgr::kArtifactGrades - 1) : 0;
  SystemMgr::Instance()->Tracker_ArtifactFusion(grade, _UseScroll);
  _ComposeType = CSVMgr::Instance()->GetUpgrade_ResultID(grade);
  PlayerMgr::Instance()->AddArtifact(_ComposeType, 1, 0);
}

Routine ArtifactMgr::UpgradeEffect() {
  constexpr double kGatherSeconds = 0.5;
  constexpr double kBlazeSeconds = 3;
  constexpr int kChargeSound = 13;

  _Waiting->SetShown(true);
  _DynamicScroll[0]->SetEnabled(false);  // A list that still glides must not bind a row to a melted artifact.
  for (const Ref<ArtifactSlot>& slot : _ArtifactSlot) slot->FlyToCentre();
  co_await GameSeconds(kGatherSeconds);

  for (const Ref<ArtifactSlot>& slot : _ArtifactSlot) slot->SetArtifact(kNoArtifact);
  _LevelUpParticleSystem->SetShown(true);
  ResourceMgr::Instance()->PlaySound("FX", kChargeSound);
  co_await GameSeconds(kBlazeSeconds);

  _LevelUpParticleSystem->SetShown(false);
  _DynamicScroll[0]->SetEnabled(true);
  _Waiting->SetShown(false);
  if (PlayerMgr::Instance()->_CheckTime) {
    OpenUpgradeTab(_SelectTab);
    ShowResult();
  } else {
    Close();  // The game has returned to the title meanwhile, and could not close the workshop.
  }
}

void ArtifactMgr::ShowResult() {
  using enum ArtifactResultType;
  ArtifactResultMgr& popup = *ArtifactResultMgr::Instance();
  if (IsAwakening()) return popup.Show(_UpgradeResult ? AwakenSuccess : AwakenFail, _TargetType, _TargetAwaken);
  popup.Show(_UpgradeResult ? ComposeSuccess : ComposeFail, _ComposeType,
             CSVMgr::Instance()->GetArtifactAwaken(_ComposeType));
}

}  // namespace tenfold
