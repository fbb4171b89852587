/*
 * Shows one hero's model, texts, skills and growth bars, and carries out the summon, awaken and
 * upgrade steps. Show stores the hero in _HeroNum, which the other methods and the skill cells
 * read, and SetScreen then builds the page. Each growth click checks the hero and the balance and
 * asks for confirmation; the confirmed method pays, changes the player state and calls ShowGrowth.
 * That call reloads the cached _Awaken and _Grade, so code before it sees the old values and code
 * after it the new ones.
 */
#include "heroes/detail/HeroInfoMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroRules.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/HeroCard.h"
#include "core/widgets/Tabs.h"
#include "heroes/detail/GrowthBar.h"
#include "heroes/detail/HeroAwakeEffectMgr.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/detail/SummonEffectMgr.h"
#include "heroes/detail/UpgradeResultMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "heroes/party/HeroListMgr.h"
#include "heroes/party/HeroViewMgr.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/world/Model.h"
#include "host/world/Particles.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kTitleText = 522;
constexpr int kSkillTabText = 543;
constexpr int kAwakenRowText = 540;
constexpr int kUpgradeRowText = 539;
constexpr int kSummonRowText = 541;
constexpr int kTooFewPiecesText = 2330;
constexpr int kSummonQuestionText = 2331;
constexpr int kAwakenQuestionText = 2332;
constexpr int kTooFewStonesText = 2333;
constexpr int kUpgradeQuestionText = 2334;

// Awakenings count from 0, so the fifth one brings the sixth star.
constexpr int kSixStarAwakening = 5;

/// The touch surface over the model.
class HeroInfoCtl final : public Component {
 public:
  void OnWake() override {
    Widget& surface = Owner().Get<Widget>();
    surface.onTap = {this, [] { HeroInfoMgr::Instance()->Click_Hero(); }};
    // Only the horizontal part of a drag is passed on, so the model turns but does not tilt.
    surface.onDrag = {this, [](glm::vec2 movement) { HeroInfoMgr::Instance()->Drag_Hero(movement.x); }};
  }
};

/// One of the hero's skills. The skill in slot n unlocks at awakening n.
class HeroInfoSkillItem final : public DynamicScrollItem {
 public:
  void Bind(Binder& layout) override {
    layout.Field("_SkillLock", _SkillLock);
    layout.Field("_SkillIcon", _SkillIcon);
    layout.Field("_SkillName", _SkillName);
    layout.Field("_SkillDescription", _SkillDescription);
    layout.Field("starsNeeded", starsNeeded_);
  }

  void SetScreen() override {
    const CSVMgr& sheets = *CSVMgr::Instance();
    const int hero = HeroInfoMgr::Instance()->_HeroNum;
    const int skill = sheets.GetValidSkillID(hero, _Num);
    // The unlocking awakening comes from the skill's slot in the hero's sheet, not from _Num,
    // which is its position among the valid skills.
    const int unlocksAt = sheets.IndexOfHeroSkill(hero, skill);
    _SkillIcon->SetTexture(ResourceMgr::Instance()->GetTexture("skill", skill));
    _SkillName->SetText(sheets.GetSkillName(skill));
    _SkillDescription->SetText(sheets.GetSkillDescription(skill));
    // A skill in slot 3 is grey at awakening 2 and clear at 3. A hero not owned has awakening -1,
    // so even slot 0 stays locked.
    _SkillIcon->grey = PlayerMgr::Instance()->GetHeroAwaken(hero) < unlocksAt;
    _SkillLock->SetShown(_SkillIcon->grey);
    ShowStars(*starsNeeded_, unlocksAt);
  }

 private:
  Ref<Object> _SkillLock;
  Ref<Sprite> _SkillIcon;
  Ref<Label> _SkillName;
  Ref<Label> _SkillDescription;
  Ref<Sprite> starsNeeded_;
};

const LayoutClass<HeroInfoCtl> kHeroInfoCtl("HeroInfoCtl");
const LayoutClass<HeroInfoSkillItem> kHeroInfoSkillItem("HeroInfoSkillItem");
const LayoutClass<HeroInfoMgr> kHeroInfoMgr("HeroInfoMgr");

}  // namespace

void HeroInfoMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_HeroTr", _HeroTr);
  layout.Field("_Labels", _Labels);
  layout.Field("captions", captions_);
  layout.Field("_Textures", _Textures);
  layout.Field("_Objects", _Objects);
  layout.Field("_OnOff", _OnOff);
  layout.Field("_StarSprite", _StarSprite);
  layout.Field("_Status", _Status);
  layout.Field("_Sliders", _Sliders);
  layout.Handler("Click_Close", &HeroInfoMgr::Click_Close);
  layout.Handler("Click_Stat", &HeroInfoMgr::Click_Stat);
  layout.Handler("Click_Skill", &HeroInfoMgr::Click_Skill);
  layout.Handler("Click_Summon", &HeroInfoMgr::Click_Summon);
  layout.Handler("Click_Awaken", &HeroInfoMgr::Click_Awaken);
  layout.Handler("Click_Upgrade", &HeroInfoMgr::Click_Upgrade);
}

void HeroInfoMgr::Show(int hero) {
  // Set before SetScreen, which looks everything up by this number.
  _HeroNum = hero;
  Open();
  SetScreen();
}

void HeroInfoMgr::Click_Close() {
  PlayClick();
  // Stops the line that SetScreen started, found again through the same _HeroNum, so that it does
  // not play on after the popup is gone.
  ResourceMgr::Instance()->StopSound("Voice", CSVMgr::Instance()->GetHeroIntroVoice(_HeroNum));
  HeroListMgr::Instance()->SelectParticleOnOff(true);
  Close();
}

// ---- The model ----

void HeroInfoMgr::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  ResourceMgr& resources = *ResourceMgr::Instance();
  StopRoutine("Strike");  // It plays the model that goes now.
  // The steps below build on the new model: its owner becomes _Hero, the particles are collected
  // from there, and LightWeapon then works on those particles according to the awakening.
  _Animation = MountHero(*_HeroTr, _HeroNum);
  _Hero = &_Animation->Owner();
  resources.PlaySound("Voice", sheets.GetHeroIntroVoice(_HeroNum));
  SystemMgr::SetLayer(*_Hero, "InGame", true);
  _ParticleSystem = _Hero->AllBelow<Particles>();
  _Awaken = PlayerMgr::Instance()->GetHeroAwaken(_HeroNum);
  LightWeapon(_ParticleSystem, _Awaken);
  _Textures[Race]->SetTexture(resources.GetTexture("race", sheets.GetRace(_HeroNum)));
  _Textures[Class]->SetTexture(resources.GetTexture("class", sheets.GetType(_HeroNum)));
  ShowInfo();
  ShowStat();
}

void HeroInfoMgr::SetHeroModelActive(bool shown) { _HeroTr->SetShown(shown); }

// The model's clips loop here, so once tapped it goes on striking until the next hero is shown.
void HeroInfoMgr::Click_Hero() {
  // Further taps during the routine are ignored, so they do not restart the strike midway.
  if (!IsRoutineRunning("Strike")) StartRoutine("Strike", Strike());
}

Routine HeroInfoMgr::Strike() {
  for (;;) {
    _Animation->Play("Attack");
    // Waiting out the clip lets each strike finish. It is also the only point where this endless
    // loop yields.
    co_await RealSeconds(_Animation->ClipLength("Attack"));
  }
}

// The side towards the player follows the finger.
void HeroInfoMgr::Drag_Hero(float dx) { _HeroTr->SetAngles(_HeroTr->angles + glm::vec3(0, dx, 0)); }

// ---- The pages ----

void HeroInfoMgr::ShowInfo() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _Labels[Labels::Title]->SetText(TextOf(kTitleText));
  _Labels[Labels::Skill]->SetText(TextOf(kSkillTabText));
  _Labels[Labels::HeroName]->SetText(sheets.GetHeroName(_HeroNum));
  _Sliders[SliderType::Awaken]->SetTitle(TextOf(kAwakenRowText));
  _Sliders[SliderType::Upgrade]->SetTitle(TextOf(kUpgradeRowText));
  _Sliders[SliderType::Summon]->SetTitle(TextOf(kSummonRowText));
  captions_[RaceLabel]->SetText(RaceName(sheets.GetRace(_HeroNum)));
  captions_[ClassLabel]->SetText(ClassName(sheets.GetType(_HeroNum)));
  captions_[Story]->SetText(sheets.GetHeroDescription(_HeroNum));
  _Awaken = PlayerMgr::Instance()->GetHeroAwaken(_HeroNum);
  // For a hero not owned, _MaxAwaken, _Grade and _MaxGrade keep the values of an earlier hero, so
  // code that reads them has to check IsOwned as well.
  if (IsOwned()) {
    _MaxAwaken = sheets.GetHeroMaxAwaken(_HeroNum);
    _Grade = PlayerMgr::Instance()->GetHeroGrade(_HeroNum);
    _MaxGrade = sheets.GetHeroMaxGrade(_HeroNum);
  }
  constexpr StarSteps kDetailStars{25, 22, 30};
  // The player state has no stars for a hero not owned, so the sheet's starting awakening is shown
  // instead.
  ShowStars(*_StarSprite, IsOwned() ? _Awaken : sheets.GetAwaken(_HeroNum), kDetailStars);
  ShowBars();
  ReadStats();
}

