/*
 * Stages a draw whose results were queued beforehand with AddItem. Show clears any running reveal,
 * SetScreen dresses the cards, and the ShowGacha routine then plays the intro, lights the omens
 * and deals the cards one by one until the OK button appears. Taps and the skip button only set
 * flags, which the routine reads between its steps and waits. A tap is used up by one step, while
 * a skip holds until the next Show.
 */
#include "heroes/gacha/GachaEffectMgr.h"

#include <algorithm>
#include <utility>

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "heroes/detail/SummonEffectMgr.h"
#include "heroes/gacha/GachaItem.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<GachaEffectMgr> kGachaEffectMgr("GachaEffectMgr");

bool IsPlaying(const Animator& intro) { return intro.StateName() == "Playing"; }

// The fewer the cards, the larger they are.
float CardScale(int count) { return count == 1 ? 1.8f : count <= 5 ? 1.2f : 1; }

// One centred row, or two for more than six cards.
glm::vec2 CardPlace(int card, int count) {
  constexpr int kPerRow = 6;
  constexpr glm::vec2 kCell{184, 268};
  // With an odd count the lower row takes the extra card: eleven split into five above and six
  // below.
  const int inTopRow = count > kPerRow ? count / 2 : count;
  const bool inTop = card < inTopRow;
  const int column = inTop ? card : card - inTopRow;
  const int columns = inTop ? inTopRow : count - inTopRow;
  const float row = count <= kPerRow ? 0 : inTop ? 0.5f : -0.5f;
  // Columns are centred on zero. Card 0 of eleven lies two columns left of the middle of its row
  // of five, at (-368, 134); the scale widens the spacing along with the cards.
  return glm::vec2(column - (columns - 1) / 2.0f, row) * kCell * CardScale(count);
}

}  // namespace

void GachaEffectMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_MagicCircle", _MagicCircle);
  layout.Field("_Godness", _Godness);
  layout.Field("_Items", _Items);
  layout.Field("_OKButton", _OKButton);
  layout.Field("_OKLabel", _OKLabel);
  layout.Field("_AuraEffect", _AuraEffect);
  layout.Field("skipButton", skipButton_);
  layout.Field("omens", omens_);
  layout.Field("aboutPanel", aboutPanel_);
  layout.Field("about", about_);
  layout.Handler("Click_BG", &GachaEffectMgr::Click_BG);
  layout.Handler("Click_Skip", &GachaEffectMgr::Click_Skip);
  layout.Handler("Click_OK", &GachaEffectMgr::Click_OK);
  layout.Handler("Foretell", &GachaEffectMgr::Foretell);
}

void GachaEffectMgr::Show() {
  Close();  // A draw that arrives during a reveal starts afresh.
  Open();
  _Flag = 0;
  _WasClick = false;
  _WasSkip = false;
  _IsPlay = true;
  SetScreen();
}

// Results go onto the cards backwards, since the last card takes result 0. With 11 cards and 3
// results, cards 8, 9 and 10 get results 2, 1 and 0, so the result added last is revealed first.
// Results beyond the number of cards are not shown.
void GachaEffectMgr::SetScreen() {
  const int last = _Items.Count() - 1;
  for (int card = FirstCard(); card <= last; ++card) {
    const int result = last - card;
    _Items[card]->SetScreen(_Type[result], _IDX[result], _Overlap[result]);
  }
  // The lights start at the basic colour so that they give nothing away until Foretell runs.
  for (const Ref<Sprite>& light : omens_) light->SetColor(GachaItem::OmenOf(GachaItem::Basic));
  _OKLabel->SetText(TextOf(kOkText));
  _OKButton->SetShown(false);
  aboutPanel_->SetShown(false);
  _AuraEffect->SetShown(true);
  skipButton_->SetShown(true);
  RestartRoutine("ShowGacha", ShowGacha());
}

int GachaEffectMgr::FirstCard() const { return std::max(_Items.Count() - _Type.Count(), 0); }

Routine GachaEffectMgr::ShowGacha() {
  constexpr float kSecondsPerCard = 1;
  constexpr float kClosingSeconds = 2;
  co_await PlayIntro();
  // The intro may have been cut short or timed out before it made this call itself, and repeating
  // it just sets the same colours.
  Foretell();

  const int count = _Items.Count() - FirstCard();
  for (int index = FirstCard(); index < _Items.Count(); ++index) {
    const Ref<GachaItem> card = _Items[index];
    // A hero gets the full-screen entrance before the card is dealt. A skip pressed during it
    // takes effect once that popup has gone, and the remaining cards are then dealt without waits.
    if (!_WasSkip && card->GetGachaType() == GachaRewardType::Hero) co_await PresentHero(card);
    card->Deal(CardPlace(index - FirstCard(), count), CardScale(count));
    card->Turn();
    if (!_WasSkip) co_await WaitOnClick(kSecondsPerCard);
  }

  if (!_WasSkip) co_await WaitOnClick(kClosingSeconds);
  skipButton_->SetShown(false);
  _OKButton->SetShown(true);
  // Cards fill from the end of the list, so a lone result is on the last card.
  if (_Type.Count() == 1) {
    about_->SetText(_Items.back()->About());
    aboutPanel_->SetShown(true);
  }
}

Routine GachaEffectMgr::PlayIntro() {
  constexpr float kLongestSeconds = 5;
  const auto cutShort = [this] {
    _MagicCircle->SetTrigger("Skip");
    _Godness->SetTrigger("Skip");
  };
  // An intro that never ends is simply no longer waited for.
  for (float waited = 0; waited < kLongestSeconds; waited += GameClock().Delta()) {
    if (!IsPlaying(*_MagicCircle) && !IsPlaying(*_Godness)) co_return;
    // A skip stops waiting at once, whereas a tap only triggers the animators and keeps waiting
    // for both to leave "Playing". The tap is consumed here, or it would also cut the first card's
    // wait.
    if (_WasSkip) co_return cutShort();
    if (std::exchange(_WasClick, false)) cutShort();
    co_await NextFrame();
  }
}

void GachaEffectMgr::Foretell() {
  GachaItem::Rarity best = GachaItem::Plain;
  // Rarity runs from best to worst, so the smallest value is the best card.
  for (int card = FirstCard(); card < _Items.Count(); ++card) best = std::min(best, _Items[card]->GetRarity());
  for (const Ref<Sprite>& light : omens_) light->SetColor(GachaItem::OmenOf(best));
}

Routine GachaEffectMgr::PresentHero(Ref<GachaItem> card) {
  _AuraEffect->SetShown(false);
  SummonEffectMgr::Instance()->Show(card->GetGachaIDX(), card->GetOverlapHero(), false);
  co_await EndOfFrame();
  while (SummonEffectMgr::Instance()->GetIsVisible()) co_await NextFrame();
  _AuraEffect->SetShown(true);
}

// A tap made before the wait starts ends it immediately. Clearing the flag on the way out makes
// each tap advance a single step.
Routine GachaEffectMgr::WaitOnClick(float _WaitSeconds) {
  for (float waited = 0; waited <= _WaitSeconds && !_WasClick; waited += GameClock().Delta()) co_await NextFrame();
  _WasClick = false;
}

void GachaEffectMgr::Click_OK() {
  // Close leaves this flag alone, because Show calls Close as well.
  _IsPlay = false;
  Close();
}

void GachaEffectMgr::Close() {
  StopRoutine("ShowGacha");
  // Deal is what shows a card again, so cards the next draw doesn't need stay hidden.
  for (const Ref<GachaItem>& card : _Items) card->Owner().SetShown(false);
  NormalPopup::Close();
}

}  // namespace tenfold
