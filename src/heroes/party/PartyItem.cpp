/*
 * Draws one slot of the party and passes its clicks on. SetItem copies the slot's hero number from
 * HeroListMgr, and LevelOnOff works from that copy, so a change to the slot shows only after
 * another SetItem. A click sends the slot number, not the hero, back to HeroListMgr.
 */
#include "heroes/party/PartyItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/party/HeroListMgr.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<PartyItem> kPartyItem("PartyItem");

}  // namespace

void PartyItem::Bind(Binder& layout) {
  layout.Field("card", card_);
  layout.Field("name", name_);
  layout.Field("vacancy", vacancy_);
  layout.Field("mark", mark_);
  layout.Handler("OnClick", &PartyItem::OnClick);
}

void PartyItem::SetItem(int slot) {
  _Num = slot;
  constexpr StarSteps kSlotStars{15, 12, 15};
  const PlayerMgr& player = *PlayerMgr::Instance();
  // A negative number means an empty slot: no name, grade 0 and the vacancy sign shown.
  _HeroNum = HeroListMgr::Instance()->_HeroSlot[slot];
  const bool filled = _HeroNum >= 0;
  card_->Show(_HeroNum, filled ? player.GetHeroGrade(_HeroNum) : 0, player.GetHeroAwaken(_HeroNum), kSlotStars);
  name_->SetText(_HeroNum < 0 ? "" : CSVMgr::Instance()->GetHeroName(_HeroNum));
  vacancy_->SetShown(_HeroNum < 0);
}

void PartyItem::OnClick() {
  PlayClick();
  HeroListMgr::Instance()->SelectNumAndEffect(_Num);
}

void PartyItem::CheckParticleOnOff(bool on) { mark_->SetShown(on); }

// An empty slot gets an empty caption even when levels are switched on.
void PartyItem::LevelOnOff(bool on) { card_->SetCaption(on && _HeroNum >= 0 ? LevelCaption(_HeroNum) : ""); }

}  // namespace tenfold
