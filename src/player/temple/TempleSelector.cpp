/*
 * Runs the row of gods: choosing one, and offering medals to raise its grade. SelectTemple does
 * nothing until TweenEnd clears _Move and selects the player's stored god. An offering passes from
 * Click_Donation through a confirmation to DonationCheck and Donation, which share the terms kept
 * in _TempleGrade, _MedalCnt and _HeroCnt. _Selected starts at -1, and Chosen may be called only
 * once it is 0 or more.
 */
#include "player/temple/TempleSelector.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/popups/OneButtonMgr.h"
#include "core/popups/TwoButtonMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tween.h"
#include "host/world/Particles.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "player/temple/TempleEffect.h"
#include "player/temple/TempleSelectorItem.h"
#include "player/temple/TempleText.h"
#include "player/temple/TempleUIMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TempleSelector> kTempleSelector("TempleSelector");

constexpr int kSelectText = 1777;
constexpr int kDonateText = 2358;
constexpr int kDonateQuestionText = 2309;
constexpr int kMedalPriceText = 2552;
constexpr int kHeroesNeededText = 2553;
constexpr int kTooFewMedalsText = 2312;
constexpr int kTooFewHeroesText = 2313;

}  // namespace

void TempleSelector::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_TempleSelectorItem", _TempleSelectorItem);
  layout.Field("_TweenPosition", _TweenPosition);
  layout.Field("_Obj", _Obj);
  layout.Field("_ParticleSystem", _ParticleSystem);
  layout.Handler("TweenEnd", &TempleSelector::TweenEnd);
  layout.Handler("Click_Select", &TempleSelector::Click_Select);
  layout.Handler("Click_Donation", &TempleSelector::Click_Donation);
}

void TempleSelector::Show() {
  Open();
  SetScreen();
}

void TempleSelector::SetScreen() {
  _Label[Labels::Select]->SetText(TextOf(kSelectText));
  _Label[Labels::Donation]->SetText(TextOf(kDonateText));
  for (int god = 0; god < kGods.Count(); ++god) _TempleSelectorItem[god]->SetItem(god);
  for (const Ref<Tween>& opening : _TweenPosition) opening->Restart();
}

void TempleSelector::TweenEnd() {
  // Cleared first, because SelectTemple returns at once while it is set.
  _Move = false;
  SelectTemple(PlayerMgr::Instance()->GetTemple());
  // If the stored god is negative, SelectTemple returns before it reaches the marker, and this
  // call hides it.
  SelectEffect();
}

TempleSelectorItem& TempleSelector::Chosen() const { return *_TempleSelectorItem[_Selected]; }

void TempleSelector::SelectTemple(int _Num) {
  if (_Move) return;
  AdvanceTempleTutorial();
  // Chosen reads _Selected, so the previous god is scaled back before the index changes.
  if (_Selected >= 0) Chosen()._TweenScale->PlayReverse();
  if (_Num < 0) return;

  _Selected = _Num;
  Chosen()._TweenScale->PlayForward();
  // Each item measures its distance from _Selected, so this has to follow the assignment.
  for (const Ref<TempleSelectorItem>& item : _TempleSelectorItem) item->SetPosition();
  // The empty action makes the last page advance the tutorial instead.
  TempleText::Instance()->Show({}, {kGods[_Num].introductionText});
  // Choosing a god also confirms it: the choice is stored and sent, and the cooldown starts anew.
  // The same happens when TweenEnd selects the stored god.
  Click_Select();
}

void TempleSelector::Click_Select() {
  PlayClick();
  PlayerMgr::Instance()->SetTemple(_Selected, true);
  PlayerMgr::Instance()->SetTempleCool();
  SelectEffect();
}

void TempleSelector::SelectEffect() {
  Object& marker = *_Obj[Marker];
  marker.SetShown(_Selected >= 0);
  if (_Selected < 0) return;

  // There is a single marker, moved under whichever god is chosen.
  marker.SetParent(Chosen().Owner());
  marker.SetScale(glm::vec3(1));
  marker.SetPosition({-2, -80, 0});
}

void TempleSelector::Click_Donation() {
  PlayClick();
  // Turning away grade 5 keeps the sheet lookups below to grades 0 to 4.
  if (_Selected < 0 || Chosen().GetTempleGrade() == God::kTopGrade) return;

  // The terms are kept in members because the answer comes later, through a callback, and must
  // apply to what the question showed.
  _TempleGrade = Chosen().GetTempleGrade();
  _MedalCnt = CSVMgr::Instance()->GetTempleStep(_Selected, _TempleGrade);
  _HeroCnt = CSVMgr::Instance()->GetTempleCondition(_Selected, _TempleGrade);
  const std::string terms = Format("{0}\n\n{1} : {2}\n{3} : {4}", TextOf(kDonateQuestionText), TextOf(kMedalPriceText),
                                   _MedalCnt, TextOf(kHeroesNeededText), _HeroCnt);
  TwoButtonMgr::Instance()->Show({this, &TempleSelector::DonationCheck}, {}, kOkText, kCancelText, kNoticeTitleText,
                                 terms);
}

void TempleSelector::DonationCheck() {
  constexpr int kWorthyAwakening = 2;
  const auto refuse = [this](int text) {
    // The message names the grade being sought: at grade 2 it says 3.
    OneButtonMgr::Instance()->Show({}, kOkText, Format(TextOf(text), _TempleGrade + 1));
  };
  const PlayerMgr& player = *PlayerMgr::Instance();
  // The balance is checked on confirmation, not when the question is asked. A player short of both
  // medals and heroes hears about the medals.
  if (player.GetResource(PaymentType::Medal) < _MedalCnt) return refuse(kTooFewMedalsText);
  // Heroes are a condition, not a price: they are counted here, and Donation takes medals alone.
  if (player.HeroAwakenCnt(kWorthyAwakening) < _HeroCnt) return refuse(kTooFewHeroesText);
  Donation();
}

void TempleSelector::Donation() {
  constexpr int kDonationSound = 33;
  ResourceMgr::Instance()->PlaySound("FX", kDonationSound);
  DonationEffect();

  const CSVMgr& sheets = *CSVMgr::Instance();
  PlayerMgr& player = *PlayerMgr::Instance();
  player.UseResource(PaymentType::Medal, _MedalCnt);
  player.AddResource(sheets.GetTempleResource(_Selected), sheets.GetTempleDonation(_Selected, _TempleGrade), true);
  player.SetTempleCool();
  // This reports the grade held before the offering.
  SystemMgr::Instance()->Tracker_Temple(_Selected, _TempleGrade);

  // The badge and beads are drawn from the current tokens, so this must follow AddResource.
  Chosen().SetScreen();
  // Click_Donation admits only gods below the top grade, so equality here means this offering
  // reached it, for example by going from 35 tokens to 38.
  if (Chosen().GetTempleGrade() == God::kTopGrade) TempleEffect::Instance()->Bestow();
  TempleUIMgr::Instance()->SetMedal();
}

void TempleSelector::DonationEffect() {
  constexpr float kAboveTheGod = 300;
  Object& shower = _ParticleSystem->Owner();
  shower.SetWorldPosition(Chosen().Owner().WorldPosition());
  // The lift is added to the position that the line above has just set, so the two cannot change
  // places.
  shower.SetPosition(shower.position + glm::vec3(0, kAboveTheGod, 0));
  _ParticleSystem->Play();
}

}  // namespace tenfold