// A hero has either the summon bar or the awaken and upgrade bars, never all three. Summoning and
// awakening draw on the same piece item, upgrading on a stone item.
void HeroInfoMgr::ShowBars() {
  GrowthBar& summon = *_Sliders[SliderType::Summon];
  GrowthBar& awaken = *_Sliders[SliderType::Awaken];
  GrowthBar& upgrade = *_Sliders[SliderType::Upgrade];
  summon.Owner().SetShown(!IsOwned());
  awaken.Owner().SetShown(IsOwned());
  upgrade.Owner().SetShown(IsOwned());

  const int piece = CSVMgr::Instance()->GetAwakenItem(_HeroNum);
  const int stone = CSVMgr::Instance()->GetUpgradeItem(_HeroNum);
  // Returning here keeps the code below, which relies on the cached grade and caps, to owned
  // heroes.
  if (!IsOwned()) {
    return summon.Show(piece, GetHeroSummonItem(_HeroNum), true, _On_Button_Summon, _Off_Button_Summon);
  }
  if (_Awaken < _MaxAwaken) {
    // Awakening is the one step whose button is tested in double precision.
    awaken.Show(piece, GetHeroAwakenItem(_HeroNum), false, _On_Button_Awaken, _Off_Button_Awaken);
  } else {
    awaken.ShowMax(piece, _Off_Button_Awaken);
  }
  if (_Grade < _MaxGrade) {
    upgrade.Show(stone, GetHeroUpgradeItem(_HeroNum), true, _On_Button_Upgrade, _Off_Button_Upgrade);
  } else {
    upgrade.ShowMax(stone, _Off_Button_Upgrade);
  }
}

void HeroInfoMgr::ShowPage(InfoType page) {
  // Remembered so that a tap on the tab already open does nothing.
  curInfoType = page;
  _Objects[Stat]->SetShown(page == Stat);
  _Objects[Skill]->SetShown(page == Skill);
  ShowTabs(_OnOff, page);
}

void HeroInfoMgr::ShowSkill() {
  ShowPage(Skill);
  _DynamicScroll[0]->ShowFromStart(CSVMgr::Instance()->GetValidSkillCount(_HeroNum));
}

void HeroInfoMgr::Click_Stat() {
  if (curInfoType != Stat) ShowStat();
}

void HeroInfoMgr::Click_Skill() {
  if (curInfoType != Skill) ShowSkill();
}

// ---- Growth ----

int HeroInfoMgr::GetHeroSummonItem(int hero) {
  constexpr int kForOneStar = 10;
  constexpr int kPerFurtherStar = 20;
  // Counted from the sheet's starting awakening: 0 costs 10 pieces, 1 costs 30 and 2 costs 50.
  return kForOneStar + kPerFurtherStar * CSVMgr::Instance()->GetAwaken(hero);
}

int HeroInfoMgr::GetHeroAwakenItem(int hero) {
  const int awaken = PlayerMgr::Instance()->GetHeroAwaken(hero);  // -1 while the hero is not owned
  if (awaken < -1) return GetHeroSummonItem(hero);
  // The cost rises by a growing step: awakening 0 gives 4 * 15 = 60, 1 gives 5 * 20 = 100 and 2
  // gives 6 * 25 = 150.
  return (awaken + 4) * (5 * awaken + 15);
}

int HeroInfoMgr::GetHeroUpgradeItem(int hero) {
  constexpr int kForTheFirstGrade = 25;  // It doubles with each grade.
  // Grade 0 costs 25 and grade 3 costs 25 << 3 = 200. The shift needs a grade that is not
  // negative; ShowBars and Click_Upgrade ask only after checking that the hero is owned.
  return kForTheFirstGrade << PlayerMgr::Instance()->GetHeroGrade(hero);
}

// IsOwned rests on this value: a negative level means the hero is not owned, while level 0 counts
// as owned.
int HeroInfoMgr::HeroLevel() const { return PlayerMgr::Instance()->GetHeroLv(_HeroNum); }

void HeroInfoMgr::Click_Summon() {
  PlayClick();
  if (IsOwned()) return;
  // Two methods with similar names meet in these checks: the PlayerMgr ones return what the player
  // holds, the ones of this class what the step costs.
  if (PlayerMgr::Instance()->GetHeroAwakenItem(_HeroNum) < GetHeroSummonItem(_HeroNum)) {
    return ShowNotice(kTooFewPiecesText);
  }
  AskToConfirm(kSummonQuestionText, {this, &HeroInfoMgr::Summon});
}

