/*
 * Tells the temple's sequences through TempleText and uses _Type to decide what follows. The
 * welcome closes into the row of gods. Bestow makes its grants first and then shows kGetHero,
 * whose Close goes on to kGetArtifact if all gods are at the top grade.
 */
#include "player/temple/TempleEffect.h"

#include <algorithm>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "host/runtime/markup/Binder.h"
#include "player/state/PlayerMgr.h"
#include "player/state/Reward.h"
#include "player/temple/Gods.h"
#include "player/temple/TempleSelector.h"
#include "player/temple/TempleSelectorItem.h"
#include "player/temple/TempleText.h"

namespace tenfold {
namespace {

const LayoutClass<TempleEffect> kTempleEffect("TempleEffect");

constexpr int kWelcomeText = 1829;
constexpr int kOfferingsText = 1830;
constexpr int kSkillText = 1831;
constexpr int kGiftsText = 2307;
constexpr int kChampionText = 2379;
constexpr int kAllFourText = 2380;
constexpr int kGiftReceivedText = 2381;

constexpr Reward kGiftOfAllFour{ItemType::Artifact, 139, 1};

// Looked up afresh on each call, so a god must be selected, and the selection has to stay the same
// from Bestow to Popup for the gift shown to match the one given.
Reward Champion() { return {ItemType::HeroPiece, kGods[TempleSelector::Instance()->GetSelected()].champion, 1}; }

bool AllGodsAtTopGrade() {
  return std::ranges::all_of(TempleSelector::Instance()->_TempleSelectorItem,
                             [](const auto& god) { return god->GetTempleGrade() == God::kTopGrade; });
}

}  // namespace

void TempleEffect::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Skip", &TempleEffect::Click_Skip);
}

void TempleEffect::Bestow() {
  PlayerMgr::Instance()->AddHero(Champion().id, HeroSource::Temple, true);
  // Grades are worked out from the current tokens, so the offering must already have been added,
  // as Donation does.
  if (AllGodsAtTopGrade()) GrantReward(kGiftOfAllFour);
  Show(kGetHero);
}

void TempleEffect::Show(std::string_view _Type) {
  // SetScreen, Popup and Close all branch on this, so it is set before anything opens.
  this->_Type = _Type;
  Open();
  SetScreen();
}

void TempleEffect::SetScreen() {
  _Obj->SetShown(_Type == kIntro);
  TempleText& text = *TempleText::Instance();
  if (_Type == kIntro) {
    text.Show({this, &TempleEffect::Close}, {kWelcomeText, kOfferingsText, kSkillText, kGiftsText});
  } else {
    text.Show({this, &TempleEffect::Popup}, {_Type == kGetHero ? kChampionText : kAllFourText});
  }
}

void TempleEffect::Click_Skip() {
  PlayClick();
  // The welcome has no gift to show. For the other sequences, skipping passes over the pages only,
  // and the gift window still appears.
  if (_Type == kIntro) return Close();
  TempleText::Instance()->Close();
  Popup();
}

void TempleEffect::Popup() {
  const Reward gift = _Type == kGetHero ? Champion() : kGiftOfAllFour;
  ShowReward(kGiftReceivedText, gift.kind, gift.id, gift.amount, {this, &TempleEffect::Close});
}

void TempleEffect::Close() {
  // A skipped welcome arrives here with its text still open.
  TempleText::Instance()->Close();
  NormalPopup::Close();
  if (_Type == kIntro) {
    TempleSelector::Instance()->Show();
  } else if (_Type == kGetHero && AllGodsAtTopGrade()) {
    // After this, kGetArtifact matches neither branch, which ends the chain.
    Show(kGetArtifact);
  }
}

}  // namespace tenfold