void HeroInfoMgr::Click_Awaken() {
  PlayClick();
  // Both conditions are needed, since _MaxAwaken may belong to an earlier hero when this one is
  // not owned.
  if (_Awaken >= _MaxAwaken || !IsOwned()) return;
  if (PlayerMgr::Instance()->GetHeroAwakenItem(_HeroNum) < GetHeroAwakenItem(_HeroNum)) {
    return ShowNotice(kTooFewPiecesText);
  }
  AskToConfirm(kAwakenQuestionText, {this, &HeroInfoMgr::Awaken});
}

void HeroInfoMgr::Click_Upgrade() {
  PlayClick();
  if (_Grade >= _MaxGrade || !IsOwned()) return;
  if (PlayerMgr::Instance()->GetHeroUpgradeItem(_HeroNum) < GetHeroUpgradeItem(_HeroNum)) {
    return ShowNotice(kTooFewStonesText);
  }
  AskToConfirm(kUpgradeQuestionText, {this, &HeroInfoMgr::Upgrade});
}

// A balance that fell short while the question was open grows nothing for free.
void HeroInfoMgr::Summon() {
  PlayerMgr& player = *PlayerMgr::Instance();
  if (!player.UseResource(CSVMgr::Instance()->GetAwakenItem(_HeroNum), GetHeroSummonItem(_HeroNum))) return;
  player.AddHero(_HeroNum, HeroSource::Summon, true);
  // The same effect popup serves the sixth star in Awaken, where the last argument is true.
  SummonEffectMgr::Instance()->Show(_HeroNum, false, false);
  ShowGrowth();
  HeroListMgr::Instance()->CheckInParty(_HeroNum);
}

void HeroInfoMgr::Awaken() {
  PlayerMgr& player = *PlayerMgr::Instance();
  // _Awaken still holds the awakening the hero is leaving.
  SystemMgr::Instance()->Tracker_HeroAwaken(_Awaken);
  // Payment has to come before AddHeroAwaken, because the cost follows the current awakening:
  // going from 1 to 2 costs 100, but computed afterwards it would be 150.
  if (!player.UseResource(CSVMgr::Instance()->GetAwakenItem(_HeroNum), GetHeroAwakenItem(_HeroNum))) return;
  player.AddHeroAwaken(_HeroNum);
  SetFighterStatus();
  ShowGrowth();
  // ShowGrowth has reloaded _Awaken, so this tests the new value: 4 to 5 plays the summon effect,
  // 3 to 4 the falling star. Moving the test above ShowGrowth would shift that by one awakening.
  if (_Awaken >= kSixStarAwakening) {
    SummonEffectMgr::Instance()->Show(_HeroNum, false, true);
  } else {
    HeroAwakeEffectMgr::Instance()->Show(_HeroNum);
  }
  ShowFighterButtons();
}

void HeroInfoMgr::Upgrade() {
  PlayerMgr& player = *PlayerMgr::Instance();
  SystemMgr::Instance()->Tracker_HeroPromotion(_Grade);
  // As with awakening, the price depends on the grade being left: at grade 2 it is 100, and after
  // AddHeroGrade it would read 200.
  if (!player.UseResource(CSVMgr::Instance()->GetUpgradeItem(_HeroNum), GetHeroUpgradeItem(_HeroNum))) return;
  player.AddHeroGrade(_HeroNum);
  SetFighterStatus();
  ShowGrowth();
  // This passes the new grade, reloaded by ShowGrowth.
  UpgradeResultMgr::Instance()->Show(_Grade);
  ShowFighterButtons();
}

// A scene without a battlefield has no fighter to change.
void HeroInfoMgr::SetFighterStatus() {
  if (UnitMgr::Instance()) UnitMgr::Instance()->SetStatus(_HeroNum);
}

void HeroInfoMgr::ShowFighterButtons() {
  // The hero buttons are refreshed only when there is a battlefield, while the party check below
  // runs in any scene.
  if (UnitMgr::Instance()) BottomUIMgr::Instance()->SetHeroButtons();
  HeroListMgr::Instance()->CheckInParty(_HeroNum);
}

// Wherever the hero is to be seen, the growth popup's row of it too.
void HeroInfoMgr::ShowGrowth() {
  // ShowInfo comes first because it reloads the cached state and reads the stats again before the
  // stat page is shown.
  ShowInfo();
  ShowStat();
  HeroListMgr::Instance()->Refresh();
  HeroViewMgr::Instance()->SetList(false);
  HeroAndFairyMgr::Instance()->SetScreen();
}

}  // namespace tenfold
